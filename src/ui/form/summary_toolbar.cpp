/*
 * Reads the text style at an editor's selection, shows it on a row of buttons, and writes style
 * changes back into the editor. The helper functions gather the selected fragments and reduce them
 * to one style. The display and the toggles share that reduction, so a toggle switches off exactly
 * what its button shows as on. The text holds the style, and the bar remembers only the colour it
 * last drew. Editor signals refresh the buttons, and each command refreshes them again after its
 * edit.
 */
#include "ui/form/summary_toolbar.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "ui/tokens.h"

namespace {

// The inline style in effect at the selection: an attribute counts when all selected text has it.
struct SelectionStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Empty when the text has no colour of its own and also when the selected pieces differ in
    // colour.
    std::optional<QColor> colour;
};

// Text without a foreground brush gives nullopt, which keeps it distinct from text explicitly
// given the ink colour.
std::optional<QColor> colourOf(const QTextCharFormat& format) {
    if (format.hasProperty(QTextFormat::ForegroundBrush) &&
        format.foreground().style() != Qt::NoBrush) {
        return format.foreground().color();
    }
    return std::nullopt;
}

// Any weight from Bold upwards counts as bold: Black does, DemiBold does not.
SelectionStyle styleOf(const QTextCharFormat& format) {
    return {format.fontWeight() >= QFont::Bold, format.fontItalic(), format.fontUnderline(),
            colourOf(format)};
}

// The text fragments the selection covers, clipped to it, with their formats.
struct SelectedPiece {
    // Document positions with an exclusive end. A piece is never empty, so start is below end.
    int start;
    int end;
    QTextCharFormat format;
};

// Returns pieces in document order. A selection from 5 to 12 over fragments 0 to 8 and 8 to 20
// gives 5 to 8 and 8 to 12. Paragraph breaks belong to no fragment, so a selection of just a break
// gives an empty list.
QVector<SelectedPiece> selectedPieces(const QTextCursor& cursor) {
    QVector<SelectedPiece> pieces;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    const QTextDocument* document = cursor.document();
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            // Fragments of the first or last block may lie outside the selection. For a selection
            // from 5 to 12, a fragment 0 to 4 gives from 5 and to 4, and is skipped.
            if (from < to) {
                pieces.append({from, to, fragment.charFormat()});
            }
        }
    }
    return pieces;
}

SelectionStyle selectionStyle(const QTextEdit& editor) {
    const QTextCursor cursor = editor.textCursor();
    const QVector<SelectedPiece> pieces =
        cursor.hasSelection() ? selectedPieces(cursor) : QVector<SelectedPiece>();
    // True for a bare caret and for a selection that holds nothing but a paragraph break.
    if (pieces.isEmpty()) {
        // What the next typed character gets.
        return styleOf(editor.currentCharFormat());
    }
    SelectionStyle style = styleOf(pieces.first().format);
    for (const SelectedPiece& piece : pieces) {
        const SelectionStyle next = styleOf(piece.format);
        style.bold = style.bold && next.bold;
        style.italic = style.italic && next.italic;
        style.underline = style.underline && next.underline;
        // Once reset, the colour stays unset: a later piece either has none and matches, or has
        // one and resets it again. One uncoloured piece among red ones is enough to give no
        // colour.
        if (style.colour != next.colour) {
            style.colour.reset();
        }
    }
    return style;
}

QIcon colourDot(const QColor& colour) {
    QPixmap pixmap(QSize(32, 32));
    // The 32 pixels count as 16 logical units, so the circle of 14 below leaves a margin of 1 on
    // each side and stays sharp on dense screens.
    pixmap.setDevicePixelRatio(2);
    // A new pixmap's contents are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    return QIcon(pixmap);
}

// The font colour box's mark: a letter A over a bar, both in `colour`, and a small arrow.
QIcon colourMark(const QColor& colour) {
    // Logical size, equal to the icon size set on the colour button, so the mark is not scaled. At
    // ratio 2 the pixmap is 52 x 36 pixels.
    const QSizeF size(26, 18);
    QPixmap pixmap((size * 2).toSize());
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(tokens::kInterfaceFamily);
    font.setPixelSize(13);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(0, -1, 16, 14), Qt::AlignCenter, QStringLiteral("A"));
    painter.fillRect(QRectF(2, 14, 12, 3), colour);
    QPainterPath arrow;
    arrow.moveTo(19, 7);
    arrow.lineTo(25, 7);
    arrow.lineTo(22, 10.5);
    arrow.closeSubpath();
    painter.fillPath(arrow, QColor::fromRgba(tokens::kMuted));
    return QIcon(pixmap);
}

}  // namespace

