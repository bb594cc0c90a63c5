/*
 * Exercises the row of document tabs and the reports bar above the form, both inside a complete
 * shell. Changes made through the model must reach the tabs, and clicks or menu actions must reach
 * the model, so most checks compare the two sides. Widget updates may need a turn of the event
 * loop, hence the processEvents() calls before tabs are read. Importing, exporting, closing and
 * follow-up reports finish later and are awaited by a condition. File dialogs are scripted: each
 * answer is queued before the action that opens the dialog.
 */
#include "ui/document_tabs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "ui/document_tab.h"
#include "ui/elided_label.h"
#include "ui/form/form_panel.h"
#include "ui/reports_bar.h"
#include "ui/shell_fixture.h"
#include "ui/toggle_switch.h"

namespace {

// A blank report with just the patient name set, which is enough to give its tab a distinct title.
ReportState named(const QString& name) {
    ReportState state = ReportState::blank();
    state.name = name;
    return state;
}

// Titles in tab order, taken from the full text so that a shortened label still compares equal.
QStringList tabTitles(const ShellFixture& f) {
    QStringList titles;
    for (DocumentTab* tab : f.shell->documentTabs()->tabs()) {
        titles << tab->title()->fullText();
    }
    return titles;
}

// The file is flushed and closed when the local QFile goes out of scope. A failed open ends this
// helper, not the calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(DocumentTabs, ClickActivatesAndCloseFollowsTheModelsRules) {
    ShellFixture f;
    f.model->newReport(named(QStringLiteral("Ada")));
    f.model->newReport(named(QStringLiteral("Ben")));
    f.model->newReport(named(QStringLiteral("Cy")));
    QApplication::processEvents();
    // The untouched blank tab was replaced by the first import.
    EXPECT_EQ(tabTitles(f),
              QStringList({QStringLiteral("Ada"), QStringLiteral("Ben"), QStringLiteral("Cy")}));
    QVector<DocumentTab*> tabs = f.shell->documentTabs()->tabs();
    // Each new report becomes the active one, so the last of the three is active here.
    EXPECT_TRUE(tabs[2]->isActive());

    // The explicit point keeps the click near the left edge of the tab, away from its centre,
    // where a default click would land.
    QTest::mouseClick(tabs[0], Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(f.model->active(), 0);
    EXPECT_TRUE(tabs[0]->isActive());
    EXPECT_FALSE(tabs[2]->isActive());

    // Closing the active first tab activates the one that followed it.
    QTest::mouseClick(tabs[0]->closeButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return f.model->docs().size() == 2; }));
    QApplication::processEvents();
    EXPECT_EQ(tabTitles(f), QStringList({QStringLiteral("Ben"), QStringLiteral("Cy")}));
    EXPECT_EQ(f.model->activeDoc().title, QStringLiteral("Ben"));
    // Ben's tab is the same widget as before: tabs stay with their documents.
    EXPECT_EQ(f.shell->documentTabs()->tabs()[0], tabs[1]);
}

