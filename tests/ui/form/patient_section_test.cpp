/*
 * Checks the patient fields against the report they edit, and two matters of drawing: the shape of
 * a drop-down's popup and the room for the Arabic hint. The field tests act on a widget and then
 * compare the widget with the report in the model. The date picker is scripted through `f.dates`,
 * which is given its answer before the click and keeps the requests it was shown, so the offered
 * range can be checked as well as the day written.
 */
#include "ui/form/patient_section.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QStyleOptionFrame>

#include "ui/form/arabic_field.h"
#include "ui/form/choice_field.h"
#include "ui/form/date_field.h"
#include "ui/form/form_fixture.h"
#include "ui/theme_scope.h"

namespace {

TEST(PatientSection, AStoredChoiceOutsideTheListShowsEmptyWithTheRequiredOutline) {
    FormFixture f;
    ReportState imported = ReportState::blank();
    imported.gender = QStringLiteral("Other");
    imported.handedness = QStringLiteral("Left");
    f.model->newReport(imported);
    QApplication::processEvents();
    PatientSection* patient = f.section<PatientSection>();
    // An index of -1 means no selection in Qt: "Other" has no entry in the list, while "Left" has
    // one and is selected without an outline.
    EXPECT_EQ(patient->genderChoice()->currentIndex(), -1);
    EXPECT_TRUE(patient->genderChoice()->property("required").toBool());
    EXPECT_EQ(patient->handChoice()->currentText(), QStringLiteral("Left"));
    EXPECT_FALSE(patient->handChoice()->property("required").toBool());
    EXPECT_EQ(f.report().gender, QStringLiteral("Other"));  // kept until the user picks

    patient->genderChoice()->setFocus();
    // With nothing selected, one press of Down lands on the first entry, and only this pick
    // overwrites the imported "Other".
    QTest::keyClick(patient->genderChoice(), Qt::Key_Down);
    EXPECT_EQ(f.report().gender, QStringLiteral("Female"));
    EXPECT_FALSE(patient->genderChoice()->property("required").toBool());
}

// The open list of a drop-down shows its rounded corners, with nothing square behind them.
TEST(PatientSection, DropDownListsHaveNoSquareFrameBehindTheirCorners) {
    FormFixture f;
    ChoiceField* gender = f.section<PatientSection>()->genderChoice();
    gender->showPopup();
    QWidget* popup = gender->view()->window();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }));
    const QRegion shape = popup->mask();
    // An empty mask means that none is set and the popup is a full rectangle. An empty region also
    // contains no point, so without this stop the corner checks below would pass for a square
    // popup.
    ASSERT_FALSE(shape.isEmpty());
    const QRect area = popup->rect();
    for (const QPoint corner :
         {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
        EXPECT_FALSE(shape.contains(corner));
    }
    EXPECT_TRUE(shape.contains(area.center()));
    // The middle of the top edge belongs to the shape, so the corners alone are cut and not the
    // whole edge.
    EXPECT_TRUE(shape.contains(QPoint(area.center().x(), area.top())));
    gender->hidePopup();
}

TEST(PatientSection, TheAgeTakesDigitsOnly) {
    FormFixture f;
    // The letters and the space are dropped one by one while the digits stay, so "4x2 y" becomes
    // "42" in the field and in the report.
    f.type(f.section<PatientSection>()->ageInput(), QStringLiteral("4x2 y"));
    EXPECT_EQ(f.report().age, QStringLiteral("42"));
    EXPECT_EQ(f.section<PatientSection>()->ageInput()->text(), QStringLiteral("42"));
}

TEST(PatientSection, TheDatePickerOffersTwoThousandToTheYearAfterNextAndWritesTheDay) {
    FormFixture f;
    // Today comes from the model's clock, so the expected range and starting day follow the same
    // time as the form.
    const QDate today = f.model->clock().now().date();
    f.dates.pick(QDate(2024, 12, 31));
    DateField* date = f.section<PatientSection>()->dateInput();
    QTest::mouseClick(date, Qt::LeftButton);
    ASSERT_EQ(f.dates.shown().size(), 1);
    EXPECT_EQ(f.dates.shown()[0].first, QDate(2000, 1, 1));
    // The range ends on the first day of the year after next: with a clock in 2026 that is 1
    // January 2028.
    EXPECT_EQ(f.dates.shown()[0].last, QDate(today.year() + 2, 1, 1));
    EXPECT_EQ(f.dates.shown()[0].initial, today);
    EXPECT_EQ(f.report().date, QStringLiteral("2024-12-31"));
    EXPECT_EQ(date->text(), QStringLiteral("2024-12-31"));
    EXPECT_FALSE(date->property("required").toBool());

    // Typing is not possible; a cancelled picker changes nothing; the stored day comes back.
    f.dates.cancel();
    QTest::keyClicks(date, QStringLiteral("1999"));
    QTest::mouseClick(date, Qt::LeftButton);
    EXPECT_EQ(f.report().date, QStringLiteral("2024-12-31"));
    // Opened again, the picker starts from the day in the report and no longer from today.
    EXPECT_EQ(f.dates.shown().last().initial, QDate(2024, 12, 31));
}

TEST(PatientSection, TheArabicNameIsItsOwnFieldWrittenRightToLeft) {
    FormFixture f;
    ArabicField* arabic = f.section<PatientSection>()->arabicNameInput();
    EXPECT_EQ(arabic->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(arabic->hint(), QStringLiteral("الاسم بالعربية (اختياري)"));
    f.type(arabic, QStringLiteral("عمر"));
    EXPECT_EQ(f.report().nameAr, QStringLiteral("عمر"));
    EXPECT_EQ(f.report().name, QStringLiteral(""));
}

// However narrow the field, Qt draws its hint whole, or shortened with an ellipsis, within the
// room the field has. Qt's own shortening of a right-to-left hint can come out wider than that
// room, and the field's edge then cuts the ellipsis.
TEST(PatientSection, TheArabicHintFitsItsFieldAtEveryWidth) {
    ThemeScope theme;
    FormFixture f;
    ArabicField* arabic = f.section<PatientSection>()->arabicNameInput();
    const QString hint = arabic->hint();
    // Steps one pixel at a time, because whether the shortened hint fits can change from one width
    // to the next.
    for (int width = 90; width <= 260; ++width) {
        arabic->resize(width, arabic->height());
        QStyleOptionFrame panel;
        // `initFrom` copies the field's current rectangle, so the option is filled again after
        // each resize; an older one would give the room of another width.
        panel.initFrom(arabic);
        const QRect contents = arabic->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &panel, arabic)
                                   .marginsRemoved(arabic->textMargins());
        // What a line edit paints: the hint shortened to its text's room, two pixels in.
        const int room = contents.width() - 4;
        const QFontMetrics metrics = arabic->fontMetrics();
        // Starts from the placeholder, the text Qt paints, and compares the result with the full
        // hint afterwards. A text that fits comes back from `elidedText` unchanged.
        const QString drawn = metrics.elidedText(arabic->placeholderText(), Qt::ElideRight, room);
        EXPECT_LE(metrics.horizontalAdvance(drawn), room) << drawn.toStdString() << " at " << width;
        if (drawn != hint) {
            // U+2026 is the ellipsis. It comes last in the string even though right-to-left text
            // shows it at the left, and the tooltip must then give the full wording.
            EXPECT_TRUE(drawn.endsWith(QChar(0x2026))) << drawn.toStdString() << " at " << width;
            EXPECT_EQ(arabic->toolTip(), hint) << "at " << width;
        }
    }
}

}  // namespace
