/*
 * Drives the dashboard's dimension cards with keys, wheel, drags and typing, then compares three
 * things: the widgets, the report behind them and the signals of the model. Each test builds its
 * own form, so scores start from a blank report unless a stored one is shown. Rendering of the
 * preview hangs on timers that the test advances by hand, which lets the drag test tell writing a
 * score from rendering it.
 */
#include "ui/form/dashboard_section.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWheelEvent>

#include "models/report_state.h"
#include "support/slider_drag.h"
#include "ui/form/arabic_field.h"
#include "ui/form/dimension_card.h"
#include "ui/form/open_form_fixture.h"
#include "ui/form/score_slider.h"

namespace {

const QString kDashboard = QStringLiteral("Performance Dashboard");

// Reads the colour the label actually paints its text with, as lower-case "#rrggbb", the form used
// in the table of expected colours.
QString tierColor(const DimensionCard* card) {
    return card->tierLabel()->palette().color(QPalette::WindowText).name(QColor::HexRgb);
}

// One step is 120 units, a single notch of a common wheel; positive steps turn away from the user.
// sendEvent delivers at once, so the result can be checked right after the call.
void turnWheel(QWidget* widget, int steps) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

TEST(DashboardSection, KeysMoveTheScoreAndTheTierFollowsIt) {
    OpenFormFixture f;
    auto* dashboard = f.body<DashboardSection>(kDashboard);
    ASSERT_EQ(dashboard->cards().size(), ReportState::kDimensionCount);
    DimensionCard* card = dashboard->cards()[1];
    ScoreSlider* slider = card->slider();
    EXPECT_EQ(card->scoreLabel()->text(), QStringLiteral("5/10"));
    EXPECT_EQ(card->tierLabel()->text(), QStringLiteral("Opportunity Area"));
    slider->setFocus();

    struct Step {
        Qt::Key key;
        int score;
        const char* tier;
        const char* color;
    };
    // Each row starts from the score the row before left, beginning at 5. Page Up adds two (4 to
    // 6), and Page Down at 0 stays at 0. The rows meet both sides of the upper tier border, 7 and
    // 8, while 4 against the initial 5 covers the lower one.
    const Step steps[] = {
        {Qt::Key_Left, 4, "Significant Finding", "#b3402f"},
        {Qt::Key_PageUp, 6, "Opportunity Area", "#c08a2a"},
        {Qt::Key_Right, 7, "Opportunity Area", "#c08a2a"},
        {Qt::Key_Up, 8, "Optimal Range", "#2e7d5b"},
        {Qt::Key_End, 10, "Optimal Range", "#2e7d5b"},
        {Qt::Key_Home, 0, "Significant Finding", "#b3402f"},
        {Qt::Key_PageDown, 0, "Significant Finding", "#b3402f"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.score);
        QTest::keyClick(slider, step.key);
        EXPECT_EQ(f.report().dims[1].score, step.score);
        EXPECT_EQ(card->scoreLabel()->text(), QString::number(step.score) + QStringLiteral("/10"));
        EXPECT_EQ(card->tierLabel()->text(), QString::fromUtf8(step.tier));
        EXPECT_EQ(tierColor(card), QString::fromUtf8(step.color));
    }
    // The keys went to card 1 only; its neighbour must keep the blank report's score.
    EXPECT_EQ(f.report().dims[0].score, 5);
}

TEST(DashboardSection, AStoredScoreThatIsNoNumberShowsFiveUntilTheSliderMoves) {
    OpenFormFixture f;
    // Edited as JSON because a score in ReportState is no longer the stored text. "high" cannot be
    // read as a number, while "14" can but exceeds the slider's end.
    nlohmann::ordered_json stored = ReportState::blank().toJson();
    stored["dims"][3]["score"] = "high";
    stored["dims"][4]["score"] = "14";
    f.show(ReportState::fromJson(stored));
    const auto& cards = f.body<DashboardSection>(kDashboard)->cards();

    DimensionCard* unreadable = cards[3];
    EXPECT_EQ(unreadable->slider()->value(), 5);
    EXPECT_EQ(unreadable->scoreLabel()->text(), QStringLiteral("5/10"));
    EXPECT_EQ(unreadable->tierLabel()->text(), QStringLiteral("Opportunity Area"));
    EXPECT_EQ(f.report().dims[3].score, 5);
    // Out of range: the slider stops at its end, the number is the stored one.
    EXPECT_EQ(cards[4]->slider()->value(), 10);
    EXPECT_EQ(cards[4]->scoreLabel()->text(), QStringLiteral("14/10"));

    unreadable->slider()->setFocus();
    // The step counts from the 5 shown in place of the unreadable text, so one key press writes 6.
    QTest::keyClick(unreadable->slider(), Qt::Key_Right);
    EXPECT_EQ(f.report().dims[3].score, 6);
}

TEST(DashboardSection, TheWheelMovesAScoreOnlyWhileItsSliderHasFocus) {
    OpenFormFixture f;
    ScoreSlider* slider = f.body<DashboardSection>(kDashboard)->cards()[0]->slider();
    // Puts the focus somewhere other than the slider, so that the first turn meets it unfocused.
    f.form()->widget()->setFocus();
    QSignalSpy edits(f.model.get(), &AppModel::reportEdited);

    // Scrolling past the form must change nothing: no edit is signalled, and the turn does not
    // give the slider focus, which would let the next turn change the score.
    turnWheel(slider, 1);
    EXPECT_EQ(edits.count(), 0);
    EXPECT_FALSE(slider->hasFocus());
    EXPECT_EQ(f.report().dims[0].score, 5);

    slider->setFocus();
    turnWheel(slider, 1);
    // Only that the score changed is checked, not by how much, so the test does not depend on the
    // size of a wheel step.
    EXPECT_NE(f.report().dims[0].score, 5);
}

// Every whole step of a drag is written; the preview renders once, after the last one.
TEST(DashboardSection, DraggingFromZeroToTenWritesEveryStepAndRendersOnceAtTheEnd) {
    OpenFormFixture f;
    DimensionCard* card = f.body<DashboardSection>(kDashboard)->cards()[2];
    ScoreSlider* slider = card->slider();
    slider->setFocus();
    // Brings the score to 0 and lets that edit's preview finish before anything is recorded, so
    // neither its write nor its render is counted with the drag.
    QTest::keyClick(slider, Qt::Key_Home);
    f.waitForPreview();

    QVector<int> written;
    QObject::connect(f.model.get(), &AppModel::reportEdited, slider,
                     [&] { written.append(f.report().dims[2].score); });
    int renders = 0;
    bool wasRendering = f.model->rendering();
    QObject::connect(f.model.get(), &AppModel::pagesChanged, slider, [&] {
        // Counts starts of rendering, not signals: pagesChanged may come several times during one
        // render, and only a change from not rendering to rendering adds one. States of true,
        // true, false, true after false count as 2.
        renders += f.model->rendering() && !wasRendering;
        wasRendering = f.model->rendering();
    });

    sliderDrag::drag(slider, 0, 10);

    EXPECT_EQ(written, (QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The debounce timer has not been advanced yet, so no render may have begun although all ten
    // scores are written.
    EXPECT_EQ(renders, 0);
    EXPECT_EQ(card->scoreLabel()->text(), QStringLiteral("10/10"));
    const int debounce = ModelTiming().renderDebounceMs;
    f.timers.advance(debounce);
    // Waits for the end of the render too, so that a second one would show as a new start below.
    ASSERT_TRUE(waitUntil([&] { return renders == 1 && !f.model->rendering(); }));
    // Ten more debounce periods give any render still pending from an earlier step of the drag the
    // chance to start; the count must stay at 1.
    f.timers.advance(10 * debounce);
    runUntilIdle();
    EXPECT_EQ(renders, 1);
}

TEST(DashboardSection, EvidenceAndItsArabicTwinWriteTheirDimension) {
    OpenFormFixture f;
    DimensionCard* card = f.body<DashboardSection>(kDashboard)->cards()[5];
    EXPECT_EQ(card->evidenceInput()->placeholderText(), QStringLiteral("EEG evidence (optional)"));
    // The key ends in the card's index, 5, which ties the Arabic text to the same dimension as the
    // English one.
    EXPECT_EQ(card->arabicEvidence()->key(), QStringLiteral("evidAr5"));
    QTest::keyClicks(card->evidenceInput(), QStringLiteral("Slow choices under time pressure."));
    FormFixture::type(card->arabicEvidence(), QStringLiteral("بطء"));
    EXPECT_EQ(f.report().dims[5].evidence, QStringLiteral("Slow choices under time pressure."));
    EXPECT_EQ(f.report().dims[5].evidenceAr, QStringLiteral("بطء"));
    // The neighbouring dimension stays empty, which rules out a write that is off by one.
    EXPECT_TRUE(f.report().dims[4].evidence.isEmpty());
}

}  // namespace
