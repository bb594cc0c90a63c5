/*
 * Drives ReportLibrary against real files in a temporary folder and compares what it holds in
 * memory, what index.json and the report files contain, and what a second library opened on the
 * same folder loads. Reports go in through put, come back through read and leave through remove.
 * These calls return futures, so a test waits with awaitFuture before it looks at the outcome, or
 * with awaitError where it expects a failure. Tests that need a prepared folder write its files
 * before init() runs, because init() is the step that reconciles the index with the files found.
 * Failures are provoked in the file system itself, for example by a folder in a file's place or a
 * size limit on writes.
 */
#include "services/report_library.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "library_test_files.h"
#include "models/app_error.h"
#include "services/local_time_text.h"
#include "support/await_future.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"
#include "support/read_only_folder.h"

using namespace library_test;

namespace {

// googletest builds a new fixture for each test, so every test starts with its own empty temporary
// folder. The paths are spelled out here by hand instead of being taken from the library, so a
// change of the layout on disk makes tests fail.
class ReportLibraryTest : public testing::Test {
protected:
    QString reports() const { return temp_.path() + QStringLiteral("/QEEG Reports"); }
    QString libraryDir() const { return reports() + QStringLiteral("/Library"); }
    QString reportFile(const QString& id) const {
        return libraryDir() + QLatin1Char('/') + id + QStringLiteral(".qeeg.json");
    }
    QString indexFile() const { return libraryDir() + QStringLiteral("/index.json"); }

    // Returns a library whose init() has finished. Calling it again on the same folder stands for
    // a restart of the program: the new object shares no memory with the first, so comparing their
    // entries() shows what really reached the disk.
    std::unique_ptr<ReportLibrary> open() const {
        auto opened = std::make_unique<ReportLibrary>(reports());
        awaitFuture(opened->init());
        return opened;
    }

    // Keeps the order of entries() and any duplicates, so comparing with a list of ids checks the
    // sorting as well as the content.
    static QStringList ids(const ReportLibrary& library) {
        QStringList ids;
        for (const LibraryEntry& entry : library.entries()) {
            ids.append(entry.id);
        }
        return ids;
    }

    // ordered_json keeps the members in the order of the file, which lets dump() comparisons
    // notice a changed member order. parse() throws on text that is not complete JSON, and that
    // fails the test.
    nlohmann::ordered_json storedIndex() const {
        return nlohmann::ordered_json::parse(readBytes(indexFile()).toStdString());
    }

    // A folder in the file's place makes every write of it fail, on any system and as root.
    static void blockWritesTo(const QString& file) {
        // An existing file has to go first, because mkpath cannot create a folder over it; its
        // content is lost. The inner folder keeps the outer one from being empty, so it can be
        // neither deleted as a file nor replaced by renaming a file onto it.
        QFile::remove(file);
        ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/blocker")));
    }
    // Only frees the path. The file that blockWritesTo removed does not come back until something
    // writes it again.
    static void unblockWritesTo(const QString& file) {
        ASSERT_TRUE(QDir(file).removeRecursively());
    }

