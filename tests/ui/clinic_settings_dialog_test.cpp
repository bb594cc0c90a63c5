/*
 * Drives the clinic settings dialog through the real shell with key presses and clicks, then
 * compares three places: the dialog's draft, the model's profile and the profile file. Edits and
 * imports stay in the draft until Save passes them to the model and the file, and Cancel drops
 * them. Export writes the draft to a file the user picks, which is separate from the stored
 * profile. Every test opens the dialog by its shortcut, and those that save or cancel wait for it
 * to disappear before looking at the outcome.
 */
#include "ui/clinic_settings_dialog.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "shell_fixture.h"
#include "ui/clinic_image_field.h"
#include "ui/elided_label.h"
#include "ui/form/document_form.h"
#include "ui/form/form_panel.h"
#include "ui/form/sign_off_section.h"
#include "ui/form/signature_slot.h"
#include "ui/shell_header.h"

namespace {

class ClinicProfileSettingsDialog : public testing::Test {
protected:
    // Sends Ctrl+comma to the shell and waits for the dialog to appear; callers assert the result
    // because it is null-checked nowhere else.
    ClinicSettingsDialog* openWithShortcut() {
        QTest::keyClick(f.shell.get(), Qt::Key_Comma, Qt::ControlModifier);
        return f.waitForDialog<ClinicSettingsDialog>();
    }

    // Selecting everything first makes the first typed character replace the old text; without it
    // the new text would be mixed into the old.
    void retype(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // Waits until the shell no longer has the dialog among its children, so a dialog that is
    // merely hidden does not count as closed.
    bool closed() {
        return QTest::qWaitFor([&] { return !f.shell->findChild<ClinicSettingsDialog*>(); });
    }

    ShellFixture f;
};

TEST_F(ClinicProfileSettingsDialog, SaveWritesTheProfileOnceAndThePreviewFollows) {
    f.waitForPreview();
    // A copy taken before any edit, used below to show that typing and removing the logo leave the
    // model alone.
    const ClinicProfile before = f.model->clinicProfile();
    EXPECT_TRUE(f.shell->header()->settingsButton()->isVisible());
    ClinicSettingsDialog* dialog = openWithShortcut();
    ASSERT_TRUE(dialog);
    retype(dialog->field(QStringLiteral("legalName")), QStringLiteral("Harbour Brain Clinic Ltd"));
    retype(dialog->field(QStringLiteral("signer")), QStringLiteral("Dr. Ana Ruiz"));
    QTest::mouseClick(dialog->logoField()->removeButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->logoField()->caption()->text(),
              QStringLiteral("No logo — the header stays empty"));
    EXPECT_FALSE(QFile::exists(f.clinic.store().path())) << "nothing is written before Save";
    EXPECT_EQ(f.model->clinicProfile(), before);

    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(closed());
    // Reads the profile back from disk, so the checks cover what was written and not just what the
    // model holds.
    const ClinicProfile saved = f.clinic.store().load().profile;
    EXPECT_EQ(saved.legalName, QStringLiteral("Harbour Brain Clinic Ltd"));
    EXPECT_FALSE(saved.logo);
    EXPECT_EQ(f.model->clinicProfile(), saved);
    EXPECT_TRUE(f.model->assets().logo.isNull());
    EXPECT_EQ(f.model->state().signer, QStringLiteral("Dr. Ana Ruiz"))
        << "the untouched blank report follows";
}

TEST_F(ClinicProfileSettingsDialog, WithoutADefaultSignatureTheFormShowsAnEmptySlot) {
    ClinicSettingsDialog* dialog = openWithShortcut();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->signatureField()->removeButton(), Qt::LeftButton);
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(closed());
    const SignatureSlot* slot =
        f.shell->formPanel()->currentForm()->section<SignOffSection>()->signatureSlot();
    // The label may shorten what it displays, so the full text is compared to keep the result
    // independent of the form's width.
    EXPECT_EQ(static_cast<const ElidedLabel*>(slot->caption())->fullText(),
              QStringLiteral("No signature — click to add one"));
    EXPECT_EQ(slot->caption()->toolTip(),
              QStringLiteral("A default signature for every report can be set in Clinic settings"));
    // The picture is polled because it may be cleared some time after the dialog has closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return slot->picture()->pixmap().isNull(); }));
    EXPECT_TRUE(f.model->assets().defaultSignature.isEmpty());
}

TEST_F(ClinicProfileSettingsDialog, CancelKeepsEverythingAsItWas) {
    const ClinicProfile before = f.model->clinicProfile();
    ClinicSettingsDialog* dialog = openWithShortcut();
    ASSERT_TRUE(dialog);
    // Changes both a text field and a translation choice, so Cancel has two kinds of edit to
    // discard.
    retype(dialog->field(QStringLiteral("phone")), QStringLiteral("+1 555"));
    QTest::mouseClick(dialog->serviceButton(TranslationSettings::Service::off), Qt::LeftButton);
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(closed());
    EXPECT_EQ(f.model->clinicProfile(), before);
    EXPECT_FALSE(QFile::exists(f.clinic.store().path()));

    // Reopens through the header button, which also covers the second way into the dialog. The
    // phone field must come from the unchanged profile, not from the abandoned "+1 555".
    QTest::mouseClick(f.shell->header()->settingsButton(), Qt::LeftButton);
    ClinicSettingsDialog* again = f.waitForDialog<ClinicSettingsDialog>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->field(QStringLiteral("phone"))->text(), ClinicProfile::buildDefaults().phone);
}

