/*
 * Sets the application's fonts, palette and style sheet. apply() registers the bundled faces, sets
 * the default font, then the palette and last the sheet, both coloured from the constants in
 * tokens. The palette serves widgets and roles for which the sheet has no rule. The sheet's hover,
 * pressed and scroll bar shades are literals in its text, so a new accent in tokens does not carry
 * over to them.
 */
#include "ui/theme.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QPalette>

#include "ui/tokens.h"

using namespace tokens;

// Looks at the .ttf files directly in :/fonts, not in subfolders, and takes those whose name
// begins with one of the three families: "Outfit-Bold.ttf" would pass, "Other.ttf" would not. The
// result counts files, not families.
int Theme::registerFonts() {
    int added = 0;
    QDirIterator it(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")});
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file = it.fileName();
        if (!file.startsWith(kInterfaceFamily) && !file.startsWith(kTitleFamily) &&
            !file.startsWith(kArabicFamily)) {
            continue;
        }
        // addApplicationFont gives -1 for a file it cannot load; that face is left out of the
        // count and the loop goes on.
        if (QFontDatabase::addApplicationFont(path) >= 0) {
            ++added;
        }
    }
    return added;
}

QFont Theme::interfaceFont() {
    QFont font;
    font.setFamilies({kInterfaceFamily, kArabicFamily});
    font.setPointSizeF(10.5);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void Theme::apply(QApplication& app) {
    // The faces come first, so that the families named by interfaceFont() can be found.
    registerFonts();
    app.setFont(interfaceFont());

    // Starting from the current palette keeps the roles not set below. setColor without a group
    // writes active, inactive and disabled alike, so disabled text takes the same ink.
    QPalette palette = app.palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(kWindow));
    palette.setColor(QPalette::Base, QColor::fromRgba(kCard));
    palette.setColor(QPalette::AlternateBase, QColor::fromRgba(kWindow));
    palette.setColor(QPalette::WindowText, QColor::fromRgba(kInk));
    palette.setColor(QPalette::Text, QColor::fromRgba(kInk));
    palette.setColor(QPalette::ButtonText, QColor::fromRgba(kInk));
    palette.setColor(QPalette::Button, QColor::fromRgba(kCard));
    palette.setColor(QPalette::Highlight, QColor::fromRgba(kAccent));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor::fromRgba(kMutedLight));
    palette.setColor(QPalette::ToolTipBase, QColor::fromRgba(kInk));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    app.setPalette(palette);
    app.setStyleSheet(styleSheet());
}

// The variant selectors match a dynamic property set on the button, and being more specific they
// win over the plain QPushButton rules. A property changed after the widget was styled needs a
// re-polish to show. The segment hover rule excludes checked buttons, which keeps the chosen
// segment in the accent colour under the pointer.
QString Theme::styleSheet() {
    QString sheet = QStringLiteral(R"(
QWidget#appShell, QWidget#bootstrap { background: @window; }
QToolTip { background: @ink; color: white; border: none; padding: 4px 8px; }
QPushButton {
    background: @card; color: @ink; border: 1px solid @divider; border-radius: 12px;
    padding: 6px 14px;
}
QPushButton:hover { background: #F5F2FD; }
QPushButton[variant="filled"] {
    background: @accent; color: white; border: none; font-weight: 600; padding: 10px 18px;
}
QPushButton[variant="filled"]:hover { background: #5A3BB5; }
QPushButton[variant="filled"]:pressed { background: #4F33A0; }
QPushButton[variant="text"] { background: transparent; border: none; color: @accent; font-weight: 600; }
QPushButton[variant="text"]:hover { background: #EFEAFB; }
QPushButton[variant="outlined"] {
    background: transparent; border: 1.2px solid @divider; color: @accent; font-weight: 600;
}
QPushButton[variant="outlined"]:hover { background: #F5F2FD; border-color: @accent; }
QPushButton[variant="segment"] {
    background: transparent; border: none; border-radius: 9px; padding: 3px 10px; color: @muted;
}
QPushButton[variant="segment"]:checked { background: @accent; color: white; }
QPushButton[variant="segment"]:hover:!checked { background: #EFEAFB; }
QToolButton { border: 1px solid @divider; border-radius: 10px; background: @card; }
QToolButton:hover { background: #F5F2FD; border-color: @accent; }
QToolButton::menu-indicator { image: none; width: 0; }
QMenu { background: @card; border: 1px solid @divider; border-radius: 10px; padding: 6px; }
QMenu::item { padding: 7px 18px; border-radius: 7px; color: @ink; }
QMenu::item:selected { background: #EFEAFB; }
QDialog { background: @card; }
QLabel#dialogTitle { font-family: "Fraunces"; font-weight: 600; font-size: 20px; color: @ink; }
QLabel#dialogBody { font-size: 15px; color: @ink; }
QScrollArea { background: transparent; border: none; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }
QScrollBar::handle:vertical { background: #CFC6EA; border-radius: 3px; min-height: 30px; }
QScrollBar:horizontal { background: transparent; height: 8px; margin: 1px; }
QScrollBar::handle:horizontal { background: #CFC6EA; border-radius: 3px; min-width: 30px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QSlider::groove:horizontal { height: 4px; background: @divider; border-radius: 2px; }
QSlider::sub-page:horizontal { background: @accent; border-radius: 2px; }
QSlider::handle:horizontal {
    background: @accent; width: 14px; height: 14px; margin: -5px 0; border-radius: 7px;
}
)");
    const std::pair<const char*, QRgb> colors[] = {
        {"@window", kWindow},   {"@card", kCard},     {"@ink", kInk},
        {"@divider", kDivider}, {"@accent", kAccent}, {"@muted", kMuted},
    };
    // This is plain text replacement, so no token may be the start of another: with an added
    // "@mutedLight", the "@muted" pass would leave "#62636bLight".
    for (const auto& [token, rgb] : colors) {
        sheet.replace(QLatin1String(token), css(rgb));
    }
    return sheet;
}
