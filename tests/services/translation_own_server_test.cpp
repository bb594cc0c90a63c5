/*
 * Runs the translation service against a local HTTP server that plays the clinic's own translation
 * server. Each test first configures the service, then waits for a translation and looks at both
 * the outcome and the requests the server recorded. Together they fix the JSON that is posted, the
 * message shown for each kind of bad answer, and that nothing is sent when translation is off or
 * has no address.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "models/app_error.h"
#include "services/translation_service.h"
#include "support/local_http_server.h"
#include "support/translation_outcome.h"

using namespace std::chrono_literals;

namespace {

class TranslationConsentOwnServer : public testing::Test {
protected:
    // Can be called again within a test: the next translation uses the new address and key, as the
    // first test relies on.
    void useOwnServer(const QString& url, const QString& key) {
        TranslationSettings settings;
        settings.service = TranslationSettings::Service::ownServer;
        settings.ownUrl = url;
        service_.configure(settings, key);
    }

    // Declared before the service, so it is destroyed after it and still exists while the service
    // shuts down.
    LocalHttpServer server_;
    // The public endpoint is a port where nothing listens: no text may go there.
    TranslationService service_{QUrl(QStringLiteral("http://127.0.0.1:9")), 300ms};
};

TEST_F(TranslationConsentOwnServer, PostsOnlyTheFieldsTextWithTheKeyAndAppliesTheTerminology) {
    // The "/lt" path checks that "/translate" is appended to the configured address and does not
    // replace its path, giving "/lt/translate".
    useOwnServer(server_.baseUrl().toString() + QStringLiteral("/lt"), QStringLiteral("k-123"));
    // The answer carries outer spaces and a phrase from the house terminology, so the expected
    // text below proves both trimming and replacement for this service too.
    server_.setReply(
        {200, QString::fromUtf8(R"({"translatedText": " البيتا العالية "})").toUtf8()});
    const TranslationOutcome outcome =
        awaitTranslation(service_.translateToArabic(QStringLiteral("  Sleeps poorly  ")));
    EXPECT_EQ(outcome.text, QString::fromUtf8("بيتا المرتفعة")) << outcome.error.toStdString();
    // Stops the test if the count is wrong, because the lines below index into the recorded lists.
    ASSERT_EQ(server_.requestLines().size(), 1);
    EXPECT_EQ(server_.requestLines()[0], "POST /lt/translate HTTP/1.1");
    const QJsonObject body = QJsonDocument::fromJson(server_.requestBodies()[0]).object();
    // Compares the whole object, so an additional field in the request would fail the test as
    // surely as a missing one.
    EXPECT_EQ(body, QJsonObject({{QStringLiteral("q"), QStringLiteral("Sleeps poorly")},
                                 {QStringLiteral("source"), QStringLiteral("en")},
                                 {QStringLiteral("target"), QStringLiteral("ar")},
                                 {QStringLiteral("format"), QStringLiteral("text")},
                                 {QStringLiteral("api_key"), QStringLiteral("k-123")}}));

    // An empty key must leave the "api_key" field out altogether, not send it as an empty string.
    useOwnServer(server_.baseUrl().toString(), QString());
    awaitTranslation(service_.translateToArabic(QStringLiteral("Calm")));
    ASSERT_EQ(server_.requestLines().size(), 2);
    EXPECT_EQ(server_.requestLines()[1], "POST /translate HTTP/1.1");
    EXPECT_FALSE(QJsonDocument::fromJson(server_.requestBodies()[1])
                     .object()
                     .contains(QStringLiteral("api_key")));
}

TEST_F(TranslationConsentOwnServer, ErrorAnswersGiveAPlainReason) {
    struct Case {
        LocalHttpServer::Reply reply;
        const char* reason;
    };
    // A refused request, a refused key and a busy server each have a message of their own. A reply
    // with status 200 can still fail, either because its body is not a translation or because it
    // comes after 1000 ms when the service waits 300 ms. The slow reply stands last, so no later
    // case starts while it is pending.
    const QList<Case> cases = {
        {{400, R"({"error": "Invalid request"})"},
         "The translation server did not accept the text (400). Check the server address in "
         "Clinic settings."},
        {{403, R"({"error": "Invalid API key"})"},
         "The translation server refused the API key (403). Check the key in Clinic settings."},
        {{429, R"({"error": "Slowdown"})"},
         "The translation server is busy (429). Wait a minute and try again."},
        {{500, "oops"}, "The translation server has a problem of its own (500). Try again later."},
        {{200, "<html>login</html>"},
         "The translation server gave an answer that is not a translation. Check the server "
         "address in Clinic settings."},
        {{200, R"({"translatedText": "x"})", 1000ms},
         "The translation server did not answer within 0.3 seconds. Try again, or check that the "
         "server is running."},
    };
    useOwnServer(server_.baseUrl().toString(), QString());
    for (const Case& c : cases) {
        server_.setReply(c.reply);
        EXPECT_EQ(awaitTranslation(service_.translateToArabic(QStringLiteral("Calm"))).error,
                  QString::fromUtf8(c.reason))
            << c.reply.status;
    }
}

TEST_F(TranslationConsentOwnServer, OffOrNoAddressSendsNothing) {
    TranslationSettings off;
    off.service = TranslationSettings::Service::off;
    service_.configure(off);
    // The exact message matters: a request to the closed public port would also end in an error,
    // but not in this one.
    EXPECT_EQ(awaitTranslation(service_.translateToArabic(QStringLiteral("Calm"))).error,
              QStringLiteral("Translation is turned off in Clinic settings."));
    useOwnServer(QString(), QString());
    EXPECT_EQ(
        awaitTranslation(service_.translateToArabic(QStringLiteral("Calm"))).error,
        QStringLiteral(
            "The address of the translation server is not set. Enter it in Clinic settings."));
    // Covers both halves of the test, since the server keeps its request list across the two
    // configurations.
    EXPECT_TRUE(server_.requestLines().isEmpty());
}

}  // namespace
