/*
 * Drives the summary card of the report form with simulated keys, clicks and pastes, then compares
 * what the report stores with what the editors, toolbars and counters show. The fixture class
 * finds the card's widgets, opens a report from a rich text delta and selects ranges by character
 * offset. The report holds the text twice, plain and as delta JSON, and the tests often compare
 * the JSON as an exact string, so run boundaries and attribute order matter. The Arabic editor
 * writes its own pair of fields. Where a test sends keys to the focus instead of a named widget,
 * the right editor must have been focused first.
 */
#include "ui/form/summary_section.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <optional>
#include <utility>

#include "models/report_state.h"
#include "models/rich_text_delta.h"
#include "ui/form/summary_counter.h"
#include "ui/form/summary_editor.h"
#include "ui/form/summary_form_fixture.h"
#include "ui/form/summary_toolbar.h"
#include "ui/toast.h"
#include "ui/tokens.h"

namespace {

// The accessors ask for the section on each call and keep no pointer, so a test may open another
// report in between.
class SummaryEditing : public SummaryFormTest {
protected:
    SummarySection* summary() const { return section<SummarySection>(); }
    SummaryEditor* english() const { return summary()->englishEditor(); }
    SummaryToolbar* toolbar() const { return summary()->englishToolbar(); }
    // An unset rich summary and an empty string look the same here.
    QString storedRich() const { return report().summaryRich.value_or(QString()); }
    // Opens a report whose English summary is `delta`, with the caret at the start.
    void openSummary(const QString& delta) {
        // Only the rich form is filled in; the plain summary stays as the blank state leaves it.
        ReportState state = ReportState::blank();
        state.summaryRich = delta;
        open(state);
        // Tests that press keys at the focus, or check that a click leaves it alone, rely on this.
        english()->setFocus();
        QTest::keyClick(english(), Qt::Key_Home, Qt::ControlModifier);
    }
    // Selects `count` characters from offset `from` with the arrow keys, as a user would. On "one
    // two three", select(4, 3) marks "two". A count of 0 only places the caret.
    void select(int from, int count) {
        // Going to the start drops an earlier selection, so `from` counts from the start of the
        // document and not from the old caret.
        QTest::keyClick(english(), Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < from; ++i) {
            QTest::keyClick(english(), Qt::Key_Right);
        }
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(english(), Qt::Key_Right, Qt::ShiftModifier);
        }
    }
};

