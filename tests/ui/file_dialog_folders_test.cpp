/*
 * Checks where file dialogs start. One table describes five controls, each with a callback that
 * reaches its dialog as a user would, and a single test runs the table three times on one
 * workspace. The first run cancels each dialog and expects the control's first folder, the second
 * picks a file in a folder per control, and the third cancels again and expects the folder last
 * chosen for that kind. The runs depend on their order, because what the program remembers builds
 * up in the shared workspace.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>

#include "ui/form/form_fixture.h"
#include "ui/form/map_card.h"
#include "ui/form/maps_section.h"
#include "ui/form/sign_off_section.h"
#include "ui/form/signature_slot.h"
#include "ui/report_language_dialog.h"
#include "ui/reports_bar.h"
#include "ui/unfinished_report_dialog.h"

namespace {

// The workspace with every section open; each control below shows its file dialog the way a
// user reaches it and, when the dialog picks a file, waits until the pick has taken effect.
class Workspace : public FormFixture {
public:
    Workspace() {
        panel()->setAllOpen(true);
        // Handles the events that opening the sections has queued, so that the widgets are laid
        // out before a callback aims a click at them.
        QApplication::processEvents();
    }

    QString folder(const QString& name) const {
        // The folder lies under the fixture's own directory. mkpath also succeeds when the folder
        // exists, so asking twice for one name is harmless.
        const QString path = dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }
    QString picture(const QString& folderName) {
        const QString file = folder(folderName) + QStringLiteral("/picture.png");
        // A real, decodable PNG is written because the map and signature callbacks wait until the
        // report holds an image.
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(QColor(0x4b, 0x11, 0x73));
        image.save(file, "PNG");
        return file;
    }
    // Queues the dialog's answer: the file, or a cancel for an empty path.
    void answer(const QString& path) {
        if (path.isEmpty()) {
            dialogs.cancel();
        } else {
            dialogs.pick(path);
        }
    }
    // Runs `open` and waits until exactly one more dialog has been recorded than before. The
    // answer must be queued with answer() first, since the dialog takes it when it shows. A failed
    // assertion here leaves only this function; the calling callback carries on.
    void showsADialog(const std::function<void()>& open) {
        const int before = int(dialogs.shown().size());
        open();
        ASSERT_TRUE(waitUntil([&] { return dialogs.shown().size() == before + 1; }));
    }
};

struct Control {
    const char* name;
    // The kind of file, as the folders are remembered: controls of one kind share a folder.
    const char* kind;
    // Where the dialog opens before the user has chosen a file of this kind.
    const char* firstFolder;
    // Shows the dialog through the control; picks a file in `folderName`, or cancels when empty.
    std::function<void(Workspace&, const QString& folderName)> use;
};

const Control kControls[] = {
    {"a brain map card", "map", "Documents",
     [](Workspace& w, const QString& folderName) {
         w.answer(folderName.isEmpty() ? QString() : w.picture(folderName));
         MapsSection* maps = w.section<MapsSection>();
         ASSERT_NE(maps, nullptr);
         ASSERT_FALSE(maps->cards().isEmpty());
         MapCard* card = maps->cards()[0];
         w.showsADialog([&] { QTest::mouseClick(card->pickButton(), Qt::LeftButton); });
         if (!folderName.isEmpty()) {
             // Only a pick changes the report. After a cancel there is nothing to wait for, so the
             // callback ends once the dialog has been shown.
             ASSERT_TRUE(waitUntil([&] { return w.report().maps[0].image.has_value(); }));
         }
     }},
    {"the signature", "signature", "Documents",
     [](Workspace& w, const QString& folderName) {
         w.answer(folderName.isEmpty() ? QString() : w.picture(folderName));
         SignatureSlot* slot = w.section<SignOffSection>()->signatureSlot();
         w.showsADialog([&] {
             // The click goes to the slot itself, at the centre of its picture, because the slot
             // as a whole is what reacts to the mouse.
             QTest::mouseClick(slot, Qt::LeftButton, {}, slot->picture()->geometry().center());
         });
         if (!folderName.isEmpty()) {
             ASSERT_TRUE(waitUntil([&] { return w.report().signature.has_value(); }));
         }
     }},
    {"the PDF export", "pdf", "Documents",
     [](Workspace& w, const QString& folderName) {
         const QString file =
             folderName.isEmpty() ? QString() : w.folder(folderName) + QStringLiteral("/r.pdf");
         w.answer(file);
         w.showsADialog([&] {
             // Two dialogs come before the file dialog: the warning about an unfinished report,
             // then the choice of language. An ASSERT that fails in here returns from this lambda
             // only, and the count in showsADialog then fails as well.
             w.shell->exportPdf();
             auto* unfinished = w.waitForDialog<UnfinishedReportDialog>();
             ASSERT_NE(unfinished, nullptr);
             QTest::mouseClick(unfinished->exportAnywayButton(), Qt::LeftButton);
             auto* language = w.waitForDialog<ReportLanguageDialog>();
             ASSERT_NE(language, nullptr);
             QTest::mouseClick(language->button(ReportLang::en), Qt::LeftButton);
         });
         if (!file.isEmpty()) {
             // The folder belongs to this control alone, so a file found there comes from this
             // export and not from another control.
             ASSERT_TRUE(waitUntil([&] { return QFile::exists(file); }));
         }
     }},
    {"Export a copy", "report file", "QEEG Reports",
     [](Workspace& w, const QString& folderName) {
         const QString file = folderName.isEmpty()
                                  ? QString()
                                  : w.folder(folderName) + QStringLiteral("/copy.qeeg.json");
         w.answer(file);
         w.showsADialog([&] { w.shell->formPanel()->reportsBar()->exportCopy(); });
         if (!file.isEmpty()) {
             ASSERT_TRUE(waitUntil([&] { return QFile::exists(file); }));
         }
     }},
    {"Import report file", "report file", "QEEG Reports",
     [](Workspace& w, const QString& folderName) {
         QString file;
         // An import needs a file that already exists, so a report is written first. `out` is
         // closed and flushed at the end of this block, before the dialog hands the path to the
         // program.
         if (!folderName.isEmpty()) {
             file = w.folder(folderName) + QStringLiteral("/ada.qeeg.json");
             QFile out(file);
             ASSERT_TRUE(out.open(QIODevice::WriteOnly));
             ReportState ada = ReportState::blank();
             ada.name = QStringLiteral("Ada");
             out.write(ada.toJsonBytes());
         }
         // Counted before the dialog opens: an import shows itself as an additional document, so
         // the wait below compares with this number.
         const int tabs = int(w.model->docs().size());
         w.answer(file);
         w.showsADialog([&] { w.shell->formPanel()->reportsBar()->importReportFiles(); });
         if (!file.isEmpty()) {
             ASSERT_TRUE(waitUntil([&] { return int(w.model->docs().size()) > tabs; }));
         }
     }},
};

TEST(FileDialogFolders, EachControlOpensAtFirstInItsFolderThenWhereItsKindWasLastChosen) {
    Workspace w;
    // A dialog shown without a start folder reads as "none", which matches no expected path and
    // gives a readable failure.
    const auto lastStart = [&] {
        return w.dialogs.shown().last().startFolder.value_or(QStringLiteral("none")).toStdString();
    };
    // Cancelling must not count as choosing: "Import report file" still has to open in its first
    // folder after "Export a copy", of the same kind, was cancelled there.
    for (const Control& control : kControls) {
        control.use(w, QString());
        EXPECT_EQ(lastStart(), w.dir.filePath(QString::fromUtf8(control.firstFolder)).toStdString())
            << control.name;
    }
    // Each control chooses a file in a folder of its own; the last choice of a kind counts.
    QMap<QString, QString> lastChosen;
    for (const Control& control : kControls) {
        const QString folderName = QStringLiteral("Chosen by ") + QString::fromUtf8(control.name);
        control.use(w, folderName);
        // Later controls overwrite earlier ones of the same kind. "Export a copy" stores "Chosen
        // by Export a copy" under "report file", then the import replaces it with "Chosen by
        // Import report file", so both must open in the latter below.
        lastChosen[QString::fromUtf8(control.kind)] = w.dir.filePath(folderName);
    }
    for (const Control& control : kControls) {
        control.use(w, QString());
        EXPECT_EQ(lastStart(), lastChosen[QString::fromUtf8(control.kind)].toStdString())
            << control.name;
    }
}

}  // namespace
