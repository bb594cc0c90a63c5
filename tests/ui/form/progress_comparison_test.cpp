/*
 * Follows the comparison with an earlier report between model and form: sliders and finding cards
 * show the earlier values, and the chooser decides which report supplies them. The display tests
 * get a ready-made comparison from `withBaseline`, while the chooser test saves reports with
 * `storeReport` and steps through them by keyboard. A chosen report may have to be read from the
 * library on a worker, so that test waits for the baseline's report id before it checks the
 * widgets.
 */
#include "ui/form/progress_comparison.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "support/await_future.h"
#include "ui/form/arabic_field.h"
#include "ui/form/dashboard_section.h"
#include "ui/form/dimension_card.h"
#include "ui/form/finding_card.h"
#include "ui/form/findings_section.h"
#include "ui/form/open_form_fixture.h"
#include "ui/form/score_slider.h"

namespace {

const QString kDashboard = QStringLiteral("Performance Dashboard");
// U+2212 is the true minus sign, not the hyphen of the keyboard; the labels use it for a fall, so
// a plain "-" would not match.
const QString kMinus = QString(QChar(0x2212));

// Builds a report that already carries a comparison, without storing an earlier one. Only one band
// and one link get a level, so the other findings show what an unset earlier level looks like. The
// first score is 5 against an earlier 3.
ReportState withBaseline() {
    ReportState state = ReportState::blank();
    state.name = QStringLiteral("Layla Haddad");
    ReportBaseline baseline;
    baseline.scores = {3, 4, 6, 4, 5, 8};
    baseline.bands[1].level = QStringLiteral("Increased");
    baseline.links[QStringLiteral("phase")].level = QStringLiteral("delayed");
    state.baseline = baseline;
    state.dims[0].score = 5;
    return state;
}

TEST(ProgressForm, SlidersShowTheEarlierScoreAndTheChangeFollowsTheSlider) {
    OpenFormFixture f;
    f.show(withBaseline());
    const auto& cards = f.body<DashboardSection>(kDashboard)->cards();
    // The sixth score is 5 in a blank report and was 8, so the change is 5 - 8 = -3.
    EXPECT_EQ(cards[5]->baselineLabel()->text(),
              QStringLiteral("was 8 · ") + kMinus + QStringLiteral("3"));
    DimensionCard* first = cards[0];
    EXPECT_TRUE(first->baselineLabel()->isVisible());
    EXPECT_EQ(first->baselineLabel()->text(), QStringLiteral("was 3 · +2"));

    first->slider()->setFocus();
    // The steps build on each other. From 5 the three Left presses give 4, 3 and 2, which against
    // the earlier 3 is +1, no change and -1; End jumps to 10, which is +7.
    const std::pair<Qt::Key, QString> steps[] = {
        {Qt::Key_Left, QStringLiteral("was 3 · +1")},
        {Qt::Key_Left, QStringLiteral("was 3 · no change")},
        {Qt::Key_Left, QStringLiteral("was 3 · ") + kMinus + QStringLiteral("1")},
        {Qt::Key_End, QStringLiteral("was 3 · +7")}};
    for (const auto& [key, shown] : steps) {
        QTest::keyClick(first->slider(), key);
        EXPECT_EQ(first->baselineLabel()->text(), shown);
    }
    // Moving the slider changes the current score alone; the earlier one must stay at 3.
    EXPECT_EQ(f.report().baseline->scores[0], 3);

    f.show(ReportState::blank());
    EXPECT_FALSE(f.body<DashboardSection>(kDashboard)->cards()[0]->baselineLabel()->isVisible());
}

TEST(ProgressForm, FindingCardsShowTheEarlierLevel) {
    OpenFormFixture f;
    f.show(withBaseline());
    QStringList shown;
    for (FindingsSection* section : f.form()->findChildren<FindingsSection*>()) {
        for (FindingCard* card : section->cards()) {
            shown << card->baselineLabel()->text();
        }
    }
    // Sorting makes the result independent of the order in which the sections are found. Capitals
    // sort before small letters, so "Increased" comes before "delayed".
    std::sort(shown.begin(), shown.end());
    // Eight cards in all: the one band and the one link with a level, and six without.
    EXPECT_EQ(shown, QStringList({QStringLiteral("was Increased"), QStringLiteral("was delayed"),
                                  QStringLiteral("was not set"), QStringLiteral("was not set"),
                                  QStringLiteral("was not set"), QStringLiteral("was not set"),
                                  QStringLiteral("was not set"), QStringLiteral("was not set")}));
}

// Stores a report of `name` recorded on `date` and returns its id.
QString storeReport(OpenFormFixture& f, const QString& name, const QString& date,
                    const QString& assessment) {
    ReportState state = ReportState::blank();
    state.name = name;
    state.date = date;
    state.assessment = assessment;
    f.show(state);
    // `show` made the new report the active one, so the id returned below is its own. Waiting here
    // puts it in the library before the next step; its tab stays open.
    awaitFuture(f.model->saveNow());
    return f.model->activeDoc().id;
}

TEST(ProgressForm, TheChooserListsTheSamePatientNewestFirstAndTakesTheChosenReport) {
    OpenFormFixture f;
    // With no other report of the patient stored there is nothing to choose.
    QComboBox* none = f.body<DashboardSection>(kDashboard)->comparison()->chooser();
    // The single entry is the prompt itself.
    EXPECT_EQ(none->count(), 1);
    EXPECT_EQ(none->currentText(), QStringLiteral("Compare with an earlier report…"));
    EXPECT_FALSE(none->isEnabled());

    // The spaces and the letter case differ from the current report's name, yet this report is
    // listed below: neither counts when patients are matched.
    const QString initial =
        storeReport(f, QStringLiteral(" layla HADDAD "), QStringLiteral("2024-01-10"),
                    QStringLiteral("Initial QEEG"));
    storeReport(f, QStringLiteral("Someone Else"), QStringLiteral("2025-01-01"),
                QStringLiteral("Initial QEEG"));
    const QString later =
        storeReport(f, QStringLiteral("Layla Haddad"), QStringLiteral("2026-05-01"),
                    QStringLiteral("Follow-up QEEG"));
    ReportState current = ReportState::blank();
    current.name = QStringLiteral("Layla Haddad");
    current.date = QStringLiteral("2025-06-01");
    f.show(current);

    ProgressComparison* comparison = f.body<DashboardSection>(kDashboard)->comparison();
    QComboBox* chooser = comparison->chooser();
    ASSERT_EQ(chooser->count(), 3);
    EXPECT_EQ(chooser->itemText(0), QStringLiteral("Compare with an earlier report…"));
    // The current report is of June 2025, so the one of May 2026 is marked as recorded after it.
    // It still comes first, because the list runs from the newest down.
    EXPECT_EQ(chooser->itemText(1),
              QStringLiteral("01/05/2026 · Follow-up QEEG · recorded after this report"));
    EXPECT_EQ(chooser->itemData(1).toString(), later);
    EXPECT_EQ(chooser->itemText(2), QStringLiteral("10/01/2024 · Initial QEEG"));
    EXPECT_FALSE(comparison->notesInput()->isVisible());

    // Stepping quickly from a report read from the library to one open in a tab ends on the
    // one stepped to last, though the open one is taken at once and the stored one later.
    const auto docs = f.model->docs();
    const auto initialTab =
        std::find_if(docs.begin(), docs.end(), [&](const auto& doc) { return doc->id == initial; });
    ASSERT_NE(initialTab, docs.end());
    // `closeReport` takes a tab position, which is the distance from the start of the list.
    // Closing leaves this report in the library only, while the later one stays open.
    awaitFuture(f.model->closeReport(int(initialTab - docs.begin())));
    ASSERT_FALSE(f.model->findDoc(initial));
    // Closing a tab shifts the positions, so the count is read again; the current report was
    // opened last and sits at the end.
    f.model->switchTo(f.model->docs().size() - 1);
    QApplication::processEvents();
    ASSERT_EQ(f.model->activeDoc().state.date, QStringLiteral("2025-06-01"));
    chooser->setFocus();
    // End selects entry 2, the report that must be read from the library, and Up moves at once to
    // entry 1, which is open in a tab.
    QTest::keyClick(chooser, Qt::Key_End);
    QTest::keyClick(chooser, Qt::Key_Up);
    ASSERT_TRUE(
        waitUntil([&] { return f.report().baseline && f.report().baseline->reportId == later; }));
    // The wait above is met as soon as the open report is taken, when the slower read may still be
    // running; checking right away could miss a late result overwriting the choice.
    runUntilIdle();  // the stored report, read on a worker, has come back and been dropped
    EXPECT_EQ(f.report().baseline->reportId, later);
    EXPECT_EQ(chooser->currentIndex(), 1);
    EXPECT_FALSE(comparison->baselineLabel()->isVisible());
    ASSERT_TRUE(comparison->notesInput()->isVisible());
    EXPECT_TRUE(comparison->arabicNotes()->translateButton() != nullptr);

    FormFixture::type(comparison->notesInput(), QStringLiteral("Calmer"));
    FormFixture::type(comparison->arabicNotes(), QStringLiteral("أهدأ"));
    EXPECT_EQ(f.report().baseline->notes, QStringLiteral("Calmer"));
    EXPECT_EQ(f.report().baseline->notesAr, QStringLiteral("أهدأ"));

    // Another earlier report replaces the compared values; the notes stay with the comparison.
    QTest::keyClick(chooser, Qt::Key_Down);
    // Down moves from entry 1 to entry 2, whose tab was closed, so its values come from the
    // library and have to be waited for.
    ASSERT_TRUE(waitUntil([&] { return f.report().baseline->reportId == initial; }));
    EXPECT_EQ(f.report().baseline->notes, QStringLiteral("Calmer"));
    EXPECT_EQ(f.report().baseline->date, QStringLiteral("2024-01-10"));
    EXPECT_EQ(chooser->currentText(), QStringLiteral("10/01/2024 · Initial QEEG"));

    // Deleted from the library, the report compared with is still named, from the copy.
    awaitFuture(f.model->deleteFromLibrary({initial}));
    QApplication::processEvents();
    // The chosen report no longer has an entry, so the chooser falls back to the prompt, with one
    // other report left below it. The label then takes over naming the comparison.
    EXPECT_EQ(chooser->currentIndex(), 0);
    EXPECT_EQ(chooser->count(), 2);
    ASSERT_TRUE(comparison->baselineLabel()->isVisible());
    EXPECT_EQ(comparison->baselineLabel()->text(),
              QStringLiteral("Compared with 10/01/2024 · Initial QEEG"));
    EXPECT_EQ(f.report().baseline->reportId, initial);

    // Clearing drops the whole baseline, its notes included, and hides the controls that need one.
    QTest::mouseClick(comparison->clearButton(), Qt::LeftButton);
    EXPECT_FALSE(f.report().baseline.has_value());
    EXPECT_FALSE(comparison->notesInput()->isVisible());
    EXPECT_FALSE(comparison->clearButton()->isVisible());
}

}  // namespace
