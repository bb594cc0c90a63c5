#include "ui/form/field_translation.h"

#include <QFuture>
#include <QWidget>

#include "models/app_error.h"
#include "services/translation_service.h"
#include "ui/form/translation_tracker.h"
#include "ui/toast_host.h"

namespace {

// The tracker belongs to the form panel, which outlives every field and shows the toasts.
void showFailure(const TranslationTracker& tracker, const QString& message) {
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
    TranslationTracker& tracker = context.translating();
    if (!tracker.start(key)) {
        return;
    }
    // Continuations run on the tracker's thread and never after the panel is gone.
    context.services()
        .translator->translateToArabic(english)
        .then(&tracker,
              [&tracker, key, onResult = std::move(onResult)](const QString& arabic) {
                  tracker.finish(key);
                  onResult(arabic);
              })
        .onFailed(&tracker,
                  [&tracker, key](const std::exception& error) {
                      tracker.finish(key);
                      const auto* appError = dynamic_cast<const AppError*>(&error);
                      showFailure(tracker,
                                  appError ? appError->message() : QString::fromUtf8(error.what()));
                  })
        .onFailed(&tracker, [&tracker, key] {
            tracker.finish(key);
            showFailure(tracker, QStringLiteral("unexpected error"));
        });
}
