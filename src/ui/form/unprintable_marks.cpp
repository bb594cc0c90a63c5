/*
 * Walks the line and text inputs of a form, asks for the unprintable characters of each text and
 * keeps the answer on the input itself as dynamic properties, so nothing is remembered here
 * between calls.
 */
#include "ui/form/unprintable_marks.h"

#include <QLineEdit>
#include <QStyle>
#include <QTextEdit>
#include <QVariant>

namespace {

const char* const kMarked = "unprintable";
const char* const kCharacters = "unprintableCharacters";

}  // namespace

UnprintableMarks::UnprintableMarks(const PdfAssets& assets) : text_(assets) {}

void UnprintableMarks::refresh(QWidget* form) const {
    for (QLineEdit* input : form->findChildren<QLineEdit*>()) {
        mark(input, input->text());
    }
    for (QTextEdit* input : form->findChildren<QTextEdit*>()) {
        mark(input, input->toPlainText());
    }
}

QString UnprintableMarks::markedCharacters(const QWidget* input) {
    return input->property(kCharacters).toString();
}

void UnprintableMarks::mark(QWidget* input, const QString& text) const {
    const QString characters = text_.charactersIn(text);
    if (markedCharacters(input) == characters) {
        return;
    }
    const bool wasMarked = input->property(kMarked).toBool();
    input->setProperty(kCharacters, characters);
    input->setToolTip(characters.isEmpty() ? QString() : UnprintableText::fieldMessage(characters));
    // Going from one set of bad characters to another changes only the tooltip. Qt applies
    // property selectors of a style sheet when a widget is polished, so a changed mark needs
    // unpolish and polish to show.
    if (wasMarked != !characters.isEmpty()) {
        input->setProperty(kMarked, !characters.isEmpty());
        input->style()->unpolish(input);
        input->style()->polish(input);
        input->update();
    }
}