// Each row sits on an edge: 1349 is the last normal length, 1350 the first with the warning colour
// and 1500 the first at the limit.
TEST_F(SummaryEditing, CounterTurnsOrangeAt1350AndRedAt1500) {
    const struct {
        int length;
        SummaryCounter::Level level;
        QRgb colour;
    } cases[] = {
        {1349, SummaryCounter::Level::normal, tokens::kMutedLight},
        {1350, SummaryCounter::Level::warning, tokens::kWarning},
        {1500, SummaryCounter::Level::limit, tokens::kError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // Without this the next paste would add to the last case's text and run into the limit.
        clear(english());
        // All but the last character is pasted and the last one typed, so the counter has to cross
        // the edge on a single key: 1349 letters plus "b" make 1350.
        paste(english(), QString(c.length - 1, QLatin1Char('a')));
        QTest::keyClicks(english(), QStringLiteral("b"));
        EXPECT_EQ(report().summary.size(), c.length);
        SummaryCounter* counter = summary()->englishCounter();
        EXPECT_EQ(counter->text(), QStringLiteral("%1/1500").arg(c.length));
        EXPECT_EQ(counter->level(), c.level);
        // Reads the palette entry that the label draws its text with, so a level that changes
        // without its colour fails here.
        EXPECT_EQ(counter->palette().color(counter->foregroundRole()), QColor::fromRgba(c.colour));
    }
}

TEST_F(SummaryEditing, TextBeyondTheLimitIsRefusedWhetherTypedOrPasted) {
    // Exactly 1500 characters with a different last one, so a text whose end was cut or pushed out
    // no longer compares equal.
    const QString full = QString(1499, QLatin1Char('a')) + QLatin1Char('z');
    paste(english(), full);
    EXPECT_EQ(report().summary, full);

    QTest::keyClicks(english(), QStringLiteral("xyz"));
    // A line break counts as a character too, so Return is refused like a letter.
    QTest::keyClick(english(), Qt::Key_Return);
    paste(english(), QStringLiteral("more"));
    EXPECT_EQ(report().summary, full);
    // Typing in the middle never pushes the end out.
    QTest::keyClick(english(), Qt::Key_Home, Qt::ControlModifier);
    // The letter would make 1501. Room for it could only come from dropping the final "z", which
    // the next check would notice.
    QTest::keyClicks(english(), QStringLiteral("q"));
    EXPECT_EQ(report().summary, full);
    // The editor's own document is checked as well, since it could show text that the report did
    // not take.
    EXPECT_EQ(RichTextDelta::plainText(*english()->document()), full);
    EXPECT_EQ(summary()->englishCounter()->text(), QStringLiteral("1500/1500"));

    // A long paste over a selection keeps what fits.
    selectAll(english());
    // The selected 1500 characters are replaced and free their room, so 1500 of the 20000 fit and
    // 18500 are dropped.
    paste(english(), QString(20000, QLatin1Char('b')));
    EXPECT_EQ(report().summary, QString(1500, QLatin1Char('b')));
    // One undo step takes the whole paste back.
    QTest::keyClick(english(), Qt::Key_Z, Qt::ControlModifier);
    // Removing the selection, inserting and cutting must count as one edit, or a single undo would
    // stop at a state in between.
    EXPECT_EQ(report().summary, full);
}

// Two measures meet here: the limit counts UTF-16 code units, the counter counts characters as a
// reader sees them. A cut that would fall inside a character moves back to its start, so the kept
// text can end a little short of 1500 units.
TEST_F(SummaryEditing, LimitNeverSplitsACharacter) {
    const struct {
        QString pasted;
        // What must remain. After 1497 letters the first two-unit emoji ends at 1499 and a second
        // would end at 1501, so one stays.
        QString kept;
        // The number the counter shows, in characters: 1497 letters and one emoji are 1499 units
        // but count as 1498.
        int counted;
    } cases[] = {
        // A skin-toned thumb (four code units, one character) across the limit goes as a whole.
        {QString(1497, QLatin1Char('a')) + QStringLiteral("👍🏽"),
         QString(1497, QLatin1Char('a')), 1497},
        {QString(1497, QLatin1Char('a')) + QStringLiteral("😀😀"),
         QString(1497, QLatin1Char('a')) + QStringLiteral("😀"), 1498},
        // 1500 code units hold 750 emoji: the counter shows far less than the limit.
        {QStringLiteral("😀").repeated(800), QStringLiteral("😀").repeated(750), 750},
        // A letter with a combining accent stays whole.
        {QString(1499, QLatin1Char('a')) + QStringLiteral("e\u0301"),
         QString(1499, QLatin1Char('a')), 1499},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counted);
        clear(english());
        paste(english(), c.pasted);
        EXPECT_EQ(report().summary, c.kept);
        // A cut between the two halves of an emoji would leave a lone surrogate, which is not
        // valid UTF-16.
        EXPECT_TRUE(report().summary.isValidUtf16());
        EXPECT_EQ(summary()->englishCounter()->text(), QStringLiteral("%1/1500").arg(c.counted));
    }
}

// Follows the required mark from the untouched form to a filled summary and back, on both the
// editor's box and the card's count.
TEST_F(SummaryEditing, EmptiedSummaryIsRequiredAgain) {
    SectionCard* card = form()->card(QStringLiteral("Summary"));
    EXPECT_TRUE(summary()->englishBox()->property("required").toBool());
    QTest::keyClicks(english(), QStringLiteral("Hello"));
    EXPECT_EQ(report().summary, QStringLiteral("Hello"));
    EXPECT_FALSE(summary()->englishBox()->property("required").toBool());
    // Only the absence of the "to fill" text is checked, so the wording of a filled card stays
    // free.
    EXPECT_NE(card->countLabel()->text(), QStringLiteral("1 to fill"));

    clear(english());
    EXPECT_EQ(report().summary, QString());
    // An emptied editor stores one bare line break and not an unset value. Whether the summary is
    // empty therefore shows in the plain text, not in the presence of the rich one.
    EXPECT_EQ(storedRich(), QStringLiteral(R"([{"insert":"\n"}])"));
    EXPECT_TRUE(summary()->englishBox()->property("required").toBool());
    EXPECT_EQ(card->countLabel()->text(), QStringLiteral("1 to fill"));
    // The Arabic editor is never required.
    EXPECT_FALSE(summary()->arabicEditor()->parentWidget()->property("required").toBool());
}

