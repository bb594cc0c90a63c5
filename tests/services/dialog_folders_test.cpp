/*
 * Checks where file dialogs open: in a first folder for each kind of file, then in the folder the
 * user last chose for that kind, also after a restart. ProgramRun joins scripted dialogs and the
 * dialog folders to the real file operations, and each row of kKinds drives one of those
 * operations. A parameterized test runs the same story for each row, reading the start folder from
 * the dialogs shown. Two plain tests then ask DialogFolders directly what happens when a folder is
 * gone or none is known.
 */
#include "services/dialog_folders.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <functional>

#include "library_test_files.h"
#include "services/image_picker.h"
#include "services/report_file_writer.h"
#include "services/report_files.h"
#include "support/await_future.h"
#include "support/scripted_file_dialogs.h"
#include "support/temporary_dialog_folders.h"

using namespace Qt::StringLiterals;

using namespace library_test;

namespace {

// One run of the program: its dialog folders and the file operations that use them.
struct ProgramRun {
    // Two runs built on the same home share what was remembered, which is how a restart is played
    // out.
    explicit ProgramRun(const QString& home)
        : folders(temporaryDialogFolders(home)),
          files(dialogs, *folders, home + u"/Documents/QEEG Reports"_s),
          picker(dialogs, *folders) {}

    ScriptedFileDialogs dialogs;
    // Must stay above files and picker: members are initialized in declaration order, and both of
    // those dereference this pointer.
    std::unique_ptr<DialogFolders> folders;
    ReportFiles files;
    ImagePicker picker;
};

struct KindCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // Folders are remembered by this value, so the two report file rows share one folder.
    FileKind kind;
    // The file the user picks or names.
    const char* chosenFile;
    // Where this kind's dialog opens before the user has chosen anything.
    const char* firstFolder;
    // Shows the kind's dialog, which picks `path` (or is cancelled when `path` is empty).
    std::function<void(ProgramRun&, const QString& path)> open;
};

// Sets the dialog's answer ahead of time, so it has to run before the operation that shows the
// dialog.
void answer(ProgramRun& run, const QString& path) {
    if (path.isEmpty()) {
        run.dialogs.cancel();
    } else {
        run.dialogs.pick(path);
    }
}

const KindCase kKinds[] = {
    {"Pdf", FileKind::pdf, "report.pdf", "Documents",
     [](ProgramRun& run, const QString& path) {
         answer(run, path);
         awaitFuture(run.files.exportPdf("%PDF-1.4", reportNamed(u"Jane Doe"_s), QString()));
     }},
    {"SavedReportFile", FileKind::reportFile, "copy.qeeg.json", "Documents/QEEG Reports",
     [](ProgramRun& run, const QString& path) {
         answer(run, path);
         awaitFuture(run.files.saveReportFile(reportNamed(u"Jane Doe"_s)));
     }},
    {"OpenedReportFile", FileKind::reportFile, "file.qeeg.json", "Documents/QEEG Reports",
     [](ProgramRun& run, const QString& path) {
         // Opening reads the file that was picked, so a real report must be there first; the
         // saving rows create theirs.
         if (!path.isEmpty()) {
             writeReportFile(path, reportNamed(u"Jane Doe"_s));
         }
         answer(run, path);
         awaitFuture(run.files.openReportFiles());
     }},
    {"BrainMap", FileKind::mapImage, "picture.png", "Documents",
     [](ProgramRun& run, const QString& path) {
         answer(run, path);
         awaitFuture(run.picker.pickImage(FileKind::mapImage, true));
     }},
    {"Signature", FileKind::signatureImage, "picture.png", "Documents",
     [](ProgramRun& run, const QString& path) {
         answer(run, path);
         awaitFuture(run.picker.pickImage(FileKind::signatureImage));
     }},
};

