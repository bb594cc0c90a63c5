#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "library_test_files.h"
#include "services/library_entry.h"
#include "services/library_folder.h"
#include "services/report_file_writer.h"

using namespace library_test;

namespace {

int modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return int(st.st_mode & 0777);
}

void setMode(const QString& path, int mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
}

// The usual umask of a desktop login, so that "usual permissions" mean readable by others.
class ClinicProfilePrivateLibrary : public testing::Test {
protected:
    void SetUp() override { previous_ = ::umask(022); }
    void TearDown() override { ::umask(previous_); }

    QTemporaryDir temp_;
    QString reports_ = temp_.path() + "/QEEG Reports";

private:
    mode_t previous_ = 0;
};

TEST_F(ClinicProfilePrivateLibrary, ANewLibraryIsReadableByItsUserOnly) {
    const LibraryFolder library(reports_);
    library.create();
    library.writeReport("abc123", reportNamed("Jane Doe"));
    library.writeIndex({});
    library.adoptAutosaveOnce(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));

    EXPECT_EQ(modeOf(library.path()), 0700);
    EXPECT_EQ(modeOf(library.path() + "/abc123.qeeg.json"), 0600);
    EXPECT_EQ(modeOf(library.path() + "/index.json"), 0600);
    EXPECT_EQ(modeOf(library.path() + "/.adopted"), 0600);
}

TEST_F(ClinicProfilePrivateLibrary, AWiderLibraryIsNarrowedAtStartAndSharedFilesStayAsTheyAre) {
    const QString autosave = reports_ + "/Autosave";
    const QString exported = reports_ + "/QEEG_Jane_Doe_2026-12-18.pdf";
    writeReport(reports_ + "/Library/abc123.qeeg.json", "Jane Doe", QDateTime::currentDateTime());
    writeBytes(reports_ + "/Library/index.json", "[]");
    writeReport(autosave + "/def456.qeeg.json", "John Roe", QDateTime::currentDateTime());
    writeBytes(exported, "%PDF-1.4");
    for (const QString& folder : {reports_, reports_ + "/Library", autosave}) {
        setMode(folder, 0755);
    }
    for (const QString& file :
         {reports_ + "/Library/abc123.qeeg.json", reports_ + "/Library/index.json",
          autosave + "/def456.qeeg.json", exported}) {
        setMode(file, 0644);
    }

    LibraryFolder(reports_).create();

    EXPECT_EQ(modeOf(reports_ + "/Library"), 0700);
    EXPECT_EQ(modeOf(autosave), 0700);
    EXPECT_EQ(modeOf(reports_ + "/Library/abc123.qeeg.json"), 0600);
    EXPECT_EQ(modeOf(reports_ + "/Library/index.json"), 0600);
    EXPECT_EQ(modeOf(autosave + "/def456.qeeg.json"), 0600);
    EXPECT_EQ(modeOf(exported), 0644) << "an exported PDF is meant to be shared";
    EXPECT_EQ(modeOf(reports_), 0755);
}

TEST_F(ClinicProfilePrivateLibrary, AnExportedReportFileKeepsTheUsualPermissions) {
    const QString path = temp_.path() + "/QEEG_Jane_Doe.qeeg.json";
    writeReportFile(path, reportNamed("Jane Doe"));
    EXPECT_EQ(modeOf(path), 0644);
}

}  // namespace
