/*
 * Checks how a finding card's badge moves from asking for a level to asking for regions to
 * complete, for the brain wave bands and for the connectivity links. The tests work the level
 * choice by keyboard and the region chips by mouse, then compare the badge, the report state and
 * the count in the section header. A section has to be opened before its cards are used, since the
 * input goes to widgets on screen.
 */
#include "ui/form/findings_section.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "ui/form/choice_field.h"
#include "ui/form/finding_card.h"
#include "ui/form/form_fixture.h"
#include "ui/form/region_chips.h"
#include "ui/form/status_badge.h"

namespace {

// Tells the two kinds apart by their size: five cards mean bands, any other number means links. If
// the number of bands changes, this finds the wrong section or returns null, which the callers do
// not check.
FindingsSection* findings(const FormFixture& f, FindingsSection::Kind kind) {
    for (FindingsSection* section : f.form()->findChildren<FindingsSection*>()) {
        if ((kind == FindingsSection::Kind::bands) == (section->cards().size() == 5)) {
            return section;
        }
    }
    return nullptr;
}

void choose(ChoiceField* choice, const QString& value) {
    choice->setFocus();
    const int index = choice->findText(value);
    // A fatal assertion leaves only this helper, so after an unknown value the calling test goes
    // on with the old choice.
    ASSERT_GE(index, 0) << value.toStdString();
    // Keyboard selection through the closed combo box, as a user without a mouse does.
    QTest::keyClick(choice, Qt::Key_Home);
    // Home selects entry 0, so the index is also the number of Down presses: entry 2 takes two.
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(choice, Qt::Key_Down);
    }
}

TEST(FindingsSection, TheBadgeFollowsTheLevelAndTheRegions) {
    FormFixture f;
    f.open(QStringLiteral("Understanding Your Brain"));
    FindingCard* delta = findings(f, FindingsSection::Kind::bands)->cards()[0];
    EXPECT_EQ(delta->badge()->text(), QStringLiteral("Select level"));

    choose(delta->levelChoice(), QStringLiteral("Increased"));
    EXPECT_EQ(f.report().bands[0].level, QStringLiteral("Increased"));
    EXPECT_EQ(delta->badge()->text(), QStringLiteral("Select regions"));

    QTest::mouseClick(delta->regionChips()->chip(2), Qt::LeftButton);
    EXPECT_TRUE(f.report().bands[0].regions[2]);
    EXPECT_TRUE(delta->regionChips()->chip(2)->isChecked());
    EXPECT_EQ(delta->badge()->text(), QStringLiteral("Complete"));

    // The second click unticks the chip again, so the normal level is judged with no region chosen
    // and still has to be complete.
    QTest::mouseClick(delta->regionChips()->chip(2), Qt::LeftButton);
    choose(delta->levelChoice(), QStringLiteral("Within normal limits"));
    EXPECT_EQ(delta->badge()->state(), StatusBadge::State::complete);
    // One of the five bands is complete, which leaves four.
    EXPECT_EQ(f.card(QStringLiteral("Understanding Your Brain"))->countLabel()->text(),
              QStringLiteral("4 to fill"));
}

TEST(FindingsSection, ConnectivityCardsOfferTheirOwnLevelsAndNeedARegion) {
    FormFixture f;
    f.open(QStringLiteral("Connectivity, Asymmetry & Phase Lag"));
    FindingsSection* links = findings(f, FindingsSection::Kind::links);
    FindingCard* asymmetry = links->cards()[1];
    QStringList levels;
    for (int i = 0; i < asymmetry->levelChoice()->count(); ++i) {
        levels << asymmetry->levelChoice()->itemText(i);
    }
    // Comparing whole lists checks the order too, and that no level of the bands is offered here.
    EXPECT_EQ(levels, QStringList({QStringLiteral("left"), QStringLiteral("right"),
                                   QStringLiteral("bilateral")}));
    choose(asymmetry->levelChoice(), QStringLiteral("right"));
    EXPECT_EQ(asymmetry->badge()->text(), QStringLiteral("Select regions"));
    QTest::mouseClick(asymmetry->regionChips()->chip(6), Qt::LeftButton);
    EXPECT_EQ(asymmetry->badge()->text(), QStringLiteral("Complete"));
    EXPECT_EQ(f.report().links[QStringLiteral("asym")].level, QStringLiteral("right"));
    // Of the three links only the asymmetry card is complete, which leaves two.
    EXPECT_EQ(f.card(QStringLiteral("Connectivity, Asymmetry & Phase Lag"))->countLabel()->text(),
              QStringLiteral("2 to fill"));
}

}  // namespace
