/*
 * Checks undo and redo of a report through the keys and the reports bar. The history belongs to
 * the document and not to a single input, so one sequence of steps runs across text fields, level
 * choices, region chips and map cards. Each test makes its edits in a known order and takes them
 * back in reverse, comparing the widgets with the report state on the way. The order of the edits
 * therefore decides what each later key press must restore.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QToolButton>

#include "ui/form/choice_field.h"
#include "ui/form/finding_card.h"
#include "ui/form/findings_section.h"
#include "ui/form/form_fixture.h"
#include "ui/form/map_card.h"
#include "ui/form/maps_section.h"
#include "ui/form/patient_section.h"
#include "ui/form/region_chips.h"
#include "ui/reports_bar.h"

namespace {

void undoKey(QWidget* focus) {
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
}
void redoKey(QWidget* focus) {
    QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
}

TEST(FormHistory, TypingInOneFieldIsOneStepAndTheFieldKeepsItsFocus) {
    FormFixture f;
    QLineEdit* name = f.section<PatientSection>()->nameInput();
    QLineEdit* age = f.section<PatientSection>()->ageInput();
    ReportsBar* bar = f.panel()->reportsBar();
    EXPECT_FALSE(bar->undoButton()->isEnabled());
    // These calls make three steps, not six keystrokes: a run of typing in one field is one step,
    // and going to another field starts the next. The return to the name is a step of its own, so
    // the first undo gives "Ada" and not an empty name.
    f.type(name, QStringLiteral("Ada"));
    f.type(age, QStringLiteral("36"));
    f.type(name, QStringLiteral(" L"));
    EXPECT_TRUE(bar->undoButton()->isEnabled());

    undoKey(name);
    EXPECT_EQ(name->text(), QStringLiteral("Ada"));
    EXPECT_TRUE(name->hasFocus());
    // The key goes to the name field, yet it is the age that is taken back, because the age was
    // the step before.
    undoKey(name);
    EXPECT_EQ(age->text(), QStringLiteral(""));
    undoKey(name);
    EXPECT_EQ(name->text(), QStringLiteral(""));
    EXPECT_EQ(f.report().name, QStringLiteral(""));
    EXPECT_FALSE(bar->undoButton()->isEnabled());
    // Undoing all steps does not mark the report as saved.
    EXPECT_TRUE(f.model->activeDoc().dirty);

    redoKey(name);
    EXPECT_EQ(name->text(), QStringLiteral("Ada"));
    // Ctrl+Shift+Z is a second key for redo and continues where Ctrl+Y stopped.
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(age->text(), QStringLiteral("36"));
    // The button works on the same history as the keys: it takes back the age that was just
    // redone.
    QTest::mouseClick(bar->undoButton(), Qt::LeftButton);
    EXPECT_EQ(f.report().age, QStringLiteral(""));
}

TEST(FormHistory, ChoicesChipsAndRemovedMapCardsComeBack) {
    FormFixture f;
    f.open(QStringLiteral("Understanding Your Brain"));
    FindingCard* theta = f.form()->findChildren<FindingsSection*>().first()->cards()[1];
    QTest::mouseClick(theta->regionChips()->chip(0), Qt::LeftButton);
    theta->levelChoice()->setFocus();
    // Nothing is chosen yet, so the index is -1 and one Down selects the first entry. The undo
    // below has to return to -1, not to entry 0.
    QTest::keyClick(theta->levelChoice(), Qt::Key_Down);
    ASSERT_EQ(f.report().bands[1].level, QStringLiteral("Increased"));

    undoKey(theta->levelChoice());
    EXPECT_EQ(theta->levelChoice()->currentIndex(), -1);
    EXPECT_EQ(f.report().bands[1].level, QStringLiteral(""));
    undoKey(theta->levelChoice());
    EXPECT_FALSE(theta->regionChips()->chip(0)->isChecked());

    f.open(QStringLiteral("Brain maps"));
    MapsSection* maps = f.section<MapsSection>();
    MapCard* second = maps->cards()[1];
    f.type(second->labelInput(), QStringLiteral(" A"));
    QTest::mouseClick(second->removeButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(maps->cards().size(), 3);
    // The removed card's input can no longer take the key, so it goes to the first card. The
    // restored card is then looked up again instead of using the old pointer.
    undoKey(maps->cards()[0]->labelInput());
    ASSERT_EQ(maps->cards().size(), 4);
    // The card has to come back at its old place, with the label that was typed before the removal
    // and with its old number.
    EXPECT_EQ(maps->cards()[1]->labelInput()->text(), QStringLiteral("EO: Eyes Open A"));
    EXPECT_EQ(maps->cards()[1]->pickButton()->text(), QStringLiteral("Choose map 2"));
}

TEST(FormHistory, EachTabHasItsOwnHistory) {
    FormFixture f;
    f.type(f.section<PatientSection>()->nameInput(), QStringLiteral("Ada"));
    QTest::mouseClick(f.panel()->reportsBar()->newReportButton(), Qt::LeftButton);
    QApplication::processEvents();
    // The new tab starts without steps, although the first one has some.
    EXPECT_FALSE(f.panel()->reportsBar()->undoButton()->isEnabled());
    f.model->switchTo(0);
    QApplication::processEvents();
    EXPECT_TRUE(f.panel()->reportsBar()->undoButton()->isEnabled());
}

}  // namespace
