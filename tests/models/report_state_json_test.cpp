/*
 * Pins the report file format from both sides. The writing tests fix the exact text of a blank
 * report, the member order of a full one and which members are omitted; the round trips then show
 * that nothing is lost. The reading tests separate two kinds of bad input: values that are quietly
 * replaced by defaults, and values that make the reader throw an AppError whose message is
 * compared. Most tests start from blank() or fullReportState() and go through toJson, toJsonBytes
 * and fromJsonBytes.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "build_settings.h"
#include "models/app_error.h"
#include "models/report_state.h"
#include "qt_printers.h"
#include "report_state_test_data.h"

namespace {

using Json = nlohmann::ordered_json;

ReportState read(const QByteArray& json) {
    return ReportState::fromJsonBytes(json);
}

// Returns the message of the AppError, or a marker that equals no expected message when reading
// succeeds. An exception of another type is not caught here and fails the test, so the reader must
// turn library errors into AppError.
QString readError(const QByteArray& json) {
    try {
        ReportState::fromJsonBytes(json);
    } catch (const AppError& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

// The keys come out in written order because Json is the ordered variant; with a sorting one, the
// order checks below would say nothing about the file.
QStringList keysOf(const Json& object) {
    QStringList keys;
    for (const auto& member : object.items()) {
        keys << QString::fromStdString(member.key());
    }
    return keys;
}

// Gives the compact form without spaces, as the writer does: falses(3) is [false,false,false].
QString falses(int n) {
    QStringList items;
    for (int i = 0; i < n; ++i) {
        items << QStringLiteral("false");
    }
    return QStringLiteral("[") + items.join(QStringLiteral(",")) + QStringLiteral("]");
}

QString repeated(const QString& item, int n) {
    QStringList items;
    for (int i = 0; i < n; ++i) {
        items << item;
    }
    return QStringLiteral("[") + items.join(QStringLiteral(",")) + QStringLiteral("]");
}

TEST(ReportFile, BlankReportIsWrittenByteForByte) {
    // An untouched band and an untouched link are written alike, so this one text serves for five
    // bands and three links.
    const QString finding =
        QStringLiteral(R"({"lvl":"","regions":)") + falses(9) + QStringLiteral("}");
    // The lengths are part of the format: 10 key findings, 11 focus areas, 6 recommendations and 9
    // benefits. The signer goes through Json so that quotes or non-Latin letters in the build
    // setting are escaped just as the writer does it.
    const QString expected =
        QStringLiteral(
            R"({"v":1,"patient":{"name":"","age":"","gender":"","hand":"","eyes":"","date":"",)"
            R"("assess":""},"kf":)") +
        falses(10) + QStringLiteral(R"(,"fa":)") + falses(11) +
        QStringLiteral(R"(,"customKF":[],"customFA":[],"customRC":[],"customBN":[],"maps":[)"
                       R"({"label":"EO: Eyes Open","name":"","img":null},)"
                       R"({"label":"EO: Eyes Open","name":"","img":null},)"
                       R"({"label":"EC: Eyes Closed","name":"","img":null},)"
                       R"({"label":"EC: Eyes Closed","name":"","img":null}],"bands":)") +
        repeated(finding, 5) + QStringLiteral(R"(,"links":{"conn":)") + finding +
        QStringLiteral(R"(,"asym":)") + finding + QStringLiteral(R"(,"phase":)") + finding +
        QStringLiteral(R"(},"dims":)") + repeated(QStringLiteral(R"({"score":"5","evid":""})"), 6) +
        QStringLiteral(R"(,"rc":)") + falses(6) + QStringLiteral(R"(,"summary":"","bn":)") +
        falses(9) +
        QStringLiteral(R"(,"sessions":"","customSessions":null,"approach":"","signer":)") +
        QString::fromStdString(Json(buildSettings::defaultSignerName).dump()) +
        QStringLiteral(R"(,"role":"Founder | Neurofeedback Practitioner","signature":null})");
    EXPECT_EQ(QString::fromUtf8(ReportState::blank().toJsonBytes()), expected);
}

TEST(ReportFile, FullReportKeepsMemberOrderAndOptionalMembers) {
    const Json j = fullReportState().toJson();
    // Baseline is not in this list because the full report has none. An Arabic text follows its
    // English twin, except that signerAr and roleAr come after both signer and role.
    EXPECT_EQ(keysOf(j), QStringList({QStringLiteral("v"),
                                      QStringLiteral("patient"),
                                      QStringLiteral("kf"),
                                      QStringLiteral("fa"),
                                      QStringLiteral("customKF"),
                                      QStringLiteral("customFA"),
                                      QStringLiteral("customRC"),
                                      QStringLiteral("customBN"),
                                      QStringLiteral("maps"),
                                      QStringLiteral("bands"),
                                      QStringLiteral("links"),
                                      QStringLiteral("dims"),
                                      QStringLiteral("rc"),
                                      QStringLiteral("summary"),
                                      QStringLiteral("summaryRich"),
                                      QStringLiteral("summaryAr"),
                                      QStringLiteral("summaryRichAr"),
                                      QStringLiteral("bn"),
                                      QStringLiteral("sessions"),
                                      QStringLiteral("customSessions"),
                                      QStringLiteral("approach"),
                                      QStringLiteral("signer"),
                                      QStringLiteral("role"),
                                      QStringLiteral("signerAr"),
                                      QStringLiteral("roleAr"),
                                      QStringLiteral("signature")}));
    EXPECT_EQ(keysOf(j["patient"]),
              QStringList({QStringLiteral("name"), QStringLiteral("nameAr"), QStringLiteral("age"),
                           QStringLiteral("gender"), QStringLiteral("hand"), QStringLiteral("eyes"),
                           QStringLiteral("date"), QStringLiteral("assess")}));
    // Read together with the next check, this fixes the order inside a custom item: note stands
    // between text and checked, while textAr and noteAr come after checked.
    EXPECT_EQ(
        keysOf(j["customKF"][0]),
        QStringList({QStringLiteral("text"), QStringLiteral("checked"), QStringLiteral("textAr")}));
    EXPECT_EQ(keysOf(j["customFA"][0]),
              QStringList({QStringLiteral("text"), QStringLiteral("note"),
                           QStringLiteral("checked"), QStringLiteral("noteAr")}));
    EXPECT_EQ(keysOf(j["maps"][1]["img"]),
              QStringList({QStringLiteral("url"), QStringLiteral("w"), QStringLiteral("h")}));
    EXPECT_EQ(keysOf(j["links"]), QStringList({QStringLiteral("conn"), QStringLiteral("asym"),
                                               QStringLiteral("phase")}));
    EXPECT_EQ(keysOf(j["dims"][0]), QStringList({QStringLiteral("score"), QStringLiteral("evid"),
                                                 QStringLiteral("evidAr")}));
    // The last dimension has no evidAr, unlike the first: the member is written only where there
    // is an Arabic text.
    EXPECT_EQ(keysOf(j["dims"][5]), QStringList({QStringLiteral("score"), QStringLiteral("evid")}));
    EXPECT_EQ(keysOf(j["signature"]), QStringList({QStringLiteral("url"), QStringLiteral("name")}));
    // The library reads a report's title from the head of the file.
    EXPECT_TRUE(fullReportState().toJsonBytes().startsWith(R"({"v":1,"patient":{"name":)"));
}

TEST(ReportFile, EmptyArabicTwinsAndAbsentRichSummariesAreOmitted) {
    // Two ways of being absent are tested: the Arabic twins are plain texts and are omitted when
    // empty, while the rich summaries are optional and are omitted when reset. A rich summary that
    // is set but empty is a different state, covered by the round trip below.
    ReportState s = fullReportState();
    s.nameAr.clear();
    s.summaryAr.clear();
    s.signerAr.clear();
    s.roleAr.clear();
    s.summaryRich.reset();
    s.summaryRichAr.reset();
    const Json j = s.toJson();
    for (const char* key : {"summaryAr", "signerAr", "roleAr", "summaryRich", "summaryRichAr"}) {
        EXPECT_FALSE(j.contains(key)) << key;
    }
    EXPECT_FALSE(j["patient"].contains("nameAr"));
}

TEST(ReportFile, WriteThenReadReproducesEveryField) {
    // Each variant changes its own copy of the full report, so the cases cannot influence one
    // another.
    const auto variant = [](std::function<void(ReportState&)> change) {
        ReportState s = fullReportState();
        change(s);
        return s;
    };
    const std::vector<std::pair<const char*, ReportState>> cases = {
        {"blank", ReportState::blank()},
        {"empty", ReportState::empty()},
        {"full", fullReportState()},
        {"no signature", variant([](ReportState& s) { s.signature.reset(); })},
        {"no rich summaries", variant([](ReportState& s) {
             s.summaryRich.reset();
             s.summaryRichAr.reset();
         })},
        {"empty rich summary", variant([](ReportState& s) { s.summaryRich = QStringLiteral(""); })},
        {"no Arabic twins", variant([](ReportState& s) {
             // Omitted members must read back as empty texts, or the equality check below would
             // fail for this case.
             s.nameAr = s.summaryAr = s.signerAr = s.roleAr = QStringLiteral("");
             s.dims[0].evidenceAr.clear();
             s.customRecommendations[0].textAr = s.customRecommendations[0].noteAr =
                 QStringLiteral("");
         })},
        {"preset sessions", variant([](ReportState& s) { s.customSessions.reset(); })},
        {"untrimmed and unusual text", variant([](ReportState& s) {
             // Text is stored as typed: the tab, the line break, the quotes and the backslash must
             // survive both escaping and reading, and nothing is trimmed on the way.
             s.name = QStringLiteral("\t\"Quoted\" \\ name\n");
             // The emoji lies outside the basic plane, so QString holds it as two code units that
             // have to become one UTF-8 character. The nul must not end the text early; "end"
             // behind it would be lost.
             s.summary =
                 QStringLiteral("emoji \U0001F9E0 and nul ") + QChar(0) + QStringLiteral("end");
             // An empty signer has to stay empty and not turn into the default from the build
             // settings.
             s.signer = QStringLiteral("");
         })},
        {"many custom items", variant([](ReportState& s) {
             for (int i = 0; i < 5; ++i) {
                 // The third value is checked, after text and note. Items 0, 2 and 4 are ticked
                 // and 1 and 3 are not, so a lost or shifted tick shows up.
                 s.customBenefits.append({QStringLiteral("Benefit %1").arg(i), QStringLiteral(""),
                                          i % 2 == 0, QStringLiteral(""), QStringLiteral("")});
             }
         })},
    };
    for (const auto& [label, state] : cases) {
        const ReportState back = ReportState::fromJsonBytes(state.toJsonBytes());
        // Equality shows that no compared field was lost, and the byte check after it shows that a
        // second save leaves the file unchanged.
        EXPECT_TRUE(back == state) << label;
        EXPECT_EQ(back.toJsonBytes(), state.toJsonBytes()) << label;
    }
    // The loop compares reports only with each other, so a field missing from both the writer and
    // the equality operator would go unnoticed. Literal values close that gap for some fields.
    const ReportState back = read(fullReportState().toJsonBytes());
    EXPECT_EQ(back.signerAr, QStringLiteral("د. مثال"));
    EXPECT_EQ(back.roleAr, QStringLiteral("المسؤول السريري"));
    EXPECT_EQ(back.customSessions, std::optional<QString>(QStringLiteral("24 Sessions")));
    EXPECT_EQ(back.maps[1].image->width, 400);
    EXPECT_EQ(back.maps[4].label, QStringLiteral("Coherence"));
    EXPECT_FALSE(back.customFocusAreas[0].checked);
    EXPECT_EQ(back.links[QStringLiteral("asym")].level, QStringLiteral("left"));
}

// One input that must be read without an error, together with the checks on the result. The label
// names the case in failure output. A failed ASSERT inside expect leaves only that callback, so
// later cases still run.
struct LenientCase {
    const char* label;
    QByteArray json;
    std::function<void(const ReportState&)> expect;
};

TEST(ReportFile, ReadsMissingMembersAndWrongTypesLeniently) {
    const QVector<bool> nineFalse(9, false);
    const std::vector<LenientCase> cases = {
        {"minimal report", R"({"patient":{}})",
         [&](const ReportState& s) {
             // Absent maps read as no slots at all, unlike a new report, which has four. Signer
             // and role likewise stay empty and do not take the defaults of blank(), while tick
             // lists and bands get their full length.
             EXPECT_TRUE(s.maps.isEmpty());
             EXPECT_EQ(s.signer, QStringLiteral(""));
             EXPECT_EQ(s.role, QStringLiteral(""));
             EXPECT_EQ(s.keyFindings, QVector<bool>(10, false));
             EXPECT_EQ(s.bands.size(), 5);
             EXPECT_EQ(s.dims[3].score, 5);
             EXPECT_FALSE(s.signature.has_value());
             EXPECT_FALSE(s.customSessions.has_value());
             EXPECT_TRUE(s.missingFields().contains(
                 MissingField{QStringLiteral("Brain maps"), QStringLiteral("No maps attached")}));
         }},
        {"non-text patient values",
         R"({"patient":{"name":42,"age":3.5,"gender":true,"date":null}})",
         [](const ReportState& s) {
             // Numbers and booleans become their JSON text, and null becomes empty. Custom items
             // are stricter: a number as their text is refused, as RefusesWhatIsNotAReport shows.
             EXPECT_EQ(s.name, QStringLiteral("42"));
             EXPECT_EQ(s.age, QStringLiteral("3.5"));
             EXPECT_EQ(s.gender, QStringLiteral("true"));
             EXPECT_EQ(s.date, QStringLiteral(""));
         }},
        {"short band list and unknown level",
         R"({"patient":{},"bands":[{"lvl":"High"},{"lvl":"Reduced","regions":[true]},{"lvl":"Within normal limits"}]})",
         [&](const ReportState& s) {
             // The list is padded to five. "High" is not a known level and is cleared, but the
             // entry keeps its place, so "Reduced" stays at index 1.
             ASSERT_EQ(s.bands.size(), 5);
             EXPECT_EQ(s.bands[0].level, QStringLiteral(""));
             EXPECT_EQ(s.bands[1].level, QStringLiteral("Reduced"));
             EXPECT_TRUE(s.bands[1].regions[0]);
             EXPECT_EQ(s.bands[2].level, QStringLiteral("Within normal limits"));
             EXPECT_EQ(s.bands[3], BandState());
             EXPECT_EQ(s.bands[4], BandState());
         }},
        {"only JSON true ticks",
         R"({"patient":{},"bands":[{"lvl":"Increased","regions":[true,"true",1,null,true,false,false,false,false,true,true]}],"kf":[true,1,"x",true,false,false,false,false,false,false,true,true]})",
         [](const ReportState& s) {
             // Neither "true" nor 1 counts as a tick. The input has 11 entries, so the two ticks
             // at the end fall beyond the nine regions and are cut off; only indexes 0 and 4
             // remain.
             EXPECT_EQ(s.bands[0].regions, QVector<bool>({true, false, false, false, true, false,
                                                          false, false, false}));
             // The same rule holds for key findings: 12 entries are cut to 10, and only indexes 0
             // and 3 hold a real true.
             EXPECT_EQ(s.keyFindings, QVector<bool>({true, false, false, true, false, false, false,
                                                     false, false, false}));
         }},
        {"tick lists of the wrong type", R"({"patient":{},"kf":{"0":true},"fa":"all","rc":7})",
         [](const ReportState& s) {
             // An object with the key "0" is not taken for a list, so its true does not tick the
             // first finding.
             EXPECT_EQ(s.keyFindings, QVector<bool>(10, false));
             EXPECT_EQ(s.focusAreas, QVector<bool>(11, false));
             EXPECT_EQ(s.recommendations, QVector<bool>(6, false));
         }},
        {"custom item ticks and skipped elements",
         R"({"patient":{},"customKF":[{"text":"A"},{"text":"B","checked":false},{"text":"C","checked":"false"},"D",7,{"note":null}]})",
         [](const ReportState& s) {
             // "D" and 7 are not objects and are skipped, which leaves four of the six elements.
             ASSERT_EQ(s.customKeyFindings.size(), 4);
             // Custom items work the other way round from tick lists: they are ticked unless the
             // file holds a JSON false. A missing member and the text "false" therefore both leave
             // the item checked.
             EXPECT_TRUE(s.customKeyFindings[0].checked);
             EXPECT_FALSE(s.customKeyFindings[1].checked);
             EXPECT_TRUE(s.customKeyFindings[2].checked);
             EXPECT_EQ(s.customKeyFindings[3],
                       (CustomItem{QStringLiteral(""), QStringLiteral(""), true, QStringLiteral(""),
                                   QStringLiteral("")}));
             // An item with an empty text still counts as chosen when it is checked, so the list
             // ends with an empty entry.
             EXPECT_EQ(
                 s.chosenKeyFindings(),
                 QVector<QString>({QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("")}));
         }},
        {"dashboard entries",
         R"({"patient":{},"dims":[{"score":7},{"score":null,"evid":42,"evidAr":"ع"},"bad",{"score":"high"},{"score":"14"}]})",
         [](const ReportState& s) {
             // A score may be a number or text. Null and "high" fall back to 5, while "14" is kept
             // as 14, so reading does not limit the range.
             EXPECT_EQ(s.dims[0].score, 7);
             EXPECT_EQ(s.dims[1], (DimState{5, QStringLiteral("42"), QStringLiteral("ع")}));
             EXPECT_EQ(s.dims[3].score, 5);
             EXPECT_EQ(s.dims[4].score, 14);
             // An entry that is not an object becomes the default but keeps its place, because the
             // position tells which dimension it is. Custom items have no such fixed places and
             // are skipped.
             EXPECT_EQ(s.dims[2], DimState());
             EXPECT_EQ(s.dims[5], DimState());
         }},
        {"connectivity levels belong to their kind",
         R"({"patient":{},"links":{"conn":{"lvl":"left","regions":[true]},"asym":{"lvl":"left"},"phase":"delayed"}})",
         [&](const ReportState& s) {
             // The level left is known for asym but not for conn, so it is cleared there, while
             // the ticked region beside it stays.
             EXPECT_EQ(s.links[QStringLiteral("conn")].level, QStringLiteral(""));
             EXPECT_TRUE(s.links[QStringLiteral("conn")].regions[0]);
             EXPECT_EQ(s.links[QStringLiteral("asym")].level, QStringLiteral("left"));
             EXPECT_EQ(s.links[QStringLiteral("phase")], BandState());
         }},
        {"links that are not an object", R"({"patient":{},"links":[1,2,3]})",
         [](const ReportState& s) { EXPECT_EQ(s.links, LinkStates()); }},
        {"maps with odd entries",
         R"({"patient":{},"maps":[{"label":"EO","img":{"url":"data:image/png;base64,AAAA","w":400.9,"h":-3.9}},"x",{"img":{"w":1}},{"img":"data:"},{"img":{"url":"u"}},{"label":"big","img":{"url":"u","w":1e300,"h":null}}]})",
         [](const ReportState& s) {
             // The element "x" is skipped, so six entries give five slots and the later ones move
             // up by one.
             ASSERT_EQ(s.maps.size(), 5);
             // Sizes are cut toward zero, not rounded: 400.9 becomes 400 and -3.9 becomes -3.
             EXPECT_EQ(s.maps[0].image,
                       (MapImage{QStringLiteral("data:image/png;base64,AAAA"), 400, -3}));
             EXPECT_FALSE(s.maps[1].image.has_value());
             EXPECT_EQ(s.maps[1].label, QStringLiteral(""));
             // An image needs an object with a url. Without one the slot remains, just without a
             // picture; with a url but no sizes, as in the next slot, the sizes are 0.
             EXPECT_FALSE(s.maps[2].image.has_value());
             EXPECT_EQ(s.maps[3].image, (MapImage{QStringLiteral("u"), 0, 0}));
             // Converting 1e300 to int directly would be undefined in C++, so the value has to be
             // limited to the largest int first. The null height beside it is accepted, whereas a
             // text or a boolean is refused.
             EXPECT_EQ(s.maps[4].image->width, std::numeric_limits<int>::max());
         }},
        {"optional texts only as text",
         R"({"patient":{},"summaryRich":{"ops":[]},"summaryRichAr":"x","customSessions":12,"sessions":12,"approach":1})",
         [](const ReportState& s) {
             // The optional texts take nothing but JSON text, so an object or the number 12 leaves
             // them unset. The plain field sessions does turn 12 into "12".
             EXPECT_FALSE(s.summaryRich.has_value());
             EXPECT_EQ(s.summaryRichAr, std::optional<QString>(QStringLiteral("x")));
             EXPECT_FALSE(s.customSessions.has_value());
             EXPECT_EQ(s.sessions, QStringLiteral("12"));
             EXPECT_EQ(s.approach, 1);
         }},
        {"signature needs a text url", R"({"patient":{},"signature":{"url":5,"name":"s.png"}})",
         [](const ReportState& s) { EXPECT_FALSE(s.signature.has_value()); }},
        {"signature without a name", R"({"patient":{},"signature":{"url":"data:x"}})",
         [](const ReportState& s) {
             // The url decides whether there is a signature; a missing name just reads as empty.
             EXPECT_EQ(s.signature, (SigImage{QStringLiteral("data:x"), QStringLiteral("")}));
         }},
        {"unknown members and version ignored", R"({"v":99,"patient":{"name":"A"},"extra":[1]})",
         [](const ReportState& s) { EXPECT_EQ(s.name, QStringLiteral("A")); }},
    };
    for (const LenientCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Declared outside the macro because ASSERT_NO_THROW runs its statement in a block of its
        // own, and expect needs the result afterwards.
        ReportState state;
        ASSERT_NO_THROW(state = read(c.json));
        c.expect(state);
    }
}

TEST(ReportFile, ValueWithoutPatientReadsAsEmptyReportButIsNotAReportFile) {
    // The patient member marks a report file. fromJson reads a value without it, but fromJsonBytes
    // refuses one, as the {} case in the next test shows; callers of fromJson have to ask isReport
    // themselves if that matters.
    const Json noPatient = Json::parse(R"({"summary":"x"})");
    EXPECT_FALSE(ReportState::isReport(noPatient));
    EXPECT_EQ(ReportState::fromJson(noPatient).summary, QStringLiteral("x"));
    EXPECT_EQ(ReportState::fromJson(Json::parse(R"({"patient":null})")).name, QStringLiteral(""));
}

TEST(ReportFile, RefusesWhatIsNotAReport) {
    const QString notReport = QStringLiteral("not a QEEG report file");
    QByteArray deep(5000, '[');
    // Unreadable bytes, other JSON values and a missing or null patient share one general message.
    // Once there is a patient, a wrong type gets a message naming the member. In the customRC case
    // the first item is good, so the check has to go past it.
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {"", notReport},
        {"not json", notReport},
        {R"({"patient":{"name":"A"})", notReport},
        {"[]", notReport},
        {"42", notReport},
        {"{}", notReport},
        {R"({"patient":null})", notReport},
        {"{\"patient\":{\"name\":\"\xff\xfe\"}}", notReport},
        {R"({"patient":{},"deep":)" + deep, notReport},
        {R"({"patient":"Layla"})", QStringLiteral(R"(the report's "patient" is not an object)")},
        {R"({"patient":[]})", QStringLiteral(R"(the report's "patient" is not an object)")},
        {R"({"patient":{},"customRC":[{"text":"ok"},{"text":5}]})",
         QStringLiteral(R"(a custom item's "text" is not text)")},
        {R"({"patient":{},"customBN":[{"text":"ok","noteAr":[]}]})",
         QStringLiteral(R"(a custom item's "noteAr" is not text)")},
        {R"({"patient":{},"maps":[{"img":{"url":"u","w":"400"}}]})",
         QStringLiteral(R"(a map image's "w" is not a number)")},
        {R"({"patient":{},"maps":[{"img":{"url":"u","w":1,"h":true}}]})",
         QStringLiteral(R"(a map image's "h" is not a number)")},
    };
    for (const auto& [json, message] : cases) {
        // Only the first 60 bytes are printed, as the nested case runs to more than 5000.
        EXPECT_EQ(readError(json), message) << json.left(60).toStdString();
    }
    EXPECT_THROW(ReportState::fromJson(Json::array()), AppError);
}

TEST(ReportFile, DeeplyNestedValueInsideAReportIsRefusedNotCrashed) {
    // The brackets are balanced, so this is well-formed JSON and only its depth can be the reason
    // for refusal; the nested case above is also cut short. Descending 200000 levels by recursion
    // could exhaust the stack, so the reader has to stop before that.
    QByteArray deep =
        R"({"patient":{"name":)" + QByteArray(200000, '[') + QByteArray(200000, ']') + "}}";
    EXPECT_EQ(readError(deep), QStringLiteral("not a QEEG report file"));
}

TEST(ReportFile, MapImageBytesDecodeTheDataUrl) {
    // The url is built from known bytes, so the expected result does not depend on a real picture.
    // The data is no PNG and the size is made up: bytes() only decodes and does not inspect the
    // content.
    const MapImage image{QStringLiteral("data:image/png;base64,") +
                             QString::fromLatin1(QByteArray("PNG data").toBase64()),
                         1, 1};
    EXPECT_EQ(image.bytes(), "PNG data");
}

}  // namespace
