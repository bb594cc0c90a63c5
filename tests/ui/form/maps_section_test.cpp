/*
 * Drives the brain map cards through a `FormFixture`: clicks and typing go to the widgets, and the
 * outcome is read back from the cards and from the report in the model. A file is chosen by
 * handing its path to `f.dialogs` before the click that asks for it. The picture arrives some time
 * after that click, so the tests wait on the report or on the card's busy state before they check
 * the rest.
 */
#include "ui/form/maps_section.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "support/await_future.h"
#include "ui/form/form_fixture.h"
#include "ui/form/map_card.h"
#include "ui/form/patient_section.h"
#include "ui/toast.h"
#include "ui/tokens.h"

namespace {

const QString kMaps = QStringLiteral("Brain maps");

// Reads the button texts in card order, so one comparison covers both how many cards there are and
// how they are numbered. This works while the slots are empty: a card with a picture shows the
// replace text instead of a number.
QStringList pickTexts(const MapsSection& maps) {
    QStringList texts;
    for (const MapCard* card : maps.cards()) {
        texts << card->pickButton()->text();
    }
    return texts;
}

TEST(MapsSection, ABlankReportHasFourNumberedCardsAndRemovingOneRenumbersTheRest) {
    FormFixture f;
    f.open(kMaps);
    MapsSection* maps = f.section<MapsSection>();
    EXPECT_EQ(pickTexts(*maps),
              QStringList({QStringLiteral("Choose map 1"), QStringLiteral("Choose map 2"),
                           QStringLiteral("Choose map 3"), QStringLiteral("Choose map 4")}));
    QStringList labels;
    for (const MapCard* card : maps->cards()) {
        labels << card->labelInput()->text();
    }
    EXPECT_EQ(labels,
              QStringList({QStringLiteral("EO: Eyes Open"), QStringLiteral("EO: Eyes Open"),
                           QStringLiteral("EC: Eyes Closed"), QStringLiteral("EC: Eyes Closed")}));

    // Each card keeps its own label input when another goes.
    f.type(maps->cards()[2]->labelInput(), QStringLiteral(" (left)"));
    // The pointer is taken while the card is at index 2; after the removal the same object must be
    // at index 1, so the remaining cards are kept and not rebuilt. The typed suffix tells it from
    // the fourth card, which starts with the same label.
    MapCard* third = maps->cards()[2];
    QTest::mouseClick(maps->cards()[1]->removeButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(maps->cards().size(), 3);
    EXPECT_EQ(maps->cards()[1], third);
    EXPECT_EQ(third->labelInput()->text(), QStringLiteral("EC: Eyes Closed (left)"));
    EXPECT_EQ(f.report().maps[1].label, QStringLiteral("EC: Eyes Closed (left)"));
    EXPECT_EQ(pickTexts(*maps),
              QStringList({QStringLiteral("Choose map 1"), QStringLiteral("Choose map 2"),
                           QStringLiteral("Choose map 3")}));

    // Three cards are left, so the added one takes number 4 and the report grows with the form.
    QTest::mouseClick(maps->addButton(), Qt::LeftButton);
    EXPECT_EQ(f.report().maps.size(), 4);
    EXPECT_EQ(pickTexts(*maps).last(), QStringLiteral("Choose map 4"));
}

TEST(MapsSection, APickedMapShowsItsNameAndA600PixelMapWarnsInRed) {
    FormFixture f;
    f.open(kMaps);
    MapsSection* maps = f.section<MapsSection>();
    f.dialogs.pick(f.pictureFile(QStringLiteral("eyes-open.png"), 600, 450));
    QTest::mouseClick(maps->cards()[0]->pickButton(), Qt::LeftButton);
    // The picture is set later than the click, and the lines below read through the optional, so
    // the test stops here if it never comes.
    ASSERT_TRUE(waitUntil([&] { return f.report().maps[0].image.has_value(); }));
    MapCard* card = maps->cards()[0];
    EXPECT_EQ(f.report().maps[0].image->width, 600);
    EXPECT_EQ(f.report().maps[0].name, QStringLiteral("eyes-open.png"));
    EXPECT_EQ(card->fileName()->toolTip(), QStringLiteral("eyes-open.png"));
    EXPECT_EQ(card->pickButton()->text(), QStringLiteral("⇄  Replace image"));
    // `isHidden` looks at the line's own flag, so the check does not depend on whether the widgets
    // around it are on screen.
    ASSERT_FALSE(card->qualityLine()->isHidden());
    EXPECT_TRUE(card->qualityLine()->property("poor").toBool());
    EXPECT_TRUE(card->qualityLine()->styleSheet().contains(tokens::css(tokens::kError)));
    EXPECT_EQ(f.card(kMaps)->countLabel()->text(), QStringLiteral("1 attached"));

    // A file that is not a picture (a text file, renamed or not) leaves the slot as it was and
    // says why.
    for (const QString& name : {QStringLiteral("notes.txt"), QStringLiteral("notes.png")}) {
        const QString notPicture = f.path(name);
        QFile text(notPicture);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        f.dialogs.pick(notPicture);
        QTest::mouseClick(card->pickButton(), Qt::LeftButton);
        // A refused file leaves the report unchanged, so there is nothing in it to wait for; the
        // end of the busy state and the toast mark the end of the attempt.
        ASSERT_TRUE(waitUntil([&] { return !card->isBusy() && f.toast(); })) << name.toStdString();
        EXPECT_EQ(f.toast()->kind(), ToastKind::error);
        EXPECT_EQ(
            f.toast()->message(),
            QStringLiteral(
                "That file could not be opened: not a PNG, JPEG, BMP, GIF, TIFF or WebP picture"));
        EXPECT_EQ(f.report().maps[0].name, QStringLiteral("eyes-open.png"));
        // Takes this round's toast away, so the next round's wait is not met by it.
        f.toast()->remove();
    }
}

TEST(MapsSection, AMapPickedBeforeATabSwitchReachesItsSlotAndIsSaved) {
    FormFixture f;
    f.type(f.section<PatientSection>()->nameInput(), QStringLiteral("Ada"));
    f.open(kMaps);
    const QString first = f.model->activeDoc().id;
    MapCard* card = f.section<MapsSection>()->cards()[1];
    f.dialogs.pick(f.pictureFile(QStringLiteral("large.png"), 2400, 1800));
    QTest::mouseClick(card->pickButton(), Qt::LeftButton);
    // The pick must still be under way here; otherwise the tab change below would come after the
    // picture had landed and the test would show nothing.
    EXPECT_TRUE(card->isBusy());
    f.model->newReport(ReportState::blank());  // another tab is active when the map arrives
    ASSERT_NE(f.model->activeDoc().id, first);

    const auto doc = f.model->findDoc(first);
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(waitUntil([&] { return doc->state.maps[1].image.has_value(); }));
    // The picture must go by document and by slot: neither the first slot here nor the second slot
    // of the active tab may receive it.
    EXPECT_FALSE(doc->state.maps[0].image.has_value());
    EXPECT_EQ(doc->state.maps[1].name, QStringLiteral("large.png"));
    EXPECT_TRUE(doc->dirty);
    EXPECT_FALSE(f.model->activeDoc().state.maps[1].image.has_value());
    // Saving while the other tab is active must still clear the unsaved mark of this document.
    awaitFuture(f.model->saveNow());
    EXPECT_FALSE(doc->dirty);
}

}  // namespace
