/*
 * Checks how parseQuillDelta turns stored Quill JSON into paragraphs of styled spans, and when
 * richSummaryHasContent finds text in it. Inserted text fills the open paragraph; a newline closes
 * it and settles its direction. Trailing blank paragraphs are dropped, and unreadable input gives
 * an empty result instead of an error.
 */
#include "models/rich_summary.h"

#include <gtest/gtest.h>

#include "qt_printers.h"

using namespace Qt::StringLiterals;

namespace {

QVector<RichParagraph> parse(const char* json) {
    return parseQuillDelta(QString::fromUtf8(json));
}

TEST(QuillDelta, SplitsInsertsIntoParagraphsAtNewlines) {
    QVector<RichParagraph> p = parse(R"({"ops":[{"insert":"Hello\n"}]})");
    ASSERT_EQ(p.size(), 1);
    ASSERT_EQ(p[0].spans.size(), 1);
    EXPECT_EQ(p[0].spans[0], (RichSpan{u"Hello"_s, false, false, false, std::nullopt}));
    EXPECT_FALSE(p[0].rtl);

    // A bare array of operations is accepted as well as an object with "ops". The newline after
    // "Two" closes its paragraph without opening a fourth.
    p = parse(R"([{"insert":"One\n\nTwo\n"}])");
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].plain(), u"One"_s);
    EXPECT_TRUE(p[1].spans.isEmpty());
    EXPECT_TRUE(p[1].isEmpty());
    EXPECT_EQ(p[2].plain(), u"Two"_s);

    EXPECT_TRUE(parse(R"({"ops":[{"insert":"\n\n\n"}]})").isEmpty());

    p = parse(R"({"ops":[{"insert":"No newline at the end"}]})");
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].plain(), u"No newline at the end"_s);
}

TEST(QuillDelta, DirectionComesFromTheClosingNewlineOnly) {
    const QVector<RichParagraph> p = parse(
        R"({"ops":[{"insert":"مرحبا"},{"insert":"\n","attributes":{"direction":"rtl"}},)"
        R"({"insert":"next\n"},{"insert":"x"},{"insert":"\n","attributes":{"direction":"ltr"}}]})");
    ASSERT_EQ(p.size(), 3);
    EXPECT_TRUE(p[0].rtl);
    EXPECT_EQ(p[0].plain(), u"مرحبا"_s);
    EXPECT_FALSE(p[1].rtl);
    EXPECT_FALSE(p[2].rtl);
}

TEST(QuillDelta, StylesCarryAcrossTheNewlinesOfOneOp) {
    // Only a JSON true switches a style on, so the string "yes" leaves italic false.
    const QVector<RichParagraph> p = parse(
        R"({"ops":[{"insert":"bold\nmore","attributes":{"bold":true,"italic":"yes","underline":true,"font":"serif"}},)"
        R"({"insert":" plain\n"}]})");
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].spans, QVector<RichSpan>({{u"bold"_s, true, false, true, std::nullopt}}));
    ASSERT_EQ(p[1].spans.size(), 2);
    EXPECT_EQ(p[1].spans[0], (RichSpan{u"more"_s, true, false, true, std::nullopt}));
    EXPECT_EQ(p[1].spans[1], (RichSpan{u" plain"_s, false, false, false, std::nullopt}));
}

TEST(QuillDelta, ColoursAcceptSixOrEightHexDigits) {
    // With eight digits the leading pair is dropped, so ff6846c8 gives 0x6846C8. "0x1234" and
    // "+12345" are six characters long, so a length check alone would let them through. The last
    // entry is a JSON number, not a string.
    const std::vector<std::pair<const char*, std::optional<quint32>>> cases = {
        {R"("#6846c8")", 0x6846C8},    {R"("6846C8 ")", 0x6846C8},
        {R"(" #ff6846c8")", 0x6846C8}, {R"("#fff")", std::nullopt},
        {R"("red")", std::nullopt},    {R"("#0x1234")", std::nullopt},
        {R"("+12345")", std::nullopt}, {R"("#zz46c8")", std::nullopt},
        {"6846", std::nullopt},
    };
    for (const auto& [color, expected] : cases) {
        const QString json = uR"({"ops":[{"insert":"x","attributes":{"color":%1}}]})"_s.arg(
            QString::fromUtf8(color));
        const QVector<RichParagraph> p = parseQuillDelta(json);
        ASSERT_EQ(p.size(), 1) << color;
        EXPECT_EQ(p[0].spans[0].color, expected) << color;
    }
}

TEST(QuillDelta, SkipsEmbedsAndMalformedOps) {
    // The image, the 7 and the retain add no text and do not end the paragraph. A string in place
    // of the attributes object costs only the styling, so "c" remains. Neighbours of equal style
    // are not merged, hence three spans.
    const QVector<RichParagraph> p = parse(
        R"({"ops":[{"insert":"a"},{"insert":{"image":"data:"}},{"insert":"b"},7,{"retain":3},)"
        R"({"insert":"c","attributes":"bold"},{"insert":"\n"}]})");
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].plain(), u"abc"_s);
    EXPECT_EQ(p[0].spans.size(), 3);
}

TEST(QuillDelta, MalformedDocumentsGiveNothing) {
    for (const char* json : {"", "not json", "42", R"({"ops":{}})", R"({"other":[]})", "null",
                             R"({"ops":[{"insert":"unterminated)"}) {
        EXPECT_TRUE(parse(json).isEmpty()) << json;
        EXPECT_FALSE(richSummaryHasContent(QString::fromUtf8(json))) << json;
    }
}

TEST(QuillDelta, DeeplyNestedAttributesAreRefusedNotCrashed) {
    // The brackets balance, so only the depth is at fault; a parser that recurses per level could
    // exhaust the stack here.
    const QString deep = uR"([{"insert":"x\n","attributes":)"_s + QString(100000, u'[');
    EXPECT_TRUE(parseQuillDelta(deep + QString(100000, u']') + u"}]"_s).isEmpty());
}

TEST(QuillDelta, HasContentOnlyWithVisibleText) {
    EXPECT_FALSE(richSummaryHasContent(std::nullopt));
    EXPECT_FALSE(richSummaryHasContent(QString(uR"({"ops":[{"insert":"  \n \t\n"}]})"_s)));
    EXPECT_TRUE(richSummaryHasContent(QString(uR"({"ops":[{"insert":"\n \nx\n"}]})"_s)));
    // Blank lines between text survive; only trailing blank lines go.
    const QVector<RichParagraph> p = parse(R"({"ops":[{"insert":"x\n  \n\n"}]})");
    // The second line holds two spaces and still counts as blank, so only "x" is left.
    EXPECT_EQ(p.size(), 1);
}

}  // namespace