    // Deletes the folder with its content when the fixture is destroyed. The libraries are locals
    // of the test bodies, so they are gone before that happens.
    QTemporaryDir temp_;
};

TEST_F(ReportLibraryTest, FirstStartCreatesTheFoldersAnEmptyIndexAndTheMarker) {
    ReportLibrary library(reports());
    QSignalSpy ready(&library, &ReportLibrary::ready);
    // The millisecond of slack keeps the later comparison true when the marker is written within
    // the same millisecond.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    // Both calls are made before either is awaited, and the second is awaited first. Each future
    // must finish, yet the work is done once: ready is emitted a single time for the two, and the
    // third call further down adds no further signal.
    const QFuture<void> first = library.init();
    const QFuture<void> second = library.init();
    awaitFuture(second);
    awaitFuture(first);

    EXPECT_TRUE(library.isReady());
    EXPECT_FALSE(library.error().has_value());
    EXPECT_EQ(library.folder(), libraryDir());
    EXPECT_TRUE(library.entries().isEmpty());
    EXPECT_EQ(readBytes(indexFile()), QByteArray("[]"));
    const auto adopted =
        parseLocalTime(QString::fromUtf8(readBytes(libraryDir() + QStringLiteral("/.adopted"))));
    // The optional is dereferenced next, so the test has to stop here when the marker holds no
    // readable time.
    ASSERT_TRUE(adopted.has_value());
    EXPECT_GE(*adopted, before);
    EXPECT_EQ(ready.count(), 1);

    awaitFuture(library.init());
    EXPECT_EQ(ready.count(), 1);
}

TEST_F(ReportLibraryTest, PutStoresTheReportAndIndexesItByCreationTime) {
    auto library = open();
    // The spies are attached after open(), so they count only signals caused by the puts below.
    QSignalSpy added(library.get(), &ReportLibrary::entriesAdded);
    QSignalSpy changed(library.get(), &ReportLibrary::entriesChanged);
    // The creation times arrive in the order 1, 9, 5 and must be listed as 9, 5, 1. Neither
    // appending nor prepending new entries would give that order.
    awaitFuture(library->put(QStringLiteral("older1"), QStringLiteral("Older"),
                             reportNamed(QStringLiteral("Older")), at(1, 9)));
    awaitFuture(library->put(QStringLiteral("newest"), QStringLiteral("Newest"),
                             reportNamed(QStringLiteral("Newest")), at(9, 9)));
    const QDateTime beforeBlank = QDateTime::currentDateTime().addMSecs(-1);
    // The three spaces trim to nothing, so the entry gets the placeholder title. The report itself
    // is stored as given: reading it back returns the empty name, not the placeholder.
    awaitFuture(library->put(QStringLiteral("middle"), QStringLiteral("   "),
                             reportNamed(QStringLiteral("")), at(5, 9)));

    ASSERT_EQ(added.count(), 3);
    EXPECT_EQ(added[2][0].toStringList(), QStringList({QStringLiteral("middle")}));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(ids(*library), QStringList({QStringLiteral("newest"), QStringLiteral("middle"),
                                          QStringLiteral("older1")}));
    const auto blank = library->entry(QStringLiteral("middle"));
    ASSERT_TRUE(blank.has_value());
    EXPECT_EQ(blank->title, QStringLiteral("Untitled report"));
    EXPECT_EQ(blank->created, at(5, 9));
    EXPECT_GE(blank->updated, beforeBlank);
    EXPECT_EQ(awaitFuture(library->read(QStringLiteral("middle"))),
              reportNamed(QStringLiteral("")));
    // Compares raw bytes, so the stored file has to be exactly what toJsonBytes() gives, with no
    // wrapping or reformatting by the library.
    EXPECT_EQ(readBytes(reportFile(QStringLiteral("older1"))),
              reportNamed(QStringLiteral("Older")).toJsonBytes());

    // A second write keeps the creation time and the place, and changes title and update time.
    const LibraryEntry before = *library->entry(QStringLiteral("older1"));
    // The creation time passed here must be ignored for a known id. If 20 replaced the stored 1,
    // older1 would move ahead of newest, which has 9, and the order check below would fail.
    awaitFuture(library->put(QStringLiteral("older1"), QStringLiteral("  Renamed  "),
                             reportNamed(QStringLiteral("Renamed")), at(20, 9)));
    const LibraryEntry after = *library->entry(QStringLiteral("older1"));
    EXPECT_EQ(ids(*library), QStringList({QStringLiteral("newest"), QStringLiteral("middle"),
                                          QStringLiteral("older1")}));
    EXPECT_EQ(added.count(), 3);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toStringList(), QStringList({QStringLiteral("older1")}));
    EXPECT_EQ(after.title, QStringLiteral("Renamed"));
    EXPECT_EQ(after.created, at(1, 9));
    EXPECT_GE(after.updated, before.updated);

    // The index on disk is the one in memory, and a new start reads it back unchanged.
    const auto stored = storedIndex();
    ASSERT_EQ(stored.size(), 3u);
    // Row 2 is the last one, where older1 also stands in memory, so this checks the order of the
    // rows on disk together with the members of one row.
    EXPECT_EQ(stored[2].dump(), after.toJson().dump());
    EXPECT_EQ(open()->entries(), library->entries());
}

TEST_F(ReportLibraryTest, TheIndexIsCompactWithMembersInOrderAndMillisecondTimes) {
    // The fixed clock supplies the update time, while the creation time comes from the put
    // argument. Two different days make a mix-up of the two visible. The put works without an
    // explicit init() before it.
    ReportLibrary library(reports(),
                          Clock([] { return QDateTime(QDate(2026, 3, 6), QTime(8, 0, 1, 5)); }));
    const QDateTime created(QDate(2026, 3, 5), QTime(14, 7, 9, 120));
    awaitFuture(library.put(QStringLiteral("abc123"), QStringLiteral("Jane"),
                            reportNamed(QStringLiteral("Jane")), created));
    // The times are local, without a zone suffix, and the milliseconds are padded to three digits:
    // 5 ms is written as .005 and 120 ms as .120. A report without an assessment and a recording
    // date gets no members for them, not empty ones.
    EXPECT_EQ(
        QString::fromUtf8(readBytes(indexFile())),
        QStringLiteral(R"([{"id":"abc123","title":"Jane","created":"2026-03-05T14:07:09.120",)"
                       R"("updated":"2026-03-06T08:00:01.005"}])"));
}

// Two reports of one patient differ in their assessment and recording date: the index keeps
// both, so the library can show them without reading every report.
TEST_F(ReportLibraryTest, TheIndexKeepsTheAssessmentAndRecordingDate) {
    const QDateTime created(QDate(2026, 3, 5), QTime(14, 7, 9, 120));
    {
        // The clock captures created by reference, so created is declared outside the block and
        // outlives the library. Both times in the row are therefore equal.
        ReportLibrary library(reports(), Clock([&] { return created; }));
        ReportState followUp = ReportState::followUpOf(
            reportNamed(QStringLiteral("Jane")), QStringLiteral("early1"), QDate(2026, 12, 16));
        awaitFuture(
            library.put(QStringLiteral("abc123"), QStringLiteral("Jane"), followUp, created));
        EXPECT_EQ(library.entry(QStringLiteral("abc123"))->assessment,
                  QStringLiteral("Follow-up QEEG"));
        EXPECT_EQ(library.entry(QStringLiteral("abc123"))->date, QStringLiteral("2026-12-16"));
        EXPECT_EQ(
            QString::fromUtf8(readBytes(indexFile())),
            QStringLiteral(R"([{"id":"abc123","title":"Jane","created":"2026-03-05T14:07:09.120",)"
                           R"("updated":"2026-03-05T14:07:09.120","assessment":"Follow-up QEEG",)"
                           R"("date":"2026-12-16"}])"));
    }
    // The first library was destroyed at the end of the block, so the values can only come from
    // the disk.
    auto reopened = open();
    EXPECT_EQ(reopened->entry(QStringLiteral("abc123"))->assessment,
              QStringLiteral("Follow-up QEEG"));
    EXPECT_EQ(reopened->entry(QStringLiteral("abc123"))->date, QStringLiteral("2026-12-16"));
}

