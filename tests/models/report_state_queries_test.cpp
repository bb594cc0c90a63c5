/*
 * Tests the questions a report answers about itself: which entries are chosen, which regions are
 * picked, whether a band or link is complete, which fields are still missing and what the report
 * is called. It also covers new ids, the fixed set of links, score parsing and the start of a
 * follow-up report. Most tests change a few fields of a blank or full report and compare the whole
 * answer, because the order of the entries is part of the result.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>

#include "models/app_error.h"
#include "models/report_state.h"
#include "qt_printers.h"
#include "report_state_test_data.h"
#include "support/fixtures.h"

namespace {

TEST(ReportQueries, ChosenListsAreTicksInCatalogueOrderThenCheckedCustomItems) {
    ReportState s = ReportState::blank();
    // Positions in the tick list are positions in the catalogue, so index 2 comes out before index
    // 7 whatever the order of ticking. Own A follows them, and Own B is left out because it is not
    // checked.
    s.keyFindings[7] = s.keyFindings[2] = true;
    s.customKeyFindings = {
        {QStringLiteral("Own A"), QStringLiteral(""), true, QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("Own B"), QStringLiteral(""), false, QStringLiteral(""),
         QStringLiteral("")}};
    EXPECT_EQ(s.chosenKeyFindings(),
              QVector<QString>({QStringLiteral("Reduced Cognitive Efficiency"),
                                QStringLiteral("Sleep Dysregulation"), QStringLiteral("Own A")}));
    s.focusAreas[0] = true;
    EXPECT_EQ(s.chosenFocusAreas(), QVector<QString>({QStringLiteral("Brainwave Regulation")}));
    s.benefits = {true};  // a short list reads only the entries it has
    s.customBenefits = {{QStringLiteral("Own benefit"), QStringLiteral(""), true,
                         QStringLiteral(""), QStringLiteral("")}};
    EXPECT_EQ(s.chosenBenefits(), QVector<QString>({QStringLiteral("Improved attention & focus"),
                                                    QStringLiteral("Own benefit")}));
    s.recommendations[5] = s.recommendations[0] = true;
    s.customRecommendations = {{QStringLiteral("Walk daily"), QStringLiteral("Thirty minutes."),
                                true, QStringLiteral(""), QStringLiteral("")},
                               {QStringLiteral("Off"), QStringLiteral("x"), false,
                                QStringLiteral(""), QStringLiteral("")}};
    const QVector<Recommendation> recs = s.chosenRecommendations();
    // Stops here on a wrong count, since the lines below index the list. The catalogue gives
    // entries 0 and 5, and the unchecked custom item adds nothing.
    ASSERT_EQ(recs.size(), 3);
    EXPECT_EQ(recs[0].title, QStringLiteral("Mental Energy"));
    EXPECT_EQ(recs[1].title, QStringLiteral("Decision Making"));
    // The note of a custom item becomes the second part of the recommendation, behind its title.
    EXPECT_EQ(recs[2],
              (Recommendation{QStringLiteral("Walk daily"), QStringLiteral("Thirty minutes.")}));
}

TEST(ReportQueries, PickedRegionsFollowTheFlagsInTableOrder) {
    EXPECT_TRUE(ReportState::pickedRegions({}).isEmpty());
    // Flags 1 and 3 are set, which gives the second and fourth region of the table; missing flags
    // count as not ticked.
    const QVector<Region> picked = ReportState::pickedRegions({false, true, false, true});
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked[0].title, QStringLiteral("Central Regions"));
    EXPECT_EQ(picked[1].title, QStringLiteral("Parietal Regions"));
    // Twelve flags must not read past the nine regions there are.
    EXPECT_EQ(ReportState::pickedRegions(QVector<bool>(12, true)).size(), 9);
}

TEST(ReportQueries, BandAndLinkCompleteness) {
    // One level with or without a ticked region, and whether a band and a link holding it count as
    // complete. An empty level never does, whatever the regions. A band within normal limits needs
    // no region; for the other levels here, and for a link even with that one, a region is
    // required.
    struct Case {
        QString level;
        bool anyRegion;
        bool band;
        bool link;
    };
    const std::vector<Case> cases = {
        {QStringLiteral(""), false, false, false},
        {QStringLiteral(""), true, false, false},
        {QStringLiteral("Within normal limits"), false, true, false},
        {QStringLiteral("Increased"), false, false, false},
        {QStringLiteral("Increased"), true, true, true},
        {QStringLiteral("normal"), false, false, false},
        {QStringLiteral("normal"), true, true, true},
    };
    for (const Case& c : cases) {
        ReportState s = ReportState::blank();
        s.bands[3].level = c.level;
        s.bands[3].regions[6] = c.anyRegion;
        // The link gets the same state as the band, so any difference between the two answers
        // comes from the rule and not from the data.
        s.links[QStringLiteral("phase")] = s.bands[3];
        EXPECT_EQ(s.bandComplete(3), c.band) << c.level.toStdString() << c.anyRegion;
        EXPECT_EQ(s.linkComplete(QStringLiteral("phase")), c.link)
            << c.level.toStdString() << c.anyRegion;
        // Index 2 and conn were not touched, so completing one band or link must not spill over to
        // its neighbours.
        EXPECT_FALSE(s.bandComplete(2));
        EXPECT_FALSE(s.linkComplete(QStringLiteral("conn")));
    }
}

TEST(ReportQueries, BlankReportMissesEverythingButTheSigner) {
    // The order is the order of the sections, and each band and link is listed by itself. The maps
    // are reported although a blank report has four slots, so a slot without an image does not
    // count. The dimension scores do not appear, as they start at a default.
    const QVector<MissingField> expected = {
        {QStringLiteral("Patient information"), QStringLiteral("Name")},
        {QStringLiteral("Patient information"), QStringLiteral("Age")},
        {QStringLiteral("Patient information"), QStringLiteral("Gender")},
        {QStringLiteral("Patient information"), QStringLiteral("Handedness")},
        {QStringLiteral("Patient information"), QStringLiteral("Eyes")},
        {QStringLiteral("Patient information"), QStringLiteral("Date")},
        {QStringLiteral("Patient information"), QStringLiteral("Assessment")},
        {QStringLiteral("Key Findings"), QStringLiteral("No findings selected")},
        {QStringLiteral("Primary Areas of Focus"), QStringLiteral("No areas selected")},
        {QStringLiteral("Brain maps"), QStringLiteral("No maps attached")},
        {QStringLiteral("Understanding Your Brain"), QStringLiteral("Delta")},
        {QStringLiteral("Understanding Your Brain"), QStringLiteral("Theta")},
        {QStringLiteral("Understanding Your Brain"), QStringLiteral("Alpha")},
        {QStringLiteral("Understanding Your Brain"), QStringLiteral("Beta")},
        {QStringLiteral("Understanding Your Brain"), QStringLiteral("High Beta")},
        {QStringLiteral("Connectivity, Asymmetry & Phase Lag"), QStringLiteral("Connectivity")},
        {QStringLiteral("Connectivity, Asymmetry & Phase Lag"),
         QStringLiteral("Amplitude Asymmetry")},
        {QStringLiteral("Connectivity, Asymmetry & Phase Lag"), QStringLiteral("Phase Lag")},
        {QStringLiteral("Personalised Recommendations"),
         QStringLiteral("No recommendations selected")},
        {QStringLiteral("Summary"), QStringLiteral("Summary is empty")},
        {QStringLiteral("Potential Benefits"), QStringLiteral("No benefits selected")},
        {QStringLiteral("Treatment"), QStringLiteral("Programme length")},
        {QStringLiteral("Treatment"), QStringLiteral("Training approach")},
    };
    ReportState blank = ReportState::blank();
    // The signer comes from a build setting. Were it blank, the report would miss one more field
    // and the list above would not match.
    ASSERT_FALSE(blank.signer.trimmed().isEmpty());
    const QVector<MissingField> missing = blank.missingFields();
    // Fatal on purpose: the loop reads both lists by the same index.
    ASSERT_EQ(missing.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(missing[i].section, expected[i].section) << i;
        EXPECT_EQ(missing[i].label, expected[i].label) << i;
    }
    // Spaces alone do not count as a name, and the sign-off entry comes last, after the treatment
    // fields.
    blank.signer = QStringLiteral("  ");
    EXPECT_EQ(blank.missingFields().last(),
              (MissingField{QStringLiteral("Sign-off"), QStringLiteral("Name under signature")}));
}

TEST(ReportQueries, MissingFieldsTrimOnlyTheFreeTexts) {
    ReportState s = fullReportState();
    // Completes the connectivity link with a region list of just one entry. Together with the next
    // two lines it fills what the full report lacks, so that the emptied focus areas are the only
    // thing missing.
    s.links[QStringLiteral("conn")] = {QStringLiteral("mixed"), {true}};
    // These bands have no regions at all, which is enough at this level.
    s.bands[1] = s.bands[3] = s.bands[4] = {QStringLiteral("Within normal limits"), {}};
    s.links[QStringLiteral("phase")].regions[2] = true;
    s.focusAreas = {};
    ASSERT_EQ(s.missingFields(), QVector<MissingField>({{QStringLiteral("Primary Areas of Focus"),
                                                         QStringLiteral("No areas selected")}}));
    s.focusAreas = {true};
    s.gender = QStringLiteral(" ");  // an option is tested as stored
    s.summary = QStringLiteral(" \n\t");
    s.date = QStringLiteral("  ");
    // Both this tick and the catalogue ticks have to go: one checked custom item alone would still
    // count as a finding.
    s.customKeyFindings[0].checked = false;
    s.keyFindings.fill(false);
    // Gender is not listed, as its single space counts as a value, while date and summary are
    // trimmed first. The result follows the sections, so the date comes before the summary
    // although it was changed later.
    EXPECT_EQ(s.missingFields(),
              QVector<MissingField>(
                  {{QStringLiteral("Patient information"), QStringLiteral("Date")},
                   {QStringLiteral("Key Findings"), QStringLiteral("No findings selected")},
                   {QStringLiteral("Summary"), QStringLiteral("Summary is empty")}}));
}

TEST(ReportQueries, ReportNameIsTheTrimmedPatientName) {
    ReportState s = ReportState::blank();
    EXPECT_EQ(reportName(s), QStringLiteral("Untitled report"));
    s.name = QStringLiteral("  ");
    EXPECT_EQ(reportName(s), QStringLiteral("Untitled report"));
    // Spaces and the line break go from both ends, but the space inside the name stays.
    s.name = QStringLiteral("  Layla Haddad\n");
    EXPECT_EQ(reportName(s), QStringLiteral("Layla Haddad"));
}

TEST(ReportQueries, NewReportIdsAreTenLowerCaseBase36Characters) {
    const QRegularExpression form(QStringLiteral("^[a-z0-9]{10}$"));
    QSet<QString> ids;
    // Many of these ids are made within the same millisecond and then share their time suffix, so
    // the first six characters have to keep them apart.
    for (int i = 0; i < 200; ++i) {
        const QString id = newReportId();
        EXPECT_TRUE(form.match(id).hasMatch()) << id.toStdString();
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 200);
    // The suffix is the clock in base 36 without its first four digits.
    const QString before = QString::number(QDateTime::currentMSecsSinceEpoch(), 36);
    // The clock has eight digits in base 36, so dropping four leaves four; with the six characters
    // skipped here that makes ten.
    const QString suffix = newReportId().mid(6);
    const QString after = QString::number(QDateTime::currentMSecsSinceEpoch(), 36);
    // If the leading four digits change between the two readings, the last four start again from
    // 0000 and the comparison would fail for no reason, so it is skipped. Otherwise text order
    // equals time order, because the suffixes have equal length and digits sort before lower-case
    // letters.
    if (before.left(4) == after.left(4)) {
        EXPECT_GE(suffix, before.mid(4));
        EXPECT_LE(suffix, after.mid(4));
    }
}

TEST(ReportQueries, LinksFollowTheConnectivityKindsInOrder) {
    // Const, so that the lookup of an unknown key at the end uses the const operator, which must
    // throw and cannot add an entry.
    const LinkStates links;
    auto entry = links.begin();
    for (const Connectivity& kind : kLinkKinds) {
        // Has to be fatal, because the next line reads through the iterator and would go past the
        // end if there were fewer links than kinds.
        ASSERT_NE(entry, links.end());
        EXPECT_EQ(entry->key, kind.key);
        EXPECT_TRUE(links.contains(kind.key));
        ++entry;
    }
    // Together with the loop this shows that there are no further entries beyond the known kinds.
    EXPECT_EQ(entry, links.end());
    EXPECT_FALSE(links.contains(QStringLiteral("coherence")));
    EXPECT_THROW(links[QStringLiteral("coherence")], AppError);
}

// Text that is not a whole number gives the default 5: "7.5" is neither cut to 7 nor rounded to 8.
// A real "0" stays 0 and must not be mistaken for a failed conversion.
TEST(ReportQueries, DimensionScoreFallsBackToFive) {
    const std::vector<std::pair<QString, int>> cases = {
        {QStringLiteral("0"), 0}, {QStringLiteral("10"), 10},   {QStringLiteral("7"), 7},
        {QStringLiteral(""), 5},  {QStringLiteral("seven"), 5}, {QStringLiteral("7.5"), 5}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(DimState::scoreFromText(text), value) << text.toStdString();
    }
}

}  // namespace

namespace {

TEST(ReportQueries, AFollowUpCarriesThePatientAndSignOffAndIsComparedWithTheEarlierReport) {
    const ReportState earlier = fixtureReport(QStringLiteral("complete.qeeg.json"));
    // Makes sure that the earlier report has a summary. With an empty one, the comparison below
    // could not tell whether the summary was left behind or copied.
    ASSERT_FALSE(earlier.summary.isEmpty());

    const ReportState next =
        ReportState::followUpOf(earlier, QStringLiteral("early1"), QDate(2026, 12, 15));
    // Starting from a blank report turns this into a full list of what is carried over: anything
    // else copied by followUpOf, such as findings or custom items, makes the comparison fail. A
    // new field that should carry over must be added here too.
    ReportState expected = ReportState::blank();
    expected.name = earlier.name;
    expected.nameAr = earlier.nameAr;
    expected.age = earlier.age;
    expected.gender = earlier.gender;
    expected.handedness = earlier.handedness;
    expected.eyes = earlier.eyes;
    expected.signer = earlier.signer;
    expected.role = earlier.role;
    expected.signerAr = earlier.signerAr;
    expected.roleAr = earlier.roleAr;
    expected.signature = earlier.signature;
    expected.assessment = QStringLiteral("Follow-up QEEG");
    // The date given as a QDate is stored as text in year-month-day form.
    expected.date = QStringLiteral("2026-12-15");
    expected.baseline = ReportBaseline::of(QStringLiteral("early1"), earlier);
    EXPECT_EQ(next, expected);
    EXPECT_EQ(next.maps.size(), 4);
    // The follow-up has the four slots of a new report, but the earlier pictures stay behind.
    EXPECT_FALSE(next.maps[0].image.has_value());
}

}  // namespace
