/*
 * Drives the main window and its parts with real mouse, wheel and key events, then reads the
 * result from the widgets and the model behind them. ShellFixture supplies a window of a given
 * width together with its model, and the tests resize it to cross the limits at which the layout
 * changes. Layout and preview work is partly left to the event loop, so several tests process
 * events or wait for the preview before they read sizes, pages or labels. A few tests build one
 * bar or dialog alone, where only its own width matters.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QWheelEvent>

#include "support/await_future.h"
#include "ui/about_dialog.h"
#include "ui/drag_handle.h"
#include "ui/form/form_panel.h"
#include "ui/language_toggle.h"
#include "ui/library_column.h"
#include "ui/preview_canvas.h"
#include "ui/progress_ring.h"
#include "ui/selectable_button.h"
#include "ui/shell_fixture.h"
#include "ui/shell_header.h"
#include "ui/shell_status_bar.h"
#include "ui/zoom_controls.h"
#include "ui/zoom_state.h"
#include "varnelo_version.h"

namespace {

TEST(AppShell, SwitchesToSideBySideAt1080) {
    // One pixel below the limit, so that this width and 1080 together pin it exactly.
    ShellFixture f(1079);
    EXPECT_FALSE(f.shell->isWide());
    // Visibility is asked relative to the shell, so the answer depends on what the shell hides,
    // not on whether the window itself is on screen.
    EXPECT_TRUE(f.shell->narrowTabBar()->isVisibleTo(f.shell.get()));
    QStringList titles;
    for (auto* button : f.shell->narrowTabBar()->findChildren<QPushButton*>()) {
        titles << button->text();
    }
    EXPECT_EQ(titles, QStringList({QStringLiteral("Form"), QStringLiteral("Preview"),
                                   QStringLiteral("Reports")}));
    EXPECT_EQ(f.shell->narrowPage(), 0);
    EXPECT_TRUE(f.shell->formPanel()->isVisibleTo(f.shell.get()));
    EXPECT_FALSE(f.shell->previewCanvas()->isVisibleTo(f.shell.get()));

    f.resize(1080);
    EXPECT_TRUE(f.shell->isWide());
    EXPECT_FALSE(f.shell->narrowTabBar()->isVisibleTo(f.shell.get()));
    for (QWidget* column : {static_cast<QWidget*>(f.shell->formPanel()),
                            static_cast<QWidget*>(f.shell->previewCanvas()),
                            static_cast<QWidget*>(f.shell->libraryColumn())}) {
        EXPECT_TRUE(column->isVisibleTo(f.shell.get()));
    }
    // Library expanded: 274 px; the form keeps its 430 px.
    EXPECT_EQ(f.shell->libraryColumn()->width(), LibraryColumn::kExpandedWidth);
    EXPECT_EQ(f.shell->formPanel()->width(), 430);

    f.resize(900);
    // Pages are numbered in the order of the tab titles, so 1 is the preview.
    f.shell->showNarrowPage(1);
    EXPECT_TRUE(f.shell->previewCanvas()->isVisibleTo(f.shell.get()));
    EXPECT_FALSE(f.shell->formPanel()->isVisibleTo(f.shell.get()));
}

TEST(AppShell, FormColumnDragStopsAtItsLimits) {
    ShellFixture f(1400);
    DragHandle* handle = f.shell->dragHandle();
    // The handle is pressed at x = 4 and moved to 1004, which asks for 430 + 1000 = 1430 px. The
    // width stops at 810.72, which is 72 % of the 1126 px left when the 274 px library is taken
    // from 1400.
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(4, 100));
    QTest::mouseMove(handle, QPoint(1004, 100));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(1004, 100));
    QApplication::processEvents();
    EXPECT_NEAR(f.shell->formWidth(), 810.72, 1e-9);
    // The width is kept as a fraction and rounded only for the widget: 810.72 becomes 811.
    EXPECT_EQ(f.shell->formPanel()->width(), 811);

    // Collapsing the library leaves more room for the form, so the same kind of drag now stops at
    // a higher limit.
    f.shell->setLibraryCollapsed(true);
    EXPECT_EQ(f.shell->libraryColumn()->width(), LibraryColumn::kCollapsedWidth);
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(4, 100));
    QTest::mouseMove(handle, QPoint(804, 100));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(804, 100));
    EXPECT_NEAR(f.shell->formWidth(), 974.88, 1e-9);

    // Asks for far less than nothing, which ends at the smallest width.
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(4, 100));
    QTest::mouseMove(handle, QPoint(-1500, 100));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(-1500, 100));
    EXPECT_EQ(f.shell->formWidth(), 320);

    // A double click brings back the starting width from wherever the drags left it.
    QTest::mouseDClick(handle, Qt::LeftButton, {}, QPoint(4, 100));
    EXPECT_EQ(f.shell->formWidth(), 430);
    EXPECT_EQ(f.shell->formPanel()->width(), 430);
}

TEST(AppShell, ZoomControlsStepFromTheFitZoom) {
    // 1312 = 430 form + 8 handle + 600 canvas + 274 library.
    ShellFixture f(1312);
    PreviewCanvas* canvas = f.shell->previewCanvas();
    ASSERT_EQ(canvas->width(), 600);
    QApplication::processEvents();
    ZoomControls* controls = f.shell->statusBar()->zoomControls();
    ASSERT_TRUE(controls->isVisibleTo(f.shell.get()));
    // The fitted page is the canvas less 48 px: 600 - 48 = 552.
    EXPECT_NEAR(canvas->pageWidth(), 552, 1e-9);
    EXPECT_EQ(controls->percentLabel()->text(), QStringLiteral("70%"));
    EXPECT_TRUE(controls->fitButton()->isChecked());

    // The page already has the greatest width this canvas allows, so "+" leaves the fit mode but
    // cannot enlarge it.
    QTest::mouseClick(controls->plusButton(), Qt::LeftButton);
    EXPECT_FALSE(f.shell->zoom()->fitMode());
    EXPECT_FALSE(controls->fitButton()->isChecked());
    EXPECT_NEAR(canvas->pageWidth(), 552, 1e-9);
    EXPECT_EQ(controls->percentLabel()->text(), QStringLiteral("70%"));

    QTest::mouseClick(controls->minusButton(), Qt::LeftButton);
    EXPECT_EQ(controls->percentLabel()->text(), QStringLiteral("60%"));
    // A step is a tenth of the full page width, counted from the exact fit zoom and not from the
    // rounded label.
    EXPECT_NEAR(canvas->pageWidth(), 552 - 0.1 * ZoomState::kPageWidth, 1e-9);
    // More clicks than needed: from about 60 % three steps reach the lower bound of 30 %, and the
    // rest must change nothing.
    for (int i = 0; i < 8; ++i) {
        QTest::mouseClick(controls->minusButton(), Qt::LeftButton);
    }
    EXPECT_EQ(controls->percentLabel()->text(), QStringLiteral("30%"));
    // The slider counts in thousandths, so 30 % is 300.
    EXPECT_EQ(controls->slider()->value(), 300);

    QTest::mouseClick(controls->fitButton(), Qt::LeftButton);
    EXPECT_EQ(controls->percentLabel()->text(), QStringLiteral("70%"));

    // A wider window: the fit zoom reaches 100 % and the slider can enlarge the page further.
    f.resize(1800);
    QApplication::processEvents();
    EXPECT_EQ(controls->percentLabel()->text(), QStringLiteral("100%"));
    // The canvas is now 1800 - 430 - 8 - 274 = 1088 px wide, so the slider's end gives a page of
    // about 1040 px, beyond the 100 % at which the fit zoom stops.
    controls->slider()->setValue(controls->slider()->maximum());
    EXPECT_NEAR(canvas->pageWidth(), canvas->width() - 48, 1);
}

// A turn of the wheel by `notches` over the preview, with `modifiers` held.
void wheel(PreviewCanvas* canvas, int notches, Qt::KeyboardModifiers modifiers) {
    const QPointF at = canvas->viewport()->rect().center();
    // Qt counts 120 units of angle for one notch of a common wheel; positive turns away from the
    // user. The event goes to the viewport because that is the widget under the pointer in a
    // scroll area.
    QWheelEvent event(at, canvas->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas->viewport(), &event);
}

TEST(AppShell, CtrlWheelAndCtrlPlusMinusStepTheZoom) {
    // Wide enough for the page to grow beyond 100 %.
    ShellFixture f(1800);
    f.shell->activateWindow();
    // Keyboard shortcuts work only in the active window, so the key presses below would be lost
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.shell.get()));
    PreviewCanvas* canvas = f.shell->previewCanvas();
    QLabel* percent = f.shell->statusBar()->zoomControls()->percentLabel();
    ASSERT_EQ(percent->text(), QStringLiteral("100%"));

    wheel(canvas, 1, Qt::ControlModifier);
    EXPECT_EQ(percent->text(), QStringLiteral("110%"));
    // Two notches in one event count as two steps: 110 % goes to 90 %.
    wheel(canvas, -2, Qt::ControlModifier);
    EXPECT_EQ(percent->text(), QStringLiteral("90%"));
    // Without Ctrl the wheel scrolls and leaves the zoom alone.
    wheel(canvas, -1, {});
    EXPECT_EQ(percent->text(), QStringLiteral("90%"));

    // The cases build on each other, starting from the 90 % left by the wheel. "=" zooms in too,
    // because on many keyboards "+" is the same key with Shift.
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_Plus, "100%"}, {Qt::Key_Equal, "110%"}, {Qt::Key_Minus, "100%"}};
    for (const auto& [key, shown] : keys) {
        QTest::keyClick(f.shell.get(), key, Qt::ControlModifier);
        EXPECT_EQ(percent->text(), QString::fromUtf8(shown)) << key;
    }
    // Within the bounds of "−" and "+".
    for (int i = 0; i < 10; ++i) {
        // Seven steps lead from 100 % to 30 %; the last three must have no effect.
        QTest::keyClick(f.shell.get(), Qt::Key_Minus, Qt::ControlModifier);
    }
    EXPECT_EQ(percent->text(), QStringLiteral("30%"));
}

TEST(AppShell, ZoomControlsNeedSixHundredTwentyPixels) {
    ShellFixture f;
    ZoomState zoom;
    // A bar of its own, with the fixture lending only its model. It is declared last and so
    // destroyed first, before the zoom state and the model it points to.
    ShellStatusBar bar(f.model.get(), &zoom);
    bar.resize(619, ShellStatusBar::kHeight);
    bar.show();
    QApplication::processEvents();
    EXPECT_FALSE(bar.zoomControls()->isVisibleTo(&bar));
    EXPECT_TRUE(bar.languageToggle()->isVisibleTo(&bar));
    bar.resize(620, ShellStatusBar::kHeight);
    QApplication::processEvents();
    EXPECT_TRUE(bar.zoomControls()->isVisibleTo(&bar));
}

// Shown as a whole or shortened with an ellipsis, never cut through a character at its edge.
void expectWholeOrShortened(const QLabel* label, const QString& full) {
    const QString shown = label->text();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width())
        << shown.toStdString();
    const bool whole = shown == full;
    // Without its last character, the ellipsis, a shortened text must be the beginning of the full
    // one: "Saved…" passes for "Saved 10:42".
    const bool shortened = shown.endsWith(QChar(0x2026)) && full.startsWith(shown.chopped(1));
    EXPECT_TRUE(whole || shortened) << shown.toStdString();
}

TEST(AppShell, TheStatusLineShortensOnANarrowWindow) {
    ShellFixture f(640);
    ASSERT_TRUE(waitUntil([&] { return f.model->library().isReady(); }));
    ShellStatusBar* bar = f.shell->statusBar();
    f.model->editActive([](ReportState& state) { state.name = QStringLiteral("Layla Haddad"); });
    awaitFuture(f.model->saveNow());
    ASSERT_TRUE(f.model->status().startsWith(QStringLiteral("Saved ")));
    // A report file that cannot be written: the longest status there is.
    const QString file = f.reportsFolder() + QStringLiteral("/Library/") + f.model->activeDoc().id +
                         QStringLiteral(".qeeg.json");
    // Leaves a change to be saved, so that the next save has something to write.
    f.model->editActive([](ReportState& state) { state.age = QStringLiteral("34"); });
    ASSERT_TRUE(QFile::remove(file));
    // A folder that is not empty now stands under the file's name, and a file can neither be
    // opened for writing there nor be renamed over it.
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/blocker")));
    for (const bool failing : {false, true}) {
        if (failing) {
            awaitFuture(f.model->saveNow());
            ASSERT_TRUE(f.model->statusError());
        }
        // The widths grow and shrink, so the text must be shortened afresh and also lengthen
        // again. 620 and 560 lie on both sides of the limit for the zoom controls, which share the
        // bar.
        for (const int width : {640, 700, 620, 560}) {
            SCOPED_TRACE(width);
            f.resize(width);
            expectWholeOrShortened(bar->statusLine(), f.model->status());
            EXPECT_LE(bar->statusLine()->geometry().right(),
                      bar->languageToggle()->geometry().left());
        }
    }
    QDir(file).removeRecursively();
}

TEST(AppShell, HeaderPillNeedsRoom) {
    ShellHeader header;
    // The header stands alone here, so its own width decides; 559 and 560 pin the limit.
    header.resize(559, 80);
    header.show();
    QApplication::processEvents();
    EXPECT_FALSE(header.pill()->isVisibleTo(&header));
    header.resize(560, 80);
    QApplication::processEvents();
    EXPECT_TRUE(header.pill()->isVisibleTo(&header));
    EXPECT_EQ(header.pill()->text(), QStringLiteral("Fill in, attach maps, save as PDF"));
}

TEST(AppShell, PreviewShowsTheBlankReportAndFollowsScrolling) {
    ShellFixture f(1400);
    PreviewCanvas* canvas = f.shell->previewCanvas();
    // The preview may already be finished at this point, so either state is accepted: the notice
    // or the pages.
    EXPECT_TRUE(canvas->showsBuildingText() || !f.model->pages().isEmpty());
    f.waitForPreview();
    const int pages = f.model->pages().size();
    ASSERT_GE(pages, 1);
    EXPECT_FALSE(canvas->showsBuildingText());
    EXPECT_EQ(f.shell->statusBar()->pageCount()->text(), ShellStatusBar::pageCountText(pages));
    EXPECT_FALSE(canvas->renderingRing()->isVisible());

    // Scrolling so that the middle of the viewport lies on the last page selects it, without
    // starting a render.
    const double extent = canvas->pageExtent();
    const int last = pages - 1;
    const double middle = canvas->viewport()->height() / 2.0;
    QScrollBar* bar = canvas->verticalScrollBar();
    // The pages begin 22 px down and repeat every `extent`. With three pages, an extent of 800 and
    // a viewport of 600, the middle of the last page is at 22 + 1600 + 400 = 2022, so the bar goes
    // to 1722.
    bar->setValue(int(22 + last * extent + extent / 2 - middle));
    // Worked out from the value the bar really took, since it stops at its maximum: (1722 + 300 -
    // 22) / 800 = 2.5 gives page 2. With a shorter range the middle may lie on an earlier page.
    const int expected = std::min(last, int((bar->value() + middle - 22) / extent));
    EXPECT_EQ(f.model->visiblePage(), expected);
    if (bar->maximum() > 0) {
        EXPECT_GT(f.model->visiblePage(), 0);
    }
    EXPECT_FALSE(f.model->rendering());
    bar->setValue(0);
    EXPECT_EQ(f.model->visiblePage(), 0);
}

TEST(AppShell, LanguageToggleSwitchesThePreview) {
    ShellFixture f(1400);
    f.waitForPreview();
    LanguageToggle* toggle = f.shell->statusBar()->languageToggle();
    EXPECT_TRUE(toggle->button(ReportLang::en)->isChecked());
    QTest::mouseClick(toggle->button(ReportLang::ar), Qt::LeftButton);
    EXPECT_EQ(f.model->previewLang(), ReportLang::ar);
    EXPECT_TRUE(toggle->button(ReportLang::ar)->isChecked());
    EXPECT_FALSE(toggle->button(ReportLang::en)->isChecked());
    // Read straight after the click, before events are processed: the switch itself must start the
    // new render.
    EXPECT_TRUE(f.model->rendering());
    f.waitForPreview();
}

TEST(AppShell, AboutVarneloShowsTheVersion) {
    ShellFixture f;
    QTest::mouseClick(f.shell->header()->aboutButton(), Qt::LeftButton);
    // The click returns while the dialog is open, so the test can go on to look for it.
    auto* about = f.waitForDialog<AboutDialog>();
    ASSERT_NE(about, nullptr);
    auto* body = about->findChild<QLabel*>(QStringLiteral("dialogBody"));
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(
        body->text().contains(QStringLiteral("Version ") + QLatin1String(buildSettings::version)))
        << body->text().toStdString();
    QTest::mouseClick(about->closeButton(), Qt::LeftButton);
    // Closing and deleting a dialog can take a turn of the event loop, so its absence is waited
    // for, not checked at once.
    EXPECT_TRUE(waitUntil([&] { return f.shell->findChild<AboutDialog*>() == nullptr; }));
}

}  // namespace
