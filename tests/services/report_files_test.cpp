/*
 * Checks how reports and PDFs get their file names and how ReportFiles saves and opens them.
 * Dialogs are scripted: a test queues the answer with pick or cancel, calls ReportFiles, awaits
 * the future and then looks at what the dialog was shown with. The answer must be queued before
 * the call that shows the dialog. All chosen files but the fixture lie in a temporary folder, so
 * results are checked on the real disk.
 */
#include "services/report_files.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>

#include "library_test_files.h"
#include "models/app_error.h"
#include "services/report_file_names.h"
#include "support/await_future.h"
#include "support/fixtures.h"
#include "support/scripted_file_dialogs.h"
#include "support/temporary_dialog_folders.h"

using namespace Qt::StringLiterals;

using namespace library_test;

namespace {

// A fixed day handed to the naming functions, so names of undated reports don't depend on when the
// test runs.
const QDate kToday(2026, 3, 11);

// Runs of spaces become one underscore and those at the ends vanish, so " a  b " gives "a_b".
// Other characters, the tab included, are dropped without a substitute, and a text with nothing
// left becomes "report".
TEST(SafeFileName, KeepsLettersDigitsDashUnderscoreAndSpacesOfAnyScript) {
    const QList<std::pair<QString, QString>> cases = {
        {u"Dr. Jane  O'Neil"_s, u"Dr_Jane_ONeil"_s},
        {u"   "_s, u"report"_s},
        {u"!!!"_s, u"report"_s},
        {u""_s, u"report"_s},
        {u"Ana-María_2"_s, u"Ana-María_2"_s},
        {u"a\tb"_s, u"ab"_s},
        {QString::fromUtf8("ليلى حداد"), QString::fromUtf8("ليلى_حداد")},
        {QString::fromUtf8("٣ 李雷"), QString::fromUtf8("٣_李雷")},
        {u"../../etc/passwd"_s, u"etcpasswd"_s},
        {u" a  b "_s, u"a_b"_s},
    };
    for (const auto& [text, safe] : cases) {
        EXPECT_EQ(safeFileName(text), safe) << text.toStdString();
    }
}

TEST(ReportFileName, UsesTheSafeNameAndTheReportDateOrToday) {
    ReportState state = reportNamed(u"Jane Doe"_s);
    state.date = u"2026-03-05"_s;
    EXPECT_EQ(reportFileName(state, kToday), u"QEEG_Jane_Doe_2026-03-05.qeeg.json"_s);
    EXPECT_EQ(reportBaseFileName(state, u"_AR"_s, u".pdf"_s, kToday),
              u"QEEG_Jane_Doe_2026-03-05_AR.pdf"_s);

    const ReportState blank = reportNamed(u""_s);
    ReportState undated = blank;
    // Cleared explicitly so that the name has to fall back to kToday.
    undated.date.clear();
    EXPECT_EQ(reportFileName(undated, kToday), u"QEEG_report_2026-03-11.qeeg.json"_s);

    // A date from an edited file cannot move the suggested file into another folder.
    state.date = u"../05/03\\2026"_s;
    // Both kinds of slash become dashes while the dots stay, which keeps the result a single file
    // name.
    EXPECT_EQ(reportFileName(state, kToday), u"QEEG_Jane_Doe_..-05-03-2026.qeeg.json"_s);
}

class ReportFilesTest : public testing::Test {
protected:
    QString reports() const { return temp_.path() + u"/QEEG Reports"_s; }
    QString path(const QString& name) const { return temp_.path() + u"/"_s + name; }

    QTemporaryDir temp_;
    ScriptedFileDialogs dialogs_;
    std::unique_ptr<DialogFolders> folders_ = temporaryDialogFolders(temp_.path());
    // Holds on to the dialogs and folders given here, so it is declared last: members are built in
    // order and destroyed in reverse.
    ReportFiles files_{dialogs_, *folders_, reports()};
};

TEST_F(ReportFilesTest, ExportPdfWritesTheBytesWhereTheUserChooses) {
    ReportState state = reportNamed(u"Jane Doe"_s);
    state.date = u"2026-03-05"_s;
    // Longer than the new bytes, so a write over the old file without truncation would leave a
    // visible tail.
    writeBytes(path(u"out.pdf"_s), "old content that is longer than the new one");
    dialogs_.pick(path(u"out.pdf"_s));

    EXPECT_EQ(awaitFuture(files_.exportPdf("%PDF-1.4 bytes", state, u"_AR"_s)),
              std::optional<QString>(path(u"out.pdf"_s)));
    EXPECT_EQ(readBytes(path(u"out.pdf"_s)), QByteArray("%PDF-1.4 bytes"));
    // No temporary file of the write is left beside it.
    EXPECT_EQ(QDir(temp_.path()).entryList({u"out.pdf*"_s}, QDir::Files | QDir::Hidden),
              QStringList{u"out.pdf"_s});
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].kind, u"save"_s);
    EXPECT_EQ(dialogs_.shown()[0].suggestedName, u"QEEG_Jane_Doe_2026-03-05_AR.pdf"_s);
    // A PDF export starts in the documents folder, unlike a saved report file, which starts in the
    // reports folder.
    EXPECT_EQ(dialogs_.shown()[0].startFolder, temp_.path() + u"/Documents"_s);
    EXPECT_EQ(dialogs_.shown()[0].filter.toQtFilter(), u"PDF (*.pdf)"_s);
}