TEST_F(ClinicProfileSettingsDialog, APastedTextIsCutAtTheFieldLimit) {
    ClinicSettingsDialog* dialog = openWithShortcut();
    ASSERT_TRUE(dialog);
    // The text has to be longer than the limit: 10000 characters go in and kMaxTextLength must
    // come out, in the field and in the draft alike.
    QGuiApplication::clipboard()->setText(QString(10000, QLatin1Char('N')));
    QLineEdit* name = dialog->field(QStringLiteral("legalName"));
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name->text().size(), ClinicProfile::kMaxTextLength);
    EXPECT_EQ(dialog->draft().legalName.size(), ClinicProfile::kMaxTextLength);
}

TEST_F(ClinicProfileSettingsDialog, ExportAndImportCarryTheProfileAndABadFileChangesNothing) {
    ClinicSettingsDialog* dialog = openWithShortcut();
    ASSERT_TRUE(dialog);
    retype(dialog->field(QStringLiteral("legalName")), QStringLiteral("Exported Clinic"));
    const QString exported = f.path(QStringLiteral("shared/clinic.json"));
    QDir().mkpath(f.path(QStringLiteral("shared")));
    // The scripted answer is set before the click, because the click is what opens the file dialog
    // that uses it.
    f.dialogs.pick(exported);
    QTest::mouseClick(dialog->exportButton(), Qt::LeftButton);
    // Save has not been clicked, so finding the new name in the file shows that export takes the
    // draft and not the stored profile.
    EXPECT_EQ(ClinicProfileStore::readFile(exported).legalName, QStringLiteral("Exported Clinic"));
    EXPECT_EQ(f.dialogs.shown().last().suggestedName, QStringLiteral("clinic-profile.json"));

    const QString broken = f.path(QStringLiteral("shared/broken.json"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Valid JSON with a number where the logo belongs, so the import fails on the content and not
    // on the syntax.
    file.write("{\"logo\": 7}");
    file.close();
    f.dialogs.pick(broken);
    QTest::mouseClick(dialog->importButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog->errorLine()->isVisible());
    EXPECT_TRUE(
        dialog->errorLine()->text().startsWith(QStringLiteral("That file could not be opened: ")));
    // The failed import must leave the earlier unsaved edit in place.
    EXPECT_EQ(dialog->field(QStringLiteral("legalName"))->text(),
              QStringLiteral("Exported Clinic"));
    // The export went to shared/clinic.json, so the next dialog is expected to start in shared.
    EXPECT_EQ(f.dialogs.shown().last().startFolder, f.path(QStringLiteral("shared")))
        << "folder remembered";

    ClinicProfile other = ClinicProfile::buildDefaults();
    other.legalName = QStringLiteral("Imported Clinic");
    // Differs from the defaults in a radio choice as well as a name, so the import is seen to
    // refresh both kinds of control.
    other.translation.service = TranslationSettings::Service::off;
    ClinicProfileStore::writeFile(f.path(QStringLiteral("shared/other.json")), other);
    f.dialogs.pick(f.path(QStringLiteral("shared/other.json")));
    QTest::mouseClick(dialog->importButton(), Qt::LeftButton);
    // A successful import also clears the error left by the broken file.
    EXPECT_FALSE(dialog->errorLine()->isVisible());
    EXPECT_EQ(dialog->field(QStringLiteral("legalName"))->text(),
              QStringLiteral("Imported Clinic"));
    EXPECT_TRUE(dialog->serviceButton(TranslationSettings::Service::off)->isChecked());
    EXPECT_NE(f.model->clinicProfile().legalName, QStringLiteral("Imported Clinic"))
        << "kept only by Save";
}

}  // namespace