// The text is four runs of four characters: bold from 0, italic from 4, bold and underlined from
// 8, plain from 12. A button is checked only when the whole selection has its style, so the range
// of 12 from 0, whose middle run is not bold, checks none.
TEST_F(SummaryEditing, ToolbarShowsTheStyleOfTheSelection) {
    openSummary(QStringLiteral(
        R"([{"insert":"bold","attributes":{"bold":true}},{"insert":"ital","attributes":{"italic":true}},)"
        R"({"insert":"both","attributes":{"bold":true,"underline":true}},{"insert":"none\n"}])"));
    const struct {
        int from;
        int count;
        bool bold, italic, underline;
    } cases[] = {
        {0, 4, true, false, false},
        {4, 4, false, true, false},
        {8, 4, true, false, true},
        {0, 12, false, false, false},
        {12, 4, false, false, false},
        // Without a selection: the style the next character gets.
        {2, 0, true, false, false},
        {10, 0, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "+" << c.count);
        // With a count of 0 the caret lands inside a run: 2 is within "bold" and 10 within "both",
        // so the buttons show that run's style.
        select(c.from, c.count);
        EXPECT_EQ(toolbar()->boldButton()->isChecked(), c.bold);
        EXPECT_EQ(toolbar()->italicButton()->isChecked(), c.italic);
        EXPECT_EQ(toolbar()->underlineButton()->isChecked(), c.underline);
    }
}

TEST_F(SummaryEditing, ToolbarButtonsFormatTheSelectionAndKeepTheFocus) {
    openSummary(QStringLiteral(R"([{"insert":"one two three\n"}])"));
    // Without this the focus check after the click could fail for a reason that has nothing to do
    // with the toolbar.
    ASSERT_TRUE(english()->hasFocus());
    select(4, 3);
    QTest::mouseClick(toolbar()->boldButton(), Qt::LeftButton);
    EXPECT_TRUE(english()->hasFocus());
    // The selection has to survive the click, because the next button formats the same word
    // without selecting it again.
    EXPECT_EQ(english()->textCursor().selectedText(), QStringLiteral("two"));
    EXPECT_TRUE(toolbar()->boldButton()->isChecked());
    QTest::mouseClick(toolbar()->underlineButton(), Qt::LeftButton);
    // Both styles sit on one run. The comparison is on the text of the JSON, so "bold" must be
    // written before "underline".
    EXPECT_EQ(storedRich(),
              QStringLiteral(R"([{"insert":"one "},{"insert":"two","attributes":{"bold":true,)"
                             R"("underline":true}},{"insert":" three\n"}])"));
    // A second click clears what the whole selection has.
    QTest::mouseClick(toolbar()->boldButton(), Qt::LeftButton);
    QTest::mouseClick(toolbar()->underlineButton(), Qt::LeftButton);
    // With both styles gone the three runs have equal formats again and must merge into one.
    EXPECT_EQ(storedRich(), QStringLiteral(R"([{"insert":"one two three\n"}])"));

    // Toggled without a selection, the style applies to what is typed next.
    QTest::keyClick(english(), Qt::Key_End);
    QTest::mouseClick(toolbar()->italicButton(), Qt::LeftButton);
    QTest::keyClicks(english(), QStringLiteral("!"));
    // Only the typed "!" is italic: the text before it and the closing line break stay in runs of
    // their own without attributes.
    EXPECT_EQ(storedRich(), QStringLiteral(R"([{"insert":"one two three"},{"insert":"!",)"
                                           R"("attributes":{"italic":true}},{"insert":"\n"}])"));
}