TEST_F(ReportLibraryTest, CallsMadeBeforeInitFinishesAllComplete) {
    ReportLibrary library(reports());
    // Nothing calls init() or waits for it here. Work that arrives early has to be kept until the
    // folder is prepared, and the read of an absent report has to end with an error and not stay
    // pending.
    QList<QFuture<void>> puts;
    for (int i = 0; i < 4; ++i) {
        const QString id = QStringLiteral("early%1").arg(i);
        puts.append(library.put(id, id, reportNamed(id), at(1 + i, 9)));
    }
    const QFuture<ReportState> missing = library.read(QStringLiteral("absent1"));
    for (const auto& put : puts) {
        awaitFuture(put, 5000);
    }
    EXPECT_THROW(awaitFuture(missing, 5000), AppError);
    EXPECT_EQ(library.entries().size(), 4);
}

TEST_F(ReportLibraryTest, OverlappingPutsLeaveAnIndexWithEveryReport) {
    auto library = open();
    QList<QFuture<void>> puts;
    // All eight puts are started before the first is awaited. If one of them saved an index built
    // from an outdated list, a row would be missing on disk while memory still had all eight, so
    // both counts are checked and then the reloaded entries.
    for (int i = 0; i < 8; ++i) {
        const QString id = QStringLiteral("r%1").arg(i);
        puts.append(library->put(id, id, reportNamed(id), at(1 + i, 9)));
    }
    for (const auto& put : puts) {
        awaitFuture(put);
    }
    EXPECT_EQ(library->entries().size(), 8);
    EXPECT_EQ(storedIndex().size(), 8u);
    EXPECT_EQ(open()->entries(), library->entries());
}

TEST_F(ReportLibraryTest, OperationsTakeEffectInCallOrder) {
    auto library = open();
    // Nothing is awaited in between: each call runs after the ones made before it.
    library->put(QStringLiteral("abc"), QStringLiteral("First"),
                 reportNamed(QStringLiteral("First")), at(1, 9));
    library->put(QStringLiteral("abc"), QStringLiteral("Second"),
                 reportNamed(QStringLiteral("Second")), at(1, 9));
    // This read stands between the second put and the remove, so "Second" is the only correct
    // result: "First" would mean it overtook a put, and an error would mean the remove overtook
    // it.
    const QFuture<ReportState> read = library->read(QStringLiteral("abc"));
    const QFuture<void> removed = library->remove({QStringLiteral("abc")});
    const QFuture<ReportState> gone = library->read(QStringLiteral("abc"));
    EXPECT_EQ(awaitFuture(read), reportNamed(QStringLiteral("Second")));
    awaitFuture(removed);
    // The same read queued after the remove fails at opening the file, which shows that the file
    // was gone by then and not only the entry.
    EXPECT_TRUE(awaitError<AppError>(gone).startsWith(QStringLiteral("Cannot open file")));
    EXPECT_TRUE(library->entries().isEmpty());
    EXPECT_EQ(readBytes(indexFile()), QByteArray("[]"));

    // settled() waits for everything called before it, the index write included.
    library->put(QStringLiteral("later"), QStringLiteral("Later"),
                 reportNamed(QStringLiteral("Later")), at(2, 9));
    // The future of the put was dropped, so settled() is the only thing to wait on before the
    // index is inspected.
    awaitFuture(library->settled());
    ASSERT_EQ(storedIndex().size(), 1u);
    EXPECT_EQ(storedIndex()[0]["id"], "later");
}

TEST_F(ReportLibraryTest, ChangesQueuedTogetherShareOneIndexWrite) {
    auto library = open();
    // Blocked only after open(), because init() writes the index too. This also deletes the index
    // file, so from here on the changes exist only in memory and in the report files.
    blockWritesTo(indexFile());
    const LogCapture log;
    const QString indexFailed = QStringLiteral("library index write failed: ");
    QList<QFuture<void>> changes;
    for (int i = 0; i < 3; ++i) {
        const QString id = QStringLiteral("r%1").arg(i);
        changes.append(library->put(id, id, reportNamed(id), at(1 + i, 9)));
    }
    // The fourth change undoes the first while the index write is still shared: r0 must not show
    // up in any later index.
    changes.append(library->remove({QStringLiteral("r0")}));
    for (const auto& change : changes) {
        awaitFuture(change);  // a failed index write fails no change
    }
    // Four changes lead to one failed attempt, hence one log line. Had each change written the
    // index itself, the count would be 4.
    EXPECT_EQ(log.count(indexFailed), 1);

    // The next change writes every change that the failed write missed.
    unblockWritesTo(indexFile());
    // The index is written as a whole list and not as a single added row. This one put therefore
    // also saves r1 and r2, which never reached the disk index before, and leaves out r0.
    awaitFuture(library->put(QStringLiteral("r3"), QStringLiteral("r3"),
                             reportNamed(QStringLiteral("r3")), at(4, 9)));
    EXPECT_EQ(log.count(indexFailed), 1);
    EXPECT_EQ(ids(*library),
              QStringList({QStringLiteral("r3"), QStringLiteral("r2"), QStringLiteral("r1")}));
    EXPECT_EQ(open()->entries(), library->entries());
}

