#pragma once

#include <QString>
#include <functional>

#include "ui/form/form_context.h"

class QWidget;

// Machine-translates an English field into its Arabic twin for the form. Nothing is sent while
// the clinic turned translation off, and nothing before the user agreed to the chosen service
// (asked once per service; catalogue texts need no service). While the request runs
// the field's key is in the panel's TranslationTracker (its button shows a progress circle and
// cannot be pressed twice). The result is handed to `onResult`, which writes it into the document
// that asked; a failure shows "Translation failed: " and the error. Nothing arrives once the panel
// is gone.
class FieldTranslation {
public:
    using Result = std::function<void(const QString& arabic)>;

    // `origin` is the control that asked: the information toast for an empty English text shows
    // in its window.
    static void start(const FormContext& context, const QWidget* origin, const QString& key,
                      const QString& english, Result onResult);

private:
    static void askConsent(const FormContext& context, const QWidget* origin, const QString& text,
                           const std::function<void()>& send);
    static QString receiverOf(const FormContext& context, TranslationSettings::Service service);
    static void agreeTo(const FormContext& context, TranslationSettings::Service service);
    static void request(const FormContext& context, const QString& key, const QString& english,
                        const Result& onResult);
};