// The keys a practitioner presses go to whichever widget has the keyboard, as on a real screen.
void typeAtFocus(const QString& text) {
    // Given a null widget, QTest delivers the keys to the widget with the focus. If a click had
    // moved the focus, the text would miss the editor, which sending keys to the editor directly
    // would hide.
    QTest::keyClicks(static_cast<QWidget*>(nullptr), text);
}
void pressAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The cast selects the QWidget overload; keyClick also takes a QWindow pointer, so a bare
    // nullptr would be ambiguous.
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

// Unlike the test above, this one types at the focus, so it fails when a toolbar click leaves the
// keyboard anywhere but in the editor.
TEST_F(SummaryEditing, TypingGoesOnAfterAToolbarClickInEitherEditor) {
    struct Case {
        const char* editor;
        QTextEdit* input;
        SummaryToolbar* bar;
        // A pointer to the accessor, so one loop can press different buttons on either toolbar.
        QToolButton* (SummaryToolbar::*button)() const;
        QString typed;
        const char* attribute;
    };
    const Case cases[] = {
        {"English italic", english(), toolbar(), &SummaryToolbar::italicButton,
         QStringLiteral(" xyz"), "italic"},
        {"English bold", english(), toolbar(), &SummaryToolbar::boldButton, QStringLiteral(" b"),
         "bold"},
        {"Arabic italic", summary()->arabicEditor(), summary()->arabicToolbar(),
         &SummaryToolbar::italicButton, QStringLiteral(" xyz"), "italic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor);
        c.input->setFocus();
        // Plain text comes first, so the styled run must start where the button was clicked and
        // not at the start of the line.
        typeAtFocus(QStringLiteral("Calm"));
        // The bar is on screen where the practitioner clicks it.
        form()->ensureWidgetVisible(c.bar);
        QTest::mouseClick((c.bar->*c.button)(), Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), c.input);
        EXPECT_TRUE((c.bar->*c.button)()->isChecked());
        typeAtFocus(c.typed);
        // Each editor has its own rich field in the report; the case's input decides which one to
        // read.
        const QString delta =
            c.input == english() ? storedRich() : report().summaryRichAr.value_or(QString());
        // The typed text starts with a space, which must belong to the styled run as well. The
        // pattern stops before the closing braces, so further attributes on that run would still
        // match.
        EXPECT_TRUE(delta.contains(QStringLiteral(R"({"insert":"%1","attributes":{"%2":true)")
                                       .arg(c.typed, QLatin1String(c.attribute))))
            << delta.toStdString();
        // The English editor serves two cases, and the text of the first must not remain for the
        // second.
        clear(c.input);
        QTest::mouseClick((c.bar->*c.button)(), Qt::LeftButton);
    }
}

