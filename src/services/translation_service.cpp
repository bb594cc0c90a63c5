/*
 * Translates English to Arabic, trying the curated glossary before any network request. Texts it
 * does not know go to the public endpoint or the clinic's own server, as the settings say. Both
 * routes hand their reply to await() together with a function that reads the finished answer.
 * Those functions throw AppError, which await() stores in the future, and early refusals come back
 * as failed futures too, so callers handle errors in one place. Settings and key are read when a
 * request is built, so configure() affects later calls only.
 */
#include "services/translation_service.h"

#include <QJsonDocument>
#include <QJsonObject>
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
    // A typed percent sign is already "%25" here, so each "%20" stands for a real space: "a b+c"
    // becomes "a%20b%2Bc" and then "a+b%2Bc".
    return QString::fromLatin1(QUrl::toPercentEncoding(value).replace("%20", "+"));
}

// The endpoint is taken by value, so replacing its path and query leaves the caller's URL
// unchanged.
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

// Gives a future that has already failed, for refusals made before any request is sent.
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
    // decode() is lazy and does its work on conversion to QString, so hasError() is meaningful
    // only after this line.
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        throw AppError(QStringLiteral("The answer of Google Translate is not valid UTF-8 text"));
    }
    return text;
}

// Dividing by 1000.0 keeps fractions: 1500 ms reads "1.5" and 20000 ms reads "20".
QString seconds(std::chrono::milliseconds timeout) {
    return QString::number(timeout.count() / 1000.0);
}

// No answer at all (offline, unknown host, refused): the practitioner learns what to do, the
// debug log keeps the technical reason.
void throwIfUnanswered(QNetworkReply* reply) {
    // A status code means that a server did answer, even with an error such as 404; judging that
    // code is left to the calling function.
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        return;
    }
    // Only the host is taken from the URL, because the query of a public request contains the
    // user's text.
    qWarning().noquote() << QStringLiteral("translation failed: ") + reply->url().host() +
                                QStringLiteral(": ") + reply->errorString();
    throw AppError(
        QStringLiteral("The translation service could not be reached. Check the "
                       "internet connection and try again."));
}

// The translation carried by a finished reply of the public endpoint; throws AppError.
QString publicTranslationOf(QNetworkReply* reply) {
    throwIfUnanswered(reply);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Checked before error(), since Qt also reports an error for 4xx and 5xx answers and the
    // message here names the status.
    if (status.toInt() != 200) {
        throw AppError(
            QStringLiteral("Google Translate failed (%1) — check the internet connection")
                .arg(status.toInt()));
    }
    // A reply with status 200 can still fail, for example when the connection breaks in the middle
    // of the body.
    if (reply->error() != QNetworkReply::NoError) {
        throw AppError(reply->errorString());
    }
    // Trimming waits until the segments are joined, so the spaces between them survive and only
    // the outer ones go.
    return applyHouseTerminology(parseGoogleResponse(decodeUtf8(reply->readAll())).trimmed());
}

QString ownServerFailure(int status) {
    switch (status) {
        case 400:
            return QStringLiteral(
                "The translation server did not accept the text (400). Check "
                "the server address in Clinic settings.");
        case 403:
            return QStringLiteral(
                "The translation server refused the API key (403). Check the "
                "key in Clinic settings.");
        case 429:
            return QStringLiteral(
                "The translation server is busy (429). Wait a minute and try "
                "again.");
        default:
            // 503 is reported as the server's own problem, while 404 gets the general message.
            return status >= 500 ? QStringLiteral(
                                       "The translation server has a problem of its "
                                       "own (%1). Try again later.")
                                       .arg(status)
                                 : QStringLiteral(
                                       "The translation server answered with an "
                                       "error (%1).")
                                       .arg(status);
    }
}

// The translation carried by a finished reply of a LibreTranslate-compatible server.
QString ownServerTranslationOf(QNetworkReply* reply) {
    throwIfUnanswered(reply);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200) {
        throw AppError(ownServerFailure(status));
    }
    // Bytes that are not JSON give a null document, whose object() is empty and whose value is
    // undefined. The single isString() test below therefore covers broken JSON, a missing member
    // and a value of another type.
    const QJsonValue text =
        QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("translatedText"));
    if (!text.isString() || text.toString().trimmed().isEmpty()) {
        throw AppError(
            QStringLiteral("The translation server gave an answer that is not a "
                           "translation. Check the server address in Clinic settings."));
    }
    return applyHouseTerminology(text.toString().trimmed());
}