class DialogFoldersByKind : public testing::TestWithParam<KindCase> {
protected:
    QString home() const { return temp_.path(); }
    // A folder of the user's choosing with a small picture in it.
    QString chosenFolder(const QString& name) const {
        const QString folder = home() + u"/"_s + name;
        // The folder has to exist, since a remembered folder that is gone is passed over.
        QDir().mkpath(folder);
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        picture.save(folder + u"/picture.png"_s);
        return folder;
    }
    // Needs at least one dialog to have been shown; last() on an empty list is not allowed.
    static std::optional<QString> lastStart(const ProgramRun& run) {
        return run.dialogs.shown().last().startFolder;
    }

    QTemporaryDir temp_;
};

// A dialog's start folder is fixed before the user answers, so a choice shows up in the next
// dialog. That is why a pick is followed by another opening that is cancelled: picking in Clinic A
// still starts in the first folder, and the opening after it starts in Clinic A.
TEST_P(DialogFoldersByKind, OpenInDocumentsFirstThenWhereTheUserLastChoseEvenAfterARestart) {
    const KindCase& kind = GetParam();
    const QString target = QString::fromUtf8(kind.chosenFile);
    const QString first = home() + u"/"_s + QString::fromUtf8(kind.firstFolder);
    {
        // The braces end this run before the next one starts, so the later run has to learn the
        // folder from what was stored.
        ProgramRun run(home());
        kind.open(run, QString());
        EXPECT_EQ(lastStart(run), first) << "a cancelled dialog remembers nothing";
        kind.open(run, chosenFolder(u"Clinic A"_s) + u"/"_s + target);
        EXPECT_EQ(lastStart(run), first);
        kind.open(run, QString());
        EXPECT_EQ(lastStart(run), home() + u"/Clinic A"_s);
        kind.open(run, chosenFolder(u"Clinic B"_s) + u"/"_s + target);
        kind.open(run, QString());
        EXPECT_EQ(lastStart(run), home() + u"/Clinic B"_s);
    }
    ProgramRun restarted(home());
    kind.open(restarted, QString());
    EXPECT_EQ(lastStart(restarted), home() + u"/Clinic B"_s);
    for (const KindCase& other : kKinds) {
        // Compares kinds, not rows: after a report was saved into Clinic B, the row that opens
        // reports would start there too. All other kinds must still start in their first folder,
        // which shows that one kind's choice does not leak into another.
        if (other.kind != kind.kind) {
            other.open(restarted, QString());
            EXPECT_EQ(lastStart(restarted), home() + u"/"_s + QString::fromUtf8(other.firstFolder))
                << other.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DialogFoldersByKind, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<KindCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

TEST(DialogFolders, AFolderThatIsGoneFallsBackToDocuments) {
    QTemporaryDir temp;
    const auto folders = temporaryDialogFolders(temp.path());
    QDir().mkpath(temp.path() + u"/USB stick"_s);
    // Takes the path of the chosen file and keeps its folder. The file itself is never created, so
    // only the folder has to exist.
    folders->remember(FileKind::pdf, temp.path() + u"/USB stick/report.pdf"_s);
    EXPECT_EQ(folders->startFolder(FileKind::pdf), temp.path() + u"/USB stick"_s);
    QDir(temp.path() + u"/USB stick"_s).removeRecursively();
    // The folder is checked when asked for, not just when remembered: lastFolder gives nothing and
    // startFolder moves on to Documents.
    EXPECT_EQ(folders->lastFolder(FileKind::pdf), std::nullopt);
    EXPECT_EQ(folders->startFolder(FileKind::pdf), temp.path() + u"/Documents"_s);
}

TEST(DialogFolders, WithoutADocumentsFolderThePlatformChooses) {
    QTemporaryDir temp;
    DialogFolders folders(
        std::make_unique<QSettings>(temp.filePath(u"settings.ini"_s), QSettings::IniFormat),
        QString());
    // Nothing was remembered and there is no folder to fall back to, so the answer is nullopt and
    // not an empty path.
    EXPECT_EQ(folders.startFolder(FileKind::mapImage), std::nullopt);
}

}  // namespace
