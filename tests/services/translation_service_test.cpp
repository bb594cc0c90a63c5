/*
 * Drives the translation service end to end against a local HTTP server that returns a prepared
 * reply and records each request line. The tests follow a text from trimming and catalogue lookup
 * through the length limit and the encoded query to the parsed, trimmed and corrected answer.
 * Others cover failures, parallel requests, the thread a completion runs on, and what happens to
 * open requests when the service is destroyed. A test sets the server's reply before it starts a
 * translation, and the helpers wait for the result before the requests are inspected.
 */
#include "services/translation_service.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <memory>

#include "models/app_error.h"
#include "support/local_http_server.h"
#include "support/log_capture.h"
#include "support/translation_outcome.h"

using namespace std::chrono_literals;

namespace {

// Two segments, the first ending in a space, so joining them gives "مرحبا بالعالم" with a single
// space.
const QByteArray kHelloWorld =
    R"([[["مرحبا ","Hello ",null,null,10],["بالعالم","world",null]],null,"en"])";
// The fixed part of the request line. The text comes last, so a test can append its encoded form
// and compare the whole line.
const QByteArray kRequestPrefix = "GET /translate_a/single?client=gtx&sl=en&tl=ar&dt=t&q=";
// Also appears in the timeout message as "0.2 seconds", so the SlowAnswer case has to change
// together with it.
constexpr auto kTestTimeout = 200ms;

// The request lines the server received, printable in failure messages.
std::vector<std::string> received(const LocalHttpServer& server) {
    std::vector<std::string> lines;
    for (const QByteArray& line : server.requestLines()) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

// Takes a query that is already encoded. Encoding it here would hide the very thing the encoding
// tests compare.
std::string requestLine(const QByteArray& query) {
    return (kRequestPrefix + query + " HTTP/1.1").toStdString();
}

class TranslationServiceTest : public testing::Test {
protected:
    // Both helpers use EXPECT because ASSERT macros can return from void functions only. They also
    // check the other half of the outcome, so a test cannot mistake an error for an empty
    // translation.
    QString translated(const QString& english) {
        const TranslationOutcome outcome = awaitTranslation(service_.translateToArabic(english));
        EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
        return outcome.text;
    }
    QString failure(const QString& english) {
        const TranslationOutcome outcome = awaitTranslation(service_.translateToArabic(english));
        EXPECT_TRUE(outcome.text.isEmpty()) << outcome.text.toStdString();
        return outcome.error;
    }

    LocalHttpServer server_;
    // Members are initialised in the order they are declared, so the server has to come first: its
    // address is read here.
    TranslationService service_{server_.baseUrl(), kTestTimeout};
};

TEST_F(TranslationServiceTest, SendsTheFixedQueryAndJoinsTheSegments) {
    server_.setReply({200, kHelloWorld});
    EXPECT_EQ(translated(QStringLiteral("  Hello world \n")), QStringLiteral("مرحبا بالعالم"));
    // The outer spaces and the line break are gone before encoding, which leaves "+" for the one
    // inner space.
    EXPECT_EQ(received(server_), std::vector{requestLine("Hello+world")});
}

struct EncodingCase {
    const char* name;
    QString text;
    QByteArray query;
};

void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds the parameter without a second testing::Test base; TestWithParam would
// bring one in beside the fixture's.
class TranslationRequestEncodingTest : public TranslationServiceTest,
                                       public testing::WithParamInterface<EncodingCase> {};

// The text travels form-encoded: UTF-8 percent-escapes, "+" for a space, and every character
// that means something in a query ("+", "&", "=", "%", "#") escaped.
TEST_P(TranslationRequestEncodingTest, EncodesTheTextAsAnHtmlForm) {
    server_.setReply({200, kHelloWorld});
    // The returned text is not used, but the reply must still be a valid translation, since
    // translated() reports any error as a failure.
    translated(GetParam().text);
    EXPECT_EQ(received(server_), std::vector{requestLine(GetParam().query)});
}

// A percent sign is escaped even when it looks like part of an escape: "%2B" is sent as "%252B"
// and so decodes to the typed text. Two inner spaces become "++", which shows that spacing is not
// collapsed on the way out, although it is in catalogue keys. Characters outside ASCII are escaped
// byte by byte, so "é" becomes "%C3%A9".
INSTANTIATE_TEST_SUITE_P(
    Texts, TranslationRequestEncodingTest,
    testing::Values(
        EncodingCase{"Spaces", QStringLiteral("slow  alpha waves"), "slow++alpha+waves"},
        EncodingCase{"QueryDelimiters", QStringLiteral("C++ & A=B 50% #1"),
                     "C%2B%2B+%26+A%3DB+50%25+%231"},
        EncodingCase{"EscapeLookalike", QStringLiteral("%2B and %20"), "%252B+and+%2520"},
        EncodingCase{"PathAndPunctuation", QStringLiteral("EO/EC? (yes); it's \"ok\""),
                     "EO%2FEC%3F+%28yes%29%3B+it%27s+%22ok%22"},
        EncodingCase{"Unreserved", QStringLiteral("a-b_c.d~e"), "a-b_c.d~e"},
        EncodingCase{"Utf8", QStringLiteral("café ≥ 5 مرحبا"),
                     "caf%C3%A9+%E2%89%A5+5+%D9%85%D8%B1%D8%AD%D8%A8%D8%A7"},
        EncodingCase{"InnerLineBreak", QStringLiteral("first\nsecond"), "first%0Asecond"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(TranslationServiceTest, TrimsTheAnswerAndAppliesTheHouseTerminology) {
    // One answer with two house terms and outer spaces, so trimming and both replacements have to
    // work together.
    server_.setReply({200, R"([[["  ارتفاع البيتا العالية في المناطق الأمامية  ","x"]]])"});
    EXPECT_EQ(translated(QStringLiteral("Elevated high beta in the frontal regions")),
              QStringLiteral("ارتفاع بيتا المرتفعة في المناطق الجبهية"));
}

TEST_F(TranslationServiceTest, AnswersBlankAndCatalogueTextsWithoutARequest) {
    const QString mentalEnergy = QStringLiteral("الطاقة الذهنية");
    // The last row is 6 + 5000 + 6 = 5012 characters long, so the catalogue has to be consulted
    // before the length limit is applied.
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("  "), QString()},
        {QString(), QString()},
        {QStringLiteral("Mental energy."), mentalEnergy},
        {QStringLiteral("mental   energy"), mentalEnergy},
        // Longer than one request may carry, yet a catalogue text once normalised.
        {QStringLiteral("Mental") + QString(5000, QLatin1Char(' ')) + QStringLiteral("Energy"),
         mentalEnergy},
    };
    for (const auto& [english, arabic] : cases) {
        QFuture<QString> future = service_.translateToArabic(english);
        // Checked before any event loop runs, so the answer must already be in the future when the
        // call returns.
        EXPECT_TRUE(future.isFinished()) << "answered at once";
        EXPECT_EQ(awaitTranslation(future).text, arabic);
    }
    // Requests leave on the network manager's own thread and nothing of ours tracks one the
    // service should not have made: the server is given time to receive it.
    QTest::qWait(50);
    EXPECT_TRUE(server_.requestLines().isEmpty());
}

TEST_F(TranslationServiceTest, SendsUpToFiveThousandCharacters) {
    server_.setReply({200, kHelloWorld});
    const QString longest(TranslationService::kMaxTextLength, QLatin1Char('a'));
    // The four outer spaces take the text past the limit, yet it is sent: the length is measured
    // after trimming.
    translated(QStringLiteral("  ") + longest + QStringLiteral("  "));
    EXPECT_EQ(received(server_), std::vector{requestLine(longest.toLatin1())});

    // One character more is refused, and the count below stays at 1 because no request is made for
    // it.
    EXPECT_EQ(failure(longest + QLatin1Char('a')),
              QStringLiteral("Text too long to translate in one go"));
    EXPECT_EQ(server_.requestLines().size(), 1);
}

struct FailureCase {
    const char* name;
    LocalHttpServer::Reply reply;
    QString message;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// Built on the service fixture like the encoding tests, so each row gets a fresh server and
// service.
class TranslationFailureTest : public TranslationServiceTest,
                               public testing::WithParamInterface<FailureCase> {};

TEST_P(TranslationFailureTest, FailsWithItsMessage) {
    server_.setReply(GetParam().reply);
    EXPECT_EQ(failure(QStringLiteral("Hello world")), GetParam().message);
    // The failed translation made one request and was not retried.
    EXPECT_EQ(server_.requestLines().size(), 1);
}

// The status is judged before the body: a 500 fails even with a perfect translation in it, and a
// 204 fails although it is a success code in HTTP. The bytes 0xFF and 0xFE never occur in UTF-8,
// so that body is rejected as text. The slow reply takes 2000 ms, ten times the timeout.
INSTANTIATE_TEST_SUITE_P(
    Answers, TranslationFailureTest,
    testing::Values(
        FailureCase{
            "TooManyRequests",
            {429, "Too many requests"},
            QStringLiteral("Google Translate failed (429) — check the internet connection")},
        FailureCase{
            "ServerError",
            {500, kHelloWorld},
            QStringLiteral("Google Translate failed (500) — check the internet connection")},
        FailureCase{
            "NoContent",
            {204, {}},
            QStringLiteral("Google Translate failed (204) — check the internet connection")},
        FailureCase{"Object",
                    {200, R"({"sentences":[{"trans":"مرحبا"}]})"},
                    QStringLiteral("Unexpected response from Google Translate")},
        FailureCase{"EmptyFirstElement",
                    {200, R"([[],null,"en"])"},
                    QStringLiteral("Google Translate returned no text")},
        FailureCase{"NotUtf8",
                    {200, "[[[\"\xff\xfe\",\"x\"]]]"},
                    QStringLiteral("The answer of Google Translate is not valid UTF-8 text")},
        FailureCase{"SlowAnswer",
                    {200, kHelloWorld, 2000ms},
                    QStringLiteral("Google Translate did not answer within 0.2 seconds")}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(TranslationServiceTest, GarbageFailsWithTheJsonParsersText) {
    server_.setReply({200, "<html>Service unavailable</html>"});
    const QString message = failure(QStringLiteral("Hello world"));
    // Looks for a fragment, because the rest of the message comes from the JSON parser and depends
    // on the body.
    EXPECT_TRUE(message.contains(QStringLiteral("parse error"))) << message.toStdString();
}

TEST(TranslationServiceNetworkTest, UnreachableEndpointSaysWhatToDoAndLogsTheReason) {
    QUrl endpoint;
    {
        // Leaving this block destroys the server and closes its port, while the copied address
        // stays usable. A connection to it is then refused at once and does not have to wait for
        // the timeout.
        LocalHttpServer closed;
        endpoint = closed.baseUrl();
    }
    TranslationService service(endpoint, kTestTimeout);
    // Has to exist before the request starts to catch the line logged on failure. The user sees
    // advice, and the technical reason goes to the log.
    LogCapture log;
    EXPECT_EQ(awaitTranslation(service.translateToArabic(QStringLiteral("Hello world"))).error,
              QStringLiteral("The translation service could not be reached. Check the internet "
                             "connection and try again."));
    EXPECT_TRUE(log.contains(QStringLiteral("translation failed: 127.0.0.1: Connection refused")));
}

TEST_F(TranslationServiceTest, RequestsInFlightCompleteIndependently) {
    // The delay keeps the first request open while the other two are started.
    server_.setReply({200, kHelloWorld, 50ms});
    QList<QFuture<QString>> futures;
    for (int i = 0; i < 3; ++i) {
        futures.append(service_.translateToArabic(QStringLiteral("Hello world %1").arg(i)));
    }
    for (const QFuture<QString>& future : futures) {
        EXPECT_EQ(awaitTranslation(future).text, QStringLiteral("مرحبا بالعالم"));
    }
    EXPECT_EQ(server_.requestLines().size(), 3);
}

TEST_F(TranslationServiceTest, CompletionArrivesOnTheCallersThread) {
    server_.setReply({200, kHelloWorld});
    QObject receiver;
    QThread* completedOn = nullptr;
    QString answer;
    service_.translateToArabic(QStringLiteral("Hello world"))
        .then(&receiver, [&](const QString& text) {
            completedOn = QThread::currentThread();
            answer = text;
        });
    // completedOn doubles as the "done" flag. The wait keeps the event loop running, without which
    // the continuation could not be delivered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return completedOn != nullptr; }, 5000));
    EXPECT_EQ(completedOn, QCoreApplication::instance()->thread());
    EXPECT_EQ(answer, QStringLiteral("مرحبا بالعالم"));
}

TEST(TranslationServiceLifetimeTest, DestroyingTheServiceCancelsOpenRequests) {
    LocalHttpServer server;
    // The reply is held back for 300 ms so that the request is still open when the service goes,
    // and the 5000 ms timeout is too long to be what ends it.
    server.setReply({200, kHelloWorld, 300ms});
    auto service = std::make_unique<TranslationService>(server.baseUrl(), 5000ms);
    QFuture<QString> future = service->translateToArabic(QStringLiteral("Hello world"));
    // Waits until the request has really reached the server; otherwise the service might be
    // destroyed before anything was open.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requestLines().isEmpty(); }, 5000));
    service.reset();
    // Checked directly after the reset with no waiting: the destructor itself must finish the
    // future, so that nobody waits on it forever.
    EXPECT_TRUE(future.isFinished());
    EXPECT_TRUE(future.isCanceled());
}

}  // namespace
