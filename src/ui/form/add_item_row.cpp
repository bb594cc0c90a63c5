/*
 * Enter in an input and a click on the button all lead to submit, which reads the inputs, empties
 * them and then emits their texts. The row neither checks nor keeps what was entered.
 */
#include "ui/form/add_item_row.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "ui/form/form_fields.h"

namespace {

QLineEdit* compactInput(const QString& hint) {
    QLineEdit* input = FormFields::textInput(hint);
    input->setProperty("compact", true);
    return input;
}

}  // namespace

AddItemRow::AddItemRow(const QString& hint, bool withNote, QWidget* parent)
    : QWidget(parent),
      text_(compactInput(hint)),
      add_(static_cast<QPushButton*>(FormFields::smallButton(QStringLiteral("Add")))) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(text_, 1);
    if (withNote) {
        note_ = compactInput(QStringLiteral("Recommendation"));
        row->addWidget(note_, 3);
        connect(note_, &QLineEdit::returnPressed, this, &AddItemRow::submit);
    }
    row->addWidget(add_);
    connect(text_, &QLineEdit::returnPressed, this, &AddItemRow::submit);
    connect(add_, &QPushButton::clicked, this, &AddItemRow::submit);
}

void AddItemRow::submit() {
    const QString text = text_->text().trimmed();
    // Both texts are copied before the clearing below; without a note input the note is an empty
    // string.
    const QString note = note_ ? note_->text().trimmed() : QString();
    text_->clear();
    if (note_) {
        note_->clear();
    }
    // Comes last, so a receiver finds the inputs empty. Blank input is emitted too, as empty
    // strings.
    emit submitted(text, note);
}
