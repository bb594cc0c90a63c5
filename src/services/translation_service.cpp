#include "services/translation_service.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QStringDecoder>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

#include "build_settings.h"
#include "models/app_error.h"
#include "services/translation_glossary.h"
#include "services/translation_response.h"
#include "services/translation_terminology.h"

namespace {

// HTML-form style: UTF-8 percent-encoding of everything but the unreserved characters, and "+" for
// a space. QUrlQuery keeps "+" and "%2B" exactly as written, so the value reaches the wire as
// encoded here and a "+" typed by the user cannot turn into a space.
QString formEncoded(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value).replace("%20", "+"));
}

QUrl requestUrl(QUrl endpoint, const QString& text) {
    QUrlQuery query;
    query.setQueryItems({
        {QStringLiteral("client"), QStringLiteral("gtx")},
        {QStringLiteral("sl"), QStringLiteral("en")},
        {QStringLiteral("tl"), QStringLiteral("ar")},
        {QStringLiteral("dt"), QStringLiteral("t")},
        {QStringLiteral("q"), formEncoded(text)},
    });
    endpoint.setPath(QStringLiteral("/translate_a/single"));
    endpoint.setQuery(query);
    return endpoint;
}

QFuture<QString> failedFuture(const QString& message) {
    QPromise<QString> promise;
    QFuture<QString> future = promise.future();
    promise.start();
    promise.setException(AppError(message));
    promise.finish();
    return future;
}

QString decodeUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        throw AppError(QStringLiteral("The answer of Google Translate is not valid UTF-8 text"));
    }
    return text;
}

QString timeoutMessage(std::chrono::milliseconds timeout) {
    return QStringLiteral("Google Translate did not answer within %1 seconds")
        .arg(QString::number(timeout.count() / 1000.0));
}

// The translation carried by a finished reply; throws AppError for any failure.
QString translationOf(QNetworkReply* reply) {
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        throw AppError(reply->errorString());
    }
    if (status.toInt() != 200) {
        throw AppError(
            QStringLiteral("Google Translate failed (%1) — check the internet connection")
                .arg(status.toInt()));
    }
    if (reply->error() != QNetworkReply::NoError) {
        throw AppError(reply->errorString());
    }
    return applyHouseTerminology(parseGoogleResponse(decodeUtf8(reply->readAll())).trimmed());
}

}  // namespace

TranslationService::TranslationService(QUrl endpoint, std::chrono::milliseconds timeout,
                                       QObject* parent)
    : QObject(parent), endpoint_(std::move(endpoint)), timeout_(timeout) {}

QUrl TranslationService::configuredEndpoint() {
    return QUrl(QString::fromUtf8(buildSettings::translateEndpoint));
}

QFuture<QString> TranslationService::translateToArabic(const QString& english) {
    const QString text = english.trimmed();
    if (text.isEmpty()) {
        return QtFuture::makeReadyFuture(QString());
    }
    if (std::optional<QString> curated = curatedTranslation(text)) {
        return QtFuture::makeReadyFuture(*curated);
    }
    if (text.size() > kMaxTextLength) {
        return failedFuture(QStringLiteral("Text too long to translate in one go"));
    }
    return requestTranslation(text);
}

QFuture<QString> TranslationService::requestTranslation(const QString& text) {
    auto promise = std::make_shared<QPromise<QString>>();
    promise->start();
    QNetworkReply* reply = network_.get(QNetworkRequest(requestUrl(endpoint_, text)));

    // The whole exchange has one deadline; a transfer time-out would restart with every byte.
    auto timedOut = std::make_shared<bool>(false);
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, promise, timedOut] {
        try {
            if (*timedOut) {
                throw AppError(timeoutMessage(timeout_));
            }
            promise->addResult(translationOf(reply));
        } catch (const AppError& error) {
            promise->setException(error);
        }
        promise->finish();
        reply->deleteLater();
    });
    deadline->start(timeout_);
    return promise->future();
}
