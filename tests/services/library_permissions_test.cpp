/*
 * Checks the Unix permission bits of what the library and the report writer put on disk. The
 * fixture fixes the umask, then the tests create files through LibraryFolder or writeReportFile
 * and read their modes back. Library and autosave content must end up private to the user, while
 * exported files keep the permissions that the umask gives.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "library_test_files.h"
#include "services/library_entry.h"
#include "services/library_folder.h"
#include "services/report_file_writer.h"

using namespace Qt::StringLiterals;

using namespace library_test;

namespace {

// Returns only the nine read, write and execute bits. If stat fails, the test is marked failed and
// the zeroed struct gives 0, which matches none of the expected modes.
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
    // With 022 a new file asked for as 0666 becomes 0644 and a folder asked for as 0777 becomes
    // 0755. The umask belongs to the whole process, so TearDown must put the old one back for
    // later tests.
    void SetUp() override { previous_ = ::umask(022); }
    void TearDown() override { ::umask(previous_); }

    QTemporaryDir temp_;
    // Built from temp_, so it must stay declared after it.
    QString reports_ = temp_.path() + u"/QEEG Reports"_s;

private:
    mode_t previous_ = 0;
};

TEST_F(ClinicProfilePrivateLibrary, ANewLibraryIsReadableByItsUserOnly) {
    const LibraryFolder library(reports_);
    library.create();
    library.writeReport(u"abc123"_s, reportNamed(u"Jane Doe"_s));
    library.writeIndex({});
    // There is no autosave folder here, yet the call still leaves its .adopted marker, whose mode
    // is checked below.
    library.adoptAutosaveOnce(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));

    EXPECT_EQ(modeOf(library.path()), 0700);
    EXPECT_EQ(modeOf(library.path() + u"/abc123.qeeg.json"_s), 0600);
    EXPECT_EQ(modeOf(library.path() + u"/index.json"_s), 0600);
    EXPECT_EQ(modeOf(library.path() + u"/.adopted"_s), 0600);
}

TEST_F(ClinicProfilePrivateLibrary, AWiderLibraryIsNarrowedAtStartAndSharedFilesStayAsTheyAre) {
    const QString autosave = reports_ + u"/Autosave"_s;
    const QString exported = reports_ + u"/QEEG_Jane_Doe_2026-12-18.pdf"_s;
    writeReport(reports_ + u"/Library/abc123.qeeg.json"_s, u"Jane Doe"_s,
                QDateTime::currentDateTime());
    writeBytes(reports_ + u"/Library/index.json"_s, "[]");
    writeReport(autosave + u"/def456.qeeg.json"_s, u"John Roe"_s, QDateTime::currentDateTime());
    writeBytes(exported, "%PDF-1.4");
    // Modes are set explicitly after all files exist, so the starting point is wide open to
    // readers whatever the helpers created.
    for (const QString& folder : {reports_, reports_ + u"/Library"_s, autosave}) {
        setMode(folder, 0755);
    }
    for (const QString& file :
         {reports_ + u"/Library/abc123.qeeg.json"_s, reports_ + u"/Library/index.json"_s,
          autosave + u"/def456.qeeg.json"_s, exported}) {
        setMode(file, 0644);
    }

    // Creating a library that already exists is what narrows it: folders go from 0755 to 0700 and
    // the files inside from 0644 to 0600.
    LibraryFolder(reports_).create();

    EXPECT_EQ(modeOf(reports_ + u"/Library"_s), 0700);
    EXPECT_EQ(modeOf(autosave), 0700);
    EXPECT_EQ(modeOf(reports_ + u"/Library/abc123.qeeg.json"_s), 0600);
    EXPECT_EQ(modeOf(reports_ + u"/Library/index.json"_s), 0600);
    EXPECT_EQ(modeOf(autosave + u"/def456.qeeg.json"_s), 0600);
    EXPECT_EQ(modeOf(exported), 0644) << "an exported PDF is meant to be shared";
    // The parent folder keeps its mode too, since exported files in it must stay reachable for
    // others.
    EXPECT_EQ(modeOf(reports_), 0755);
}

TEST_F(ClinicProfilePrivateLibrary, AnExportedReportFileKeepsTheUsualPermissions) {
    const QString path = temp_.path() + u"/QEEG_Jane_Doe.qeeg.json"_s;
    writeReportFile(path, reportNamed(u"Jane Doe"_s));
    EXPECT_EQ(modeOf(path), 0644);
}

}  // namespace
