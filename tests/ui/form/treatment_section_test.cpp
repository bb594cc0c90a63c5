/*
 * Sets programme lengths and approaches by mouse and keyboard, then compares the report with the
 * pills on screen. A length can come from a preset pill, from a number typed by the user or from
 * an imported report, and the tests pin down when the extra pill for the last two appears and
 * goes. Each test opens its own form, and within a test the steps build on the state left by the
 * earlier ones.
 */
#include "ui/form/treatment_section.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "models/report_state.h"
#include "ui/form/open_form_fixture.h"
#include "ui/form/pill.h"

namespace {

// The card's title, by which the fixture finds both its body and its count of things to fill.
const QString kTreatment = QStringLiteral("Treatment");

// The labels of the programme length pills on screen, marked "*" when selected and "x" when
// they carry a remove mark.
QStringList shownLengths(const TreatmentSection* treatment) {
    // A copy of the list, so the two extra pills can be added to it. They come last, which is why
    // the tests can use last() to get the extra pill when one is shown.
    QVector<Pill*> pills = treatment->lengthPills();
    pills << treatment->customLengthPill() << treatment->storedLengthPill();
    QStringList shown;
    for (const Pill* pill : pills) {
        // Asks whether the pill would show inside the section, so the answer does not depend on
        // the section itself being on screen.
        if (pill->isVisibleTo(treatment)) {
            shown.append(pill->label() +
                         (pill->isSelected() ? QStringLiteral("*") : QStringLiteral("")) +
                         (pill->isRemovable() ? QStringLiteral("x") : QStringLiteral("")));
        }
    }
    return shown;
}

// Types behind whatever the input already holds, so it counts on the input being empty, as it is
// after each number set or rejected.
void setSessions(TreatmentSection* treatment, const QString& typed, bool byButton) {
    QTest::keyClicks(treatment->sessionsInput(), typed);
    if (byButton) {
        QTest::mouseClick(treatment->setButton(), Qt::LeftButton);
    } else {
        QTest::keyClick(treatment->sessionsInput(), Qt::Key_Return);
    }
}

TEST(TreatmentSection, OtherNumberOfSessionsSetsACustomLengthFromOneTo200) {
    OpenFormFixture f;
    auto* treatment = f.body<TreatmentSection>(kTreatment);
    EXPECT_EQ(shownLengths(treatment),
              (QStringList{QStringLiteral("15 Sessions"), QStringLiteral("20 Sessions"),
                           QStringLiteral("30 Sessions"), QStringLiteral("40 Sessions")}));

    // 25 is not a preset, so it is stored twice: as the chosen length and as the custom length
    // that keeps its pill.
    setSessions(treatment, QStringLiteral("25"), true);
    EXPECT_EQ(f.report().sessions, QStringLiteral("25 Sessions"));
    EXPECT_EQ(f.report().customSessions, QStringLiteral("25 Sessions"));
    EXPECT_EQ(shownLengths(treatment),
              (QStringList{QStringLiteral("15 Sessions"), QStringLiteral("20 Sessions"),
                           QStringLiteral("30 Sessions"), QStringLiteral("40 Sessions"),
                           QStringLiteral("25 Sessions*x")}));
    EXPECT_TRUE(treatment->sessionsInput()->text().isEmpty());

    // 20 is a preset, so its own pill is selected and the custom length 25 is dropped.
    setSessions(treatment, QStringLiteral("20"), false);
    EXPECT_EQ(f.report().sessions, QStringLiteral("20 Sessions"));
    EXPECT_EQ(f.report().customSessions, std::nullopt);
    EXPECT_EQ(shownLengths(treatment),
              (QStringList{QStringLiteral("15 Sessions"), QStringLiteral("20 Sessions*"),
                           QStringLiteral("30 Sessions"), QStringLiteral("40 Sessions")}));

    // The lowest number allowed, which also needs the singular "Session".
    setSessions(treatment, QStringLiteral("1"), true);
    EXPECT_EQ(f.report().sessions, QStringLiteral("1 Session"));
    EXPECT_EQ(shownLengths(treatment).last(), QStringLiteral("1 Session*x"));

    // Starts counting only now, after the valid lengths, so that any edit it sees comes from
    // rejected input.
    QSignalSpy edits(f.model.get(), &AppModel::reportEdited);
    // One below the range, one above it, nothing at all, and a number too large for a 32-bit int.
    // Each is cleared from the input without touching the report.
    for (const char* rejected : {"0", "201", "", "99999999999"}) {
        SCOPED_TRACE(rejected);
        setSessions(treatment, QString::fromUtf8(rejected), true);
        EXPECT_TRUE(treatment->sessionsInput()->text().isEmpty());
    }
    // Letters never get into the input.
    QTest::keyClicks(treatment->sessionsInput(), QStringLiteral("1a2"));
    EXPECT_EQ(treatment->sessionsInput()->text(), QStringLiteral("12"));
    // This text was never submitted, so it has to be cleared by hand: otherwise the next number
    // would be typed behind it, 200 becoming 12200.
    treatment->sessionsInput()->clear();
    EXPECT_EQ(edits.count(), 0);
    EXPECT_EQ(f.report().sessions, QStringLiteral("1 Session"));

    // The highest number allowed.
    setSessions(treatment, QStringLiteral("200"), false);
    EXPECT_EQ(f.report().sessions, QStringLiteral("200 Sessions"));
}

TEST(TreatmentSection, RemovingTheCustomLengthSelectsFifteenWhicheverWasSelected) {
    OpenFormFixture f;
    auto* treatment = f.body<TreatmentSection>(kTreatment);
    setSessions(treatment, QStringLiteral("25"), true);
    // The third preset, 30. Choosing it unselects the custom length but does not remove it.
    QTest::mouseClick(treatment->lengthPills()[2], Qt::LeftButton);
    ASSERT_EQ(f.report().sessions, QStringLiteral("30 Sessions"));
    // No "*" before the "x": the pill is still shown and removable, but not selected.
    ASSERT_EQ(shownLengths(treatment).last(), QStringLiteral("25 Sessionsx"));

    // A click on the pill beside its mark only selects it.
    Pill* custom = treatment->customLengthPill();
    // Near the left edge and halfway down, clear of the remove mark.
    QTest::mouseClick(custom, Qt::LeftButton, {}, QPoint(8, custom->height() / 2));
    EXPECT_EQ(f.report().sessions, QStringLiteral("25 Sessions"));
    // Goes back to 30, so that the custom length is removed while another one is selected. The
    // report must still change to 15.
    QTest::mouseClick(treatment->lengthPills()[2], Qt::LeftButton);

    QTest::mouseClick(custom, Qt::LeftButton, {}, custom->removeMarkRect().center());
    EXPECT_EQ(f.report().sessions, QStringLiteral("15 Sessions"));
    EXPECT_EQ(f.report().customSessions, std::nullopt);
    EXPECT_EQ(shownLengths(treatment),
              (QStringList{QStringLiteral("15 Sessions*"), QStringLiteral("20 Sessions"),
                           QStringLiteral("30 Sessions"), QStringLiteral("40 Sessions")}));
}

TEST(TreatmentSection, AnImportedLengthOfAnotherKindShowsAsARemovablePill) {
    OpenFormFixture f;
    ReportState imported = ReportState::blank();
    // Only the chosen length is set, not the custom one, so the pill has nothing but the current
    // choice to show it.
    imported.sessions = QStringLiteral("12 Sessions");
    f.show(imported);
    auto* treatment = f.body<TreatmentSection>(kTreatment);
    EXPECT_EQ(shownLengths(treatment),
              (QStringList{QStringLiteral("15 Sessions"), QStringLiteral("20 Sessions"),
                           QStringLiteral("30 Sessions"), QStringLiteral("40 Sessions"),
                           QStringLiteral("12 Sessions*x")}));

    // Once another length is chosen it is gone: nothing keeps it.
    QTest::mouseClick(treatment->lengthPills()[3], Qt::LeftButton);
    // Unlike a custom length typed by the user, the imported one leaves no unselected pill behind.
    EXPECT_EQ(shownLengths(treatment),
              (QStringList{QStringLiteral("15 Sessions"), QStringLiteral("20 Sessions"),
                           QStringLiteral("30 Sessions"), QStringLiteral("40 Sessions*")}));
}

TEST(TreatmentSection, ApproachPillsShowAndWriteTheChosenIndex) {
    OpenFormFixture f;
    auto* treatment = f.body<TreatmentSection>(kTreatment);
    ASSERT_EQ(treatment->approachPills().size(), 3);
    EXPECT_EQ(treatment->approachPills()[2]->label(), QStringLiteral("Calming & Stabilising"));
    // The two are the length and the approach: the count is empty at the end, once both have been
    // chosen.
    EXPECT_EQ(f.count(kTreatment), QStringLiteral("2 to fill"));

    QTest::mouseClick(treatment->approachPills()[1], Qt::LeftButton);
    EXPECT_EQ(f.report().approach, 1);
    // The second choice is made with the space bar, so both mouse and keyboard are covered.
    treatment->approachPills()[2]->setFocus();
    QTest::keyClick(treatment->approachPills()[2], Qt::Key_Space);
    EXPECT_EQ(f.report().approach, 2);
    // Choosing a length must leave the approach alone, which the loop below checks.
    QTest::mouseClick(treatment->lengthPills()[1], Qt::LeftButton);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(treatment->approachPills()[i]->isSelected(), i == 2);
    }
    EXPECT_EQ(f.count(kTreatment), QStringLiteral(""));
}

}  // namespace
