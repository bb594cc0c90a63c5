/*
 * Checks that controls with two states, such as language segments, tabs, pills and chips, draw
 * their whole text in either state. The tests put a control into a state by a click or a setter,
 * let events settle and then measure the rendering. Measuring rests on textInk(), which finds the
 * text by rendering a widget with and without it; expectWholeText() repeats that on a widened copy
 * of the layout, and the button and pill helpers pass their own setters into it. Where a test also
 * compares widths, it records them before its first click, so later states are held against one
 * baseline.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <functional>

#include "theme_scope.h"
#include "ui/document_tab.h"
#include "ui/document_tabs.h"
#include "ui/elided_label.h"
#include "ui/form/finding_card.h"
#include "ui/form/findings_section.h"
#include "ui/form/form_fixture.h"
#include "ui/form/pill.h"
#include "ui/form/region_chips.h"
#include "ui/form/treatment_section.h"
#include "ui/language_toggle.h"
#include "ui/selectable_button.h"
#include "ui/shell_fixture.h"
#include "ui/shell_status_bar.h"
#include "ui/zoom_controls.h"

using namespace Qt::StringLiterals;

namespace {

// The columns in which a widget draws its text: the widget rendered with its text compared with
// the same widget rendered without it.
struct Ink {
    // Both stay -1 when no column differs, and width() then gives 0. The bounds are inclusive:
    // left 4 and right 9 make a width of 6.
    int left = -1;
    int right = -1;
    int width() const { return left < 0 ? 0 : right - left + 1; }
};

using TextSetter = std::function<void(const QString&)>;

// The widget must already show the given text, since the first picture is taken as it stands; the
// argument only serves to put the text back after the empty rendering.
Ink textInk(QWidget* widget, const TextSetter& setText, const QString& text) {
    const QImage with = widget->grab().toImage();
    setText(QString());
    const QImage without = widget->grab().toImage();
    setText(text);
    Ink ink;
    for (int x = 0; x < with.width(); ++x) {
        for (int y = 0; y < with.height(); ++y) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                // Left is kept from the first differing column while right moves on with each
                // later one, so gaps between letters count as ink: differing columns 5, 6 and 9
                // give 5 to 9, a width of 5. One differing pixel settles a column, hence the
                // break.
                ink.left = ink.left < 0 ? x : ink.left;
                ink.right = x;
                break;
            }
        }
    }
    return ink;
}

// The widget shows all of its text: as much ink as the same widget given 200 pixels more, and
// none of it against an edge.
void expectWholeText(QWidget* widget, const TextSetter& setText, const QString& text,
                     const std::string& what) {
    const Ink shown = textInk(widget, setText, text);
    const QSize size = widget->size();
    widget->resize(size.width() + 200, size.height());
    const Ink roomy = textInk(widget, setText, text);
    // The old size returns before the assertions, because a failing ASSERT leaves the function at
    // once and the right edge check below reads the widget's original width.
    widget->resize(size);
    // Text that draws nothing would satisfy the width comparison as 0 == 0, so some ink is
    // required first.
    ASSERT_GT(roomy.width(), 0) << what;
    EXPECT_EQ(shown.width(), roomy.width()) << what << ": the text is cut";
    EXPECT_GT(shown.left, 0) << what;
    // The last column is width() - 1 and has to stay free: in a widget 100 pixels wide the ink may
    // reach column 98 at most.
    EXPECT_LT(shown.right, widget->width() - 1) << what;
}

// The second pass handles events that the first one's handlers left in the queue, so layout and
// repaint requests set off by a click are dealt with before measuring.
void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

void expectWholeButtonText(QAbstractButton* button) {
    // Held as a copy because the measuring empties the button's own text and needs this one to
    // restore it.
    const QString text = button->text();
    const std::string what =
        text.toStdString() + (button->isChecked() ? " (selected)" : " (not selected)");
    expectWholeText(
        button, [button](const QString& shown) { button->setText(shown); }, text, what);
}

// Each button shows its whole text in both of its states and keeps one width through them.
void expectButtonsWholeInBothStates(const QVector<QAbstractButton*>& buttons,
                                    const std::function<void(int)>& select) {
    // Taken before the first selection, so a button that grows when selected can't become its own
    // reference.
    QVector<int> widths;
    for (QAbstractButton* button : buttons) {
        widths.append(button->width());
    }
    // After each selection all buttons are checked, not just the chosen one, and exactly the
    // chosen one may be checked. Three tabs thus give nine text checks, each tab being seen once
    // selected and twice not.
    for (int chosen = 0; chosen < buttons.size(); ++chosen) {
        select(chosen);
        settle();
        for (int i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->isChecked(), i == chosen) << buttons[i]->text().toStdString();
            expectWholeButtonText(buttons[i]);
            EXPECT_EQ(buttons[i]->width(), widths[i])
                << buttons[i]->text().toStdString() << " changed its width";
        }
    }
}

class TwoStateLabels : public testing::Test {
protected:
    // A fixture member is built before the test body and destroyed after it, so it outlives the
    // widgets that the tests create.
    ThemeScope theme_;
};

TEST_F(TwoStateLabels, TheLanguageToggleShowsEnglishAndArabicWholeInBothStates) {
    ShellFixture f;
    LanguageToggle* toggle = f.shell->statusBar()->findChild<LanguageToggle*>();
    ASSERT_NE(toggle, nullptr);
    const QVector<QAbstractButton*> segments = {toggle->button(ReportLang::en),
                                                toggle->button(ReportLang::ar)};
    // Index 0 is English and 1 Arabic, as in the list above. The model is read before settle()
    // runs, so the click itself has to change the preview language.
    expectButtonsWholeInBothStates(segments, [&](int chosen) {
        QTest::mouseClick(segments[chosen], Qt::LeftButton);
        EXPECT_EQ(f.model->previewLang(), chosen == 0 ? ReportLang::en : ReportLang::ar);
    });
}

TEST_F(TwoStateLabels, TheFitButtonAndTheNarrowTabsShowTheirWholeText) {
    ShellFixture f;
    ZoomControls* zoom = f.shell->statusBar()->findChild<ZoomControls*>();
    ASSERT_NE(zoom, nullptr);
    QAbstractButton* fit = zoom->fitButton();
    // The fit button is measured after a click on plus and again after a click on itself. Its
    // checked state isn't asserted here and only appears in the failure message.
    for (QAbstractButton* step : std::initializer_list<QAbstractButton*>{zoom->plusButton(), fit}) {
        QTest::mouseClick(step, Qt::LeftButton);
        settle();
        expectWholeButtonText(fit);
    }

    f.resize(900);
    const QList<SelectableButton*> found =
        f.shell->narrowTabBar()->findChildren<SelectableButton*>();
    // Copied element by element because a list of derived pointers doesn't convert to a list of
    // base pointers.
    const QVector<QAbstractButton*> tabs(found.begin(), found.end());
    // With an empty list the loops of the helper would pass without checking anything.
    ASSERT_EQ(tabs.size(), 3);
    expectButtonsWholeInBothStates(
        tabs, [&](int chosen) { QTest::mouseClick(tabs[chosen], Qt::LeftButton); });
}

TEST_F(TwoStateLabels, DocumentTabsShowEnglishAndArabicTitlesWholeActiveOrNot) {
    ShellFixture f;
    ReportState english;
    english.name = u"Jane Doe"_s;
    ReportState arabic;
    arabic.name = QString::fromUtf8("ليلى حداد");
    f.model->newReport(english);
    f.model->newReport(arabic);
    settle();
    const QVector<DocumentTab*> tabs = f.shell->documentTabs()->tabs();
    ASSERT_EQ(tabs.size(), 2);
    const QVector<int> widths = {tabs[0]->width(), tabs[1]->width()};
    // Takes both tabs through both states: the first is active, inactive, active, and the second
    // the reverse.
    for (int chosen : {0, 1, 0}) {
        QTest::mouseClick(tabs[chosen], Qt::LeftButton, {}, QPoint(20, tabs[chosen]->height() / 2));
        settle();
        for (int i = 0; i < 2; ++i) {
            ElidedLabel* title = tabs[i]->title();
            EXPECT_EQ(tabs[i]->isActive(), i == chosen);
            // The label shows its full text only when nothing was elided from it.
            EXPECT_EQ(title->text(), title->fullText());
            // Ink only proves that the title is drawn at all; that it fits is shown by comparing
            // the label's width with the advance of the full text in its font.
            const Ink ink = textInk(
                title, [title](const QString& shown) { title->setFullText(shown); },
                title->fullText());
            EXPECT_GT(ink.width(), 0);
            EXPECT_GE(title->width(), title->fontMetrics().horizontalAdvance(title->fullText()))
                << title->fullText().toStdString() << (i == chosen ? " (active)" : " (inactive)");
            EXPECT_EQ(tabs[i]->width(), widths[i]) << "tab " << i << " changed its width";
        }
    }
}

void expectWholePillText(Pill* pill, const std::string& what) {
    const QString label = pill->label();
    expectWholeText(
        pill, [pill](const QString& shown) { pill->setLabel(shown); }, label,
        what + (pill->isSelected() ? " (selected)" : " (not selected)"));
}

TEST_F(TwoStateLabels, FormPillsAndRegionChipsShowTheirWholeTextChosenOrNot) {
    FormFixture f;
    f.panel()->setAllOpen(true);
    // The layout has to finish after opening, because the pill widths read below are the baseline
    // for the whole loop.
    settle();
    const QVector<Pill*> approaches = f.section<TreatmentSection>()->approachPills();
    ASSERT_FALSE(approaches.isEmpty());
    QVector<int> widths;
    for (Pill* pill : approaches) {
        widths.append(pill->width());
    }
    for (Pill* chosen : approaches) {
        QTest::mouseClick(chosen, Qt::LeftButton);
        settle();
        for (int i = 0; i < approaches.size(); ++i) {
            // A click must leave the clicked pill selected and the others not, whichever was
            // selected before.
            EXPECT_EQ(approaches[i]->isSelected(), approaches[i] == chosen);
            expectWholePillText(approaches[i], approaches[i]->label().toStdString());
            EXPECT_EQ(approaches[i]->width(), widths[i]);
        }
    }

    RegionChips* chips = f.section<FindingsSection>()->cards()[0]->regionChips();
    QVector<QAbstractButton*> all;
    // chip() gives null past the last chip, which ends the loop; the count is then pinned to nine.
    for (int i = 0; chips->chip(i); ++i) {
        all.append(chips->chip(i));
    }
    ASSERT_EQ(all.size(), 9);
    for (QAbstractButton* chip : all) {
        const int width = chip->width();
        // Two clicks measure the chip after a change and after the change back, against the width
        // it had before both.
        for (int flip = 0; flip < 2; ++flip) {
            QTest::mouseClick(chip, Qt::LeftButton);
            settle();
            expectWholeButtonText(chip);
            EXPECT_EQ(chip->width(), width) << chip->text().toStdString();
        }
    }
}

TEST_F(TwoStateLabels, AnArabicPillShowsItsWholeTextChosenOrNotWithAndWithoutItsRemoveMark) {
    Pill pill(QString::fromUtf8("اثنتا عشرة جلسة"));
    pill.setLayoutDirection(Qt::RightToLeft);
    for (const bool removable : {false, true}) {
        pill.setRemovable(removable);
        // No layout manages this pill, so it is sized by hand again once the remove mark is
        // switched. The size is not renewed between selection states, so both have to fit in it.
        pill.resize(pill.sizeHint());
        pill.show();
        for (const bool selected : {false, true, false}) {
            pill.setSelected(selected);
            settle();
            expectWholePillText(&pill, removable ? "removable" : "fixed");
        }
    }
}

}  // namespace
