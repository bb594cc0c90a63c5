/*
 * Checks how reports are opened from the library list: by a click, by a click on a report that
 * already has a tab, and by the row menu's follow-up action. Opening reads a file and finishes
 * later, so the tests wait until the active document or a toast shows the outcome before they go
 * on. Row state is checked twice, through the model's roles and through the pixels of the rendered
 * row, so that a role the delegate ignores is noticed too. Two helpers set up what several tests
 * share: a report whose file cannot be read, and a choice from the row menu.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>

#include "ui/library/library_fixture.h"
#include "ui/tokens.h"

namespace {

// Looked for in the rendered row as an exact colour, so it has to equal the fill the row delegate
// paints for an open report.
constexpr QRgb kPillFill = 0xFFEFEAFB;

// Counts the times a widget paints itself.
class PaintCounter : public QObject {
public:
    // The counter must live as long as the counting is needed: Qt drops an event filter once the
    // filter object is destroyed.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The comparison adds 1 for a paint event and 0 for anything else.
        count += event->type() == QEvent::Paint;
        // Returning false passes the event on, so the widget still paints as usual.
        return false;
    }
};

TEST(LibraryOpen, RowsShowOpenCurrentAndUnsavedReports) {
    LibraryFixture f;
    const QStringList ids = f.storeAll({QStringLiteral("Amal Haddad"), QStringLiteral("Badr Aziz"),
                                        QStringLiteral("Celine Noor")});
    f.click(ids[0]);
    // Waiting here keeps the two opens in order; otherwise the second click could overtake the
    // first and leave the wrong report current.
    ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().id == ids[0]; }));
    f.click(ids[1]);
    ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().id == ids[1]; }));

    // One row for each state: open in a background tab, open and current, and not open. None has
    // been edited, so the unsaved dot must be missing from all three.
    const struct {
        QString id;
        bool open;
        bool current;
    } cases[] = {{ids[0], true, false}, {ids[1], true, true}, {ids[2], false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(f.rowData(c.id, LibraryListModel::OpenRole).toBool(), c.open);
        EXPECT_EQ(f.rowData(c.id, LibraryListModel::CurrentRole).toBool(), c.current);
        EXPECT_FALSE(f.rowData(c.id, LibraryListModel::UnsavedRole).toBool());
        const QImage row = f.rowImage(c.id);
        EXPECT_EQ(LibraryFixture::paints(row, kPillFill), c.open) << "open pill";
        EXPECT_FALSE(LibraryFixture::paints(row, tokens::kSecondAccent)) << "unsaved dot";
    }
    // The current row is tinted; the other open one is not.
    const QRgb currentFill = f.rowImage(ids[1]).pixel(8, LibraryRowDelegate::kRowHeight / 2);
    // Sampled at the same point as the current row, so the two values differ by the row's fill.
    const QRgb plainFill = f.rowImage(ids[0]).pixel(8, LibraryRowDelegate::kRowHeight / 2);
    EXPECT_NE(currentFill, plainFill);
    // The tint is expected to take green away from the plain fill, which pins its direction and
    // not just that there is a difference.
    EXPECT_LT(qGreen(currentFill), qGreen(plainFill));

    // An edit marks the open report unsaved: a violet dot after its title.
    f.model->editActive([](ReportState& state) { state.name = QStringLiteral("Badr Aziz Jr"); });
    QApplication::processEvents();
    // The edit goes to the active document, which is ids[1], the report clicked last; the other
    // open report must stay without a dot.
    EXPECT_TRUE(f.rowData(ids[1], LibraryListModel::UnsavedRole).toBool());
    EXPECT_TRUE(LibraryFixture::paints(f.rowImage(ids[1]), tokens::kSecondAccent));
    EXPECT_FALSE(LibraryFixture::paints(f.rowImage(ids[0]), tokens::kSecondAccent));
}

TEST(LibraryOpen, RepaintsWhenAReportBecomesUnsavedButNotForEachKeystroke) {
    LibraryFixture f;
    const QString id = f.store(QStringLiteral("Amal"), LibraryFixture::now());
    f.click(id);
    ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().id == id; }));
    // Delivers the paints still pending from the click and the open, which would otherwise be
    // counted as caused by the edit.
    QApplication::processEvents();
    // The viewport is watched and not the list itself, because a Qt item view paints its rows
    // there.
    PaintCounter paints(f.list()->viewport());

    f.model->editActive([](ReportState& state) { state.name = QStringLiteral("Amal H"); });
    QApplication::processEvents();
    // The first edit turns the report from saved to unsaved. How many paints that takes is left
    // open.
    EXPECT_GT(paints.count, 0);

    paints.count = 0;
    for (const char* name : {"Amal Ha", "Amal Had", "Amal Hadd"}) {
        f.model->editActive([name](ReportState& state) { state.name = QString::fromUtf8(name); });
        // Events are processed after each edit, so a repaint asked for by any of them would arrive
        // and be counted. The report is already unsaved, so its row has nothing new to show.
        QApplication::processEvents();
    }
    EXPECT_EQ(paints.count, 0);
}

TEST(LibraryOpen, ClickingAnOpenReportSwitchesToItsTab) {
    LibraryFixture f;
    const QStringList ids = f.storeAll({QStringLiteral("Amal"), QStringLiteral("Badr")});
    f.click(ids[0]);
    ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().id == ids[0]; }));
    f.click(ids[1]);
    ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().id == ids[1]; }));
    // Two and not three: the blank document the window starts with has given way to the first
    // report opened.
    ASSERT_EQ(f.model->docs().size(), 2);

    f.click(ids[0]);
    ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().id == ids[0]; }));
    EXPECT_EQ(f.model->docs().size(), 2);
    EXPECT_TRUE(f.rowData(ids[0], LibraryListModel::CurrentRole).toBool());
    EXPECT_FALSE(f.rowData(ids[1], LibraryListModel::CurrentRole).toBool());
}

// An autosave that lands between the press and the release adds a row above the pressed one;
// the release then lies over another report, which must neither open nor be ticked.
TEST(LibraryOpen, AClickActsOnlyOnTheReportItWasPressedOn) {
    LibraryFixture f;
    // An hour older than the report that arrives later, so that one is listed above it and pushes
    // it down.
    const QString pressed = f.store(QStringLiteral("Amal"), LibraryFixture::now().addSecs(-3600));
    const QRect rect = f.rowRect(pressed);
    const QPoint point(rect.center().x() + 20, rect.center().y());
    // Press and release are sent apart, with the new report stored in between. The point is fixed
    // before the list moves.
    QTest::mousePress(f.list()->viewport(), Qt::LeftButton, {}, point);
    const QString arrived = f.store(QStringLiteral("Badr"), LibraryFixture::now());
    // Makes sure that the rows really moved under the pointer; without that the test would pass
    // without testing anything.
    ASSERT_EQ(f.list()->indexAt(point).data(LibraryListModel::IdRole).toString(), arrived);
    QTest::mouseRelease(f.list()->viewport(), Qt::LeftButton, {}, point);
    // An open reads the report first: once the library has done what it was asked, a wrong
    // open would have happened.
    awaitFuture(libraryBehind(*f.model).settled());
    QApplication::processEvents();
    EXPECT_EQ(f.model->findDoc(arrived), nullptr);
    EXPECT_EQ(f.model->findDoc(pressed), nullptr);

    // With the rows where they were, the same click opens the report.
    f.click(arrived);
    EXPECT_TRUE(waitUntil([&] { return f.model->activeDoc().id == arrived; }));
}

// Stores a report titled `title` whose file is then cut short, as a failed disk would leave it.
QString storeUnreadable(LibraryFixture& f, const QString& title) {
    // Stored whole first, so that the library lists the report under its title; only the file is
    // damaged afterwards.
    const QString id = f.store(title, LibraryFixture::now());
    QFile file(f.fileOf(id));
    // EXPECT and not ASSERT, because a gtest ASSERT can only be used in a function that returns
    // void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An object that ends before its first value is not valid JSON. The file is closed when the
    // function returns, so the text is on disk before a test opens the report.
    file.write("{\"patient\": ");
    return id;
}

TEST(LibraryOpen, AnUnreadableReportShowsAnErrorToast) {
    LibraryFixture f;
    // The tags in the title must reach the toast's message unchanged.
    const QString id = storeUnreadable(f, QStringLiteral("Broken <b>file</b>"));
    const QString before = f.model->activeDoc().id;

    f.click(id);
    ASSERT_TRUE(waitUntil([&] { return f.toast() != nullptr; }));
    EXPECT_EQ(f.toast()->kind(), ToastKind::error);
    EXPECT_TRUE(f.toast()->message().startsWith(
        QStringLiteral("\"Broken <b>file</b>\" could not be opened: ")))
        << f.toast()->message().toStdString();
    // Longer than the fixed part, so some reason follows the colon; its wording is not pinned.
    EXPECT_GT(f.toast()->message().size(),
              QStringLiteral("\"Broken <b>file</b>\" could not be opened: ").size());
    EXPECT_EQ(f.model->docs().size(), 1);
    EXPECT_EQ(f.model->activeDoc().id, before);
    // A failed open leaves the report in the library.
    EXPECT_EQ(f.model->library().entries().size(), 1);
}

// Asks for the context menu of `id`'s row as a right click does, and picks `action` in it.
void pickFromRowMenu(LibraryFixture& f, const QString& id, const QString& action) {
    // A failed ASSERT in this helper ends the helper alone; the calling test goes on and then
    // fails at its own wait.
    const QPoint point = f.rowRect(id).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, point,
                            f.list()->viewport()->mapToGlobal(point));
    // sendEvent delivers at once, so the menu can be looked up by its object name right after it.
    QApplication::sendEvent(f.list()->viewport(), &event);
    QMenu* menu = f.panel()->findChild<QMenu*>(QStringLiteral("libraryRowMenu"));
    ASSERT_NE(menu, nullptr);
    // The click below needs the menu on screen and laid out, or the action's rectangle could be
    // wrong.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QAction* chosen = nullptr;
    for (QAction* candidate : menu->actions()) {
        if (candidate->text() == action) {
            chosen = candidate;
        }
    }
    ASSERT_NE(chosen, nullptr) << action.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    QApplication::processEvents();
}

TEST(LibraryOpen, TheRowMenuStartsAFollowUpOfAStoredReport) {
    LibraryFixture f;
    ReportState earlier = ReportState::blank();
    earlier.name = QStringLiteral("Amal Haddad");
    earlier.nameAr = QStringLiteral("أمل حداد");
    earlier.age = QStringLiteral("34");
    earlier.gender = QStringLiteral("Female");
    earlier.assessment = QStringLiteral("Initial QEEG");
    earlier.summary = QStringLiteral("First assessment.");
    earlier.signer = QStringLiteral("Dr Rana Saleh");
    const QString id = newReportId();
    // Put into the library directly, because the fixture's store as used here takes a title and a
    // time and not a whole report.
    awaitFuture(libraryBehind(*f.model).put(id, earlier.name, earlier, LibraryFixture::now()));
    QApplication::processEvents();
    QFile stored(f.fileOf(id));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // Kept to show later that starting a follow-up leaves the earlier report's file unchanged byte
    // for byte.
    const QByteArray storedBytes = stored.readAll();
    stored.close();

    pickFromRowMenu(f, id, QStringLiteral("New follow-up report"));
    ASSERT_TRUE(waitUntil([&] { return f.model->activeDoc().state.name == earlier.name; }));
    const ReportState& next = f.model->activeDoc().state;
    // The follow-up is a report of its own. It takes over the patient's details and the signer,
    // gets its own assessment and today's date by the fixture's clock, and starts with an empty
    // summary.
    EXPECT_NE(f.model->activeDoc().id, id);
    EXPECT_EQ(next.nameAr, earlier.nameAr);
    EXPECT_EQ(next.age, QStringLiteral("34"));
    EXPECT_EQ(next.signer, QStringLiteral("Dr Rana Saleh"));
    EXPECT_EQ(next.assessment, QStringLiteral("Follow-up QEEG"));
    EXPECT_EQ(next.date, QStringLiteral("2026-03-11"));
    EXPECT_EQ(next.summary, QStringLiteral(""));
    EXPECT_EQ(next.maps.size(), 4);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), storedBytes);

    // Stored, the two rows of the patient say which report is which.
    const QString followUp = f.model->activeDoc().id;
    awaitFuture(f.model->saveNow());
    QApplication::processEvents();
    EXPECT_EQ(f.rowData(id, LibraryListModel::DetailsRole).toString(),
              QStringLiteral("Initial QEEG"));
    // The date stored as 2026-03-11 is shown with the day first. The earlier report was given no
    // date here, so its details are the assessment alone.
    EXPECT_EQ(f.rowData(followUp, LibraryListModel::DetailsRole).toString(),
              QStringLiteral("11/03/2026 · Follow-up QEEG"));
    // The row shows them: another assessment, under the same name and time, paints another row.
    const QImage shown = f.rowImage(followUp);
    f.model->editActive(
        [](ReportState& state) { state.assessment = QStringLiteral("Second QEEG"); });
    // Saved before the row is painted again, because the details come from the stored report.
    awaitFuture(f.model->saveNow());
    QApplication::processEvents();
    EXPECT_NE(f.rowImage(followUp), shown);
}

TEST(LibraryOpen, AFollowUpOfAnUnreadableReportShowsAnErrorToast) {
    LibraryFixture f;
    const QString id = storeUnreadable(f, QStringLiteral("Badr Aziz"));

    pickFromRowMenu(f, id, QStringLiteral("New follow-up report"));
    ASSERT_TRUE(waitUntil([&] { return f.toast() != nullptr; }));
    EXPECT_EQ(f.toast()->kind(), ToastKind::error);
    EXPECT_TRUE(f.toast()->message().startsWith(
        QStringLiteral("A follow-up of \"Badr Aziz\" could not be started: ")))
        << f.toast()->message().toStdString();
    // No tab was added for the follow-up that failed.
    EXPECT_EQ(f.model->docs().size(), 1);
}

}  // namespace
