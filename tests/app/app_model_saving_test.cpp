/*
 * Drives an AppModel on the fixture's fake timers and a temporary reports folder, and checks when
 * edits reach the disk, which status is shown and which tabs remain. The usual path is to edit a
 * tab, let the autosave delay pass or await saveNow(), closeReport() or dispose(), and then
 * compare the write count, the dirty flag and the stored file. Failing writes come from a blocked
 * folder, a read-only folder or a file size limit. A spy or log capture sees only what happens
 * after its creation, so its place in a test decides what is counted.
 */
#include <QSignalSpy>

#include "model_fixture.h"
#include "models/app_error.h"
#include "support/file_size_limit.h"
#include "support/read_only_folder.h"

namespace {

// Read from the same default ModelTiming that makeModel() passes to the model, so waits written
// with it follow a changed delay.
const int kAutosaveMs = ModelTiming().autosaveDelayMs;

class AppModelSavingTest : public ModelTest {
protected:
    // Makes the reports folder unusable: "Library" is a file, so every write fails.
    void breakLibraryFolder() {
        // Makes the parent folder only, which leaves the name "Library" free for the blocking
        // file. Opening the blocker fails if a folder of that name is already there.
        QDir().mkpath(reportsFolder());
        QFile blocker(reportsFolder() + QStringLiteral("/Library"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    // Makes every report write fail as on a full disk, until freeDisk().
    void fillDisk() { fullDisk_.emplace(100); }
    void freeDisk() { fullDisk_.reset(); }

    // Reaches the active tab only; a background tab is changed through AppModel::edit() with its
    // id.
    static void edit(AppModel& model, const QString& name) {
        model.editActive([&name](ReportState& state) { state.name = name; });
    }

private:
    // Holds a limit only between fillDisk() and freeDisk(). If a test ends early, destroying the
    // fixture lifts it.
    std::optional<FileSizeLimit> fullDisk_;
};

TEST_F(AppModelSavingTest, EditsAtZeroOneAndTwoSecondsGiveOneWriteAtFourAndAHalf) {
    // The status shows minutes only, so the start is set just before a full one: the last edit
    // falls at 09:05:59 and the write at 09:06:01.5. "Saved 09:05" would mean that the time of the
    // edit was used.
    timers.advance((5 * 60 + 57) * 1000);  // 09:05:57
    auto model = makeModel();
    const auto writes = spyLibrary(*model);
    edit(*model, QStringLiteral("A"));
    passTime(1000);
    edit(*model, QStringLiteral("Ad"));
    passTime(1000);
    edit(*model, QStringLiteral("Ada"));
    // This is 4499 ms after the first edit. A delay counted from the first edit would have written
    // at 2500 ms, so a count of 0 shows that each edit starts the wait again.
    passTime(2499);
    EXPECT_EQ(writes->count(), 0) << "written before 2.5 s after the last edit";
    EXPECT_EQ(model->status(), QStringLiteral("Saving…"));

    passTime(1);
    EXPECT_EQ(writes->count(), 1);
    EXPECT_EQ(storedReport(model->activeDoc().id).name, QStringLiteral("Ada"));
    EXPECT_FALSE(model->activeDoc().dirty);
    // The time of the write, not of the edit.
    EXPECT_EQ(model->status(), QStringLiteral("Saved 09:06"));
    EXPECT_FALSE(model->statusError());
    // With no further edit, no later autosave may write the same report again.
    passTime(10 * kAutosaveMs);
    EXPECT_EQ(writes->count(), 1);
}

TEST_F(AppModelSavingTest, SaveNowWritesAtOnceAndCancelsThePendingAutosave) {
    auto model = makeModel();
    edit(*model, QStringLiteral("Ada"));
    const auto writes = spyLibrary(*model);
    awaitFuture(model->saveNow());
    EXPECT_EQ(writes->count(), 1);
    EXPECT_TRUE(stored(model->activeDoc().id));
    // The delay begun by the edit runs out here and must not bring a second write.
    passTime(kAutosaveMs);
    EXPECT_EQ(writes->count(), 1);
}

TEST_F(AppModelSavingTest, SaveNowTwiceWritesTwiceInSequenceWithTheLatestState) {
    auto model = makeModel();
    edit(*model, QStringLiteral("First"));
    const auto writes = spyLibrary(*model);
    const QFuture<void> first = model->saveNow();
    // Falls between the two requests, so the second has newer content to store and cannot be
    // answered by the first write.
    edit(*model, QStringLiteral("Second"));
    const QFuture<void> second = model->saveNow();
    // The second request waits for the first write and then writes once more.
    awaitFuture(first);
    EXPECT_FALSE(second.isFinished());
    awaitFuture(second);
    EXPECT_EQ(writes->count(), 2);
    EXPECT_EQ(storedReport(model->activeDoc().id).name, QStringLiteral("Second"));
    EXPECT_FALSE(model->activeDoc().dirty);
}

TEST_F(AppModelSavingTest, ManyRequestsDuringAWriteCollapseIntoOneMoreWrite) {
    auto model = makeModel();
    edit(*model, QStringLiteral("Ada"));
    const auto writes = spyLibrary(*model);
    // The five requests in the loop arrive while this write is under way and share a single
    // follow-up: 1 + 1 = 2 writes, not 6.
    model->saveNow();
    QFuture<void> last;
    for (int i = 0; i < 5; ++i) {
        last = model->saveNow();
    }
    awaitFuture(last);
    EXPECT_EQ(writes->count(), 2);
}

TEST_F(AppModelSavingTest, TheUntouchedBlankTabIsNeverWritten) {
    auto model = makeModel();
    const auto writes = spyLibrary(*model);
    awaitFuture(model->saveNow());
    EXPECT_EQ(model->status(), QStringLiteral(""));
    EXPECT_EQ(writes->count(), 0);
    EXPECT_FALSE(stored(model->activeDoc().id));
    // Closing and disposing also write unsaved documents, so both are tried on the blank tab as
    // well.
    awaitFuture(model->closeReport(0));
    awaitFuture(model->dispose());
    EXPECT_EQ(writes->count(), 0);
}

TEST_F(AppModelSavingTest, TheAutosaveAlsoWritesEditedBackgroundTabs) {
    auto model = makeModel();
    edit(*model, QStringLiteral("Ada"));
    // Taken while this tab is still at hand. It points to the model's own document, so the dirty
    // flag read below is the one after the autosave.
    const auto left = model->docs()[0];
    model->newReport();
    edit(*model, QStringLiteral("Bob"));
    passTime(kAutosaveMs);
    EXPECT_FALSE(model->activeDoc().dirty);
    EXPECT_FALSE(left->dirty);
    EXPECT_EQ(storedReport(model->activeDoc().id).name, QStringLiteral("Bob"));
    EXPECT_EQ(storedReport(left->id).name, QStringLiteral("Ada"));
}

TEST_F(AppModelSavingTest, AnEditDuringAWriteKeepsTheDocumentDirty) {
    auto model = makeModel();
    edit(*model, QStringLiteral("A"));
    awaitFuture(model->saveNow());  // nothing queued now: the next write starts at once
    edit(*model, QStringLiteral("Ada"));
    const QFuture<void> saved = model->saveNow();
    edit(*model, QStringLiteral("Ada Lovelace"));
    awaitFuture(saved);
    // The write stored "Ada", so its end must not mark the newer "Ada Lovelace" as saved. The
    // pending autosave stores that text and clears the flag.
    EXPECT_TRUE(model->activeDoc().dirty);
    passTime(kAutosaveMs);
    EXPECT_FALSE(model->activeDoc().dirty);
    EXPECT_EQ(storedReport(model->activeDoc().id).name, QStringLiteral("Ada Lovelace"));
}

TEST_F(AppModelSavingTest, AFailedWriteReportsItAndKeepsTheDocumentDirty) {
    breakLibraryFolder();
    auto model = makeModel();
    edit(*model, QStringLiteral("Ada"));
    const LogCapture log;
    // The future ends without an exception: a failed saveNow() shows in the log, the status and
    // the dirty flag, whereas a failed closeReport() throws.
    awaitFuture(model->saveNow());
    EXPECT_TRUE(log.contains(QStringLiteral("library save failed: ")));
    EXPECT_EQ(model->status(), QStringLiteral("Could not save to the reports folder"));
    EXPECT_TRUE(model->statusError());
    EXPECT_TRUE(model->activeDoc().dirty);

    edit(*model, QStringLiteral("Ada L"));  // the next edit clears the error and tries again
    EXPECT_EQ(model->status(), QStringLiteral("Saving…"));
    EXPECT_FALSE(model->statusError());
}

// A reports folder that cannot be written still lists and opens what is there; saving then fails
// visibly and the open document keeps every edit.
TEST_F(AppModelSavingTest, AReadOnlyFolderOpensItsReportsAndKeepsEditsThatCannotBeSaved) {
    QString id;
    {
        // The first model stores a report while the folder can still be written, which also
        // creates "Library", and is gone before the folder is locked.
        auto writer = makeModel();
        edit(*writer, QStringLiteral("Ada"));
        id = writer->activeDoc().id;
        awaitFuture(writer->saveNow());
    }
    ReadOnlyFolder readOnly(reportsFolder() + QStringLiteral("/Library"));
    // Without an effective lock the save below would succeed and the expected error would not
    // appear.
    if (!readOnly.effective()) {
        GTEST_SKIP() << "this file system lets every write through";
    }
    auto model = makeModel();
    EXPECT_FALSE(model->library().error().has_value());
    ASSERT_TRUE(model->library().entry(id).has_value());
    awaitFuture(model->openFromLibrary(id));
    EXPECT_EQ(model->state().name, QStringLiteral("Ada"));

    edit(*model, QStringLiteral("Ada Lovelace"));
    const LogCapture log;
    awaitFuture(model->saveNow());
    EXPECT_EQ(model->status(), QStringLiteral("Could not save to the reports folder"));
    EXPECT_TRUE(model->activeDoc().dirty);
    EXPECT_EQ(model->state().name, QStringLiteral("Ada Lovelace"));
}

TEST_F(AppModelSavingTest, ClosingATabWhoseWriteFailsKeepsItOpenAndReportsTheError) {
    if (!FileSizeLimit::supported()) {
        GTEST_SKIP() << "no way to fill the disk on this system";
    }
    auto model = makeModel();
    edit(*model, QStringLiteral("Ada"));
    const QString id = model->activeDoc().id;
    // Set after makeModel() and the edit, so that the write made by closing the tab is what meets
    // the limit.
    fillDisk();
    const LogCapture log;
    // Closing writes the unsaved edits first. When that fails the tab must stay, as it holds the
    // only copy of them.
    EXPECT_THROW(awaitFuture(model->closeReport(0)), AppError);
    EXPECT_TRUE(log.contains(QStringLiteral("library save failed: ")));
    ASSERT_EQ(model->docs().size(), 1);
    EXPECT_EQ(model->activeDoc().id, id);
    EXPECT_TRUE(model->activeDoc().dirty);

    freeDisk();
    awaitFuture(model->closeReport(0));
    // Closing the only tab puts a new one in its place, so the test compares ids and not the
    // number of tabs.
    EXPECT_NE(model->activeDoc().id, id);
    EXPECT_EQ(storedReport(id).name, QStringLiteral("Ada"));
}

TEST_F(AppModelSavingTest, ClosingAnUneditedOpenedReportWritesNothing) {
    auto model = makeModel();
    model->newReport(namedReport(QStringLiteral("Imported")));
    model->newReport(namedReport(QStringLiteral("Also imported")));
    const auto writes = spyLibrary(*model);
    // Index 0 is "Imported", now a background tab. Its content came with newReport() and not from
    // an edit, so closing it has nothing to save.
    awaitFuture(model->closeReport(0));
    EXPECT_EQ(writes->count(), 0);
}

TEST_F(AppModelSavingTest, ImportingThreeReportsWritesOnlyTheActiveOne) {
    auto model = makeModel();
    for (const char* name : {"One", "Two", "Three"}) {
        model->newReport(namedReport(QString::fromLatin1(name)));
    }
    // Three and not four: the first import took the place of the blank tab the model starts with.
    ASSERT_EQ(model->docs().size(), 3);
    passTime(kAutosaveMs);
    // The active import is stored although nobody edited it; the two behind it are not.
    EXPECT_TRUE(stored(model->docs()[2]->id));
    EXPECT_FALSE(stored(model->docs()[0]->id));
    EXPECT_FALSE(stored(model->docs()[1]->id));
}

TEST_F(AppModelSavingTest, DisposeWritesEveryUnsavedDocumentInsteadOfDroppingIt) {
    auto model = makeModel();
    edit(*model, QStringLiteral("Ada"));
    model->newReport();
    edit(*model, QStringLiteral("Bob"));
    model->newReport();  // untouched: never written
    // Read before dispose(), so the checks on the files do not depend on the tabs afterwards.
    const QStringList docIds = {model->docs()[0]->id, model->docs()[1]->id, model->docs()[2]->id};
    // No time has passed on the fake timers, so both writes come from dispose() and not from the
    // autosave.
    awaitFuture(model->dispose());
    EXPECT_EQ(storedReport(docIds[0]).name, QStringLiteral("Ada"));
    EXPECT_EQ(storedReport(docIds[1]).name, QStringLiteral("Bob"));
    EXPECT_FALSE(stored(docIds[2]));
}

TEST_F(AppModelSavingTest, DisposeWaitsForARunningWriteBeforeWritingAgain) {
    auto model = makeModel();
    edit(*model, QStringLiteral("First"));
    model->saveNow();
    edit(*model, QStringLiteral("Second"));
    // The write of "First" may still be running. Writing "Second" beside it could let the older
    // content land last, so dispose() has to wait and then write once more.
    awaitFuture(model->dispose());
    EXPECT_EQ(storedReport(model->activeDoc().id).name, QStringLiteral("Second"));
    EXPECT_FALSE(model->activeDoc().dirty);
}

TEST_F(AppModelSavingTest, OpeningAnOpenReportSwitchesToItsTab) {
    auto model = makeModel();
    edit(*model, QStringLiteral("Ada"));
    const QString ada = model->activeDoc().id;
    awaitFuture(model->saveNow());
    model->newReport();
    edit(*model, QStringLiteral("Bob"));
    // The stored copy is not read again: the open tab's unsaved edits stay.
    model->edit(ada, [](ReportState& report) { report.name = QStringLiteral("Ada (unsaved)"); });
    awaitFuture(model->openFromLibrary(ada));
    // "Ada" was the first tab, hence index 0, and no third tab is added for it.
    EXPECT_EQ(model->active(), 0);
    EXPECT_EQ(model->docs().size(), 2);
    EXPECT_EQ(model->state().name, QStringLiteral("Ada (unsaved)"));
}

TEST_F(AppModelSavingTest, OpeningReplacesAnUntouchedTabThenAppends) {
    QString ada;
    QString bob;
    {
        auto writer = makeModel();
        edit(*writer, QStringLiteral("Ada"));
        ada = writer->activeDoc().id;
        writer->newReport();
        edit(*writer, QStringLiteral("Bob"));
        bob = writer->activeDoc().id;
        // One call stores both tabs, so the next model finds two reports in its library.
        awaitFuture(writer->dispose());
    }
    auto model = makeModel();
    awaitFuture(model->openFromLibrary(ada));
    // Still one tab, as the opened report replaced the untouched blank one.
    ASSERT_EQ(model->docs().size(), 1);
    const ReportDoc& opened = model->activeDoc();
    EXPECT_EQ(opened.id, ada);
    EXPECT_EQ(opened.title, QStringLiteral("Ada"));
    // An opened report counts as edited at some time, unlike a blank tab, yet it is not dirty
    // because it matches its file.
    EXPECT_TRUE(opened.everEdited);
    EXPECT_FALSE(opened.dirty);
    EXPECT_EQ(opened.createdAt, model->library().entry(ada)->created);

    awaitFuture(model->openFromLibrary(bob));
    EXPECT_EQ(model->docs().size(), 2);
    EXPECT_EQ(model->active(), 1);
}

TEST_F(AppModelSavingTest, AFailedOpenChangesNoTab) {
    auto model = makeModel();
    const QString blank = model->activeDoc().id;
    // A successful open would replace this blank tab, so the tab may change only once the report
    // has been read.
    EXPECT_THROW(awaitFuture(model->openFromLibrary(QStringLiteral("missing1234"))), AppError);
    ASSERT_EQ(model->docs().size(), 1);
    EXPECT_EQ(model->activeDoc().id, blank);
}

TEST_F(AppModelSavingTest, ADeletedReportIsNotWrittenBackByItsPendingAutosave) {
    auto model = makeModel();
    edit(*model, QStringLiteral("Ada"));
    const QString id = model->activeDoc().id;
    awaitFuture(model->saveNow());
    edit(*model, QStringLiteral("Ada again"));  // autosave pending
    awaitFuture(model->deleteFromLibrary({id}));
    // The edit made before the deletion falls due here; writing it would bring the deleted file
    // back.
    passTime(kAutosaveMs);
    EXPECT_FALSE(stored(id));
    EXPECT_FALSE(model->library().entry(id).has_value());
    ASSERT_EQ(model->docs().size(), 1);
    EXPECT_NE(model->activeDoc().id, id);
    // dispose() writes unsaved documents, so it is the last point at which the deleted report
    // could return.
    awaitFuture(model->dispose());
    EXPECT_FALSE(stored(id));
}

TEST_F(AppModelSavingTest, DeletingEveryOpenReportLeavesOneBlankTab) {
    auto model = makeModel();
    QSet<QString> all;
    for (const char* name : {"Ada", "Bob"}) {
        // The first name goes into the blank tab the model starts with; only the second needs a
        // new tab.
        if (!all.isEmpty()) {
            model->newReport();
        }
        edit(*model, QString::fromLatin1(name));
        all.insert(model->activeDoc().id);
    }
    awaitFuture(model->saveNow());
    awaitFuture(model->deleteFromLibrary(all));
    // Both tabs close in one call, and one blank tab remains, not none and not one for each
    // deleted report.
    ASSERT_EQ(model->docs().size(), 1);
    EXPECT_FALSE(all.contains(model->activeDoc().id));
    EXPECT_FALSE(model->activeDoc().everEdited);
    EXPECT_TRUE(model->library().entries().isEmpty());
}

TEST_F(AppModelSavingTest, LibraryChangesAreRelayedUntilDispose) {
    auto model = makeModel();
    edit(*model, QStringLiteral("Ada"));
    QSignalSpy library(model.get(), &AppModel::libraryEntriesAdded);
    // Created after the edit, so the change to "Saving…" is not counted and one change is left.
    QSignalSpy status(model.get(), &AppModel::statusChanged);
    awaitFuture(model->saveNow());
    EXPECT_GE(library.count(), 1);
    EXPECT_EQ(status.count(), 1);  // "Saving…" became "Saved HH:MM"

    const int afterSave = library.count();
    awaitFuture(model->dispose());
    EXPECT_EQ(library.count(), afterSave);
}

}  // namespace
