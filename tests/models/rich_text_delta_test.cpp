/*
 * Checks the path from a stored Quill delta into a QTextDocument and back through
 * RichTextDelta::read, write and plainText. Canonical deltas must return with the same operations,
 * while other accepted forms are normalised once and then stay stable. When the rich text is
 * unusable, read falls back to the plain summary passed as its third argument. Most comparisons go
 * through ops(), which looks at parsed operations, so spacing and member order in the JSON do not
 * matter.
 */
#include "models/rich_text_delta.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <nlohmann/json.hpp>

#include "models/report_state.h"
#include "qt_printers.h"
#include "support/fixtures.h"

namespace {

// Objects compare without regard to member order: Quill writes attributes in the order they
// were applied.
nlohmann::json ops(const QString& delta) {
    // Invalid JSON makes parse throw, which fails the calling test. Both the wrapped form with
    // "ops" and the bare array come out as the array, so either can stand on each side of a
    // comparison.
    nlohmann::json value = nlohmann::json::parse(delta.toStdString());
    return value.is_object() ? value["ops"] : value;
}

QString roundTrip(const QString& delta) {
    QTextDocument document;
    // The fallback is empty, so a delta that read rejects comes back as an empty document and the
    // comparison fails.
    RichTextDelta::read(document, delta, QString());
    return RichTextDelta::write(document);
}

// The name labels failures through SCOPED_TRACE. The plain text leaves out just the newline that
// closes the last line: "One\n\nTwo\n\n\n" becomes "One\n\nTwo\n\n", which keeps the trailing
// blank lines.
struct DeltaCase {
    const char* name;
    const char* delta;
    const char* plain;
};

// Canonical Quill documents: written back without an edit, each gives its own operations.
const DeltaCase kCanonical[] = {
    {"plain line", R"([{"insert":"Hello\n"}])", "Hello"},
    {"bold", R"([{"insert":"Hello","attributes":{"bold":true}},{"insert":"\n"}])", "Hello"},
    {"italic", R"([{"insert":"a "},{"insert":"b","attributes":{"italic":true}},{"insert":" c\n"}])",
     "a b c"},
    {"underline", R"([{"insert":"u","attributes":{"underline":true}},{"insert":"\n"}])", "u"},
    {"colour", R"([{"insert":"green","attributes":{"color":"#2e7d5b"}},{"insert":"\n"}])", "green"},
    {"every attribute",
     R"([{"insert":"all","attributes":{"bold":true,"italic":true,"underline":true,"color":"#a8206b"}},)"
     R"({"insert":" then bold italic","attributes":{"italic":true,"bold":true}},{"insert":"\n"}])",
     "all then bold italic"},
    {"neighbouring colours",
     R"([{"insert":"a","attributes":{"color":"#22262f"}},{"insert":"b","attributes":{"color":"#4b1173"}},)"
     R"({"insert":"c","attributes":{"color":"#d4573a"}},{"insert":"d","attributes":{"color":"#c08a2a"}},)"
     R"({"insert":"e","attributes":{"color":"#b3402f"}},{"insert":"f","attributes":{"color":"#2d7fd3"}},)"
     R"({"insert":"\n"}])",
     "abcdef"},
    {"blank lines kept", R"([{"insert":"One\n\nTwo\n\n\n"}])", "One\n\nTwo\n\n"},
    {"formatting across lines",
     R"([{"insert":"bold","attributes":{"bold":true}},{"insert":"\n"},)"
     R"({"insert":"more","attributes":{"bold":true}},{"insert":"\nplain\n"}])",
     "bold\nmore\nplain"},
    {"right-to-left line",
     R"([{"insert":"مرحبا"},{"insert":"\n","attributes":{"direction":"rtl"}},{"insert":"next\n"}])",
     "مرحبا\nnext"},
    {"Arabic and emoji",
     R"([{"insert":"ملخّص "},{"insert":"👍🏽 نعم","attributes":{"bold":true,"color":"#2d7fd3"}},)"
     R"({"insert":" 👨‍👩‍👧\n"}])",
     "ملخّص 👍🏽 نعم 👨‍👩‍👧"},
    {"empty document", R"([{"insert":"\n"}])", ""},
};

TEST(RichTextDelta, CanonicalDeltasComeBackUnchanged) {
    for (const DeltaCase& c : kCanonical) {
        SCOPED_TRACE(c.name);
        const QString delta = QString::fromUtf8(c.delta);
        QTextDocument document;
        // A valid delta must win over the plain summary, so "ignored" may not turn up in the text,
        // not even for the empty document.
        RichTextDelta::read(document, delta, QStringLiteral("ignored"));
        EXPECT_EQ(RichTextDelta::plainText(document), QString::fromUtf8(c.plain));
        EXPECT_EQ(ops(RichTextDelta::write(document)), ops(delta));
        // Filling the document must leave no undo step; otherwise an undo right after loading
        // could take the stored summary away.
        EXPECT_FALSE(document.isUndoAvailable());
    }
}

TEST(RichTextDelta, StoredFormsAreWrittenTheEditorsWay) {
    // Each pair holds a stored delta and the operations expected after one round trip. Runs whose
    // formats become equal are joined: the three spellings of one colour end as a single "abc"
    // insert, and a newline without attributes joins the unformatted text before it.
    const std::pair<const char*, const char*> cases[] = {
        // Wrapped in an object, without the closing newline, with unknown attributes and embeds.
        {R"({"ops":[{"insert":"Hi"}]})", R"([{"insert":"Hi\n"}])"},
        {R"([{"insert":"H","attributes":{"font":"serif","size":"large","link":"x"}},{"insert":"\n","attributes":{"header":1,"align":"right"}}])",
         R"([{"insert":"H\n"}])"},
        {R"([{"insert":{"image":"data:x"}},{"insert":"after\n"}])", R"([{"insert":"after\n"}])"},
        // Colours in capitals, with an alpha pair or spaces become "#rrggbb"; others go.
        {R"([{"insert":"a","attributes":{"color":"#2E7D5B"}},{"insert":"b","attributes":{"color":"#ff2e7d5b"}},{"insert":"c","attributes":{"color":" 2e7d5b "}},{"insert":"\n"}])",
         R"([{"insert":"abc","attributes":{"color":"#2e7d5b"}},{"insert":"\n"}])"},
        {R"([{"insert":"x","attributes":{"color":"red","bold":"yes"}},{"insert":"\n"}])",
         R"([{"insert":"x\n"}])"},
        // Inline attributes on a newline do not format the line break.
        {R"([{"insert":"A\nB\n","attributes":{"bold":true}}])",
         R"([{"insert":"A","attributes":{"bold":true}},{"insert":"\n"},{"insert":"B","attributes":{"bold":true}},{"insert":"\n"}])"},
        // "ltr" is the default direction.
        {R"([{"insert":"A"},{"insert":"\n","attributes":{"direction":"ltr"}}])",
         R"([{"insert":"A\n"}])"},
    };
    for (const auto& [stored, written] : cases) {
        SCOPED_TRACE(stored);
        const QString once = roundTrip(QString::fromUtf8(stored));
        EXPECT_EQ(ops(once), ops(QString::fromUtf8(written)));
        // The second pass compares the strings themselves, so the written form must be a fixed
        // point down to its member order and spacing.
        EXPECT_EQ(roundTrip(once), once);
    }
}

TEST(RichTextDelta, InvalidRichTextShowsThePlainSummary) {
    // These cover absent text, broken JSON, valid JSON of the wrong type and an empty list of
    // operations. The last two kinds parse without error, so a syntax check alone would not
    // trigger the fallback.
    const std::optional<QString> invalid[] = {
        std::nullopt,         QStringLiteral("not json"),
        QStringLiteral("42"), QStringLiteral("\"text\""),
        QStringLiteral("{}"), QStringLiteral(R"({"ops":3})"),
        QStringLiteral("[]"), QStringLiteral(R"([{"insert":"truncated)"),
    };
    for (const std::optional<QString>& rich : invalid) {
        SCOPED_TRACE(rich.value_or(QStringLiteral("none")).toStdString());
        QTextDocument document;
        // Content from before the call must be replaced, not added to.
        document.setPlainText(QStringLiteral("previous content"));
        RichTextDelta::read(document, rich, QStringLiteral("First line\r\nSecond"));
        // The "\r\n" counts as one line break; treated as two, it would give three blocks.
        EXPECT_EQ(document.blockCount(), 2);
        EXPECT_EQ(RichTextDelta::plainText(document), QStringLiteral("First line\nSecond"));
        EXPECT_EQ(ops(RichTextDelta::write(document)),
                  ops(QStringLiteral(R"([{"insert":"First line\nSecond\n"}])")));
    }
}

TEST(RichTextDelta, DocumentShowsTheStoredFormatting) {
    QTextDocument document;
    RichTextDelta::read(
        document,
        QStringLiteral(
            R"([{"insert":"b","attributes":{"bold":true,"color":"#2e7d5b"}},)"
            R"({"insert":"\n","attributes":{"direction":"rtl"}},{"insert":"i","attributes":{"italic":true,"underline":true}},{"insert":"\n"}])"),
        QString());
    // Each newline in the delta ends a block, so the first block holds "b" and the next one "i".
    // The first fragment of a block carries the character format of its opening run.
    const QTextBlock first = document.begin();
    const QTextCharFormat bold = first.begin().fragment().charFormat();
    EXPECT_EQ(bold.fontWeight(), QFont::Bold);
    EXPECT_EQ(bold.foreground().color(), QColor(0x2e7d5b));
    EXPECT_EQ(first.blockFormat().layoutDirection(), Qt::RightToLeft);
    const QTextBlock second = first.next();
    const QTextCharFormat italic = second.begin().fragment().charFormat();
    EXPECT_TRUE(italic.fontItalic());
    EXPECT_TRUE(italic.fontUnderline());
    // Bold and right-to-left belong to the first line and must not leak into the second. The
    // direction is only required to differ from right-to-left, so an unset one passes too.
    EXPECT_NE(italic.fontWeight(), QFont::Bold);
    EXPECT_NE(second.blockFormat().layoutDirection(), Qt::RightToLeft);
}

// Only what the editor keeps: bold, italic, underline, colour and direction.
nlohmann::json withoutForeignAttributes(nlohmann::json operations) {
    // The operations were passed by value, so the edits leave the caller's JSON as it was.
    for (nlohmann::json& op : operations) {
        if (!op.contains("attributes")) {
            continue;
        }
        nlohmann::json kept = nlohmann::json::object();
        for (const char* key : {"bold", "italic", "underline", "color", "direction"}) {
            if (op["attributes"].contains(key)) {
                kept[key] = op["attributes"][key];
            }
        }
        // An empty attributes object would not equal an operation that has no such member, and
        // write leaves the member out for unformatted text.
        if (kept.empty()) {
            op.erase("attributes");
        } else {
            op["attributes"] = kept;
        }
    }
    // Neighbours are not joined here, although write joins runs of equal format. The comparison
    // therefore needs fixtures in which removing foreign attributes does not leave two adjacent
    // operations alike.
    return operations;
}

TEST(RichTextDelta, FixtureSummariesComeBackWithTheirFormatting) {
    const ReportState report = fixtureReport(QStringLiteral("complete.qeeg.json"));
    const std::pair<std::optional<QString>, QString> summaries[] = {
        {report.summaryRich, report.summary},
        {report.summaryRichAr, report.summaryAr},
    };
    for (const auto& [rich, plain] : summaries) {
        // The dereference of rich further down relies on this check.
        ASSERT_TRUE(rich.has_value());
        QTextDocument document;
        RichTextDelta::read(document, rich, QString());
        // The fixture's plain summary must match the text of its rich twin exactly, line breaks
        // included.
        EXPECT_EQ(RichTextDelta::plainText(document), plain);
        const QString written = RichTextDelta::write(document);
        EXPECT_EQ(ops(written), withoutForeignAttributes(ops(*rich)));
        EXPECT_EQ(roundTrip(written), written);
    }
}

}  // namespace