TEST_F(ReportLibraryTest, AChangeLeftToAFailingPutStillReachesTheIndex) {
    auto library = open();
    // Only the report file of the second put is blocked; the index can be written. If the first
    // put leaves its index write to the change queued behind it, that duty has to be met even
    // though the change behind it fails.
    blockWritesTo(reportFile(QStringLiteral("bad")));
    const QFuture<void> good = library->put(QStringLiteral("good"), QStringLiteral("Good"),
                                            reportNamed(QStringLiteral("Good")), at(1, 9));
    const QFuture<void> bad = library->put(QStringLiteral("bad"), QStringLiteral("Bad"),
                                           reportNamed(QStringLiteral("Bad")), at(2, 9));
    awaitFuture(good);
    EXPECT_THROW(awaitFuture(bad), AppError);
    EXPECT_EQ(ids(*library), QStringList({QStringLiteral("good")}));
    ASSERT_EQ(storedIndex().size(), 1u);
    EXPECT_EQ(storedIndex()[0]["id"], "good");
}

TEST_F(ReportLibraryTest, HandCopiedFilesAreListedAndHandDeletedOnesDropped) {
    {
        // The block destroys this library before the files are changed by hand, so the differences
        // can only be found by the init() of the next one.
        auto library = open();
        awaitFuture(library->put(QStringLiteral("kept1"), QStringLiteral("Kept"),
                                 reportNamed(QStringLiteral("Kept")), at(2, 9)));
        awaitFuture(library->put(QStringLiteral("gone1"), QStringLiteral("Gone"),
                                 reportNamed(QStringLiteral("Gone")), at(3, 9)));
    }
    // The index still has a row for gone1 after this. A row whose file is missing is dropped on
    // the next start.
    ASSERT_TRUE(QFile::remove(reportFile(QStringLiteral("gone1"))));
    writeReport(reportFile(QStringLiteral("copied")), QStringLiteral("  Hand Copied "), at(4, 10));
    // This file and the next two must be passed over. Without the suffix the first name leaves
    // nothing for an id, the second ends in .tmp and not in .qeeg.json, and "Jane Doe" holds a
    // space and capital letters, which no report id may have.
    writeReport(libraryDir() + QStringLiteral("/.qeeg.json"), QStringLiteral("No id"), at(4, 10));
    writeReport(reportFile(QStringLiteral("temp1")) + QStringLiteral(".tmp"),
                QStringLiteral("Half written"), at(4, 10));
    writeReport(libraryDir() + QStringLiteral("/Jane Doe.qeeg.json"), QStringLiteral("Not an id"),
                at(4, 10));

    auto library = open();
    EXPECT_EQ(ids(*library), QStringList({QStringLiteral("copied"), QStringLiteral("kept1")}));
    const LibraryEntry copied = *library->entry(QStringLiteral("copied"));
    EXPECT_EQ(copied.title, QStringLiteral("Hand Copied"));
    // A file without an index row has no recorded times, and the report content carries none
    // either, so both are taken from the modification time of the file.
    EXPECT_EQ(copied.created, at(4, 10));
    EXPECT_EQ(copied.updated, at(4, 10));
    // An existing row keeps its creation time. The file itself was written during this test and
    // has a much later modification time.
    EXPECT_EQ(library->entry(QStringLiteral("kept1"))->created, at(2, 9));
    EXPECT_EQ(storedIndex().size(), 2u);
}

TEST_F(ReportLibraryTest, AMissingOrBrokenIndexIsRebuiltFromTheFiles) {
    // In turn: an empty file, valid JSON that is an object and not an array, an array cut off in
    // the middle, and bytes that are not valid UTF-8. Each must count as no index at all and not
    // as an error of init().
    const QList<QByteArray> brokenIndexes = {"", "{\"id\":\"a\"}", "[{\"id\":", "\xff\xfe"};
    for (const QByteArray& broken : brokenIndexes) {
        QTemporaryDir other;
        ReportLibrary library(other.path());
        const QString folder = other.path() + QStringLiteral("/Library");
        // Written after the constructor and before init(), so the constructor must not have looked
        // at the folder yet.
        writeReport(folder + QStringLiteral("/aaa111.qeeg.json"), QStringLiteral("Ann"), at(6, 8));
        writeBytes(folder + QStringLiteral("/index.json"), broken);
        awaitFuture(library.init());
        // Stops the test before the element access below when the list is empty, and prints the
        // index content that caused it.
        ASSERT_EQ(library.entries().size(), 1) << broken.toStdString();
        EXPECT_EQ(library.entries()[0].title, QStringLiteral("Ann"));
        EXPECT_EQ(library.entries()[0].created, at(6, 8));
    }
}

