#include "ui/form/form_section.h"

#include <QLineEdit>

FormSection::FormSection(const FormContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {}

void FormSection::bindText(QLineEdit* input, TextWriter write) {
    connect(input, &QLineEdit::textEdited, this, [this, input, write](const QString& text) {
        context_.edit([&write, &text](ReportState& report) { write(report, text); },
                      FormContext::typingKey(input));
    });
}