TEST(DocumentTabs, CloseButtonShowsOnHoverWithoutShiftingTheTab) {
    ShellFixture f;
    f.model->newReport(named(QStringLiteral("Ada")));
    f.model->newReport(named(QStringLiteral("Ben")));
    QApplication::processEvents();
    DocumentTab* inactive = f.shell->documentTabs()->tabs()[0];
    EXPECT_FALSE(inactive->isActive());
    EXPECT_FALSE(inactive->closeButton()->isVisible());
    // Measured while the button is hidden; the same width is required once it shows, so its space
    // must be reserved in advance.
    const int width = inactive->width();

    // The enter event is sent straight to the tab, so the test does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), inactive->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(inactive, &enter);
    EXPECT_TRUE(inactive->isHovered());
    EXPECT_TRUE(inactive->closeButton()->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(inactive->width(), width);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(inactive, &leave);
    EXPECT_FALSE(inactive->closeButton()->isVisible());
}

TEST(DocumentTabs, LongTitlesEndInAnEllipsisBeforeTheUnsavedDot) {
    ShellFixture f;
    f.model->editActive([](ReportState& state) {
        // Four repeats of a 21-character piece give 84 characters, meant to exceed the title's
        // maximum width.
        state.name = QStringLiteral("Maximilian Alexander ").repeated(4);
    });
    QApplication::processEvents();
    DocumentTab* tab = f.shell->documentTabs()->tabs()[0];
    EXPECT_LE(tab->title()->width(), DocumentTab::kTitleMaxWidth);
    // text() holds the shortened form that is drawn, unlike fullText(), which the other tests
    // compare.
    EXPECT_TRUE(tab->title()->text().endsWith(QStringLiteral("…")));
    EXPECT_TRUE(tab->unsavedDot()->isVisible());
    EXPECT_GE(tab->unsavedDot()->geometry().left(), tab->title()->geometry().right());
}

TEST(ReportsBar, NewReportReplacesAnUntouchedTab) {
    ShellFixture f;
    ReportsBar* bar = f.shell->formPanel()->reportsBar();
    // The number of documents stays at 1 when a blank report is replaced, so only a changed id
    // reveals the replacement.
    const QString firstId = f.model->activeDoc().id;
    QTest::mouseClick(bar->newReportButton(), Qt::LeftButton);
    EXPECT_EQ(f.model->docs().size(), 1);
    EXPECT_NE(f.model->activeDoc().id, firstId);
    // One edit means the tab is no longer untouched, so the next click adds a second report at
    // index 1 instead of replacing this one.
    f.model->editActive([](ReportState& state) { state.age = QStringLiteral("7"); });
    QTest::mouseClick(bar->newReportButton(), Qt::LeftButton);
    EXPECT_EQ(f.model->docs().size(), 2);
    EXPECT_EQ(f.model->active(), 1);
}

TEST(ReportsBar, AllOpenSwitchFlipsTheFormsValue) {
    ShellFixture f;
    FormPanel* form = f.shell->formPanel();
    ReportsBar* bar = form->reportsBar();
    EXPECT_FALSE(form->allOpen());
    // The tooltip describes the current state, not what a click would do: one section at a time
    // while the switch is off.
    EXPECT_EQ(bar->allOpenBox()->toolTip(), QStringLiteral("Open one section at a time"));
    QTest::mouseClick(bar->allOpenSwitch(), Qt::LeftButton);
    EXPECT_TRUE(form->allOpen());
    EXPECT_TRUE(bar->allOpenSwitch()->isChecked());
    EXPECT_EQ(bar->allOpenBox()->toolTip(), QStringLiteral("Keep every form section open"));
    // Clicks the box around the switch near its corner, to show that the surrounding area flips
    // the value too.
    QTest::mouseClick(bar->allOpenBox(), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(form->allOpen());
    EXPECT_FALSE(bar->allOpenSwitch()->isChecked());
}

TEST(ReportsBar, FileMenuOffersImportThenExport) {
    ShellFixture f;
    ReportsBar* bar = f.shell->formPanel()->reportsBar();
    EXPECT_EQ(bar->fileMenuButton()->toolTip(), QStringLiteral("Import or export a report file"));
    const QList<QAction*> items = bar->fileMenu()->actions();
    // Other tests here trigger the follow-up action by index 2, so the order of these entries
    // matters to them as well.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Import report file…"));
    EXPECT_EQ(items[0]->data().toString(), QStringLiteral("import"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Export a copy…"));
    EXPECT_EQ(items[1]->data().toString(), QStringLiteral("export"));
    EXPECT_EQ(items[2]->text(), QStringLiteral("New follow-up report"));
    EXPECT_TRUE(items[0]->isEnabled() && items[1]->isEnabled() && items[2]->isEnabled());
}

TEST(ReportsBar, AFollowUpReportOpensBesideTheEarlierOne) {
    ShellFixture f;
    f.model->editActive([](ReportState& state) {
        state.name = QStringLiteral("Ada");
        state.summary = QStringLiteral("First assessment.");
    });
    const QString earlier = f.model->activeDoc().id;
    // Triggers the action directly, without popping up the menu, whose own event loop could hold
    // up the test.
    f.shell->formPanel()->reportsBar()->fileMenu()->actions()[2]->trigger();
    ASSERT_TRUE(waitUntil([&] { return f.model->docs().size() == 2; }));
    EXPECT_NE(f.model->activeDoc().id, earlier);
    EXPECT_EQ(f.model->state().name, QStringLiteral("Ada"));
    EXPECT_EQ(f.model->state().assessment, QStringLiteral("Follow-up QEEG"));
    // The name carries over but the summary starts empty; the earlier report, looked up by id,
    // must keep its own.
    EXPECT_EQ(f.model->state().summary, QStringLiteral(""));
    EXPECT_EQ(f.model->findDoc(earlier)->state.summary, QStringLiteral("First assessment."));
}

// After "New follow-up report" both tabs carry the patient's name; each says which it is.
TEST(DocumentTabs, TabsOfOnePatientShowTheirAssessmentAndDate) {
    ShellFixture f;
    f.model->editActive([](ReportState& state) {
        state.name = QStringLiteral("Layla Haddad");
        state.assessment = QStringLiteral("Initial QEEG");
        state.date = QStringLiteral("2026-03-01");
    });
    const QString earlier = f.model->activeDoc().id;
    f.shell->formPanel()->reportsBar()->fileMenu()->actions()[2]->trigger();
    ASSERT_TRUE(waitUntil([&] { return f.model->docs().size() == 2; }));
    // A third report with a different name shows that the detail line appears just for tabs that
    // share a title.
    f.model->newReport(named(QStringLiteral("Omar Said")));
    QApplication::processEvents();

    // The follow-up is dated today, so its expected text is computed. Tabs show day first: the
    // stored 2026-03-01 becomes 01/03/2026.
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QVector<DocumentTab*> tabs = f.shell->documentTabs()->tabs();
    ASSERT_EQ(tabs.size(), 3);
    // One row per tab, in order. The hover text is the title joined to the detail, or the title
    // alone when there is no detail.
    const struct {
        QString title;
        QString detail;
        QString hover;
    } expected[] = {
        {QStringLiteral("Layla Haddad"), QStringLiteral("Initial QEEG · 01/03/2026"),
         QStringLiteral("Layla Haddad · Initial QEEG · 01/03/2026")},
        {QStringLiteral("Layla Haddad"), QStringLiteral("Follow-up QEEG · ") + today,
         QStringLiteral("Layla Haddad · Follow-up QEEG · ") + today},
        {QStringLiteral("Omar Said"), QStringLiteral(""), QStringLiteral("Omar Said")},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tabs[i]->title()->fullText(), expected[i].title);
        // An empty expected detail means that the label must be hidden, not just blank.
        EXPECT_EQ(tabs[i]->detail()->isVisible(), !expected[i].detail.isEmpty());
        EXPECT_EQ(tabs[i]->detail()->fullText(), expected[i].detail);
        EXPECT_EQ(tabs[i]->toolTip(), expected[i].hover);
        // A tab with two lines still has to fit the fixed height of the row.
        EXPECT_LE(tabs[i]->sizeHint().height(), DocumentTabs::kHeight);
    }

    // Once the names differ, the second line goes.
    f.model->edit(earlier, [](ReportState& state) { state.name = QStringLiteral("Layla H."); });
    QApplication::processEvents();
    EXPECT_FALSE(tabs[0]->detail()->isVisible());
    EXPECT_FALSE(tabs[1]->detail()->isVisible());
}

TEST(ReportsBar, ImportingTwoFilesReplacesTheBlankTab) {
    ShellFixture f;
    writeFile(f.path(QStringLiteral("a.qeeg.json")), named(QStringLiteral("Ada")).toJsonBytes());
    writeFile(f.path(QStringLiteral("b.qeeg.json")), named(QStringLiteral("Ben")).toJsonBytes());
    f.dialogs.pick(
        QStringList{f.path(QStringLiteral("a.qeeg.json")), f.path(QStringLiteral("b.qeeg.json"))});
    f.shell->formPanel()->reportsBar()->importReportFiles();
    ASSERT_TRUE(waitUntil([&] { return f.model->docs().size() == 2; }));
    QApplication::processEvents();
    EXPECT_EQ(tabTitles(f), QStringList({QStringLiteral("Ada"), QStringLiteral("Ben")}));
    // The files open in the order picked and the last one, at index 1, ends up active.
    EXPECT_EQ(f.model->active(), 1);
    // An imported report counts as edited although nothing was typed into it.
    EXPECT_TRUE(f.model->activeDoc().everEdited);
    EXPECT_EQ(f.dialogs.shown()[0].kind, QStringLiteral("open files"));
}

TEST(ReportsBar, AFailingFileOpensNothing) {
    ShellFixture f;
    writeFile(f.path(QStringLiteral("a.qeeg.json")), named(QStringLiteral("Ada")).toJsonBytes());
    writeFile(f.path(QStringLiteral("notes.json")), R"({"title": "not a report"})");
    // The good file comes first, so opening files one by one as they are read would let Ada in
    // before the second fails.
    f.dialogs.pick(
        QStringList{f.path(QStringLiteral("a.qeeg.json")), f.path(QStringLiteral("notes.json"))});
    const QString blankId = f.model->activeDoc().id;
    f.shell->formPanel()->reportsBar()->importReportFiles();
    ASSERT_TRUE(waitUntil([&] { return f.toast() != nullptr; }));
    EXPECT_EQ(f.toast()->kind(), ToastKind::error);
    EXPECT_EQ(f.toast()->message(),
              QStringLiteral("That file could not be opened: not a QEEG report file"));
    EXPECT_EQ(f.model->docs().size(), 1);
    // The count alone proves little: Ada replacing the blank report would also leave one document.
    // The unchanged id rules that out.
    EXPECT_EQ(f.model->activeDoc().id, blankId);
}

TEST(ReportsBar, ExportACopyWritesTheReportOrStaysQuietWhenCancelled) {
    ShellFixture f;
    f.model->editActive([](ReportState& state) { state.name = QStringLiteral("Ada"); });
    ReportsBar* bar = f.shell->formPanel()->reportsBar();

    f.dialogs.cancel();
    bar->exportCopy();
    // A cancelled export gives no signal to wait for, so pending work is run to its end before
    // checking that no toast appeared.
    runUntilIdle();
    EXPECT_EQ(f.toast(), nullptr);

    const QString target = f.path(QStringLiteral("copy.qeeg.json"));
    f.dialogs.pick(target);
    bar->exportCopy();
    ASSERT_TRUE(waitUntil([&] { return f.toast() != nullptr; }));
    EXPECT_EQ(f.toast()->kind(), ToastKind::success);
    EXPECT_EQ(f.toast()->message(), QStringLiteral("Saved copy.qeeg.json"));
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // Parsing the copy back shows that it is a complete report file, not merely that something was
    // written.
    EXPECT_EQ(ReportState::fromJsonBytes(copy.readAll()).name, QStringLiteral("Ada"));
    // Entry 0 is the cancelled dialog, so entry 1 is the one that led to the export.
    EXPECT_TRUE(f.dialogs.shown()[1].suggestedName.startsWith(QStringLiteral("QEEG_Ada_")));
    EXPECT_EQ(f.dialogs.shown()[1].startFolder, f.reportsFolder());
}

TEST(ReportsBar, ExportACopyReportsAWriteFailure) {
    ShellFixture f;
    // The parent folders do not exist, which makes the write fail after the dialog has been
    // accepted.
    f.dialogs.pick(f.path(QStringLiteral("no/such/folder/copy.qeeg.json")));
    f.shell->formPanel()->reportsBar()->exportCopy();
    ASSERT_TRUE(waitUntil([&] { return f.toast() != nullptr; }));
    EXPECT_EQ(f.toast()->kind(), ToastKind::error);
    // Just the prefix is compared, since the reason after it may differ between systems.
    EXPECT_TRUE(f.toast()->message().startsWith(QStringLiteral("Export failed: ")));
}

}  // namespace