TEST_F(ReportLibraryTest, IndexRowsOfWrongTypesAreDroppedOrRepaired) {
    // The number 1 is no object and the id 2 is no string, so both rows are dropped. Row a lacks
    // title and times and gets the placeholder and the current time. Row b has a title of the
    // wrong type, a creation time with microseconds that is cut from .120456 to .120, and an
    // update time of the wrong type that falls back to the creation time.
    writeBytes(
        indexFile(),
        R"([1,{"id":2},{"id":"a"},{"id":"b","title":7,"created":"2026-03-05T14:07:09.120456","updated":false}])");
    writeReport(reportFile(QStringLiteral("a")), QStringLiteral("Name in file"), at(1, 1));
    writeReport(reportFile(QStringLiteral("b")), QStringLiteral("Bee"), at(1, 1));
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    auto library = open();

    // The repaired row a is created "now", which is later than the March 2026 date of row b, so it
    // comes first.
    ASSERT_EQ(ids(*library), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    const LibraryEntry a = *library->entry(QStringLiteral("a"));
    EXPECT_EQ(a.title,
              QStringLiteral("Untitled report"));  // the stored row wins over the file head
    EXPECT_GE(a.created, before);
    EXPECT_EQ(a.updated, a.created);
    const LibraryEntry b = *library->entry(QStringLiteral("b"));
    EXPECT_EQ(b.title, QStringLiteral("Untitled report"));
    EXPECT_EQ(b.created, QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9, 120)));
    EXPECT_EQ(b.updated, b.created);

    // A repaired row gets no special treatment: once its file is gone, the next start drops it
    // like any other.
    ASSERT_TRUE(QFile::remove(reportFile(QStringLiteral("a"))));
    EXPECT_EQ(ids(*open()), QStringList({QStringLiteral("b")}));
}

TEST_F(ReportLibraryTest, DuplicateRowsAreKeptAndRemovedTogether) {
    writeBytes(indexFile(),
               R"([{"id":"dup","title":"First","created":"2026-03-02T00:00:00.000"},)"
               R"({"id":"dup","title":"Second","created":"2026-03-01T00:00:00.000"}])");
    writeReport(reportFile(QStringLiteral("dup")), QStringLiteral("Dup"), at(1, 1));
    auto library = open();
    ASSERT_EQ(library->entries().size(), 2);
    // With two rows for one id, entry() returns the first in list order, here the one with the
    // later creation time.
    EXPECT_EQ(library->entry(QStringLiteral("dup"))->title, QStringLiteral("First"));

    QSignalSpy removed(library.get(), &ReportLibrary::entriesRemoved);
    // The id without a file or a row is no error and is left out of the signal. The two rows of
    // dup share one file, and the signal names the id once, not once per row.
    awaitFuture(library->remove({QStringLiteral("dup"), QStringLiteral("nofile")}));
    EXPECT_TRUE(library->entries().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(reportFile(QStringLiteral("dup"))));
    EXPECT_EQ(readBytes(indexFile()), QByteArray("[]"));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][0].toStringList(), QStringList({QStringLiteral("dup")}));
}

TEST_F(ReportLibraryTest, RemovingIdsWithoutFilesStillRewritesTheIndex) {
    auto library = open();
    awaitFuture(library->put(QStringLiteral("keep"), QStringLiteral("Keep"),
                             reportNamed(QStringLiteral("Keep")), at(1, 1)));
    awaitFuture(library->put(QStringLiteral("lost"), QStringLiteral("Lost"),
                             reportNamed(QStringLiteral("Lost")), at(2, 1)));
    // The file disappears while the library is open, so memory still lists it. remove() has to
    // take a missing file as already deleted; otherwise the entry could not be removed before a
    // restart.
    ASSERT_TRUE(QFile::remove(reportFile(QStringLiteral("lost"))));
    awaitFuture(library->remove({QStringLiteral("lost")}));
    EXPECT_EQ(ids(*library), QStringList({QStringLiteral("keep")}));
    EXPECT_EQ(storedIndex().size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(reportFile(QStringLiteral("keep"))));
}

TEST_F(ReportLibraryTest, AReportThatCannotBeDeletedStaysListedAndSaysWhy) {
    auto library = open();
    awaitFuture(library->put(QStringLiteral("gone"), QStringLiteral("Gone"),
                             reportNamed(QStringLiteral("Gone")), at(1, 1)));
    awaitFuture(library->put(QStringLiteral("stuck"), QStringLiteral("Stuck"),
                             reportNamed(QStringLiteral("Stuck")), at(2, 1)));
    // With a folder in its place the report cannot be deleted as a file. The ids of one remove()
    // call are handled one by one: gone is deleted, announced and dropped from the list although
    // stuck fails in the same call.
    blockWritesTo(reportFile(QStringLiteral("stuck")));
    QSignalSpy removed(library.get(), &ReportLibrary::entriesRemoved);
    const QString error =
        awaitError<AppError>(library->remove({QStringLiteral("gone"), QStringLiteral("stuck")}));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot delete ") +
                                 QDir::toNativeSeparators(reportFile(QStringLiteral("stuck")))))
        << error.toStdString();
    EXPECT_EQ(ids(*library), QStringList({QStringLiteral("stuck")}));
    EXPECT_FALSE(QFileInfo::exists(reportFile(QStringLiteral("gone"))));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][0].toStringList(), QStringList({QStringLiteral("gone")}));
    // The future has already reported the failed deletion, which says nothing about the index
    // write for the id that did go, so the test waits for that separately.
    awaitFuture(library->settled());
    ASSERT_EQ(storedIndex().size(), 1u);
    EXPECT_EQ(storedIndex()[0]["id"], "stuck");

    unblockWritesTo(reportFile(QStringLiteral("stuck")));
}

