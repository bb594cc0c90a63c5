/*
 * Drives the PDF export from the shell through its chain of dialogs: the unfinished report, the
 * language, a warning when some characters cannot be printed, and the save dialog, up to the toast
 * that tells the result. openDialog and exportIn click through the first two, so a test can begin
 * at the step it is about. The answer to the save dialog is queued with pick() or cancel() before
 * the export starts, because the flow asks for it while the test is waiting. Toasts run on the
 * fixture's fake timers, which stand still here, so a toast stays until another replaces it.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include "ui/form/unprintable_marks.h"
#include "ui/report_language_dialog.h"
#include "ui/shell_fixture.h"
#include "ui/unfinished_report_dialog.h"
#include "ui/unprintable_text_dialog.h"

namespace {

// Stands in for the system's file manager: the URLs it was asked to open.
class FolderOpener : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;

public slots:
    // setUrlHandler calls this slot by its name through the meta-object, which is why the class
    // needs Q_OBJECT and the file includes its own .moc at the end. Renaming the slot means
    // changing the string "open" as well.
    void open(const QUrl& url) { opened.append(url); }
};

// Opens the export flow's first dialog, or its second after "Export anyway".
DialogFrame* openDialog(ShellFixture& f, bool languageDialog) {
    // The call comes back while the dialog is still unanswered, so the dialog has to be waited
    // for.
    f.shell->exportPdf();
    auto* unfinished = f.waitForDialog<UnfinishedReportDialog>();
    // A first dialog that did not appear gives null here, and a caller that wants the first dialog
    // gets it with nothing clicked yet.
    if (!unfinished || !languageDialog) {
        return unfinished;
    }
    QTest::mouseClick(unfinished->exportAnywayButton(), Qt::LeftButton);
    return f.waitForDialog<ReportLanguageDialog>();
}

// Runs the export flow through both dialogs, exporting anyway in `lang`; false when a dialog
// did not appear.
bool exportIn(ShellFixture& f, ReportLang lang) {
    // The cast holds because openDialog, when asked for the language dialog, returns either that
    // type or null.
    auto* language = static_cast<ReportLanguageDialog*>(openDialog(f, true));
    if (!language) {
        return false;
    }
    // True means only that the language was clicked. The export goes on in the event loop, so
    // callers still wait for a dialog or a toast.
    QTest::mouseClick(language->button(lang), Qt::LeftButton);
    return true;
}

TEST(UnfinishedReportDialog, GroupsLabelsBySectionInOrderOfAppearance) {
    // The two patient entries are apart on purpose: grouping has to merge them across the section
    // in between, not just join neighbours. Four entries thus make three groups, with Name and Age
    // together in the first.
    const QVector<MissingField> missing = {
        {QStringLiteral("Patient information"), QStringLiteral("Name")},
        {QStringLiteral("Key Findings"), QStringLiteral("Tick at least one")},
        {QStringLiteral("Patient information"), QStringLiteral("Age")},
        {QStringLiteral("Brain maps"), QStringLiteral("Map 1")}};
    const auto groups = UnfinishedReportDialog::groupBySection(missing);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].first, QStringLiteral("Patient information"));
    EXPECT_EQ(groups[0].second, QStringList({QStringLiteral("Name"), QStringLiteral("Age")}));
    EXPECT_EQ(groups[1].first, QStringLiteral("Key Findings"));
    EXPECT_EQ(groups[2].second, QStringList({QStringLiteral("Map 1")}));
}

TEST(PdfExportFlow, GoBackAndReviewEndsTheFlow) {
    ShellFixture f;
    f.shell->exportPdf();
    auto* unfinished = f.waitForDialog<UnfinishedReportDialog>();
    ASSERT_NE(unfinished, nullptr);
    // A blank report lists the patient section first.
    const QStringList texts = [&] {
        QStringList all;
        // findChildren searches the whole subtree, so the check does not depend on how deep the
        // dialog nests its labels.
        for (auto* label : unfinished->findChildren<QLabel*>()) {
            all << label->text();
        }
        return all;
    }();
    EXPECT_TRUE(texts.contains(QStringLiteral("Patient information")));
    EXPECT_TRUE(texts.contains(QStringLiteral("The report is not finished yet")));
    // The ampersand is shown, not taken as a shortcut marker.
    EXPECT_TRUE(QKeySequence::mnemonic(unfinished->reviewButton()->text()).isEmpty());
    QTest::mouseClick(unfinished->reviewButton(), Qt::LeftButton);
    // Lets whatever the click queued run first. Without this the checks for absence below could
    // pass merely because a next dialog had not opened yet.
    runUntilIdle();
    EXPECT_EQ(f.shell->findChild<ReportLanguageDialog*>(), nullptr);
    EXPECT_TRUE(f.dialogs.shown().isEmpty());
    EXPECT_EQ(f.toast(), nullptr);
}

// The suffix is what the suggested file name carries between the date and ".pdf": nothing for
// English, "_AR" for Arabic.
struct LanguageCase {
    ReportLang lang;
    QString suffix;
};

class ExportLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(ExportLanguage, WritesThePdfWithTheLanguageSuffix) {
    ShellFixture f;
    f.model->editActive([](ReportState& state) {
        state.name = QStringLiteral("Ada Lovelace");
        state.date = QStringLiteral("2025-03-04");
    });
    const QString target = f.path(QStringLiteral("exported.pdf"));
    // Queued before the export starts, since the save dialog is answered during the waits below.
    f.dialogs.pick(target);

    ASSERT_TRUE(exportIn(f, GetParam().lang));

    ASSERT_TRUE(waitUntil([&] { return f.toast() && f.toast()->kind() == ToastKind::info; }));
    EXPECT_EQ(f.toast()->message(), QStringLiteral("Building the PDF…"));
    // Waits for the end of the info toast, not for success, so that a failed export ends the wait
    // at once and its message is printed by the next check.
    ASSERT_TRUE(waitUntil([&] { return f.toast() && f.toast()->kind() != ToastKind::info; }));
    EXPECT_EQ(f.toast()->kind(), ToastKind::success) << f.toast()->message().toStdString();
    EXPECT_EQ(f.toast()->message(),
              QStringLiteral("Saved exported.pdf in ") + QDir(f.dir.path()).dirName());
    // "Show in folder" opens the file manager at the file's folder.
    QPushButton* show = f.toast()->actionButton();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->text(), QStringLiteral("Show in folder"));
    FolderOpener opener;
    // The handler takes file URLs for the whole process, so no real file manager opens. It has to
    // be removed again while `opener` is still alive, as it points to that local object.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
    QTest::mouseClick(show, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(opener.opened, QList<QUrl>({QUrl::fromLocalFile(f.dir.path())}));

    // One entry means the user was asked once, and the assertion guards the index below.
    ASSERT_EQ(f.dialogs.shown().size(), 1);
    // The name is built from the report's fields with the space turned into an underscore: "Ada
    // Lovelace" and 2025-03-04 in Arabic give QEEG_Ada_Lovelace_2025-03-04_AR.pdf.
    EXPECT_EQ(f.dialogs.shown()[0].suggestedName, QStringLiteral("QEEG_Ada_Lovelace_2025-03-04") +
                                                      GetParam().suffix + QStringLiteral(".pdf"));
    QFile pdf(target);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    // The export composes on its own: the preview keeps its language.
    EXPECT_EQ(f.model->previewLang(), ReportLang::en);
}

INSTANTIATE_TEST_SUITE_P(PdfExportFlow, ExportLanguage,
                         testing::Values(LanguageCase{ReportLang::en, QStringLiteral("")},
                                         LanguageCase{ReportLang::ar, QStringLiteral("_AR")}));

TEST(PdfExportFlow, CancellingTheSaveDialogShowsOnlyTheBuildingToast) {
    ShellFixture f;
    f.dialogs.cancel();
    ASSERT_TRUE(exportIn(f, ReportLang::en));
    // The building toast cannot serve as the signal here, because it stays the same after a
    // cancel. The wait is for the save dialog to have been asked, and the idle run then gives a
    // wrong success or error toast time to appear.
    ASSERT_TRUE(waitUntil([&] { return f.dialogs.shown().size() == 1; }));
    runUntilIdle();
    ASSERT_NE(f.toast(), nullptr);
    EXPECT_EQ(f.toast()->kind(), ToastKind::info);
}

enum class CloseBy { barrierClick, escape };

struct CloseCase {
    bool languageDialog;
    CloseBy way;
};

class DialogBarrier : public testing::TestWithParam<CloseCase> {};

TEST_P(DialogBarrier, ClosingWithoutAnAnswerEndsTheFlow) {
    ShellFixture f;
    // Closing may delete the dialog, and the QPointer then turns null, which the wait further down
    // counts as closed.
    QPointer<DialogFrame> dialog = openDialog(f, GetParam().languageDialog);
    ASSERT_NE(dialog, nullptr);
    // The barrier covers the workspace window, the card sits in its middle.
    EXPECT_EQ(dialog->geometry(), f.shell->window()->geometry());
    // One pixel of slack allows for the rounding of centres in integer rectangles.
    EXPECT_LE((dialog->rect().center() - dialog->card()->geometry().center()).manhattanLength(), 1);
    f.resize(1200, 800);
    runUntilIdle();
    EXPECT_EQ(dialog->geometry(), f.shell->window()->geometry());

    // In the card's padding, on a label, and a drag out of the card: none of them closes it.
    const QPoint padding = dialog->card()->geometry().topLeft() + QPoint(6, 6);
    QTest::mouseClick(dialog, Qt::LeftButton, {}, padding);
    auto* title = dialog->findChild<QLabel*>(QStringLiteral("dialogTitle"));
    // QLabel ignores a plain click, so the event travels up to its parents. The dialog must not
    // mistake it for a click on the barrier.
    QTest::mouseClick(title, Qt::LeftButton, {}, title->rect().center());
    QTest::mousePress(dialog, Qt::LeftButton, {}, padding);
    // The release lands on the barrier, so a dialog that looked at the release alone would close
    // here. The same point closes it below, where the press is there too.
    QTest::mouseRelease(dialog, Qt::LeftButton, {}, QPoint(5, 5));
    runUntilIdle();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());

    if (GetParam().way == CloseBy::barrierClick) {
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
    } else {
        QTest::keyClick(dialog, Qt::Key_Escape);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, 2000));
    runUntilIdle();
    // findChild also finds hidden widgets, so when the language dialog was the one closed, null
    // means it was destroyed and not just hidden. When the first dialog was closed, it means the
    // flow did not move on.
    EXPECT_EQ(f.shell->findChild<ReportLanguageDialog*>(), nullptr);
    EXPECT_TRUE(f.dialogs.shown().isEmpty());
    EXPECT_EQ(f.toast(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    PdfExportFlow, DialogBarrier,
    testing::Values(CloseCase{false, CloseBy::barrierClick}, CloseCase{true, CloseBy::barrierClick},
                    CloseCase{false, CloseBy::escape}, CloseCase{true, CloseBy::escape}),
    [](const testing::TestParamInfo<CloseCase>& testInfo) {
        // Gives readable case names such as LanguageByEscape. googletest wants them unique and
        // made of letters and digits, so a new field in CloseCase needs its own part here.
        return std::string(testInfo.param.languageDialog ? "Language" : "Unfinished") +
               (testInfo.param.way == CloseBy::escape ? "ByEscape" : "ByBarrierClick");
    });

TEST(PdfExportFlow, AWriteFailureIsReported) {
    ShellFixture f;
    // A folder that does not exist cannot take the file.
    f.dialogs.pick(f.path(QStringLiteral("missing/folder/report.pdf")));
    ASSERT_TRUE(exportIn(f, ReportLang::en));
    ASSERT_TRUE(waitUntil([&] { return f.toast() && f.toast()->kind() == ToastKind::error; }));
    // Only the prefix is compared, and the full message is printed if it does not match.
    EXPECT_TRUE(f.toast()->message().startsWith(QStringLiteral("PDF export failed: ")))
        << f.toast()->message().toStdString();
}

// A name in a script no face of the report has: the form marks the field, and the export lists
// the field and its characters after composing and before the save dialog; "Export anyway"
// still writes the PDF.
TEST(PdfExportFlow, ListsCharactersThatCannotBePrintedAndStillWritesThePdf) {
    ShellFixture f;
    const QString name = QStringLiteral("สมชาย Anna");
    f.model->editActive([&](ReportState& state) {
        state.name = name;
        state.date = QStringLiteral("2025-03-04");
    });
    // The input is found by the text it shows, and the search repeats until the model's edit has
    // reached the form.
    QLineEdit* nameInput = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QLineEdit* input : f.shell->findChildren<QLineEdit*>()) {
            if (input->text() == name) {
                nameInput = input;
            }
        }
        return nameInput != nullptr;
    }));
    // The space and "Anna" are not part of the result: just the characters that cannot be printed
    // are listed.
    EXPECT_EQ(UnprintableMarks::markedCharacters(nameInput), QStringLiteral("สมชาย"));
    EXPECT_EQ(nameInput->toolTip(), QStringLiteral("These characters cannot be printed: สมชาย"));

    const QString target = f.path(QStringLiteral("exported.pdf"));
    f.dialogs.pick(target);
    ASSERT_TRUE(exportIn(f, ReportLang::en));
    auto* warning = f.waitForDialog<UnprintableTextDialog>();
    ASSERT_NE(warning, nullptr);
    QStringList lines;
    for (auto* label : warning->findChildren<QLabel*>()) {
        lines << label->text();
    }
    EXPECT_TRUE(lines.contains(QStringLiteral("สมชาย in Name")))
        << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(f.dialogs.shown().isEmpty()) << "nothing is written before the answer";

    QTest::mouseClick(warning->exportAnywayButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return f.toast() && f.toast()->kind() != ToastKind::info; }));
    EXPECT_EQ(f.toast()->message(),
              QStringLiteral("Saved exported.pdf in ") + QDir(f.dir.path()).dirName());
    QFile pdf(target);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));

    // Fixing the name clears the mark.
    f.model->editActive([](ReportState& state) { state.name = QStringLiteral("Anna"); });
    // The pointer found earlier is used again, so the form has to update the same input and not
    // replace it.
    EXPECT_TRUE(waitUntil([&] { return UnprintableMarks::markedCharacters(nameInput).isEmpty(); }));
    EXPECT_TRUE(nameInput->toolTip().isEmpty());
}

}  // namespace

#include "pdf_export_flow_test.moc"
