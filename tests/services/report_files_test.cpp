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

using namespace library_test;

namespace {

const QDate kToday(2026, 3, 11);

TEST(SafeFileName, KeepsLettersDigitsDashUnderscoreAndSpacesOfAnyScript) {
    const QList<std::pair<QString, QString>> cases = {
        {"Dr. Jane  O'Neil", "Dr_Jane_ONeil"},
        {"   ", "report"},
        {"!!!", "report"},
        {"", "report"},
        {"Ana-María_2", "Ana-María_2"},
        {"a\tb", "ab"},
        {QString::fromUtf8("ليلى حداد"), QString::fromUtf8("ليلى_حداد")},
        {QString::fromUtf8("٣ 李雷"), QString::fromUtf8("٣_李雷")},
        {"../../etc/passwd", "etcpasswd"},
        {" a  b ", "a_b"},
    };
    for (const auto& [text, safe] : cases) {
        EXPECT_EQ(safeFileName(text), safe) << text.toStdString();
    }
}

TEST(ReportFileName, UsesTheSafeNameAndTheReportDateOrToday) {
    ReportState state = reportNamed("Jane Doe");
    state.date = "2026-03-05";
    EXPECT_EQ(reportFileName(state, kToday), "QEEG_Jane_Doe_2026-03-05.qeeg.json");
    EXPECT_EQ(reportBaseFileName(state, "_AR", ".pdf", kToday), "QEEG_Jane_Doe_2026-03-05_AR.pdf");

    const ReportState blank = reportNamed("");
    ReportState undated = blank;
    undated.date.clear();
    EXPECT_EQ(reportFileName(undated, kToday), "QEEG_report_2026-03-11.qeeg.json");

    // A date from an edited file cannot move the suggested file into another folder.
    state.date = "../05/03\\2026";
    EXPECT_EQ(reportFileName(state, kToday), "QEEG_Jane_Doe_..-05-03-2026.qeeg.json");
}

class ReportFilesTest : public testing::Test {
protected:
    QString reports() const { return temp_.path() + "/QEEG Reports"; }
    QString path(const QString& name) const { return temp_.path() + "/" + name; }

    QTemporaryDir temp_;
    ScriptedFileDialogs dialogs_;
    std::unique_ptr<DialogFolders> folders_ = temporaryDialogFolders(temp_.path());
    ReportFiles files_{dialogs_, *folders_, reports()};
};

TEST_F(ReportFilesTest, ExportPdfWritesTheBytesWhereTheUserChooses) {
    ReportState state = reportNamed("Jane Doe");
    state.date = "2026-03-05";
    writeBytes(path("out.pdf"), "old content that is longer than the new one");
    dialogs_.pick(path("out.pdf"));

    EXPECT_EQ(awaitFuture(files_.exportPdf("%PDF-1.4 bytes", state, "_AR")),
              std::optional<QString>(path("out.pdf")));
    EXPECT_EQ(readBytes(path("out.pdf")), QByteArray("%PDF-1.4 bytes"));
    // No temporary file of the write is left beside it.
    EXPECT_EQ(QDir(temp_.path()).entryList({"out.pdf*"}, QDir::Files | QDir::Hidden),
              QStringList{"out.pdf"});
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].kind, "save");
    EXPECT_EQ(dialogs_.shown()[0].suggestedName, "QEEG_Jane_Doe_2026-03-05_AR.pdf");
    EXPECT_EQ(dialogs_.shown()[0].startFolder, temp_.path() + "/Documents");
    EXPECT_EQ(dialogs_.shown()[0].filter.toQtFilter(), "PDF (*.pdf)");
}

TEST_F(ReportFilesTest, CancelledDialogsGiveNothing) {
    const ReportState state = reportNamed("Jane");
    dialogs_.cancel();
    EXPECT_EQ(awaitFuture(files_.exportPdf("x", state, "")), std::nullopt);
    dialogs_.cancel();
    EXPECT_EQ(awaitFuture(files_.saveReportFile(state)), std::nullopt);
    dialogs_.cancel();
    EXPECT_TRUE(awaitFuture(files_.openReportFiles()).isEmpty());
    EXPECT_EQ(dialogs_.shown().size(), 3);
}

TEST_F(ReportFilesTest, WriteFailuresReachTheCaller) {
    dialogs_.pick(path("missing/folder/out.pdf"));
    EXPECT_TRUE(awaitError<AppError>(files_.exportPdf("x", reportNamed("J"), ""))
                    .startsWith("Cannot write file"));
    dialogs_.pick(path("missing/folder/out.qeeg.json"));
    EXPECT_TRUE(awaitError<AppError>(files_.saveReportFile(reportNamed("J")))
                    .startsWith("Cannot write file"));
}

TEST_F(ReportFilesTest, ASavedReportFileOpensAgainAsTheSameReport) {
    ReportState state = reportNamed("Jane Doe");
    state.date = "2026-03-05";
    dialogs_.pick(path("copy.qeeg.json"));
    EXPECT_EQ(awaitFuture(files_.saveReportFile(state)),
              std::optional<QString>("Saved copy.qeeg.json"));
    EXPECT_EQ(dialogs_.shown()[0].suggestedName, "QEEG_Jane_Doe_2026-03-05.qeeg.json");
    EXPECT_EQ(dialogs_.shown()[0].startFolder, std::optional<QString>(reports()));
    EXPECT_EQ(dialogs_.shown()[0].filter.toQtFilter(), "QEEG report (*.json)");
    EXPECT_TRUE(QFileInfo(reports()).isDir());

    const QString fixture = fixturePath("reports/complete.qeeg.json");
    dialogs_.pick(QStringList{path("copy.qeeg.json"), fixture});
    const QVector<OpenedReport> opened = awaitFuture(files_.openReportFiles());
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].fileName, "copy.qeeg.json");
    EXPECT_EQ(opened[0].state, state);
    EXPECT_EQ(opened[1].fileName, "complete.qeeg.json");
    EXPECT_EQ(opened[1].state, fixtureReport("complete.qeeg.json"));
    EXPECT_EQ(dialogs_.shown()[1].kind, "open files");
    // The open dialog starts where the copy was just saved.
    EXPECT_EQ(dialogs_.shown()[1].startFolder, temp_.path());
}

TEST_F(ReportFilesTest, OneBadFileInTheSelectionOpensNone) {
    writeBytes(path("good.qeeg.json"), reportNamed("Good").toJsonBytes());
    const QList<std::pair<QByteArray, QString>> bad = {
        {"[1,2,3]", "not a QEEG report file"},
        {"{\"v\":1}", "not a QEEG report file"},
        {"{\"patient\":null}", "not a QEEG report file"},
        {"{\"patient\":{\"name\":\"Ja", "not a QEEG report file"},
        {"{\"patient\":{\"name\":\"\xff\xfe\"}}", "not a QEEG report file"},
    };
    for (const auto& [bytes, message] : bad) {
        writeBytes(path("bad.qeeg.json"), bytes);
        dialogs_.pick(
            QStringList{path("good.qeeg.json"), path("bad.qeeg.json"), path("good.qeeg.json")});
        EXPECT_EQ(awaitError<AppError>(files_.openReportFiles()), message) << bytes.toStdString();
    }
    dialogs_.pick(QStringList{path("good.qeeg.json"), path("absent.qeeg.json")});
    EXPECT_TRUE(awaitError<AppError>(files_.openReportFiles()).startsWith("Cannot open file"));
}

}  // namespace