const QVector<QColor>& SummaryToolbar::palette() {
    // Built on first use and kept for the life of the program, so the returned reference stays
    // valid. This QColor constructor ignores alpha, which makes the colours opaque.
    static const QVector<QColor> colours = {
        QColor(0x22262f), QColor(0x4b1173), QColor(0xa8206b), QColor(0xd4573a),
        QColor(0x2e7d5b), QColor(0xc08a2a), QColor(0xb3402f), QColor(0x2d7fd3),
    };
    return colours;
}

// The editor must not be null and must already have its layout direction, which is read once here.
// styleButton() and colourChoices() run in the initialiser list, so they may rely on the QWidget
// base but not on members declared after the one being set.
SummaryToolbar::SummaryToolbar(QTextEdit* editor, QWidget* parent)
    : QWidget(parent),
      editor_(editor),
      bold_(styleButton(QStringLiteral("B"), QStringLiteral("Bold"), QKeySequence::Bold)),
      italic_(styleButton(QStringLiteral("I"), QStringLiteral("Italic"), QKeySequence::Italic)),
      underline_(
          styleButton(QStringLiteral("U"), QStringLiteral("Underline"), QKeySequence::Underline)),
      colour_(new QToolButton),
      menu_(colourChoices()) {
    setObjectName(QStringLiteral("summaryToolbar"));
    QFont mark = bold_->font();
    mark.setBold(true);
    bold_->setFont(mark);
    mark.setBold(false);
    mark.setItalic(true);
    italic_->setFont(mark);
    mark.setItalic(false);
    mark.setUnderline(true);
    underline_->setFont(mark);

    colour_->setObjectName(QStringLiteral("colourButton"));
    colour_->setToolTip(QStringLiteral("Font colour"));
    colour_->setFixedSize(34, 28);
    colour_->setIconSize(QSize(26, 18));
    colour_->setFocusPolicy(Qt::NoFocus);
    colour_->setCursor(Qt::PointingHandCursor);
    colour_->setPopupMode(QToolButton::InstantPopup);
    colour_->setMenu(menu_);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(bold_);
    row->addWidget(italic_);
    row->addWidget(underline_);
    row->addSpacing(6);
    row->addWidget(colour_);
    row->addStretch(1);
    // Toolbars follow their editor's reading direction.
    setLayoutDirection(editor->layoutDirection());
    // A click on the bar gives the keyboard to its editor. Without this, Qt hands the focus of a
    // click on a button that takes none to the nearest ancestor that does, the form's scroll
    // area, and the next keystrokes after "Italic" would go nowhere.
    setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(editor);
    // The shortcuts every editor has, while this bar's editor has the keyboard.
    const std::pair<QKeySequence::StandardKey, void (SummaryToolbar::*)()> shortcuts[] = {
        {QKeySequence::Bold, &SummaryToolbar::toggleBold},
        {QKeySequence::Italic, &SummaryToolbar::toggleItalic},
        {QKeySequence::Underline, &SummaryToolbar::toggleUnderline},
    };
    for (const auto& [keys, toggle] : shortcuts) {
        // The shortcut belongs to the editor and fires only while the editor itself has the focus.
        // With a wider context, two bars in one window would claim the same keys, and Qt would
        // treat the press as ambiguous.
        auto* shortcut = new QShortcut(keys, editor_, this, toggle);
        shortcut->setContext(Qt::WidgetShortcut);
    }

    connect(bold_, &QToolButton::clicked, this, &SummaryToolbar::toggleBold);
    connect(italic_, &QToolButton::clicked, this, &SummaryToolbar::toggleItalic);
    connect(underline_, &QToolButton::clicked, this, &SummaryToolbar::toggleUnderline);
    // The style shown depends on how far the selection reaches as well as on the caret's format,
    // so selection and caret changes are watched too. Overlapping signals only recompute the same
    // state.
    connect(editor_, &QTextEdit::currentCharFormatChanged, this,
            &SummaryToolbar::showSelectionStyle);
    connect(editor_, &QTextEdit::selectionChanged, this, &SummaryToolbar::showSelectionStyle);
    connect(editor_, &QTextEdit::cursorPositionChanged, this, &SummaryToolbar::showSelectionStyle);
    // Sets the first state and colour icon, before any signal from the editor.
    showSelectionStyle();
}

