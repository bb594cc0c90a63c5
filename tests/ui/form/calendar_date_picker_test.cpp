/*
 * Opens the date picker as a real modal dialog and works its calendar while it shows. pickDate
 * returns only once the dialog has closed, so pick() queues the test's steps beforehand and they
 * run inside the dialog's own event loop. The tests measure the contrast of the month and year
 * buttons from rendered pixels, and check what the keyboard, Escape and an initial date outside
 * the range give back.
 */
#include "ui/form/calendar_date_picker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QHash>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "ui/theme_scope.h"

namespace {

// Relative luminance of an sRGB colour: each channel is made linear, then weighted by how bright
// it looks. The weights add up to 1, so black gives 0 and white gives 1.
double luminance(QColor colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The strongest contrast of any pixel of `image` against its most common colour, the button's
// background: 1 for a blank picture, 4.5 and more for text that reads.
double textContrast(const QImage& image) {
    // Counts exact colours. The blended pixels at the edges of letters spread over many entries,
    // so the plain background stays the largest one.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    const double back = luminance(QColor(background));
    double strongest = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double fore = luminance(QColor(it.key()));
        // Lighter over darker, so light text on dark scores the same as dark on light. The 0.05
        // keeps the divisor above zero: black on white gives 1.05 / 0.05 = 21.
        strongest =
            std::max(strongest, (std::max(fore, back) + 0.05) / (std::min(fore, back) + 0.05));
    }
    return strongest;
}

class DatePickerTest : public testing::Test {
protected:
    DatePickerTest() {
        window.resize(900, 700);
        window.show();
        window.activateWindow();
        // Keyboard focus exists only in an active window, so the tests wait for this one before
        // they open a dialog over it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Opens the program's date picker and lets `inside` work with its calendar while it shows.
    std::optional<QDate> pick(const QDate& initial,
                              const std::function<void(QCalendarWidget*)>& inside) {
        // Must be queued before pickDate is called, as nothing after that call runs until the
        // dialog has closed. `inside` is captured by copy.
        QTimer::singleShot(0, &window, [inside] {
            QCalendarWidget* calendar = nullptr;
            QWidget* dialog = nullptr;
            const bool shown = QTest::qWaitFor([&] {
                // The dialog is not handed out by the picker, so it is looked up as the active
                // modal widget; that is null until it opens, and the wait goes on.
                dialog = QApplication::activeModalWidget();
                calendar = dialog ? dialog->findChild<QCalendarWidget*>() : nullptr;
                return calendar && calendar->isVisible();
            });
            if (!shown) {
                ADD_FAILURE() << "the date picker did not open";
                return;
            }
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            inside(calendar);
            // A check that failed before closing it must not leave the dialog waiting.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the date picker is still open";
                static_cast<QDialog*>(dialog)->reject();
            }
        });
        return picker.pickDate(initial, QDate(2000, 1, 1), QDate(2028, 1, 1));
    }

    // Members are built in this order and destroyed in reverse: the theme is there before any
    // widget and outlasts them, and the window exists before the picker that points to it.
    ThemeScope theme;
    QWidget window;
    CalendarDatePicker picker{&window};
};

TEST_F(DatePickerTest, TheShownMonthAndYearAreReadable) {
    const auto picked = pick(QDate(2026, 12, 16), [](QCalendarWidget* calendar) {
        // These are the object names that QCalendarWidget gives its own navigation buttons.
        for (const char* name : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
            auto* button = calendar->findChild<QToolButton*>(QLatin1String(name));
            ASSERT_NE(button, nullptr) << name;
            EXPECT_TRUE(button->isVisible()) << name;
            QWidget* dialog = button->window();
            // The area is taken from the whole dialog, not from the button, so that anything
            // painted beneath a see-through button is measured too.
            const QRect area(button->mapTo(dialog, QPoint(0, 0)), button->size());
            // The middle of the button, where its text is: its rounded corners show the bar
            // behind it, which contrasts with the button whatever the text does.
            const QImage picture = dialog->grab(area.adjusted(8, 4, -8, -4)).toImage();
            EXPECT_GE(textContrast(picture), 4.5) << name << " " << button->text().toStdString();
        }
        EXPECT_EQ(
            calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"))->text(),
            QStringLiteral("December"));
        QTest::keyClick(calendar->window(), Qt::Key_Escape);
    });
    EXPECT_EQ(picked, std::nullopt);
}

TEST_F(DatePickerTest, TheKeyboardMovesAndPicksTheDay) {
    const auto picked = pick(QDate(2026, 3, 10), [](QCalendarWidget* calendar) {
        // Where the dialog's keyboard is when it opens.
        QWidget* days = calendar->window()->focusWidget();
        ASSERT_TRUE(days && calendar->isAncestorOf(days));
        // From 10 March, Right gives the 11th, Down a week later the 18th, and Page Down the same
        // day in April; Return then accepts 18 April.
        QTest::keyClick(days, Qt::Key_Right);
        QTest::keyClick(days, Qt::Key_Down);
        QTest::keyClick(days, Qt::Key_PageDown);
        QTest::keyClick(days, Qt::Key_Return);
    });
    EXPECT_EQ(picked, QDate(2026, 4, 18));

    // 1990 lies before the picker's earliest date, so the calendar must open on 1 January 2000,
    // and Enter without any move must return that day.
    const auto clamped = pick(QDate(1990, 5, 5), [](QCalendarWidget* calendar) {
        EXPECT_EQ(calendar->selectedDate(), QDate(2000, 1, 1));
        QTest::keyClick(calendar->window()->focusWidget(), Qt::Key_Enter);
    });
    EXPECT_EQ(clamped, QDate(2000, 1, 1));
}

}  // namespace
