/*
 * Checks the path of a report from JSON value to file. The compact writer must give the same bytes
 * as nlohmann's dump and report any device that takes less than everything. The file writer must
 * store exactly what toJsonBytes gives, and a failed write must leave the old file untouched with
 * nothing beside it. Dump and toJsonBytes serve as the reference, so the expected bytes are not
 * spelled out here.
 */
#include "services/report_file_writer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <stdexcept>

#include "library_test_files.h"
#include "models/app_error.h"
#include "models/json_io.h"
#include "services/atomic_file.h"

using namespace library_test;
using Json = nlohmann::ordered_json;

namespace {

// Indent -1 means one line without spaces, and false keeps non-ASCII text as UTF-8 instead of
// escaping it. The replace handler puts U+FFFD in place of invalid UTF-8, where the default
// handler would throw.
std::string dumped(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

QByteArray written(const Json& value) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(writeCompactJson(buffer, value));
    return buffer.data();
}

// Starts at 0, so the text also holds NUL and the other control characters, which JSON strings
// must escape.
std::string everyAsciiCharacter() {
    std::string text;
    for (int c = 0; c < 0x80; ++c) {
        text += static_cast<char>(c);
    }
    return text;
}

TEST(WriteCompactJson, WritesWhatDumpGivesForEveryKindOfValue) {
    // The number case includes the largest unsigned 64-bit value and negative zero, which a detour
    // through a signed integer would change.
    const std::vector<std::pair<const char*, Json>> cases = {
        {"null", nullptr},
        {"booleans", Json::array({true, false})},
        {"numbers", Json::array({0, -7, 4294967296LL, 18446744073709551615ULL, 0.1, -0.0, 1e300})},
        {"empty containers", Json::array({Json::object(), Json::array(), ""})},
        {"every ASCII character", everyAsciiCharacter()},
        {"Arabic and emoji", "\xd9\x84\xd9\x8a\xd9\x84\xd9\x89 \xf0\x9f\x98\x80"},
        {"invalid UTF-8", "ok \xff\xfe and cut \xd9"},
        {"escaped keys", Json{{"a\"b", 1}, {"\xd8\xa7", 2}, {"tab\there", Json::object()}}},
        {"nesting",
         Json{{"v", 1}, {"list", Json::array({Json{{"x", nullptr}}, Json::array({1, "two"})})}}},
    };
    for (const auto& [label, value] : cases) {
        EXPECT_EQ(written(value).toStdString(), dumped(value)) << label;
    }
}

// A disk that fills up: accepts `room` bytes, then cuts the write short or refuses it.
class FillingDevice : public QIODevice {
public:
    explicit FillingDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override {
        // With room for 3 bytes, a write of 5 takes 3 and returns 3; the next one returns -1. A
        // writer must therefore compare the returned count with what it sent, not only look for
        // -1.
        const qint64 taken = std::min(size, room_);
        room_ -= taken;
        return taken == 0 ? -1 : taken;
    }

private:
    qint64 room_;
};

TEST(WriteCompactJson, AWriteRefusedOrCutShortAnywhereIsReported) {
    // The 5000-character string makes the output long enough to have the cut fall inside a large
    // value as well as between small tokens.
    const Json value = {{"patient", {{"name", "Layla"}}}, {"maps", {std::string(5000, 'A'), 7}}};
    const auto size = static_cast<qint64>(dumped(value).size());
    // Tries each size short of the full length, so the failure hits every byte position once, the
    // last one included. The device with room for exactly the full size must then succeed.
    for (qint64 room = 0; room < size; ++room) {
        FillingDevice device(room);
        EXPECT_FALSE(writeCompactJson(device, value)) << "room for " << room << " bytes";
    }
    FillingDevice roomy(size);
    EXPECT_TRUE(writeCompactJson(roomy, value));
}

TEST(ToJsonString, GivesTheUtf8OfAnyText) {
    // Half of a surrogate pair has no valid UTF-8 form, so the conversion must treat it just as
    // QString::toStdString does.
    const QString loneSurrogate = QString(QChar(0xd800)) + QStringLiteral("x");
    const QStringList texts = {
        QString(),
        QStringLiteral("data:image/png;base64,iVBORw0KGgo="),
        QString::fromStdString(everyAsciiCharacter()),
        QStringLiteral("caf\u00e9 \u0644\u064a\u0644\u0649"),
        QStringLiteral("ends in \u0080"),
        QStringLiteral("\U0001F600"),
        loneSurrogate,
    };
    for (const QString& text : texts) {
        EXPECT_EQ(toJsonString(text).get<std::string>(), text.toStdString()) << text.toStdString();
    }
}

class ReportFileWriterTest : public testing::Test {
protected:
    QString path() const { return temp_.path() + QStringLiteral("/report.qeeg.json"); }
    // Every file in the folder: a write leaves nothing beside the report.
    QStringList folderFiles() const {
        // Hidden and system files are listed too, as a temporary file may have a name that starts
        // with a dot.
        return QDir(temp_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir temp_;
};

// Mixes what could make a streamed file differ from toJsonBytes: quotes, a backslash, line breaks,
// a control character, text outside ASCII, JSON nested in a string, an unpaired surrogate and a
// 300,000-character image payload.
ReportState reportWithEverythingToEscape() {
    ReportState state = reportNamed(QStringLiteral("Jane \"JD\" Doe\\ \u0644\u064a\u0644\u0649"));
    state.summary = QStringLiteral("line one\nline two\ttabbed \U0001F600");
    state.summaryRich = QStringLiteral(R"({"ops":[{"insert":"bold\n"}]})");
    state.customKeyFindings.append(CustomItem{QStringLiteral("own \u0001 item"), {}, true, {}, {}});
    state.nameAr = QString(QChar(0xdc00));  // a lone surrogate, as a broken paste may leave
    MapImage image{QStringLiteral("data:image/png;base64,") + QString(300000, QLatin1Char('Q')),
                   1600, 1200};
    state.maps[2].image = image;
    state.signature =
        SigImage{QStringLiteral("data:image/png;base64,AAAA"), QStringLiteral("sig.png")};
    return state;
}

TEST_F(ReportFileWriterTest, TheFileHoldsExactlyTheReportBytes) {
    const std::vector<std::pair<const char*, ReportState>> cases = {
        {"blank report", ReportState::blank()},
        {"report with texts to escape and images", reportWithEverythingToEscape()},
    };
    for (const auto& [label, state] : cases) {
        // The second case writes over the file of the first, so replacing an existing report is
        // covered as well.
        writeReportFile(path(), state);
        EXPECT_EQ(readBytes(path()), state.toJsonBytes()) << label;
        EXPECT_EQ(folderFiles(), QStringList{QStringLiteral("report.qeeg.json")}) << label;
    }
}

TEST_F(ReportFileWriterTest, AFailedContentWriteKeepsTheOldFile) {
    writeReportFile(path(), reportNamed(QStringLiteral("Old")));
    const QByteArray old = readBytes(path());

    // Writes some bytes before it gives up, so there is partial content that must not reach the
    // target.
    const auto incomplete = [](QIODevice& out) {
        out.write("{\"v\":");
        return false;
    };
    try {
        writeFileAtomically(path(), incomplete);
        ADD_FAILURE() << "an incomplete write was reported as success";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Cannot write file")))
            << error.message().toStdString();
    }
    // An exception from the content callback must pass through with its own type, not be turned
    // into an AppError.
    const auto throwing = [](QIODevice& out) -> bool {
        out.write("{\"v\":");
        throw std::runtime_error("no more memory");
    };
    EXPECT_THROW(writeFileAtomically(path(), throwing), std::runtime_error);

    // Checked after both failures, so neither of them may have replaced the report or left a
    // temporary file.
    EXPECT_EQ(readBytes(path()), old);
    EXPECT_EQ(folderFiles(), QStringList{QStringLiteral("report.qeeg.json")});
}

}  // namespace
