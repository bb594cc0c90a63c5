/*
 * Runs the library's report list through its panel and checks what a user would see: rows, day
 * headings, times, search results, the empty page and the collapsed rail. A test builds its own
 * LibraryFixture, stores reports through it and then reads the panel, the row model or the model's
 * library. Storage answers through futures, so a direct library call is awaited and Qt's events
 * are processed before the widgets are read. Row order depends on creation times, which are taken
 * relative to the fixture's fixed clock so that the expected headings hold on any day.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QLabel>
#include <QScrollBar>

#include "ui/library/library_empty_state.h"
#include "ui/library/library_fixture.h"
#include "ui/library/library_rail.h"

namespace {

// Numbers from one, so the report at ids[0] is "Patient 1" and titles(6) ends at "Patient 6".
QStringList titles(int count) {
    QStringList list;
    for (int i = 0; i < count; ++i) {
        list.append(QStringLiteral("Patient %1").arg(i + 1));
    }
    return list;
}

TEST(LibraryList, SearchBoxShowsAboveSixReportsAndWhileASearchIsInForce) {
    LibraryFixture f;
    QLineEdit* box = f.panel()->searchBox();
    // Six is the largest library that does without a search box; the seventh report below crosses
    // the limit.
    const QStringList ids = f.storeAll(titles(6));
    EXPECT_FALSE(box->isVisibleTo(f.panel()));
    EXPECT_EQ(f.panel()->countLabel()->text(), QStringLiteral("6"));

    const QString seventh = f.store(QStringLiteral("Patient 7"), LibraryFixture::now());
    EXPECT_TRUE(box->isVisibleTo(f.panel()));
    EXPECT_EQ(f.panel()->countLabel()->text(), QStringLiteral("7"));
    EXPECT_EQ(box->placeholderText(), QStringLiteral("Search by name"));
    EXPECT_FALSE(f.panel()->clearSearchAction()->isVisible());

    // Among "Patient 1" to "Patient 7" the query "7" matches the last one alone, so the report
    // deleted next is a hidden one.
    f.search(QStringLiteral("7"));
    EXPECT_TRUE(f.panel()->clearSearchAction()->isVisible());
    awaitFuture(f.model->deleteFromLibrary({ids[0]}));
    QApplication::processEvents();
    // Six left, but the search still hides five of them: the box stays so it can be cleared.
    EXPECT_EQ(f.model->library().entries().size(), 6);
    EXPECT_TRUE(box->isVisibleTo(f.panel()));
    EXPECT_EQ(f.rows()->visibleIds(), QStringList({seventh}));

    // With the query gone, six reports are back at the limit, so clearing the search also hides
    // the box.
    f.panel()->clearSearchAction()->trigger();
    QApplication::processEvents();
    EXPECT_EQ(box->text(), QStringLiteral(""));
    EXPECT_FALSE(box->isVisibleTo(f.panel()));
    EXPECT_EQ(f.rows()->visibleCount(), 6);
}

TEST(LibraryList, GroupsReportsUnderDayHeadings) {
    LibraryFixture f;  // now: Wednesday 11 March 2026, 10:00
    const QDate today = LibraryFixture::now().date();
    // A negative daysBack gives a later day: at(-1, 9, 0) is 12 March at 09:00.
    const auto at = [&](int daysBack, int hour, int minute) {
        return QDateTime(today.addDays(-daysBack), QTime(hour, minute));
    };
    // Stored in mixed order, so the expected order can come only from the creation times and not
    // from the order of arrival.
    f.store(QStringLiteral("Six days ago"), at(6, 18, 0));
    f.store(QStringLiteral("Future"), at(-1, 9, 0));
    f.store(QStringLiteral("Last year"), QDateTime(QDate(2025, 12, 31), QTime(23, 0)));
    f.store(QStringLiteral("Just after midnight yesterday"), at(1, 0, 1));
    f.store(QStringLiteral("Seven days ago"), at(7, 23, 59));
    f.store(QStringLiteral("This morning"), at(0, 8, 0));
    f.store(QStringLiteral("Late yesterday"), at(1, 23, 59));

    // Within a day the newest comes first, and a future report falls under TODAY. Six days back is
    // 5 March and still gets its weekday name. Seven days back is 4 March, a Wednesday like today,
    // so it gets a date instead. A day in another year also shows the year.
    EXPECT_EQ(f.shownRows(),
              QStringList({QStringLiteral("TODAY"), QStringLiteral("Future"),
                           QStringLiteral("This morning"), QStringLiteral("YESTERDAY"),
                           QStringLiteral("Late yesterday"),
                           QStringLiteral("Just after midnight yesterday"),
                           QStringLiteral("THURSDAY"), QStringLiteral("Six days ago"),
                           QStringLiteral("MARCH 4"), QStringLiteral("Seven days ago"),
                           QStringLiteral("DECEMBER 31, 2025"), QStringLiteral("Last year")}));

    // The heading follows the visible rows: searching leaves only the days that still match.
    f.search(QStringLiteral("la"));
    // "la" is found in "Late yesterday" and "Last year", so TODAY, THURSDAY and MARCH 4 lose their
    // last row and go with it.
    EXPECT_EQ(f.shownRows(),
              QStringList({QStringLiteral("YESTERDAY"), QStringLiteral("Late yesterday"),
                           QStringLiteral("DECEMBER 31, 2025"), QStringLiteral("Last year")}));
}

TEST(LibraryList, RowsShowTheCreationTimeOnATwelveHourClock) {
    LibraryFixture f;
    const QDate today = LibraryFixture::now().date();
    // Hours 0 and 12 are the edge cases: both must read 12, told apart by am and pm. The 9:05 row
    // checks that the hour has no leading zero while the minute keeps its own.
    const QString midnight = f.store(QStringLiteral("Midnight"), QDateTime(today, QTime(0, 0)));
    const QString noon =
        f.store(QStringLiteral("Noon"), QDateTime(today.addDays(-1), QTime(12, 0)));
    const QString morning = f.store(QStringLiteral("Morning"), QDateTime(today, QTime(9, 5)));
    EXPECT_EQ(f.rowData(midnight, LibraryListModel::TimeLabelRole).toString(),
              QStringLiteral("12:00 am"));
    EXPECT_EQ(f.rowData(noon, LibraryListModel::TimeLabelRole).toString(),
              QStringLiteral("12:00 pm"));
    EXPECT_EQ(f.rowData(morning, LibraryListModel::TimeLabelRole).toString(),
              QStringLiteral("9:05 am"));
}

TEST(LibraryList, SearchIgnoresCaseButNotAccents) {
    LibraryFixture f;
    f.storeAll({QStringLiteral("Ann SMITH"), QStringLiteral("Smithson"), QStringLiteral("Jones"),
                QStringLiteral("Zoë Adams"), QStringLiteral("Omar"), QStringLiteral("Lena"),
                QStringLiteral("Karim")});
    // Blanks around a query are dropped, and a query of blanks alone counts as no search, so it
    // lists the whole library. "ZOË" finds "Zoë Adams" but "zoe" does not, as case is folded and
    // the accent is kept.
    const struct {
        const char* query;
        QStringList shown;
    } cases[] = {
        {"smith", {QStringLiteral("Ann SMITH"), QStringLiteral("Smithson")}},
        {"  ann ", {QStringLiteral("Ann SMITH")}},
        {"ZOË", {QStringLiteral("Zoë Adams")}},
        {"zoe", {}},
        {"   ",
         {QStringLiteral("Ann SMITH"), QStringLiteral("Smithson"), QStringLiteral("Jones"),
          QStringLiteral("Zoë Adams"), QStringLiteral("Omar"), QStringLiteral("Lena"),
          QStringLiteral("Karim")}},
    };
    for (const auto& c : cases) {
        // The queries are plain char strings, so the "Ë" has to be decoded as UTF-8 to reach the
        // search as one letter.
        f.search(QString::fromUtf8(c.query));
        QStringList shown;
        for (const QString& id : f.rows()->visibleIds()) {
            // An id without a title becomes an empty string, which then shows up as a mismatch in
            // the comparison below.
            shown.append(f.rows()->titleOf(id).value_or(QString()));
        }
        EXPECT_EQ(shown, c.shown) << c.query;
        // Checks both directions: the empty page appears when nothing matches and stays away when
        // something does.
        EXPECT_EQ(f.panel()->currentPage() == f.panel()->emptyState(), c.shown.isEmpty())
            << c.query;
    }
    f.search(QStringLiteral(" zoe "));
    // The message quotes the query as it was searched, without the blanks typed around it.
    EXPECT_EQ(f.panel()->emptyState()->textLabel()->text(),
              QStringLiteral("No report matches \"zoe\"."));
    // Nothing to select among no visible reports.
    EXPECT_FALSE(f.panel()->selectButton()->isVisibleTo(f.panel()));
}

TEST(LibraryList, KeepsItsPlaceWhenTheLibraryChanges) {
    LibraryFixture f;
    const QStringList ids = f.storeAll(titles(40));
    QScrollBar* scroll = f.list()->verticalScrollBar();
    // Called for its effect on the list: it brings row 30 into view, and the assertion below makes
    // sure that the list really scrolled. At position zero the later checks would prove nothing.
    f.rowRect(ids[30]);
    const int place = scroll->value();
    ASSERT_GT(place, 0);

    // An autosave of a report retitles its row in place; a new report arrives above.
    ReportState state = ReportState::blank();
    state.name = QStringLiteral("Renamed");
    // Written straight to the library behind the model, because the report is not open in a tab
    // and so has no document to edit.
    awaitFuture(libraryBehind(*f.model).put(ids[35], state.name, state, QDateTime()));
    QApplication::processEvents();
    EXPECT_EQ(f.rowData(ids[35], Qt::DisplayRole).toString(), QStringLiteral("Renamed"));
    EXPECT_EQ(scroll->value(), place);
    f.store(QStringLiteral("New client"), LibraryFixture::now());
    EXPECT_EQ(scroll->value(), place);

    // A new search starts at the top.
    f.search(QStringLiteral("Patient"));
    // "Renamed" and "New client" do not match, which leaves 39 rows. The list is still long, so
    // the zero comes from the new search and not from a list too short to scroll.
    EXPECT_EQ(scroll->value(), 0);
}

TEST(LibraryList, EmptyLibraryAndTheRail) {
    LibraryFixture f;
    EXPECT_EQ(f.panel()->currentPage(), f.panel()->emptyState());
    EXPECT_EQ(f.panel()->emptyState()->textLabel()->text(),
              QStringLiteral("Reports you create appear here automatically."));
    // An empty library shows no number at all, not "0".
    EXPECT_EQ(f.panel()->countLabel()->text(), QStringLiteral(""));
    EXPECT_FALSE(f.panel()->selectButton()->isVisibleTo(f.panel()));

    LibraryColumn* column = f.shell->libraryColumn();
    QTest::mouseClick(f.panel()->hideButton(), Qt::LeftButton);
    EXPECT_TRUE(f.shell->libraryCollapsed());
    EXPECT_EQ(column->width(), LibraryColumn::kCollapsedWidth);
    EXPECT_TRUE(column->rail()->isVisibleTo(column));
    EXPECT_EQ(column->rail()->toolTip(), QStringLiteral("Show reports"));
    // The rail carries its own count, which must follow the library while the panel is hidden, as
    // the store below checks.
    EXPECT_EQ(column->rail()->count(), 0);

    const QString id = f.store(QStringLiteral("Amal"), LibraryFixture::now());
    EXPECT_EQ(column->rail()->count(), 1);
    QTest::mouseClick(column->rail(), Qt::LeftButton, {}, QPoint(20, 200));
    EXPECT_FALSE(f.shell->libraryCollapsed());
    EXPECT_EQ(f.panel()->currentPage(), f.list());
    EXPECT_EQ(f.rows()->visibleIds(), QStringList({id}));

    // The narrow layout's "Reports" page cannot be hidden.
    f.resize(900);
    EXPECT_FALSE(f.panel()->hideButton()->isVisibleTo(f.panel()));
    EXPECT_FALSE(column->rail()->isVisibleTo(column));
}

// The list model keeps Qt's item-model rules through every kind of change: a violation aborts the
// test program, which the test run reports as a failure.
TEST(LibraryList, KeepsTheItemModelRulesThroughAddsChangesSearchesOpensAndDeletes) {
    LibraryFixture f;
    // Attached while the list is still empty, so that the tester sees the very first insertion as
    // well.
    QAbstractItemModelTester tester(f.rows(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QStringList ids =
        f.storeAll({QStringLiteral("Ada"), QStringLiteral("Bob"), QStringLiteral("Cleo"),
                    QStringLiteral("Dan"), QStringLiteral("Eve"), QStringLiteral("Finn"),
                    QStringLiteral("Gus")});
    // Three days back, this report needs a second heading, so the later changes run over more than
    // one day group.
    f.store(QStringLiteral("Hana"), LibraryFixture::now().addDays(-3));
    // Stored reports retitled under a search: one still matches, one no longer, one now does.
    f.search(QStringLiteral("a"));
    // Under "a", Dan becomes Dana and stays, Ada becomes Zed and leaves, and Bob becomes Bobby Ray
    // and enters.
    const std::pair<QString, QString> retitles[] = {{ids[3], QStringLiteral("Dana")},
                                                    {ids[0], QStringLiteral("Zed")},
                                                    {ids[1], QStringLiteral("Bobby Ray")}};
    for (const auto& [id, title] : retitles) {
        ReportState state = ReportState::blank();
        state.name = title;
        awaitFuture(libraryBehind(*f.model).put(id, title, state, QDateTime()));
        QApplication::processEvents();
    }
    // An empty query brings back the rows the search hid; Zed has no visible row to read before
    // that.
    f.search(QString());
    for (const auto& [id, title] : retitles) {
        EXPECT_EQ(f.rowData(id, Qt::DisplayRole).toString(), title);
    }
    // Opened first, so that the delete below covers a report with a tab as well as one without.
    awaitFuture(f.model->openFromLibrary(ids[2]));
    awaitFuture(f.model->deleteFromLibrary({ids[0], ids[2]}));
    QApplication::processEvents();
    EXPECT_EQ(f.rows()->rowOf(ids[0]), -1);
    // Eight reports were stored and two deleted.
    EXPECT_EQ(f.model->library().entries().size(), 6);
}

}  // namespace