QToolButton* SummaryToolbar::styleButton(const QString& mark, const QString& name,
                                         QKeySequence::StandardKey keys) {
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("formatButton"));
    button->setText(mark);
    button->setAccessibleName(name);
    button->setToolTip(
        QStringLiteral("%1 (%2)").arg(name, QKeySequence(keys).toString(QKeySequence::NativeText)));
    // A click flips the checked state by itself. The toggle it triggers ends in
    // showSelectionStyle(), which sets the state again from the text.
    button->setCheckable(true);
    button->setFixedSize(30, 28);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QMenu* SummaryToolbar::colourChoices() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("colourMenu"));
    connect(menu->addAction(QStringLiteral("Automatic")), &QAction::triggered, this,
            [this] { setColour(std::nullopt); });
    for (const QColor& colour : palette()) {
        QAction* choice = menu->addAction(colourDot(colour), colour.name(QColor::HexRgb));
        connect(choice, &QAction::triggered, this, [this, colour] { setColour(colour); });
    }
    return menu;
}

void SummaryToolbar::showSelectionStyle() {
    const SelectionStyle style = selectionStyle(*editor_);
    // setChecked() does not emit clicked, so showing a style cannot start another toggle.
    bold_->setChecked(style.bold);
    italic_->setChecked(style.italic);
    underline_->setChecked(style.underline);
    // Going through rgb() drops alpha and any other colour model, so the comparison below sees
    // plain opaque RGB on both sides.
    const QColor shown = style.colour ? QColor(style.colour->rgb()) : QColor::fromRgb(tokens::kInk);
    // This runs on every caret move, so the icon is redrawn only when its colour changes or when
    // there is none yet.
    if (shown != shownColour_ || colour_->icon().isNull()) {
        shownColour_ = shown;
        colour_->setIcon(colourMark(shown));
    }
}

// A partly bold selection counts as not bold, so the first press makes all of it bold and the
// second clears it. The merged format carries the weight alone, which leaves colour and other
// traits untouched. Without a selection, the change applies to the text typed next.
void SummaryToolbar::toggleBold() {
    QTextCharFormat format;
    format.setFontWeight(selectionStyle(*editor_).bold ? QFont::Normal : QFont::Bold);
    editor_->mergeCurrentCharFormat(format);
    showSelectionStyle();
}

void SummaryToolbar::toggleItalic() {
    QTextCharFormat format;
    format.setFontItalic(!selectionStyle(*editor_).italic);
    editor_->mergeCurrentCharFormat(format);
    showSelectionStyle();
}

void SummaryToolbar::toggleUnderline() {
    QTextCharFormat format;
    format.setFontUnderline(!selectionStyle(*editor_).underline);
    editor_->mergeCurrentCharFormat(format);
    showSelectionStyle();
}

void SummaryToolbar::setColour(const std::optional<QColor>& colour) {
    if (colour) {
        QTextCharFormat format;
        format.setForeground(*colour);
        editor_->mergeCurrentCharFormat(format);
        showSelectionStyle();
        return;
    }
    // "Automatic" removes the colour; merging formats can only add one.
    const QTextCursor selection = editor_->textCursor();
    if (!selection.hasSelection()) {
        // With no selection there is no text to change, only the format of the next typed
        // character.
        QTextCharFormat format = editor_->currentCharFormat();
        format.clearForeground();
        editor_->setCurrentCharFormat(format);
        showSelectionStyle();
        return;
    }
    // A separate cursor does the work, so the user's caret and selection stay put. The edit block
    // makes all the pieces one undo step.
    QTextCursor cursor(editor_->document());
    cursor.beginEditBlock();
    // The pieces are collected before the first change. Changing formats moves no text, so their
    // positions hold throughout the loop.
    for (SelectedPiece& piece : selectedPieces(selection)) {
        piece.format.clearForeground();
        cursor.setPosition(piece.start);
        cursor.setPosition(piece.end, QTextCursor::KeepAnchor);
        // Replaces the whole format, which is why each piece brings its own with just the colour
        // removed: bold, italic and underline survive.
        cursor.setCharFormat(piece.format);
    }
    cursor.endEditBlock();
    showSelectionStyle();
}
