#pragma once

#include <QFuture>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>

// Translates English texts of a report into Arabic. Catalogue texts are answered at once from the
// curated glossary; anything else goes to the Google Translate web endpoint and the answer is
// corrected with the clinic's house terminology.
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

    // The Arabic for `english`: "" for blank input, the curated text for a catalogue text, else the
    // machine translation with the house terminology applied.
    QFuture<QString> translateToArabic(const QString& english);

private:
    QFuture<QString> requestTranslation(const QString& text);

    QUrl endpoint_;
    std::chrono::milliseconds timeout_;
    QNetworkAccessManager network_;
};
