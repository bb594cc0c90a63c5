/*
 * Builds the question put before text goes to a translation service. The dialog sends nothing
 * itself: the caller learns the answer from the accepted or rejected result.
 */
#include "ui/translation_consent_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

// A long summary is shown by its start; the whole of it is sent.
QString elided(const QString& text) {
    // A text of 160 characters is shown whole; one of 200 appears as its first 160 and an
    // ellipsis.
    constexpr int kShown = 160;
    return text.size() <= kShown ? text : text.left(kShown) + QStringLiteral("…");
}

}  // namespace

// Both values go into one arg() call, which fills the places in a single pass, so a "%1" or "%2"
// typed in the text stays as it is.
TranslationConsentDialog::TranslationConsentDialog(const QString& service, const QString& text,
                                                   QWidget* parent)
    : DialogFrame(QStringLiteral("Send this text for translation?"),
                  QStringLiteral("The English text of this field is sent to %1. Nothing else of "
                                 "the report leaves this computer; the answer is written into the "
                                 "Arabic field.\n\nWhat is sent: “%2”\n\nIf you agree, texts go to "
                                 "this service without asking again. You can withdraw that in "
                                 "Clinic settings.")
                      .arg(service, elided(text)),
                  parent),
      send_(new QPushButton(QStringLiteral("Send"))),
      refuse_(new QPushButton(QStringLiteral("Don't send"))) {
    setObjectName(QStringLiteral("translationConsentDialog"));
    send_->setProperty("variant", QStringLiteral("filled"));
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addStretch(1);
    row->addWidget(refuse_);
    row->addWidget(send_);
    content()->addSpacing(6);
    content()->addLayout(row);
    connect(send_, &QPushButton::clicked, this, &QDialog::accept);
    connect(refuse_, &QPushButton::clicked, this, &QDialog::reject);
}