TEST_F(ReportLibraryTest, ReadFailsForMissingFilesAndForJsonThatIsNoReport) {
    auto library = open();
    EXPECT_TRUE(awaitError<AppError>(library->read(QStringLiteral("absent")))
                    .startsWith(QStringLiteral("Cannot open file")));
    // The files are placed while the library is open and have no entry, so read() finds a report
    // by its file and not by the list. {} is valid JSON without a patient, and the next file has
    // the member but with null; both are refused with the same message.
    writeBytes(reportFile(QStringLiteral("empty")), "{}");
    EXPECT_EQ(awaitError<AppError>(library->read(QStringLiteral("empty"))),
              QStringLiteral("not a QEEG report file"));
    writeBytes(reportFile(QStringLiteral("nullp")), R"({"v":1,"patient":null})");
    EXPECT_EQ(awaitError<AppError>(library->read(QStringLiteral("nullp"))),
              QStringLiteral("not a QEEG report file"));
}

TEST_F(ReportLibraryTest, AFailedPutLeavesTheStoredReportAndTheIndexAlone) {
    if (!FileSizeLimit::supported()) {
        GTEST_SKIP() << "no way to fill the disk on this system";
    }
    auto library = open();
    awaitFuture(library->put(QStringLiteral("abc"), QStringLiteral("Old"),
                             reportNamed(QStringLiteral("Old")), at(1, 1)));
    const QByteArray index = readBytes(indexFile());
    QSignalSpy changed(library.get(), &ReportLibrary::entriesChanged);

    // Declared outside the block because the limit must hold only for the put. It ends with the
    // block, before the checks run.
    QString message;
    {
        // A disk that is full: the new report does not fit.
        const FileSizeLimit fullDisk(100);
        message = awaitError<AppError>(library->put(QStringLiteral("abc"), QStringLiteral("New"),
                                                    reportNamed(QStringLiteral("New")), at(1, 1)));
    }
    EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot write file"))) << message.toStdString();
    // The failed write must not have cut the old file short or replaced it: the old title, the
    // index bytes and the old report are all still there, and no change was announced.
    EXPECT_EQ(library->entry(QStringLiteral("abc"))->title, QStringLiteral("Old"));
    EXPECT_EQ(readBytes(indexFile()), index);
    EXPECT_EQ(awaitFuture(library->read(QStringLiteral("abc"))),
              reportNamed(QStringLiteral("Old")));
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ReportLibraryTest, WithoutAFolderInitFailsAndOperationsReportIt) {
    // A plain file with the name of the folder makes creating the folder impossible, whatever
    // rights the user has.
    writeBytes(reports(), "a file where the reports folder should be");
    ReportLibrary library(reports());
    QSignalSpy ready(&library, &ReportLibrary::ready);
    QSignalSpy removed(&library, &ReportLibrary::entriesRemoved);
    awaitFuture(library.init());
    // Ready means that init() has ended, not that it succeeded. Its future finishes without an
    // exception and the signal is still emitted; callers learn of the failure from error() and
    // from the empty folder().
    EXPECT_TRUE(library.isReady());
    ASSERT_TRUE(library.error().has_value());
    EXPECT_FALSE(library.folder().has_value());
    EXPECT_EQ(ready.count(), 1);

    // put and read fail with exactly the text that error() holds. remove succeeds instead, because
    // no entry exists that it could fail to delete.
    EXPECT_EQ(awaitError<AppError>(library.put(QStringLiteral("abc"), QStringLiteral("T"),
                                               reportNamed(QStringLiteral("T")), at(1, 1))),
              *library.error());
    EXPECT_EQ(awaitError<AppError>(library.read(QStringLiteral("abc"))), *library.error());
    awaitFuture(library.remove({QStringLiteral("abc")}));
    EXPECT_EQ(removed.count(), 0);  // there was nothing to remove
}

