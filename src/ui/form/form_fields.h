#pragma once

#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The small pieces every section of the form is built from, so the form has one look. Their
// appearance comes from the form's style sheet (FormStyle) through object names and properties.
class FormFields {
public:
    // A field label above an input: semi-bold, small, grey.
    static QLabel* label(const QString& text);
    // A column heading inside a section: semi-bold, underlined.
    static QLabel* columnHeading(const QString& text);
    // A grey explanatory note that wraps.
    static QLabel* note(const QString& text);
    // A single-line input in the form's look, showing `hint` while empty.
    static QLineEdit* textInput(const QString& hint = QString());
    // A small round button with a close mark and the hover text `tooltip`.
    static QToolButton* removeDot(const QString& tooltip = QStringLiteral("Remove"));
    // A small outlined button ("Add", "Set").
    static QWidget* smallButton(const QString& text);
    // An inner card (band, connectivity, dimension cards); `layout` receives its column.
    static QFrame* innerCard(QVBoxLayout** layout);
    // Shows or clears the orange outline of a required input that is still empty. Restyles the
    // widget only when the state changes, so a keystroke costs nothing here.
    static void setRequired(QWidget* input, bool missing);
    // Shows `text` in an input whose text came from elsewhere (a date picked, a translation, a
    // restored edit). Nothing when it already shows it, so typing keeps its caret and selection.
    static void showText(QLineEdit* input, const QString& text);
};
