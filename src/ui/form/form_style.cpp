/*
 * Turns one style sheet template into the finished sheet. The template holds the rules with named
 * placeholders such as @accent, a table pairs the placeholders with theme colours, and a loop then
 * writes the colours in. A change to a theme colour thus reaches the rules that use its
 * placeholder, while colours written as hex codes or names stay as typed. The result is a plain
 * string, so nothing changes on screen until it is set on a widget.
 */
#include "ui/form/form_style.h"

#include <utility>

#include "ui/tokens.h"

// Builds the sheet afresh on every call and keeps no state. The replacements work on a local
// string, so the template still has its placeholders at the next call.
QString FormStyle::sheet() {
    // Order matters where rules weigh the same: Qt counts a property and a state such as :focus
    // alike, and the later rule wins a tie. So the required outline would hide the accent one on a
    // focused input; the rule with both required and :focus has three conditions against two and
    // brings it back. The unprintable rules tie with the plain formInput ones and must stay below
    // them for the error border to show. Qt does not restyle a polished widget when a property
    // changes, so code that changes one must repolish the widget.
    QString sheet = QStringLiteral(R"(
QWidget#formSections { background: @window; }
QFrame#sectionCard { background: @card; border: 1px solid @divider; border-radius: 18px; }
QLabel#sectionTitle { font-weight: 700; font-size: 15px; color: @ink; }
QLabel#sectionCount { font-size: 11.5px; }
QLabel#fieldLabel {
    font-weight: 600; font-size: 11.5px; letter-spacing: 0.25px; color: @muted;
    margin-top: 11px; margin-bottom: 4px;
}
QLabel#columnHeading { font-weight: 600; font-size: 12px; text-decoration: underline; color: @ink; }
QLabel#formNote { color: @mutedLight; font-size: 12px; }
QLabel#cardTitle { font-weight: 600; font-size: 13.2px; color: @ink; }
QLabel#cardCaption { color: @mutedLight; font-size: 12px; }
QLineEdit[formInput="true"], QComboBox[formInput="true"] {
    background: @inputFill; border: 1.2px solid @divider; border-radius: 12px;
    padding: 9px 12px; font-size: 13.5px; color: @ink;
    selection-background-color: @accent; selection-color: white;
}
QLineEdit[arabicInput="true"] { padding: 6px 10px; font-size: 13px; }
QLineEdit[formInput="true"]:focus, QComboBox[formInput="true"]:focus {
    border: 2px solid @accent;
}
QLineEdit[formInput="true"][required="true"], QComboBox[formInput="true"][required="true"] {
    border: 1.6px solid @warning;
}
QLineEdit[formInput="true"][required="true"]:focus,
QComboBox[formInput="true"][required="true"]:focus { border: 2px solid @accent; }
QLineEdit[unprintable="true"] { border: 1.6px solid @error; }
QLineEdit[unprintable="true"]:focus { border: 2px solid @error; }
QComboBox[formInput="true"]::drop-down { border: none; width: 26px; }
QComboBox QAbstractItemView {
    background: @card; border: 1px solid @divider; border-radius: 12px; padding: 4px;
    selection-background-color: #EFEAFB; selection-color: @ink; outline: none;
}
QFrame#innerCard { background: @card; border: 1px solid @divider; border-radius: 12px; }
QToolButton#removeDot {
    background: white; border: 1px solid @divider; border-radius: 9px; color: @muted;
    font-size: 10px; padding: 0;
}
QToolButton#removeDot:hover { border-color: @error; color: @error; }
QToolButton#translateButton { background: transparent; border: none; border-radius: 8px; }
QToolButton#translateButton:hover { background: #EFEAFB; }
QPushButton#smallButton {
    background: transparent; border: 1px solid @divider; border-radius: 12px;
    font-size: 12px; padding: 6px 12px; color: @ink;
}
QPushButton#smallButton:hover { border-color: @accent; color: @accent; }
QPushButton[variant="chip"] {
    background: #F5F2FD; border: 1px solid @divider; border-radius: 10px;
    padding: 4px 10px; font-size: 11px; color: @ink;
}
QPushButton[variant="chip"]:checked {
    background: @accent; border-color: @accent; color: white;
}
QPushButton#pickButton {
    background: transparent; border: 1.2px dashed @divider; border-radius: 12px;
    color: @accent; font-weight: 600; font-size: 12.5px;
}
QPushButton#pickButton:hover { border-color: @accent; background: #F5F2FD; }
QLabel#mapFileName { color: @mutedLight; font-size: 11px; }
QFrame#summaryEditorBox { background: @window; border: 1px solid @divider; border-radius: 12px; }
QFrame#summaryEditorBox[required="true"] { border: 1.6px solid @warning; }
QTextEdit#summaryEditor, QTextEdit#summaryEditorAr {
    background: transparent; border: none; font-size: 14px; color: @ink;
    selection-background-color: @accent; selection-color: white;
}
QTextEdit#summaryEditor[unprintable="true"], QTextEdit#summaryEditorAr[unprintable="true"] {
    border: 1.6px solid @error; border-radius: 10px;
}
QToolButton#formatButton {
    background: @window; border: 1px solid @divider; border-radius: 6px; font-size: 15px;
    color: @ink; padding: 0;
}
QToolButton#formatButton:checked { background: @accent; border-color: @accent; color: white; }
QToolButton#colourButton {
    background: @window; border: 1px solid @divider; border-radius: 6px; padding: 0;
}
QToolButton#colourButton::menu-indicator { image: none; width: 0; }
QMenu#colourMenu { background: @card; border: 1px solid @divider; border-radius: 10px; padding: 4px; }
QMenu#colourMenu::item {
    padding: 8px 16px 8px 10px; min-height: 18px; font-size: 12.5px; color: @ink;
    border-radius: 6px;
}
QMenu#colourMenu::item:selected { background: #EFEAFB; }
QMenu#colourMenu::icon { padding-left: 8px; }
QLabel#summaryCaption { color: @mutedLight; font-size: 10.8px; }
QLabel#summaryCounter { color: @mutedLight; font-size: 11px; }
QLabel#summaryCounter[level="warning"] { color: @warning; font-weight: 600; }
QLabel#summaryCounter[level="limit"] { color: @error; font-weight: 600; }
QLabel#translationMark { color: #A74BC3; font-weight: 700; font-size: 12px; }
QPushButton#translateSummary {
    background: transparent; border: none; border-radius: 8px; color: #A74BC3;
    font-weight: 600; font-size: 11.5px; padding: 4px 6px;
}
QPushButton#translateSummary:hover { background: #F5F2FD; }
QFrame#signatureSlot { background: white; border: 1.5px solid @divider; border-radius: 12px; }
QFrame#signatureSlot:focus { border-color: @accent; }
QLabel#signatureCaption { color: @mutedLight; font-size: 11.3px; }
QLabel#tickText { font-size: 13px; color: @ink; }
QLineEdit[formInput="true"][compact="true"] { font-size: 12.8px; }
QLabel#dimensionName { font-weight: 600; font-size: 12.8px; color: @ink; }
QLabel#dimensionScore { font-size: 12.8px; color: @mutedLight; }
QLabel#tierLabel { font-size: 10.4px; }
QLabel#baselineScore, QLabel#baselineLevel { font-size: 11.5px; color: @muted; }
QLabel#baselineSummary { font-size: 12px; color: @ink; }
QSlider#scoreSlider::groove:horizontal { height: 3px; background: @divider; border-radius: 1px; }
QSlider#scoreSlider::sub-page:horizontal { height: 3px; background: @accent; border-radius: 1px; }
QSlider#scoreSlider::handle:horizontal {
    background: @accent; width: 14px; height: 14px; margin: -6px 0; border-radius: 7px;
}
)");
    // A longer name must come before a shorter one that begins it, so @mutedLight stands ahead of
    // @muted. In the other order, the pass for @muted would turn @mutedLight into a colour
    // followed by the letters Light, and the rules for notes and captions would lose their colour.
    // A new placeholder needs a row here, placed with the same care if its name begins with
    // another one.
    const std::pair<const char*, QRgb> colors[] = {
        {"@window", tokens::kWindow},         {"@card", tokens::kCard},
        {"@inputFill", tokens::kInputFill},   {"@ink", tokens::kInk},
        {"@divider", tokens::kDivider},       {"@accent", tokens::kAccent},
        {"@mutedLight", tokens::kMutedLight}, {"@muted", tokens::kMuted},
        {"@warning", tokens::kWarning},       {"@error", tokens::kError},
    };
    for (const auto& [token, rgb] : colors) {
        // Replaces all occurrences and compares case, so a placeholder must be spelled in the
        // template exactly as in the table. One without a row stays in the sheet as typed, where
        // it is no valid colour.
        sheet.replace(QLatin1String(token), tokens::css(rgb));
    }
    return sheet;
}
