/*
 * Exercises the tick lists of the report form, in which fixed catalogue rows and items added by
 * the user share one count of ticked over total. Each test opens its own form, finds a list by its
 * card title, works it with mouse and keys, and checks report and widgets together. Catalogue
 * ticks are flags addressed by row index, while added items are records with text, note, Arabic
 * versions and their own tick. That is why removal has to keep rows matched to items and not to
 * positions.
 */
#include "ui/form/tick_list_section.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include "models/report_state.h"
#include "ui/form/add_item_row.h"
#include "ui/form/arabic_field.h"
#include "ui/form/custom_item_row.h"
#include "ui/form/open_form_fixture.h"
#include "ui/form/tick_row.h"

namespace {

// Also the key by which the fixture finds both the list and its count.
const QString kKeyFindingsTitle = QStringLiteral("Key Findings");

// Keeps the order of the list and leaves out ticks, notes and Arabic texts, so a comparison covers
// just which items exist and in what order.
QStringList customTexts(const QVector<CustomItem>& items) {
    QStringList texts;
    for (const CustomItem& item : items) {
        texts.append(item.text);
    }
    return texts;
}

TEST(TickListSection, CatalogueRowsTickAndUntickTheirFlag) {
    OpenFormFixture f;
    auto* findings = f.body<TickListSection>(kKeyFindingsTitle);
    // Stops the test before rows are indexed if the list does not have one row for each flag.
    ASSERT_EQ(findings->catalogueRows().size(), ReportState::kKeyFindingCount);
    TickRow* third = findings->catalogueRows()[2];
    EXPECT_EQ(third->shownText(), kKeyFindings[2]);

    // Ticked with the mouse here and unticked with the space bar below, so both ways of input
    // reach the same flag.
    QTest::mouseClick(third, Qt::LeftButton);
    EXPECT_TRUE(f.report().keyFindings[2]);
    EXPECT_TRUE(third->isTicked());
    EXPECT_EQ(f.count(kKeyFindingsTitle), QStringLiteral("1/10"));

    third->setFocus();
    QTest::keyClick(third, Qt::Key_Space);
    EXPECT_FALSE(f.report().keyFindings[2]);
    EXPECT_FALSE(third->isTicked());
    // With nothing ticked the card asks for an entry instead of showing 0/10.
    EXPECT_EQ(f.count(kKeyFindingsTitle), QStringLiteral("1 to fill"));
}

TEST(TickListSection, AnAddedItemIsTickedAndRaisesBothNumbersOfTheCount) {
    OpenFormFixture f;
    auto* findings = f.body<TickListSection>(kKeyFindingsTitle);
    // Two catalogue ticks give the added item a count other than zero to raise: 2/10 becomes 3/11.
    QTest::mouseClick(findings->catalogueRows()[0], Qt::LeftButton);
    QTest::mouseClick(findings->catalogueRows()[4], Qt::LeftButton);
    ASSERT_EQ(f.count(kKeyFindingsTitle), QStringLiteral("2/10"));

    // The spaces around the text are there to be trimmed; the ones between the words stay.
    typeAndEnter(findings->addRow()->textInput(), QStringLiteral("  Slow alpha peak  "));

    EXPECT_EQ(f.count(kKeyFindingsTitle), QStringLiteral("3/11"));
    ASSERT_EQ(f.report().customKeyFindings.size(), 1);
    EXPECT_EQ(f.report().customKeyFindings[0].text, QStringLiteral("Slow alpha peak"));
    EXPECT_TRUE(f.report().customKeyFindings[0].checked);
    ASSERT_EQ(findings->customRows().size(), 1);
    EXPECT_TRUE(findings->customRows()[0]->tickRow()->isTicked());
    EXPECT_EQ(findings->customRows()[0]->tickRow()->shownText(), QStringLiteral("Slow alpha peak"));
    // The input is emptied after adding, ready for the next item.
    EXPECT_TRUE(findings->addRow()->textInput()->text().isEmpty());

    // Unticking the custom item lowers the ticked number only.
    QTest::mouseClick(findings->customRows()[0]->tickRow(), Qt::LeftButton);
    EXPECT_FALSE(f.report().customKeyFindings[0].checked);
    // The item stays in the list when unticked, so the total remains 11 and only 3 drops to 2.
    EXPECT_EQ(f.count(kKeyFindingsTitle), QStringLiteral("2/11"));
}

// A custom list takes a text once, whatever its case; the catalogue and the other lists do not
// count. A rejected text only clears the input: the report is not even touched.
TEST(TickListSection, RejectsEmptyTextsAndDuplicatesWithinTheListWithoutTouchingTheReport) {
    OpenFormFixture f;
    auto* findings = f.body<TickListSection>(kKeyFindingsTitle);
    // A second list of the same report, used at the end to show that duplicates are judged within
    // one list.
    auto* focus = f.body<TickListSection>(QStringLiteral("Primary Areas of Focus"));
    QLineEdit* input = findings->addRow()->textInput();
    // Makes sure the text really is in the catalogue. Otherwise accepting it next would not show
    // that catalogue entries are ignored.
    ASSERT_NE(std::find(kKeyFindings.begin(), kKeyFindings.end(), QStringLiteral("Mental Fatigue")),
              kKeyFindings.end());

    typeAndEnter(input, QStringLiteral("Mental Fatigue"));
    ASSERT_EQ(customTexts(f.report().customKeyFindings),
              QStringList{QStringLiteral("Mental Fatigue")});

    // Starts after the accepted item, so a count of 0 covers the rejected entries alone.
    QSignalSpy edits(f.model.get(), &AppModel::reportEdited);
    struct Rejected {
        const char* text;
        bool byButton;
    };
    // The first two differ from the stored text by case, the second by outer spaces as well; the
    // last two are blank and empty. Each kind is tried once with Return and once with the button.
    for (const Rejected& rejected :
         {Rejected{"mental fatigue", false}, Rejected{" MENTAL FATIGUE ", true},
          Rejected{"   ", false}, Rejected{"", true}}) {
        SCOPED_TRACE(rejected.text);
        QTest::keyClicks(input, QString::fromUtf8(rejected.text));
        if (rejected.byButton) {
            QTest::mouseClick(findings->addRow()->addButton(), Qt::LeftButton);
        } else {
            QTest::keyClick(input, Qt::Key_Return);
        }
        // Typing adds to what the input holds, so a leftover here would also spoil the next case.
        EXPECT_TRUE(input->text().isEmpty());
    }
    EXPECT_EQ(edits.count(), 0);
    EXPECT_EQ(customTexts(f.report().customKeyFindings),
              QStringList{QStringLiteral("Mental Fatigue")});
    EXPECT_EQ(findings->customRows().size(), 1);

    // Stored just as typed, in lower case: case is ignored for comparing but not changed.
    typeAndEnter(focus->addRow()->textInput(), QStringLiteral("mental fatigue"));
    EXPECT_EQ(customTexts(f.report().customFocusAreas),
              QStringList{QStringLiteral("mental fatigue")});
}

TEST(TickListSection, RecommendationsTakeAnAreaWithOrWithoutItsText) {
    OpenFormFixture f;
    auto* recs = f.body<TickListSection>(QStringLiteral("Personalised Recommendations"));
    EXPECT_EQ(recs->catalogueRows()[0]->shownText(),
              QStringLiteral("Mental Energy — Prioritise rest, recovery and energy management."));
    AddItemRow* add = recs->addRow();
    // The note input is a pointer that can be null, so it is checked before the test types into
    // it.
    ASSERT_NE(add->noteInput(), nullptr);
    EXPECT_EQ(add->textInput()->placeholderText(), QStringLiteral("Area"));
    EXPECT_EQ(add->noteInput()->placeholderText(), QStringLiteral("Recommendation"));

    // No Enter here, because that would add the area without its recommendation. Enter in the note
    // input submits both together.
    QTest::keyClicks(add->textInput(), QStringLiteral("Morning Light"));
    typeAndEnter(add->noteInput(), QStringLiteral("Ten minutes outdoors after waking."));
    // Adds an area alone. Its note must be empty, which also shows that the first item's note did
    // not stay in the input.
    typeAndEnter(add->textInput(), QStringLiteral("Hydration"));

    ASSERT_EQ(f.report().customRecommendations.size(), 2);
    EXPECT_EQ(f.report().customRecommendations[0].note,
              QStringLiteral("Ten minutes outdoors after waking."));
    EXPECT_TRUE(f.report().customRecommendations[1].note.isEmpty());
    EXPECT_TRUE(add->noteInput()->text().isEmpty());
    ASSERT_EQ(recs->customRows().size(), 2);
    CustomItemRow* withNote = recs->customRows()[0];
    EXPECT_TRUE(withNote->tickRow()->isTicked());
    EXPECT_EQ(withNote->tickRow()->shownText(),
              QStringLiteral("Morning Light — Ten minutes outdoors after waking."));
    // Checked before its hint is read and text is typed into it.
    ASSERT_NE(withNote->arabicNote(), nullptr);
    EXPECT_EQ(withNote->arabicText()->hint(), QStringLiteral("المجال بالعربية (اختياري)"));
    EXPECT_EQ(withNote->arabicNote()->hint(), QStringLiteral("التوصية بالعربية (اختياري)"));
    // Without a note the row shows the area alone, with no trailing dash.
    EXPECT_EQ(recs->customRows()[1]->tickRow()->shownText(), QStringLiteral("Hydration"));
    // The two added items are both ticked and raise the total to 8, so the catalogue accounts for
    // 6 of it.
    EXPECT_EQ(f.count(QStringLiteral("Personalised Recommendations")), QStringLiteral("2/8"));

    // The Arabic note goes to its own item's note.
    FormFixture::type(withNote->arabicNote(), QStringLiteral("عشر دقائق"));
    EXPECT_EQ(f.report().customRecommendations[0].noteAr, QStringLiteral("عشر دقائق"));
    // The area's Arabic text is a separate field and must not receive what was typed for the note.
    EXPECT_TRUE(f.report().customRecommendations[0].textAr.isEmpty());
}

// Rows belong to their items: removing one leaves the others' widgets, Arabic texts and caret
// where they were.
TEST(TickListSection, RemovingTheMiddleItemKeepsItsNeighboursRowsAndArabicTexts) {
    OpenFormFixture f;
    auto* benefits = f.body<TickListSection>(QStringLiteral("Potential Benefits"));
    const QStringList texts{QStringLiteral("Calmer evenings"), QStringLiteral("Steadier focus"),
                            QStringLiteral("Easier mornings")};
    const QStringList arabic{QStringLiteral("أمسيات أهدأ"), QStringLiteral("تركيز أثبت"),
                             QStringLiteral("صباحات أسهل")};
    for (const QString& text : texts) {
        typeAndEnter(benefits->addRow()->textInput(), text);
    }
    // Lets queued events run, so the rows are settled before their pointers are kept.
    QApplication::processEvents();
    ASSERT_EQ(benefits->customRows().size(), 3);
    // A copy of the row pointers, used after the removal to tell surviving widgets from rebuilt
    // ones.
    const QVector<CustomItemRow*> rows = benefits->customRows();
    for (int i = 0; i < 3; ++i) {
        FormFixture::type(rows[i]->arabicText(), arabic[i]);
    }
    ArabicField* last = rows[2]->arabicText();
    // The last row is the telling one, since its index drops from 2 to 1 when the middle item
    // goes. A caret at 3 would be lost if its field were rebuilt.
    last->setFocus();
    last->setCursorPosition(3);
    // The key has to follow the item; one made from the row's position would change with the
    // removal.
    const QString lastKey = last->key();

    QTest::mouseClick(rows[1]->removeButton(), Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_EQ(customTexts(f.report().customBenefits),
              (QStringList{QStringLiteral("Calmer evenings"), QStringLiteral("Easier mornings")}));
    EXPECT_EQ(f.report().customBenefits[0].textAr, arabic[0]);
    // The third Arabic text now sits at index 1, next to its own English text.
    EXPECT_EQ(f.report().customBenefits[1].textAr, arabic[2]);
    ASSERT_EQ(benefits->customRows().size(), 2);
    // Compares addresses, so rows with equal content but newly created would fail. The removed
    // row's pointer is not used again.
    EXPECT_EQ(benefits->customRows()[0], rows[0]);
    EXPECT_EQ(benefits->customRows()[1], rows[2]);
    EXPECT_EQ(rows[0]->arabicText()->text(), arabic[0]);
    EXPECT_EQ(last->text(), arabic[2]);
    EXPECT_EQ(last->key(), lastKey);
    EXPECT_EQ(last->cursorPosition(), 3);
    // Added items start ticked, so two of three remain: the total of 11 is 9 catalogue rows and
    // these 2.
    EXPECT_EQ(f.count(QStringLiteral("Potential Benefits")), QStringLiteral("2/11"));
}

}  // namespace
