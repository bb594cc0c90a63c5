#pragma once

#include <QColor>
#include <QKeySequence>
#include <QVector>
#include <QWidget>
#include <optional>

class QMenu;
class QTextEdit;
class QToolButton;

// The formatting bar of one summary editor: Bold, Italic and Underline toggles that show the
// style of the selection, and the font colour menu ("Automatic" and the eight palette colours).
// None of its buttons takes the keyboard focus: a click on the bar leaves the keyboard with the
// editor, its caret and selection where they are. Ctrl+B, Ctrl+I and Ctrl+U (Cmd on macOS) in the
// editor toggle the same styles.
class SummaryToolbar : public QWidget {
    Q_OBJECT
public:
    // The palette of the font colour menu, in menu order.
    static const QVector<QColor>& palette();

    explicit SummaryToolbar(QTextEdit* editor, QWidget* parent = nullptr);

    QToolButton* boldButton() const { return bold_; }
    QToolButton* italicButton() const { return italic_; }
    QToolButton* underlineButton() const { return underline_; }
    QToolButton* colourButton() const { return colour_; }
    QMenu* colourMenu() const { return menu_; }
    // The colour the font colour box shows: the selection's colour, else the ink colour.
    QColor shownColour() const { return shownColour_; }

private:
    // A toggle showing `mark`; its hover text is `name` with its shortcut.
    QToolButton* styleButton(const QString& mark, const QString& name,
                             QKeySequence::StandardKey keys);
    QMenu* colourChoices();
    void showSelectionStyle();
    void toggleBold();
    void toggleItalic();
    void toggleUnderline();
    void setColour(const std::optional<QColor>& colour);

    QTextEdit* editor_;
    QToolButton* bold_;
    QToolButton* italic_;
    QToolButton* underline_;
    QToolButton* colour_;
    QMenu* menu_;
    QColor shownColour_;
};
