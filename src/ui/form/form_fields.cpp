/*
 * Creates the form's small widgets and tags them with the object names and properties that the
 * style sheet selects on. They are returned without a parent, so the caller has to put them into a
 * layout or give them one. Two further helpers update existing inputs and do nothing when the
 * state is already right.
 */
#include "ui/form/form_fields.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/wrapping_label.h"

QLabel* FormFields::label(const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("fieldLabel"));
    return label;
}

QLabel* FormFields::columnHeading(const QString& text) {
    auto* heading = new QLabel(text);
    heading->setObjectName(QStringLiteral("columnHeading"));
    return heading;
}

QLabel* FormFields::note(const QString& text) {
    auto* note = new WrappingLabel(text);
    note->setObjectName(QStringLiteral("formNote"));
    return note;
}

QLineEdit* FormFields::textInput(const QString& hint) {
    auto* input = new QLineEdit;
    input->setProperty("formInput", true);
    input->setPlaceholderText(hint);
    return input;
}

QToolButton* FormFields::removeDot(const QString& tooltip) {
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("removeDot"));
    button->setText(QStringLiteral("✕"));
    button->setToolTip(tooltip);
    button->setFixedSize(19, 19);
    button->setCursor(Qt::PointingHandCursor);
    // Reachable with the Tab key, but a click does not take the focus away from the input being
    // edited.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// Returned as a plain QWidget, so a caller that connects to clicked() has to cast it to a button
// first.
QWidget* FormFields::smallButton(const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(QStringLiteral("smallButton"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QFrame* FormFields::innerCard(QVBoxLayout** layout) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("innerCard"));
    // The card owns this layout; the caller only borrows the pointer to fill it, and must pass a
    // valid place to store it.
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);
    *layout = column;
    return card;
}

void FormFields::setRequired(QWidget* input, bool missing) {
    // A property that was never set reads as false, so a first call with missing false costs no
    // restyling.
    if (input->property("required").toBool() == missing) {
        return;
    }
    input->setProperty("required", missing);
    // Qt does not apply property selectors again by itself when a dynamic property changes;
    // removing and reapplying the style makes the new value visible.
    input->style()->unpolish(input);
    input->style()->polish(input);
    input->update();
}

void FormFields::showText(QLineEdit* input, const QString& text) {
    // Even with equal text, setText() would clear the input's own undo history.
    if (input->text() != text) {
        input->setText(text);
    }
}