TEST_F(SummaryEditing, ShortcutsToggleBoldItalicAndUnderline) {
    openSummary(QStringLiteral(R"([{"insert":"one two\n"}])"));
    select(0, 3);
    // The three shortcuts act on the same selection, so each has to keep the selection and add to
    // the styles already there.
    pressAtFocus(Qt::Key_B, Qt::ControlModifier);
    pressAtFocus(Qt::Key_I, Qt::ControlModifier);
    pressAtFocus(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(storedRich(),
              QStringLiteral(R"([{"insert":"one","attributes":{"bold":true,"italic":true,)"
                             R"("underline":true}},{"insert":" two\n"}])"));
    EXPECT_TRUE(toolbar()->boldButton()->isChecked());
    // A second press takes the style off again.
    pressAtFocus(Qt::Key_I, Qt::ControlModifier);
    EXPECT_FALSE(toolbar()->italicButton()->isChecked());
    // In the Arabic editor too.
    SummaryEditor* arabic = summary()->arabicEditor();
    // The following keys go to the focus, so the Arabic editor needs it before the shortcut is
    // pressed.
    arabic->setFocus();
    pressAtFocus(Qt::Key_B, Qt::ControlModifier);
    typeAtFocus(QStringLiteral("abc"));
    // Searches for the run instead of comparing the whole delta, because the Arabic lines carry a
    // direction attribute too.
    EXPECT_TRUE(report().summaryRichAr.value_or(QString()).contains(
        QStringLiteral(R"({"insert":"abc","attributes":{"bold":true}})")));
    for (QToolButton* button :
         {toolbar()->boldButton(), toolbar()->italicButton(), toolbar()->underlineButton()}) {
        EXPECT_TRUE(button->toolTip().contains(QStringLiteral("Ctrl+")))
            << button->toolTip().toStdString();
    }
}

TEST_F(SummaryEditing, APasteTheLimitCutsSaysHowMuchWasLeftOut) {
    paste(english(), QString(1400, QLatin1Char('a')));
    // 1400 characters fit, so no toast may exist yet. This ties the later one to the second paste.
    EXPECT_EQ(shell.toast(), nullptr);
    // 1400 and 130 make 1530: the first 100 fit and the remaining 30 are the number the message
    // gives.
    paste(english(), QString(130, QLatin1Char('b')));
    EXPECT_EQ(report().summary.size(), 1500);
    ASSERT_NE(shell.toast(), nullptr);
    EXPECT_EQ(shell.toast()->kind(), ToastKind::error);
    EXPECT_EQ(
        shell.toast()->message(),
        QStringLiteral("The summary holds 1500 characters: 30 pasted characters were left out."));
}

// Bold, italic, underline and text colour come through; font family, size, background and the
// image do not.
TEST_F(SummaryEditing, RichPasteKeepsWhatThePrintShows) {
    // Needs no parent and no delete, since the clipboard takes ownership when the data is set.
    auto* mime = new QMimeData;
    mime->setHtml(QStringLiteral(
        "<p><span style=\"font-family:Times; font-size:30pt\">Plain </span><b>strong</b> "
        "<i>slanted</i> <u>under</u> <span style=\"color:#2e7d5b; background:yellow\">green"
        "</span></p><p>second<img src=\"x.png\"></p>"));
    // The plain version has the same words, so the formatting found later can only have come from
    // the HTML.
    mime->setText(QStringLiteral("Plain strong slanted under green\nsecond"));
    QApplication::clipboard()->setMimeData(mime);
    english()->setFocus();
    QTest::keyClick(english(), Qt::Key_V, Qt::ControlModifier);
    // The two paragraphs become two lines, and the image leaves no placeholder character behind.
    EXPECT_EQ(report().summary, QStringLiteral("Plain strong slanted under green\nsecond"));
    // The yellow background is gone while the green text colour stays. The unstyled break joins
    // the unstyled line after it, hence one run "\nsecond\n".
    EXPECT_EQ(
        storedRich(),
        QStringLiteral(R"([{"insert":"Plain "},{"insert":"strong","attributes":{"bold":true}},)"
                       R"({"insert":" "},{"insert":"slanted","attributes":{"italic":true}},)"
                       R"({"insert":" "},{"insert":"under","attributes":{"underline":true}},)"
                       R"({"insert":" "},{"insert":"green","attributes":{"color":"#2e7d5b"}},)"
                       R"({"insert":"\nsecond\n"}])"));
    // A copy inside the program pastes with its formatting too.
    selectAll(english());
    QTest::keyClick(english(), Qt::Key_C, Qt::ControlModifier);
    SummaryEditor* arabic = summary()->arabicEditor();
    arabic->setFocus();
    // Pasting into the other editor shows that the formatting travels through the clipboard and is
    // not tied to the document it was copied from.
    QTest::keyClick(arabic, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(report().summaryRichAr.value_or(QString()).contains(
        QStringLiteral(R"({"insert":"strong","attributes":{"bold":true}})")));
}

TEST_F(SummaryEditing, FontColourMenuColoursAndAutomaticRemovesTheColour) {
    openSummary(QStringLiteral(
        R"([{"insert":"plain "},{"insert":"red","attributes":{"color":"#b3402f"}},{"insert":"\n"}])"));
    QStringList entries;
    // The order of the entries is part of the check, and chooseColour is given these same texts
    // below.
    for (QAction* action : toolbar()->colourMenu()->actions()) {
        entries << action->text();
    }
    EXPECT_EQ(entries, QStringList({QStringLiteral("Automatic"), QStringLiteral("#22262f"),
                                    QStringLiteral("#4b1173"), QStringLiteral("#a8206b"),
                                    QStringLiteral("#d4573a"), QStringLiteral("#2e7d5b"),
                                    QStringLiteral("#c08a2a"), QStringLiteral("#b3402f"),
                                    QStringLiteral("#2d7fd3")}));
    // The caret stands in text without a colour attribute, so the toolbar shows the default text
    // colour.
    EXPECT_EQ(toolbar()->shownColour(), QColor(0x17171c));

    select(0, 5);
    // Five characters cover "plain" but not the space after it, so the first run splits and the
    // space stays uncoloured.
    chooseColour(toolbar(), QStringLiteral("#2e7d5b"));
    EXPECT_EQ(
        storedRich(),
        QStringLiteral(R"([{"insert":"plain","attributes":{"color":"#2e7d5b"}},{"insert":" "},)"
                       R"({"insert":"red","attributes":{"color":"#b3402f"}},{"insert":"\n"}])"));
    EXPECT_EQ(toolbar()->shownColour(), QColor(0x2e7d5b));
    // The menu gives the keyboard back to the editor, selection and all.
    EXPECT_EQ(english()->window()->focusWidget(), english());
    EXPECT_EQ(english()->textCursor().selectedText(), QStringLiteral("plain"));

    // "plain " takes offsets 0 to 5, so "red" starts at 6.
    select(6, 3);
    EXPECT_EQ(toolbar()->shownColour(), QColor(0xb3402f));
    chooseColour(toolbar(), QStringLiteral("Automatic"));
    // Automatic removes the attribute and does not store the default colour. "red" therefore
    // matches its neighbours and merges into " red\n".
    EXPECT_EQ(storedRich(),
              QStringLiteral(
                  R"([{"insert":"plain","attributes":{"color":"#2e7d5b"}},{"insert":" red\n"}])"));
    EXPECT_EQ(toolbar()->shownColour(), QColor(0x17171c));
}

// Moving between the bold and the plain line changes what the toolbar shows. That update must not
// flow back into the document as an edit.
TEST_F(SummaryEditing, CaretMovesWriteNothing) {
    openSummary(QStringLiteral(
        R"([{"insert":"first line","attributes":{"bold":true}},{"insert":"\nsecond\n"}])"));
    const quint64 revision = shell.model->activeDoc().revision;
    const QString rich = storedRich();
    // Created after the report is open, so only signals from the moves below are counted.
    QSignalSpy edits(shell.model.get(), &AppModel::reportEdited);
    for (const auto& [key, modifiers] :
         std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_Right, {}},
                                                                {Qt::Key_Down, {}},
                                                                {Qt::Key_End, {}},
                                                                {Qt::Key_Left, Qt::ShiftModifier},
                                                                {Qt::Key_Home, Qt::ControlModifier},
                                                                {Qt::Key_End, Qt::ShiftModifier}}) {
        QTest::keyClick(english(), key, modifiers);
    }
    // A text edit takes its mouse events on the viewport, so the clicks go there. The double click
    // also selects a word.
    QTest::mouseClick(english()->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
    QTest::mouseDClick(english()->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
    // The signal and the revision would reveal a write that stored the same text again, which the
    // comparison of the text alone would miss.
    EXPECT_EQ(edits.count(), 0);
    EXPECT_EQ(shell.model->activeDoc().revision, revision);
    EXPECT_EQ(storedRich(), rich);
}

TEST_F(SummaryEditing, ArabicEditorWritesTheArabicSummaryRightToLeft) {
    SummaryEditor* arabic = summary()->arabicEditor();
    EXPECT_EQ(arabic->layoutDirection(), Qt::RightToLeft);
    // The fixed height belongs to the box around the editor, not to the editor itself.
    EXPECT_EQ(arabic->parentWidget()->height(), 240);
    EXPECT_EQ(english()->parentWidget()->height(), 320);
    commit(arabic, QStringLiteral("ملخّص قصير"));
    QTest::keyClick(arabic, Qt::Key_Return);
    commit(arabic, QStringLiteral("سطر ثانٍ"));
    EXPECT_EQ(report().summaryAr, QStringLiteral("ملخّص قصير\nسطر ثانٍ"));
    // Its lines say that they run right to left, so they print that way.
    EXPECT_EQ(report().summaryRichAr,
              QStringLiteral(
                  R"([{"insert":"ملخّص قصير"},{"insert":"\n","attributes":{"direction":"rtl"}},)"
                  R"({"insert":"سطر ثانٍ"},{"insert":"\n","attributes":{"direction":"rtl"}}])"));
    EXPECT_EQ(report().summary, QString());
    // Characters again, not code units: 9 in the first line, 1 for the break and 7 in the second.
    // The two vowel marks count with their letters.
    EXPECT_EQ(summary()->arabicCounter()->text(), QStringLiteral("17/1500"));
}

// The columns of the editor's first line of text that differ from its background, or none.
std::optional<std::pair<int, int>> inkedColumns(SummaryEditor* editor) {
    const QImage shown = editor->viewport()->grab().toImage();
    // Sampled near the bottom edge, below the short texts used here, so it has to be a spot
    // without ink.
    const QColor background = shown.pixelColor(shown.width() / 2, shown.height() - 2);
    // Two font heights below the margin leave room for the whole first line, even if its line
    // spacing is larger than the font height.
    const int lineBottom =
        int(editor->document()->documentMargin()) + 2 * editor->fontMetrics().height();
    std::optional<std::pair<int, int>> inked;
    for (int y = 0; y < lineBottom; ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            const int difference = std::abs(pixel.red() - background.red()) +
                                   std::abs(pixel.green() - background.green()) +
                                   std::abs(pixel.blue() - background.blue());
            // The sum of three channel differences runs from 0 to 765. Being off by 20 in each
            // gives 60 and still counts as background, so faint smoothing is ignored.
            if (difference > 60) {
                // The first inked pixel sets both ends to its column; later ones can only widen
                // the span.
                inked = {std::min(x, inked ? inked->first : x),
                         std::max(x, inked ? inked->second : x)};
            }
        }
    }
    return inked;
}

// An empty editor shows its hint from the edge where its text starts: the English one from the
// left, the Arabic one from the right, and neither once it holds text.
TEST_F(SummaryEditing, EachEmptyEditorShowsItsHintFromWhereItsTextStarts) {
    const struct {
        SummaryEditor* editor;
        QString text;
    } editors[] = {{english(), QStringLiteral("x")},
                   {summary()->arabicEditor(), QStringLiteral("م")}};
    for (const auto& [editor, text] : editors) {
        // Taken once, as the editor keeps its size while its text changes.
        const int width = editor->viewport()->width();
        const int margin = int(editor->document()->documentMargin());
        const bool fromTheRight = editor->layoutDirection() == Qt::RightToLeft;
        // How far the ink keeps from the edge where the text starts, and from the other one.
        const auto clearances = [&]() -> std::optional<std::pair<int, int>> {
            const auto inked = inkedColumns(editor);
            if (!inked) {
                return std::nullopt;
            }
            const int left = inked->first;
            // Columns count from 0, so ink in the last one, width - 1, leaves a clearance of 0.
            const int right = width - 1 - inked->second;
            // The pair starts with the side where the text begins, so the checks below serve both
            // directions unchanged.
            return fromTheRight ? std::pair(right, left) : std::pair(left, right);
        };
        const auto hint = clearances();
        ASSERT_TRUE(hint) << editor->objectName().toStdString();
        // Allows four pixels beyond the margin for the space that a glyph leaves at its side.
        EXPECT_LE(hint->first, margin + 4) << editor->objectName().toStdString();
        // A hint that was centred, or aligned to the wrong edge, would not leave clearly more room
        // on the far side.
        EXPECT_GT(hint->second, hint->first + 20) << editor->objectName().toStdString();

        commit(editor, text);
        const auto typed = clearances();
        ASSERT_TRUE(typed);
        // One letter keeps well inside the first quarter of the width, so ink reaching further
        // means that the hint is still painted.
        EXPECT_GT(typed->second, width * 3 / 4)
            << "the hint still shows beside " << text.toStdString();
        clear(editor);
        // The caret may blink at the start; the far end of the hint is back where it was.
        ASSERT_TRUE(clearances());
        EXPECT_EQ(clearances()->second, hint->second);
    }
}

}  // namespace
