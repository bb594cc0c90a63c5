/*
 * Checks the parser that turns the JSON body of a Google answer into one string. Good bodies are
 * compared with the joined text, and bodies of the wrong shape must throw an AppError with a fixed
 * message. Text that is not JSON at all must throw one that carries the JSON parser's own wording.
 */
#include "services/translation_response.h"

#include <gtest/gtest.h>

#include "models/app_error.h"

namespace {

struct ParseCase {
    const char* name;
    QString body;
    QString expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseGoogleResponseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseGoogleResponseTest, JoinsTheFirstStringOfEverySegment) {
    EXPECT_EQ(parseGoogleResponse(GetParam().body), GetParam().expected);
}

// Segments are joined with nothing between them, so the spacing comes from the strings: "أ. " +
// "ب، " + "ج". In the skipping row "x" and "w" are the two segments that start with a string,
// hence "xw". A segment holding an empty string counts as text, so that row returns an empty
// result and does not throw.
INSTANTIATE_TEST_SUITE_P(
    Answers, ParseGoogleResponseTest,
    testing::Values(
        ParseCase{"OneSegment", QStringLiteral(R"([[["مرحبا","Hello",null,null,10]],null,"en"])"),
                  QStringLiteral("مرحبا")},
        ParseCase{"ThreeSegmentsKeepTheirOwnSpacing",
                  QStringLiteral(R"([[["أ. ","A. "],["ب، ","B, "],["ج","C"]],null,"en"])"),
                  QStringLiteral("أ. ب، ج")},
        ParseCase{"SkipsEmptyAndNonStringSegments",
                  QStringLiteral(R"([[[],["x","y"],[null,"z"],[7],"loose",{"a":1},["w"]]])"),
                  QStringLiteral("xw")},
        ParseCase{"EmptyStringsStillCount", QStringLiteral(R"([[[""]]])"), QString()}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The service tests define a FailureCase with other fields; the unnamed namespaces keep the two
// types apart.
struct FailureCase {
    const char* name;
    QString body;
    QString message;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseGoogleResponseFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(ParseGoogleResponseFailureTest, FailsWithItsMessage) {
    try {
        parseGoogleResponse(GetParam().body);
        // Reached when nothing was thrown. An exception of another type is not caught here, and
        // GoogleTest reports it as a failure.
        FAIL() << "no error for " << GetParam().body.toStdString();
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), GetParam().message);
    }
}

const QString kUnexpected = QStringLiteral("Unexpected response from Google Translate");
const QString kNoText = QStringLiteral("Google Translate returned no text");

// The two messages split on the first element: if it is missing or is not an array, the shape is
// unexpected. If it is an array that yields no string, as in "[[],null,"en"]", there was no text.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ParseGoogleResponseFailureTest,
    testing::Values(FailureCase{"Object", QStringLiteral(R"({"sentences":[]})"), kUnexpected},
                    FailureCase{"EmptyArray", QStringLiteral("[]"), kUnexpected},
                    FailureCase{"FirstElementString", QStringLiteral(R"(["مرحبا"])"), kUnexpected},
                    FailureCase{"FirstElementNull", QStringLiteral("[null,[]]"), kUnexpected},
                    FailureCase{"Number", QStringLiteral("42"), kUnexpected},
                    FailureCase{"String", QStringLiteral(R"("مرحبا")"), kUnexpected},
                    FailureCase{"EmptyFirstElement", QStringLiteral("[[],null,\"en\"]"), kNoText},
                    FailureCase{"OnlySkippedSegments", QStringLiteral("[[[],[null],[1,\"a\"]]]"),
                                kNoText}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ParseGoogleResponseTest, MalformedJsonFailsWithTheParsersText) {
    // An HTML page, an array with three opening and two closing brackets, and an empty body.
    for (const QString& body : {QStringLiteral("<html>Too many requests</html>"),
                                QStringLiteral("[[[\"a\"]]"), QString()}) {
        try {
            parseGoogleResponse(body);
            // Records the failure without leaving the function, so the remaining bodies are still
            // tried; FAIL() would return here.
            ADD_FAILURE() << "no error for " << body.toStdString();
        } catch (const AppError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("parse error")))
                << error.message().toStdString();
        }
    }
}

}  // namespace
