#pragma once

#include <QString>
#include <functional>

#include "app/app_model.h"
#include "ui/form/form_services.h"

class QLineEdit;
class TranslationTracker;

// What every control of one document's form works with: the model, the id of the document it
// edits (active or not by the time a result arrives), and the services that reach outside.
class FormContext {
public:
    using TextWriter = std::function<void(ReportState&, const QString&)>;

    FormContext(AppModel* model, QString docId, FormServices services,
                TranslationTracker* translating);

    AppModel* model() const { return model_; }
    const QString& docId() const { return docId_; }
    // The document's report as it is now. Only while the document is open: its form goes with it.
    const ReportState& report() const;
    // Changes the document's report through the model's one edit path; consecutive edits with
    // the same `mergeKey` are one undo step (see typingKey).
    void edit(const AppModel::ReportChange& change, const QString& mergeKey = QString()) const {
        model_->edit(docId_, change, mergeKey);
    }
    // The merge key of typing into `input`: its keystrokes in a row are one undo step.
    static QString typingKey(const QObject* input) {
        return QStringLiteral("typing-") + QString::number(quintptr(input));
    }

    // Writes every change the user makes to `input`'s text into the report through `write`;
    // the keystrokes of one run of typing are one undo step. The one way text inputs are bound.
    void bindText(QLineEdit* input, TextWriter write) const;

    const FormServices& services() const { return services_; }
    // The clinic turned translation off: the translate buttons are hidden.
    bool translationOff() const {
        return model_->clinicProfile().translation.service == TranslationSettings::Service::off;
    }
    TranslationTracker& translating() const { return *translating_; }

private:
    AppModel* model_;
    QString docId_;
    FormServices services_;
    TranslationTracker* translating_;
};