QByteArray ownServerRequest(const QString& text, const QString& apiKey) {
    QJsonObject body{{QStringLiteral("q"), text},
                     {QStringLiteral("source"), QStringLiteral("en")},
                     {QStringLiteral("target"), QStringLiteral("ar")},
                     {QStringLiteral("format"), QStringLiteral("text")}};
    // Without a key the member is left out altogether instead of being sent empty.
    if (!apiKey.isEmpty()) {
        body.insert(QStringLiteral("api_key"), apiKey);
    }
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

}  // namespace

TranslationService::TranslationService(QUrl endpoint, std::chrono::milliseconds timeout,
                                       QObject* parent)
    : QObject(parent), endpoint_(std::move(endpoint)), timeout_(timeout) {}

void TranslationService::configure(const TranslationSettings& settings, const QString& apiKey) {
    settings_ = settings;
    apiKey_ = apiKey;
}

QUrl TranslationService::configuredEndpoint() {
    return QUrl(QString::fromUtf8(buildSettings::translateEndpoint));
}

QFuture<QString> TranslationService::translateToArabic(const QString& english) {
    const QString text = english.trimmed();
    if (text.isEmpty()) {
        return QtFuture::makeReadyFuture(QString());
    }
    // The glossary comes before the length limit and the service setting, so catalogue texts are
    // translated even when translation is turned off.
    if (std::optional<QString> curated = curatedTranslation(text)) {
        return QtFuture::makeReadyFuture(*curated);
    }
    // size() counts UTF-16 units, so a character outside the basic plane, such as an emoji, counts
    // as two.
    if (text.size() > kMaxTextLength) {
        return failedFuture(QStringLiteral("Text too long to translate in one go"));
    }
    switch (settings_.service) {
        case TranslationSettings::Service::off:
            return failedFuture(QStringLiteral("Translation is turned off in Clinic settings."));
        case TranslationSettings::Service::ownServer:
            return requestOwnServer(text);
        case TranslationSettings::Service::publicWeb:
            break;
    }
    return requestPublic(text);
}

QFuture<QString> TranslationService::requestPublic(const QString& text) {
    return await(
        network_.get(QNetworkRequest(requestUrl(endpoint_, text))), &publicTranslationOf,
        QStringLiteral("Google Translate did not answer within %1 seconds").arg(seconds(timeout_)));
}

QFuture<QString> TranslationService::requestOwnServer(const QString& text) {
    QUrl url(settings_.ownUrl);
    // Both scheme and host are required because QUrl accepts partial addresses: "localhost:5000"
    // parses as the scheme "localhost" without a host, and "example.org/lt" has no scheme.
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        return failedFuture(
            QStringLiteral("The address of the translation server is not set. "
                           "Enter it in Clinic settings."));
    }
    // A server below a path ("https://host/lt") answers under that path.
    QString path = url.path();
    // An address without a path gives "/translate"; "/lt" and "/lt/" both give "/lt/translate".
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    url.setPath(path + QStringLiteral("translate"));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return await(network_.post(request, ownServerRequest(text, apiKey_)), &ownServerTranslationOf,
                 QStringLiteral("The translation server did not answer within %1 seconds. Try "
                                "again, or check that the server is running.")
                     .arg(seconds(timeout_)));
}

// Takes charge of the reply and deletes it after finished(). The promise is shared with the
// handler because it must outlive this call. readAnswer has to report failure as AppError, the one
// type the handler catches and passes on.
QFuture<QString> TranslationService::await(QNetworkReply* reply, ReadAnswer readAnswer,
                                           QString timeoutMessage) {
    auto promise = std::make_shared<QPromise<QString>>();
    promise->start();

    // The whole exchange has one deadline; a transfer time-out would restart with every byte.
    auto timedOut = std::make_shared<bool>(false);
    // As a child of the reply, the timer is destroyed with it, so an early answer needs no
    // separate clean-up.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    // The flag has to be set before abort(), because abort() itself causes finished() to be
    // emitted and the handler below reads the flag.
    connect(deadline, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this,
            [reply, promise, timedOut, readAnswer = std::move(readAnswer),
             timeoutMessage = std::move(timeoutMessage)] {
                try {
                    // Tested before the reply is read: an aborted reply may carry no status, and
                    // readAnswer would then report an unreachable service instead of the time-out.
                    if (*timedOut) {
                        throw AppError(timeoutMessage);
                    }
                    promise->addResult(readAnswer(reply));
                } catch (const AppError& error) {
                    promise->setException(error);
                }
                promise->finish();
                // The reply is still emitting its signal here, so it must not be deleted directly.
                reply->deleteLater();
            });
    deadline->start(timeout_);
    return promise->future();
}