TEST_F(ReportFilesTest, CancelledDialogsGiveNothing) {
    const ReportState state = reportNamed(u"Jane"_s);
    dialogs_.cancel();
    EXPECT_EQ(awaitFuture(files_.exportPdf("x", state, u""_s)), std::nullopt);
    dialogs_.cancel();
    EXPECT_EQ(awaitFuture(files_.saveReportFile(state)), std::nullopt);
    dialogs_.cancel();
    EXPECT_TRUE(awaitFuture(files_.openReportFiles()).isEmpty());
    // Confirms that each of the three calls did show a dialog and that the empty results came from
    // cancelling it.
    EXPECT_EQ(dialogs_.shown().size(), 3);
}

TEST_F(ReportFilesTest, WriteFailuresReachTheCaller) {
    // The parent folder doesn't exist, and the chosen path is not created on the user's behalf;
    // the error arrives through the future.
    dialogs_.pick(path(u"missing/folder/out.pdf"_s));
    EXPECT_TRUE(awaitError<AppError>(files_.exportPdf("x", reportNamed(u"J"_s), u""_s))
                    .startsWith(u"Cannot write file"_s));
    dialogs_.pick(path(u"missing/folder/out.qeeg.json"_s));
    EXPECT_TRUE(awaitError<AppError>(files_.saveReportFile(reportNamed(u"J"_s)))
                    .startsWith(u"Cannot write file"_s));
}

TEST_F(ReportFilesTest, ASavedReportFileOpensAgainAsTheSameReport) {
    ReportState state = reportNamed(u"Jane Doe"_s);
    state.date = u"2026-03-05"_s;
    dialogs_.pick(path(u"copy.qeeg.json"_s));
    // Saving gives a message for the user with the bare file name, whereas exportPdf gives the
    // full path.
    EXPECT_EQ(awaitFuture(files_.saveReportFile(state)),
              std::optional<QString>(u"Saved copy.qeeg.json"_s));
    EXPECT_EQ(dialogs_.shown()[0].suggestedName, u"QEEG_Jane_Doe_2026-03-05.qeeg.json"_s);
    EXPECT_EQ(dialogs_.shown()[0].startFolder, std::optional<QString>(reports()));
    EXPECT_EQ(dialogs_.shown()[0].filter.toQtFilter(), u"QEEG report (*.json)"_s);
    // The reports folder is there after the save even though the copy was stored elsewhere, so the
    // dialog had a real folder to start in.
    EXPECT_TRUE(QFileInfo(reports()).isDir());

    const QString fixture = fixturePath(u"reports/complete.qeeg.json"_s);
    // The results must keep the order of the selection. The fixture is compared as a second file,
    // so that a complete report is read and not only the sparse one saved above.
    dialogs_.pick(QStringList{path(u"copy.qeeg.json"_s), fixture});
    const QVector<OpenedReport> opened = awaitFuture(files_.openReportFiles());
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].fileName, u"copy.qeeg.json"_s);
    EXPECT_EQ(opened[0].state, state);
    EXPECT_EQ(opened[1].fileName, u"complete.qeeg.json"_s);
    EXPECT_EQ(opened[1].state, fixtureReport(u"complete.qeeg.json"_s));
    EXPECT_EQ(dialogs_.shown()[1].kind, u"open files"_s);
    // The open dialog starts where the copy was just saved.
    EXPECT_EQ(dialogs_.shown()[1].startFolder, temp_.path());
}

TEST_F(ReportFilesTest, OneBadFileInTheSelectionOpensNone) {
    writeBytes(path(u"good.qeeg.json"_s), reportNamed(u"Good"_s).toJsonBytes());
    // In turn: not an object, no patient, a null patient, JSON that breaks off, and a name with
    // invalid UTF-8. All give the same message.
    const QList<std::pair<QByteArray, QString>> bad = {
        {"[1,2,3]", u"not a QEEG report file"_s},
        {"{\"v\":1}", u"not a QEEG report file"_s},
        {"{\"patient\":null}", u"not a QEEG report file"_s},
        {"{\"patient\":{\"name\":\"Ja", u"not a QEEG report file"_s},
        {"{\"patient\":{\"name\":\"\xff\xfe\"}}", u"not a QEEG report file"_s},
    };
    for (const auto& [bytes, message] : bad) {
        writeBytes(path(u"bad.qeeg.json"_s), bytes);
        // The bad file stands between two good ones, so neither a good start nor a good end may
        // turn the failure into a partial result.
        dialogs_.pick(QStringList{path(u"good.qeeg.json"_s), path(u"bad.qeeg.json"_s),
                                  path(u"good.qeeg.json"_s)});
        EXPECT_EQ(awaitError<AppError>(files_.openReportFiles()), message) << bytes.toStdString();
    }
    dialogs_.pick(QStringList{path(u"good.qeeg.json"_s), path(u"absent.qeeg.json"_s)});
    // A file that cannot be opened gets its own message, apart from one that opens but holds no
    // report.
    EXPECT_TRUE(awaitError<AppError>(files_.openReportFiles()).startsWith(u"Cannot open file"_s));
}

}  // namespace