// Ids reach file names from index rows and callers; none may lead outside the library folder.
TEST_F(ReportLibraryTest, IdsThatAreNoReportIdsNeverTouchFilesOutsideTheLibrary) {
    // This is the very file the id "../../x" would lead to: Library/../../x.qeeg.json climbs out
    // of Library and out of the reports folder into the temporary folder. It exists, so a check
    // for a missing file alone would not keep the row out.
    const QString outside = temp_.path() + QStringLiteral("/x.qeeg.json");
    writeReport(outside, QStringLiteral("Outside"), at(1, 1));
    writeBytes(indexFile(),
               R"([{"id":"../../x","title":"Escape"},{"id":"..","title":"Up"},{"id":"a/b"}])");
    auto library = open();
    EXPECT_TRUE(library->entries().isEmpty());

    // "ABC" would stay inside the folder, but it is refused too: capitals break the id rule just
    // as separators and dots do. read and put fail on such an id, while remove skips it and
    // succeeds.
    for (const QString& id : {QStringLiteral("../../x"), QStringLiteral(".."),
                              QStringLiteral("a/b"), QStringLiteral("ABC"), QStringLiteral("")}) {
        EXPECT_TRUE(
            awaitError<AppError>(library->read(id)).startsWith(QStringLiteral("not a report id")))
            << id.toStdString();
        EXPECT_TRUE(awaitError<AppError>(library->put(id, QStringLiteral("T"),
                                                      reportNamed(QStringLiteral("T")), at(1, 1)))
                        .startsWith(QStringLiteral("not a report id")));
        awaitFuture(library->remove({id}));
    }
    // Equal bytes show that no put overwrote the file and no remove deleted it.
    EXPECT_EQ(readBytes(outside), reportNamed(QStringLiteral("Outside")).toJsonBytes());
    EXPECT_TRUE(library->entries().isEmpty());
}

// Reuses the folders and helpers of the base fixture. The Autosave folder is a sibling of Library
// inside the reports folder.
class AutosaveAdoptionTest : public ReportLibraryTest {
protected:
    // Builds the path only and creates nothing.
    QString autosave(const QString& name) const {
        return reports() + QStringLiteral("/Autosave/") + name;
    }
};

TEST_F(AutosaveAdoptionTest, TheNewestFileOfEachIdIsAdoptedOnce) {
    // The id is the part between the dash and the suffix, so this file and the next two all belong
    // to abc123. Their times are 1 at 9, 2 at 9 and 1 at 8. The newest is written second, so
    // taking simply the first or the last one written would give the wrong title.
    writeReport(autosave(QStringLiteral("Smith-abc123.qeeg.json")), QStringLiteral("Smith old"),
                at(1, 9));
    writeReport(autosave(QStringLiteral("Smith_Jr-abc123.qeeg.json")), QStringLiteral("Smith new"),
                at(2, 9));
    writeReport(autosave(QStringLiteral("Other-abc123.qeeg.json")), QStringLiteral("Smith older"),
                at(1, 8));
    // None of these three is adopted: the first has nothing before the dash, the second no id
    // after it, and the third no dash at all.
    writeReport(autosave(QStringLiteral("-abc.qeeg.json")), QStringLiteral("Dash first"), at(1, 9));
    writeReport(autosave(QStringLiteral("abc-.qeeg.json")), QStringLiteral("Dash last"), at(1, 9));
    writeReport(autosave(QStringLiteral("nodash.qeeg.json")), QStringLiteral("No dash"), at(1, 9));
    writeReport(autosave(QStringLiteral("Jones-def456.qeeg.json")), QStringLiteral("Jones"),
                at(3, 9));
    // The library already has a file for def456, so the autosave file of the same id must not
    // replace it.
    writeReport(reportFile(QStringLiteral("def456")), QStringLiteral("Jones in library"), at(4, 9));

    auto library = open();
    EXPECT_EQ(ids(*library), QStringList({QStringLiteral("def456"), QStringLiteral("abc123")}));
    EXPECT_EQ(library->entry(QStringLiteral("abc123"))->title, QStringLiteral("Smith new"));
    EXPECT_EQ(library->entry(QStringLiteral("abc123"))->created, at(2, 9));
    // The adopted file keeps the modification time of its source, and the entry takes its creation
    // time from it. With the time of copying instead, old work would be listed as new.
    EXPECT_EQ(QFileInfo(reportFile(QStringLiteral("abc123"))).lastModified(), at(2, 9));
    EXPECT_EQ(library->entry(QStringLiteral("def456"))->title, QStringLiteral("Jones in library"));
    // Adoption copies and does not move, so the autosave file stays.
    EXPECT_TRUE(QFileInfo::exists(autosave(QStringLiteral("Smith-abc123.qeeg.json"))));
    library.reset();

    // Adoption ran once: newer autosave files are never looked at again.
    writeReport(autosave(QStringLiteral("Late-fff999.qeeg.json")), QStringLiteral("Late"),
                at(5, 9));
    // Newer than the adopted copy and under the same id, so a second adoption would change the
    // title. Both this file and the new id fff999 have to be ignored.
    writeReport(autosave(QStringLiteral("Smith-abc123.qeeg.json")), QStringLiteral("Smith newest"),
                at(6, 9));
    auto reopened = open();
    EXPECT_EQ(ids(*reopened), QStringList({QStringLiteral("def456"), QStringLiteral("abc123")}));
    EXPECT_EQ(reopened->entry(QStringLiteral("abc123"))->title, QStringLiteral("Smith new"));
}

