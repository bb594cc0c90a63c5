/*
 * Checks how reports are ticked in the library list and how the ticked ones are deleted. Clicks,
 * modifier keys, tick boxes and the selection bar feed one selection on the panel, which holds the
 * ticked ids in ticking order and an anchor for ranges. Deleting goes from the bar to a
 * confirmation dialog, then to the delete function and last to a toast. Because the delete
 * finishes later, the tests wait for that toast before they look at rows, tabs or files. After a
 * failure, the reports that were not deleted must still be ticked, so that the user can try again.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "models/app_error.h"
#include "ui/library/delete_reports_dialog.h"
#include "ui/library/library_fixture.h"
#include "ui/library/library_selection_bar.h"

namespace {

// storeAll lists reports in the order given, so an index into its ids is also the row's place
// among the reports.
const QStringList kFive = {QStringLiteral("Alpha"), QStringLiteral("Bravo"),
                           QStringLiteral("Charlie"), QStringLiteral("Delta"),
                           QStringLiteral("Echo")};

// The ids come in ticking order, not in list order, and the comparisons below rely on that.
QStringList ticked(const LibraryFixture& f) {
    return f.panel()->selection().ids();
}

TEST(LibrarySelection, ClicksOpenTickAndTickRanges) {
    LibraryFixture f;
    const QStringList ids = f.storeAll(kFive);  // listed Alpha to Echo
    // References into ids, which lives to the end of the test and is not changed.
    const QString &alpha = ids[0], &bravo = ids[1], &charlie = ids[2], &delta = ids[3],
                  &echo = ids[4];

    // Without a selection a click opens, also with Shift while nothing was ticked.
    f.click(alpha);
    ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().id == alpha; }));
    // A range needs an anchor. With none set, Shift makes no difference and the click opens the
    // report.
    f.click(bravo, Qt::ShiftModifier);
    ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().id == bravo; }));
    EXPECT_TRUE(ticked(f).isEmpty());
    EXPECT_FALSE(f.panel()->selectionBar()->isVisibleTo(f.panel()));

    // Control (Command on macOS) ticks and starts a selection.
    f.click(charlie, Qt::ControlModifier);
    EXPECT_EQ(ticked(f), QStringList({charlie}));
    EXPECT_EQ(f.panel()->selection().anchor(), charlie);
    EXPECT_TRUE(f.panel()->selectionBar()->isVisibleTo(f.panel()));
    EXPECT_EQ(f.panel()->selectionBar()->countLabel()->text(), QStringLiteral("1 selected"));
    EXPECT_FALSE(f.panel()->selectButton()->isVisibleTo(f.panel()));

    // While selecting a plain click ticks instead of opening.
    f.click(echo);
    EXPECT_EQ(ticked(f), QStringList({charlie, echo}));
    // The two tabs are Alpha and Bravo; Echo was ticked and not opened.
    EXPECT_EQ(f.model->docs().size(), 2);

    // Shift ticks from the anchor (Echo) up to Bravo and keeps the anchor.
    f.click(bravo, Qt::ShiftModifier);
    // The range covers Bravo, Charlie, Delta and Echo. Charlie and Echo are ticked already and
    // keep their places, so Bravo and Delta are added behind them.
    EXPECT_EQ(ticked(f), QStringList({charlie, echo, bravo, delta}));
    EXPECT_EQ(f.panel()->selection().anchor(), echo);

    // Control on macOS arrives as Meta; it unticks a ticked row.
    f.click(charlie, Qt::MetaModifier);
    EXPECT_EQ(ticked(f), QStringList({echo, bravo, delta}));
    // Unticking does not move the anchor, so a later range would still start at Echo.
    EXPECT_EQ(f.panel()->selection().anchor(), echo);

    // A Shift-click while the anchor is hidden by the search does nothing.
    f.search(QStringLiteral("ha"));  // Alpha, Charlie
    // Makes sure that Echo, the anchor, really is out of sight before the Shift-click.
    ASSERT_EQ(f.rows()->visibleIds(), QStringList({alpha, charlie}));
    f.click(alpha, Qt::ShiftModifier);
    // The three ticked reports are hidden by the search and stay ticked all the same.
    EXPECT_EQ(ticked(f), QStringList({echo, bravo, delta}));

    QTest::mouseClick(f.panel()->selectionBar()->cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(ticked(f).isEmpty());
    // Cancelling forgets the anchor too; an old one would let the next Shift-click tick a range
    // from a row no longer ticked.
    EXPECT_FALSE(f.panel()->selection().anchor());
    EXPECT_FALSE(f.panel()->selectionBar()->isVisibleTo(f.panel()));
}

TEST(LibrarySelection, UntickingInsideARangeKeepsTheAnchor) {
    LibraryFixture f;
    const QStringList ids = f.storeAll(kFive);
    // The tick box starts a selection without any modifier key and sets the anchor, which the
    // range below needs.
    f.clickTickBox(ids[0]);
    f.click(ids[2], Qt::ShiftModifier);
    EXPECT_EQ(ticked(f), QStringList({ids[0], ids[1], ids[2]}));
    f.clickTickBox(ids[1]);
    EXPECT_EQ(ticked(f), QStringList({ids[0], ids[2]}));
    // The anchor is still the first row, although the last row touched was the second.
    EXPECT_EQ(f.panel()->selection().anchor(), ids[0]);

    // Unticking the last ticked row ends the selection: a plain click opens again.
    f.clickTickBox(ids[0]);
    // The anchor row was unticked just before; the selection lasts until this last tick is gone.
    f.clickTickBox(ids[2]);
    EXPECT_FALSE(f.panel()->selection().isActive());
    f.click(ids[3]);
    ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().id == ids[3]; }));
}

TEST(LibrarySelection, SelectReportsStartsASelectionWithNothingTicked) {
    LibraryFixture f;
    const QStringList ids = f.storeAll(kFive);
    QTest::mouseClick(f.panel()->selectButton(), Qt::LeftButton);
    LibrarySelectionBar* bar = f.panel()->selectionBar();
    EXPECT_TRUE(bar->isVisibleTo(f.panel()));
    // With nothing ticked the bar shows a hint in place of a count, and Delete stays disabled
    // because there is nothing to act on.
    EXPECT_EQ(bar->countLabel()->text(), QStringLiteral("Tick to delete"));
    EXPECT_FALSE(bar->deleteButton()->isEnabled());
    // The rows learn through this role that a selection is running, even when none of them is
    // ticked.
    EXPECT_TRUE(f.rowData(ids[0], LibraryListModel::SelectionActiveRole).toBool());
    f.click(ids[1]);
    EXPECT_EQ(ticked(f), QStringList({ids[1]}));
    EXPECT_TRUE(bar->deleteButton()->isEnabled());
    // The one document is the blank one from the start: the plain click ticked the report and
    // opened nothing.
    EXPECT_EQ(f.model->docs().size(), 1);
}

TEST(LibrarySelection, DeletesTenReportsAfterConfirmationAndClosesTheirTabs) {
    LibraryFixture f;
    QStringList titles;
    for (int i = 1; i <= 12; ++i) {
        // Numbered from one while ids count from zero, so ids[9] is "Report 10".
        titles.append(QStringLiteral("Report %1").arg(i));
    }
    const QStringList ids = f.storeAll(titles);
    // Two of those to delete are open in tabs, one more (kept) too.
    for (const int open : {2, 5, 11}) {
        f.click(ids[open]);
        // Each open is awaited, so ids[11] is surely the current report when the deleting starts.
        ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().id == ids[open]; }));
    }
    // Ticked out of list order: the dialog names them in ticking order.
    QStringList toDelete;
    for (const int i : {9, 0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        // Control is needed for the first click, as a plain one would open the report; with it the
        // later clicks tick as well.
        f.click(ids[i], Qt::ControlModifier);
        toDelete.append(ids[i]);
    }
    EXPECT_EQ(f.panel()->selectionBar()->countLabel()->text(), QStringLiteral("10 selected"));

    QTest::mouseClick(f.panel()->selectionBar()->deleteButton(), Qt::LeftButton);
    auto* dialog = f.waitForDialog<DeleteReportsDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Delete 10 reports?"));
    EXPECT_EQ(dialog->deleteButton()->text(), QStringLiteral("Delete 10"));
    // The dialog names the first eight reports and counts the rest: ten ticked less eight named
    // gives "2 more". "Report 10" leads because it was ticked first.
    EXPECT_EQ(
        dialog->lines(),
        QStringList(
            {QStringLiteral("• Report 10"), QStringLiteral("• Report 1"),
             QStringLiteral("• Report 2"), QStringLiteral("• Report 3"),
             QStringLiteral("• Report 4"), QStringLiteral("• Report 5"),
             QStringLiteral("• Report 6"), QStringLiteral("• Report 7"),
             QStringLiteral("…and 2 more"),
             QStringLiteral("They will be removed from this computer. This cannot be undone.")}));
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);

    ASSERT_TRUE(waitUntil([&] { return f.toast() != nullptr; }));
    EXPECT_EQ(f.toast()->message(), QStringLiteral("10 reports deleted"));
    EXPECT_EQ(f.toast()->kind(), ToastKind::success);
    EXPECT_TRUE(ticked(f).isEmpty());
    EXPECT_FALSE(f.panel()->selectionBar()->isVisibleTo(f.panel()));
    // Twelve stored less ten deleted leaves Report 11 and Report 12.
    EXPECT_EQ(f.rows()->visibleIds(), QStringList({ids[10], ids[11]}));
    for (const QString& id : toDelete) {
        EXPECT_FALSE(f.model->findDoc(id)) << id.toStdString();
        // The files must be gone as well, not just the rows and the tabs.
        EXPECT_FALSE(QFile::exists(f.fileOf(id))) << id.toStdString();
    }
    // Of the three open tabs, ids[2] and ids[5] were deleted, so ids[11] is left and stays
    // current.
    EXPECT_EQ(f.model->docs().size(), 1);
    EXPECT_EQ(f.model->activeDoc().id, ids[11]);
}

TEST(LibrarySelection, OneReportIsKeptThenDeleted) {
    LibraryFixture f;
    const QStringList ids = f.storeAll(kFive);
    f.click(ids[3], Qt::ControlModifier);
    QTest::mouseClick(f.panel()->selectionBar()->deleteButton(), Qt::LeftButton);
    auto* dialog = f.waitForDialog<DeleteReportsDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Delete this report?"));
    EXPECT_EQ(dialog->deleteButton()->text(), QStringLiteral("Delete"));
    EXPECT_EQ(dialog->lines(),
              QStringList({QStringLiteral("• Delta"),
                           QStringLiteral(
                               "It will be removed from this computer. This cannot be undone.")}));
    QTest::mouseClick(dialog->keepButton(), Qt::LeftButton);
    QApplication::processEvents();
    // Keeping the report closes the dialog and leaves the selection as it was, so Delete can be
    // pressed again without ticking anew.
    EXPECT_EQ(ticked(f), QStringList({ids[3]}));
    EXPECT_EQ(f.model->library().entries().size(), 5);

    QTest::mouseClick(f.panel()->selectionBar()->deleteButton(), Qt::LeftButton);
    // Fetched again because the first dialog was closed by Keep; the old pointer must not be used
    // for the second one.
    dialog = f.waitForDialog<DeleteReportsDialog>();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return f.toast() != nullptr; }));
    EXPECT_EQ(f.toast()->message(), QStringLiteral("Report deleted"));
    EXPECT_EQ(f.model->library().entries().size(), 4);
}

TEST(LibrarySelection, AFailedDeleteKeepsTheSelection) {
    LibraryFixture f;
    const QStringList ids = f.storeAll(kFive);
    // Replaces the function the panel deletes through, so storage is not touched. The future it
    // returns has already failed and carries an AppError. It must be in place before Delete is
    // confirmed.
    f.panel()->setDeleteReports([](const QSet<QString>&) {
        return QtFuture::makeExceptionalFuture(
            std::make_exception_ptr(AppError(QStringLiteral("the disk is read-only"))));
    });
    f.click(ids[0], Qt::ControlModifier);
    f.click(ids[1], Qt::ControlModifier);
    QTest::mouseClick(f.panel()->selectionBar()->deleteButton(), Qt::LeftButton);
    auto* dialog = f.waitForDialog<DeleteReportsDialog>();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);

    ASSERT_TRUE(waitUntil([&] { return f.toast() != nullptr; }));
    // The toast puts a fixed opening before the text of the AppError, so that text must read well
    // after "Delete failed:".
    EXPECT_EQ(f.toast()->message(), QStringLiteral("Delete failed: the disk is read-only"));
    EXPECT_EQ(f.toast()->kind(), ToastKind::error);
    EXPECT_EQ(ticked(f), QStringList({ids[0], ids[1]}));
    // Enabled again after the failure, so the same selection can be sent once more.
    EXPECT_TRUE(f.panel()->selectionBar()->deleteButton()->isEnabled());
    EXPECT_EQ(f.model->library().entries().size(), 5);
}

// A file that could not be deleted keeps its report, listed, ticked and open; the others go.
TEST(LibrarySelection, ADeleteThatFailsOnDiskSaysSoAndKeepsThatReport) {
    LibraryFixture f;
    const QStringList ids = f.storeAll(kFive);
    f.click(ids[1]);
    // Opened while its file is still whole, since an open reads that file and would fail after the
    // swap below.
    ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().id == ids[1]; }));
    // A folder in the place of the report's file: removing it fails on any system, as root too.
    const QString stuck = f.fileOf(ids[1]);
    // The file has to go first, as a folder cannot be made under a name that a file holds.
    ASSERT_TRUE(QFile::remove(stuck));
    // The inner folder keeps the outer one from being empty, so even a call that removes empty
    // folders would fail on it.
    ASSERT_TRUE(QDir().mkpath(stuck + QStringLiteral("/inside")));
    // This report can be deleted normally, so one request holds both a success and a failure.
    f.click(ids[0], Qt::ControlModifier);
    f.click(ids[1], Qt::ControlModifier);
    QTest::mouseClick(f.panel()->selectionBar()->deleteButton(), Qt::LeftButton);
    auto* dialog = f.waitForDialog<DeleteReportsDialog>();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);

    ASSERT_TRUE(waitUntil([&] { return f.toast() != nullptr; }));
    EXPECT_EQ(f.toast()->kind(), ToastKind::error);
    EXPECT_TRUE(f.toast()->message().startsWith(QStringLiteral("Delete failed: Cannot delete ")))
        << f.toast()->message().toStdString();
    // The deleted report has left the selection, and the one that failed is still in it.
    EXPECT_EQ(ticked(f), QStringList({ids[1]}));
    EXPECT_EQ(f.rows()->visibleIds(), QStringList({ids[1], ids[2], ids[3], ids[4]}));
    EXPECT_FALSE(QFile::exists(f.fileOf(ids[0])));
    // Its tab stays open too, because the report still exists.
    EXPECT_NE(f.model->findDoc(ids[1]), nullptr);
    // Clears away the folders made above, which takes a recursive removal because one lies inside
    // the other.
    QDir(stuck).removeRecursively();
}

}  // namespace
