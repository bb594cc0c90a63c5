/*
 * Takes one translation request from the control that asked to the callback that stores the
 * result. start() turns away requests that need no sending, then goes to request() directly or by
 * way of a consent dialog, which records the agreement before it sends. The tracker does two jobs:
 * it blocks a second request for the same key, and it is the context object of the continuations.
 * Each outcome of a request therefore has to release the key.
 */
#include "ui/form/field_translation.h"

#include <QDebug>
#include <QFuture>
#include <QUrl>
#include <QWidget>

#include "models/app_error.h"
#include "services/clinic_profile_files.h"
#include "services/translation_glossary.h"
#include "services/translation_service.h"
#include "ui/form/translation_tracker.h"
#include "ui/toast_host.h"
#include "ui/translation_consent_dialog.h"

namespace {

// The tracker belongs to the form panel, which outlives every field and shows the toasts.
void showFailure(const TranslationTracker& tracker, const QString& message) {
    // The cast gives null for a missing parent or one that is not a widget, and then no toast
    // appears.
    if (const auto* panel = qobject_cast<const QWidget*>(tracker.parent())) {
        showToast(panel, QStringLiteral("Translation failed: ") + message, ToastKind::error);
    }
}

}  // namespace

void FieldTranslation::start(const FormContext& context, const QWidget* origin, const QString& key,
                             const QString& english, Result onResult) {
    if (english.trimmed().isEmpty()) {
        showToast(origin, QStringLiteral("Nothing to translate — the English field is empty."),
                  ToastKind::info);
        return;
    }
    const TranslationSettings settings = context.model()->clinicProfile().translation;
    if (settings.service == TranslationSettings::Service::off) {
        return;
    }
    // A text that curatedTranslation() knows goes ahead without the question. The lookup uses the
    // trimmed text, while request() receives it as typed.
    if (settings.agreedTo(settings.service) || curatedTranslation(english.trimmed())) {
        request(context, key, english, std::move(onResult));
        return;
    }
    askConsent(context, origin, english.trimmed(),
               [context, key, english, onResult = std::move(onResult)] {
                   // The lambda holds its own copies, because the dialog is answered after start()
                   // has returned and its references are gone.
                   request(context, key, english, onResult);
               });
}

void FieldTranslation::askConsent(const FormContext& context, const QWidget* origin,
                                  const QString& text, const std::function<void()>& send) {
    const TranslationSettings::Service service =
        context.model()->clinicProfile().translation.service;
    auto* dialog =
        new TranslationConsentDialog(receiverOf(context, service), text, origin->window());
    // open() does not block and no pointer to the dialog is kept, so it has to delete itself.
    // Declining needs no handler: nothing is stored or sent.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The answer counts only for the service it was asked for, and only while the panel lives.
    QObject::connect(dialog, &QDialog::accepted, &context.translating(), [context, service, send] {
        // The agreement is recorded first, so the request starts with the model already updated.
        agreeTo(context, service);
        send();
    });
    dialog->open();
}

// Describes who receives the text, for the question in the dialog. Only the host of the URL is
// named, without its path or port.
QString FieldTranslation::receiverOf(const FormContext& context,
                                     TranslationSettings::Service service) {
    if (service == TranslationSettings::Service::ownServer) {
        const QString url = context.model()->clinicProfile().translation.ownUrl;
        return QStringLiteral("your clinic's translation server (%1)").arg(QUrl(url).host());
    }
    return QStringLiteral("the public web translation service (%1)")
        .arg(context.services().translator->publicEndpoint().host());
}

// Records the agreement in a copy of the profile, which goes to disk when a clinic store exists
// and then to the model.
void FieldTranslation::agreeTo(const FormContext& context, TranslationSettings::Service service) {
    ClinicProfile profile = context.model()->clinicProfile();
    profile.translation.setAgreed(service, true);
    if (ClinicProfileFiles* files = context.services().clinic) {
        try {
            files->store().save(profile);
        } catch (const AppError& error) {
            // The answer holds for this run; the next start asks again.
            qWarning().noquote() << QStringLiteral("translation consent not saved: ") +
                                        error.message();
        }
    }
    // Also reached when saving failed, so the agreement still counts until the program ends.
    context.model()->setClinicProfile(profile);
}

void FieldTranslation::request(const FormContext& context, const QString& key,
                               const QString& english, const Result& onResult) {
    TranslationTracker& tracker = context.translating();
    // False means the key could not be claimed, as when its request is still running; the new one
    // is then dropped without a message.
    if (!tracker.start(key)) {
        return;
    }
    // Continuations run on the tracker's thread and never after the panel is gone.
    context.services()
        .translator->translateToArabic(english)
        .then(&tracker,
              [&tracker, key, onResult](const QString& arabic) {
                  // The key is released before the callback runs, so the field no longer counts as
                  // busy when the Arabic text is written.
                  tracker.finish(key);
                  onResult(arabic);
              })
        .onFailed(&tracker,
                  [&tracker, key](const std::exception& error) {
                      tracker.finish(key);
                      // An AppError carries its message as a QString; other standard exceptions
                      // offer only the bytes of what(), read here as UTF-8.
                      const auto* appError = dynamic_cast<const AppError*>(&error);
                      showFailure(tracker,
                                  appError ? appError->message() : QString::fromUtf8(error.what()));
                  })
        .onFailed(&tracker, [&tracker, key] {
            // Reached for exceptions not derived from std::exception, which the handler above does
            // not match. Without it the key would stay claimed and the field could not be
            // translated again.
            tracker.finish(key);
            showFailure(tracker, QStringLiteral("unexpected error"));
        });
}
