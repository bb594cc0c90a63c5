#include "ui/form/form_context.h"

FormContext::FormContext(AppModel* model, QString docId, FormServices services,
                         TranslationTracker* translating)
    : model_(model), docId_(std::move(docId)), services_(services), translating_(translating) {}

const ReportState& FormContext::report() const {
    return model_->findDoc(docId_)->state;
}
