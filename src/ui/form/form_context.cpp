/*
 * Gives a form's controls access to their document by id and binds text inputs to the model's edit
 * path.
 */
#include "ui/form/form_context.h"

#include <QLineEdit>

FormContext::FormContext(AppModel* model, QString docId, FormServices services,
                         TranslationTracker* translating)
    : model_(model), docId_(std::move(docId)), services_(services), translating_(translating) {}

const ReportState& FormContext::report() const {
    // Looked up on each call, so no pointer is kept between edits. The id must belong to an open
    // document, since the result is dereferenced directly.
    return model_->findDoc(docId_)->state;
}

void FormContext::bindText(QLineEdit* input, TextWriter write) const {
    // textEdited is not emitted by setText(), so text shown by a refresh is not written back as an
    // edit. The lambda copies the context because the connection outlives this call.
    QObject::connect(input, &QLineEdit::textEdited, input,
                     [context = *this, input, write = std::move(write)](const QString& text) {
                         context.edit([&write, &text](ReportState& report) { write(report, text); },
                                      typingKey(input));
                     });
}
