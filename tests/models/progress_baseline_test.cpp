/*
 * Checks how a report stores the earlier report it is compared with: what followUpOf copies, how
 * the baseline member is written and read back, and how members unknown to the program survive a
 * rewrite. The tests start from the complete fixture or a blank report, turn it into JSON, in
 * places swap one member through withMember, and read the bytes back. Member order is part of what
 * is checked, so Json is the ordered variant, which iterates in insertion order.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>

#include "models/report_state.h"
#include "qt_printers.h"
#include "support/fixtures.h"

namespace {

using Json = nlohmann::ordered_json;

// The date passed here is the follow-up's own; the baseline's date comes from the fixture. The
// notes are set afterwards because followUpOf receives only the earlier report, its id and the new
// date.
ReportState followUpOfComplete() {
    ReportState next = ReportState::followUpOf(fixtureReport(QStringLiteral("complete.qeeg.json")),
                                               QStringLiteral("early1"), QDate(2026, 9, 2));
    next.baseline->notes = QStringLiteral("Sleep onset is easier.");
    next.baseline->notesAr = QStringLiteral("أصبح النوم أسهل.");
    return next;
}

// The report file with one top-level member replaced (or added at the end).
QByteArray withMember(const ReportState& state, const char* key, const Json& value) {
    // Assigning to an existing key keeps its place, while a new key goes last.
    // UnknownMembersSurviveARewrite needs the second for goals to land behind baseline.
    Json j = state.toJson();
    j[key] = value;
    return QByteArray::fromStdString(j.dump());
}

TEST(ProgressBaselineFile, AFollowUpIsComparedWithACopyOfTheEarlierValues) {
    const ReportState earlier = fixtureReport(QStringLiteral("complete.qeeg.json"));
    const ReportState next = followUpOfComplete();
    ASSERT_TRUE(next.baseline.has_value());
    EXPECT_EQ(next.baseline->reportId, QStringLiteral("early1"));
    EXPECT_EQ(next.baseline->date, QStringLiteral("2026-03-14"));
    EXPECT_EQ(next.baseline->assessment, QStringLiteral("Initial QEEG"));
    EXPECT_EQ(next.baseline->scores, QVector<int>({3, 4, 6, 4, 5, 8}));
    EXPECT_EQ(next.baseline->bands, earlier.bands);
    EXPECT_EQ(next.baseline->links, earlier.links);
    // The follow-up's own findings start blank; only the baseline remembers the earlier ones.
    EXPECT_EQ(next.dims, ReportState::blank().dims);
    EXPECT_EQ(next.bands, ReportState::blank().bands);
}

TEST(ProgressBaselineFile, RoundTripKeepsTheBaselineWrittenLast) {
    const ReportState next = followUpOfComplete();
    const Json j = next.toJson();
    // The last key iterated is the last one written only because ordered JSON does not sort its
    // keys.
    EXPECT_EQ(std::prev(j.end()).key(), "baseline");
    const ReportState read = ReportState::fromJsonBytes(next.toJsonBytes());
    EXPECT_EQ(read, next);
    // Comparing bytes also pins member order and number form, which equality of two reports cannot
    // show.
    EXPECT_EQ(read.toJsonBytes(), next.toJsonBytes());
}

TEST(ProgressBaselineFile, TheBaselineMemberHasTheReportsOwnShapes) {
    ReportState state = ReportState::blank();
    ReportBaseline baseline;
    baseline.reportId = QStringLiteral("early1");
    baseline.date = QStringLiteral("2024-03-07");
    baseline.assessment = QStringLiteral("Initial QEEG");
    baseline.scores = {4, 0, 10, 5, 7, 2};
    baseline.bands[1].level = QStringLiteral("Increased");
    baseline.bands[1].regions[0] = true;
    baseline.links[QStringLiteral("asym")].level = QStringLiteral("left");
    state.baseline = baseline;
    const Json written = state.toJson()["baseline"];

    // The expected text has five bands with only index 1 filled, then three links with only asym
    // filled. Scores are integers in memory but text in the file, so 10 is written as "10".
    const QString falses =
        QStringLiteral("[false,false,false,false,false,false,false,false,false]");
    const QString none = QStringLiteral(R"({"lvl":"","regions":)") + falses + QStringLiteral("}");
    const QString expected =
        QStringLiteral(
            R"({"id":"early1","date":"2024-03-07","assess":"Initial QEEG","dims":[{"score":"4"},)"
            R"({"score":"0"},{"score":"10"},{"score":"5"},{"score":"7"},{"score":"2"}],"bands":[)") +
        none +
        QStringLiteral(
            R"(,{"lvl":"Increased","regions":[true,false,false,false,false,false,false,false,)"
            R"(false]},)") +
        none + QStringLiteral(",") + none + QStringLiteral(",") + none +
        QStringLiteral(R"(],"links":{"conn":)") + none +
        QStringLiteral(R"(,"asym":{"lvl":"left","regions":)") + falses +
        QStringLiteral(R"(},"phase":)") + none + QStringLiteral("}}");
    EXPECT_EQ(QString::fromStdString(written.dump()), expected);

    state.baseline->notes = QStringLiteral("Calmer");
    // Cutting the closing brace lets the notes follow links as the last member. The comparison
    // above had no notes member, so empty notes are left out, as the Arabic notes still are here.
    EXPECT_EQ(QString::fromStdString(state.toJson()["baseline"].dump()),
              expected.chopped(1) + QStringLiteral(R"(,"notes":"Calmer"})"));
}

TEST(ProgressBaselineFile, AReportWithoutBaselineHasNoBaselineMember) {
    const ReportState complete = fixtureReport(QStringLiteral("complete.qeeg.json"));
    EXPECT_FALSE(complete.baseline.has_value());
    EXPECT_FALSE(complete.toJson().contains("baseline"));
    EXPECT_EQ(complete.toJsonBytes(), fixtureBytes(QStringLiteral("reports/complete.qeeg.json")));
}

TEST(ProgressBaselineFile, MalformedBaselinesReadLeniently) {
    const ReportState blank = ReportState::blank();
    for (const Json& notAnObject : {Json(nullptr), Json("early1"), Json::array(), Json(3)}) {
        SCOPED_TRACE(notAnObject.dump());
        const ReportState read =
            ReportState::fromJsonBytes(withMember(blank, "baseline", notAnObject));
        EXPECT_FALSE(read.baseline.has_value());
        // A baseline of the wrong type is dropped, not kept as an unknown member; otherwise a
        // rewrite would carry the unusable value along.
        EXPECT_TRUE(read.unknownMembers.empty());
    }

    const Json partial = Json::parse(
        R"({"id":"early1","dims":[{"score":"9"},{"score":"x"},"7"],)"
        R"("bands":[{"lvl":"Sky high","regions":[true]}],"links":{"asym":{"lvl":"left"}}})");
    const ReportState read = ReportState::fromJsonBytes(withMember(blank, "baseline", partial));
    ASSERT_TRUE(read.baseline.has_value());
    EXPECT_EQ(read.baseline->reportId, QStringLiteral("early1"));
    EXPECT_EQ(read.baseline->date, QStringLiteral(""));
    // Only the first entry has a usable score: "x" is no number, the bare "7" is not an object
    // with a score member, and three entries are absent. Each of those five reads as 5.
    EXPECT_EQ(read.baseline->scores, QVector<int>({9, 5, 5, 5, 5, 5}));
    // An unknown level is cleared without losing the regions beside it.
    EXPECT_EQ(read.baseline->bands[0].level, QStringLiteral(""));
    EXPECT_TRUE(read.baseline->bands[0].regions[0]);
    EXPECT_EQ(read.baseline->links[QStringLiteral("asym")].level, QStringLiteral("left"));
}

// A newer program may write members this one does not know: rewriting the report keeps them,
// after the known members, and a known member is never written twice.
TEST(ProgressBaselineFile, UnknownMembersSurviveARewrite) {
    const QByteArray written =
        withMember(followUpOfComplete(), "goals", Json::parse(R"({"sleep":true,"list":[1,2]})"));
    ReportState read = ReportState::fromJsonBytes(written);
    EXPECT_EQ(read.unknownMembers.dump(), R"({"goals":{"sleep":true,"list":[1,2]}})");
    // Nothing was edited, so even the unknown member must come back at the same place with the
    // same bytes.
    EXPECT_EQ(read.toJsonBytes(), written);

    read.summary = QStringLiteral("Edited");
    const Json rewritten = read.toJson();
    EXPECT_EQ(std::prev(rewritten.end()).key(), "goals");
    EXPECT_EQ(std::prev(rewritten.end(), 2).key(), "baseline");
    EXPECT_EQ(rewritten["summary"], "Edited");
}

}  // namespace