// Only the library's own files are read: a link (to a report elsewhere, to a device) or a FIFO
// under a report's name is neither listed, read nor adopted, and stays where it is.
TEST_F(AutosaveAdoptionTest, LinksAndSpecialFilesAreNeitherReadNorAdopted) {
    const QString outside = temp_.path() + QStringLiteral("/elsewhere.qeeg.json");
    writeReport(outside, QStringLiteral("Someone Else"), at(1, 9));
    writeReport(reportFile(QStringLiteral("own1")), QStringLiteral("Own"), at(2, 9));
    // ASSERT_TRUE returns from the lambda only, so a failed link is reported but does not stop the
    // test.
    const auto link = [](const QString& target, const QString& name) {
        ASSERT_TRUE(QFile::link(target, name)) << name.toStdString();
    };
    link(outside, reportFile(QStringLiteral("lnk002")));
    // Reading /dev/zero never reaches an end, and opening a FIFO for reading blocks until someone
    // writes to it. The kind of file therefore has to be checked before it is opened, or init()
    // would hang here.
    link(QStringLiteral("/dev/zero"), reportFile(QStringLiteral("zero1")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(reportFile(QStringLiteral("fifo1"))).constData(), 0600),
              0);
    // Neither link() nor mkfifo() creates missing parent folders.
    QDir().mkpath(reports() + QStringLiteral("/Autosave"));
    link(outside, autosave(QStringLiteral("Else-lnk003.qeeg.json")));
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(autosave(QStringLiteral("Pipe-fifo2.qeeg.json"))).constData(),
                 0600),
        0);
    // The link points to a valid report, so following it would make this row look correct. Being
    // listed in the index must not be enough to keep it.
    writeBytes(indexFile(), R"([{"id":"lnk002","title":"Listed before"}])");

    auto library = open();
    EXPECT_FALSE(library->error().has_value());
    EXPECT_EQ(ids(*library), QStringList({QStringLiteral("own1")}));
    for (const QString& id :
         {QStringLiteral("lnk002"), QStringLiteral("zero1"), QStringLiteral("fifo1")}) {
        // Only some error is required, because the reason may differ between a link and a FIFO.
        EXPECT_FALSE(awaitError<AppError>(library->read(id)).isEmpty()) << id.toStdString();
        // The links must still be links and not have been replaced by copies. The FIFO was never a
        // link, so it is exempt from this check.
        EXPECT_TRUE(QFileInfo(reportFile(id)).isSymLink() || id == QStringLiteral("fifo1"))
            << id.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(reportFile(QStringLiteral("lnk003"))));
    EXPECT_FALSE(QFileInfo::exists(reportFile(QStringLiteral("fifo2"))));
    EXPECT_TRUE(QFileInfo(autosave(QStringLiteral("Else-lnk003.qeeg.json"))).isSymLink());
    EXPECT_EQ(readBytes(outside), reportNamed(QStringLiteral("Someone Else")).toJsonBytes());
}

// In a folder that cannot be written, the reports there are listed and opened; saving fails with
// an error and changes nothing.
TEST_F(ReportLibraryTest, AReadOnlyFolderListsAndOpensItsReportsButSavesNothing) {
    {
        auto library = open();
        awaitFuture(library->put(QStringLiteral("abc"), QStringLiteral("Ann"),
                                 reportNamed(QStringLiteral("Ann")), at(1, 1)));
    }
    // The adoption marker is written on the next start, which then cannot write it.
    ASSERT_TRUE(QFile::remove(libraryDir() + QStringLiteral("/.adopted")));
    // This file has no index row, so the next start also finds an index that needs rewriting and
    // cannot be.
    writeReport(reportFile(QStringLiteral("hand1")), QStringLiteral("By Hand"), at(2, 1));
    const QByteArray index = readBytes(indexFile());
    ReadOnlyFolder readOnly(libraryDir());
    // File permissions do not stop every user, root for example, and then the checks below would
    // prove nothing.
    if (!readOnly.effective()) {
        GTEST_SKIP() << "this file system lets every write through";
    }

    auto library = open();
    // The failed marker and index writes do not count as an error of the library, unlike a folder
    // that cannot be created.
    EXPECT_FALSE(library->error().has_value())
        << library->error().value_or(QStringLiteral("")).toStdString();
    // hand1 is listed from what init() found in the folder, although the index on disk cannot take
    // it up.
    EXPECT_EQ(ids(*library), QStringList({QStringLiteral("hand1"), QStringLiteral("abc")}));
    EXPECT_EQ(awaitFuture(library->read(QStringLiteral("abc"))),
              reportNamed(QStringLiteral("Ann")));
    // Replacing a stored report and adding a new one are tried separately, as only the first has
    // an old file and entry that must survive.
    EXPECT_FALSE(awaitError<AppError>(library->put(QStringLiteral("abc"), QStringLiteral("Bea"),
                                                   reportNamed(QStringLiteral("Bea")), at(1, 1)))
                     .isEmpty());
    EXPECT_FALSE(awaitError<AppError>(library->put(QStringLiteral("new1"), QStringLiteral("Cy"),
                                                   reportNamed(QStringLiteral("Cy")), at(3, 1)))
                     .isEmpty());
    EXPECT_EQ(library->entry(QStringLiteral("abc"))->title, QStringLiteral("Ann"));
    EXPECT_EQ(awaitFuture(library->read(QStringLiteral("abc"))),
              reportNamed(QStringLiteral("Ann")));
    // The index is byte for byte the old one, so it still lacks hand1 and holds no trace of the
    // failed puts.
    EXPECT_EQ(readBytes(indexFile()), index);
}

}  // namespace
