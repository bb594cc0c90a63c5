#pragma once

#include <QFuture>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>

#include "models/translation_settings.h"

class QNetworkReply;

// Translates English texts of a report into Arabic. Catalogue texts are answered at once from the
// curated glossary; anything else goes to the service the clinic chose (the Google Translate web
// endpoint, or its own LibreTranslate-compatible server) and the answer is corrected with the
// clinic's house terminology. Each request carries only the text being translated. Asking the
// user before a text leaves the computer is the caller's part.
//
// translateToArabic() is asynchronous and never blocks: it returns a QFuture that completes on the
// thread that owns this service (the GUI thread) once the answer is in. A failure arrives as an
// AppError stored in the future; its message follows the prefix "Translation failed: ". Read it
// with `.onFailed(context, [](const AppError& e) {...})`, or with QFuture::result(), which
// rethrows it. Several calls may be in flight at once and complete in any order. Destroying the
// service cancels the requests still open.
class TranslationService : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{20000};
    // Longer texts are refused rather than split.
    static constexpr int kMaxTextLength = 5000;

    // `endpoint` is the scheme and host (and port) of the service, e.g. configuredEndpoint().
    // `timeout` bounds the whole request, from sending it to the last byte of the answer.
    explicit TranslationService(QUrl endpoint, std::chrono::milliseconds timeout = kDefaultTimeout,
                                QObject* parent = nullptr);

    // The endpoint fixed at build time.
    static QUrl configuredEndpoint();

    // Where texts go from now on (the public endpoint until told otherwise), with the API key of
    // the clinic's own server ("" for none).
    void configure(const TranslationSettings& settings, const QString& apiKey = QString());
    const TranslationSettings& settings() const { return settings_; }
    const QString& apiKey() const { return apiKey_; }
    // The public endpoint's scheme and host.
    const QUrl& publicEndpoint() const { return endpoint_; }

    // The Arabic for `english`: "" for blank input, the curated text for a catalogue text, else the
    // machine translation with the house terminology applied.
    QFuture<QString> translateToArabic(const QString& english);

private:
    using ReadAnswer = std::function<QString(QNetworkReply*)>;
    QFuture<QString> requestPublic(const QString& text);
    QFuture<QString> requestOwnServer(const QString& text);
    QFuture<QString> await(QNetworkReply* reply, ReadAnswer readAnswer, QString timeoutMessage);

    QUrl endpoint_;
    TranslationSettings settings_;
    QString apiKey_;
    std::chrono::milliseconds timeout_;
    QNetworkAccessManager network_;
};
