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
    s.keyFindings[7] = s.keyFindings[2] = true;
    s.customKeyFindings = {{"Own A", "", true, "", ""}, {"Own B", "", false, "", ""}};
    EXPECT_EQ(s.chosenKeyFindings(),
              QVector<QString>({"Reduced Cognitive Efficiency", "Sleep Dysregulation", "Own A"}));
    s.focusAreas[0] = true;
    EXPECT_EQ(s.chosenFocusAreas(), QVector<QString>({"Brainwave Regulation"}));
    s.benefits = {true};  // a short list reads only the entries it has
    s.customBenefits = {{"Own benefit", "", true, "", ""}};
    EXPECT_EQ(s.chosenBenefits(), QVector<QString>({"Improved attention & focus", "Own benefit"}));
    s.recommendations[5] = s.recommendations[0] = true;
    s.customRecommendations = {{"Walk daily", "Thirty minutes.", true, "", ""},
                               {"Off", "x", false, "", ""}};
    const QVector<Recommendation> recs = s.chosenRecommendations();
    ASSERT_EQ(recs.size(), 3);
    EXPECT_EQ(recs[0].title, "Mental Energy");
    EXPECT_EQ(recs[1].title, "Decision Making");
    EXPECT_EQ(recs[2], (Recommendation{"Walk daily", "Thirty minutes."}));
}

TEST(ReportQueries, PickedRegionsFollowTheFlagsInTableOrder) {
    EXPECT_TRUE(ReportState::pickedRegions({}).isEmpty());
    const QVector<Region> picked = ReportState::pickedRegions({false, true, false, true});
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked[0].title, "Central Regions");
    EXPECT_EQ(picked[1].title, "Parietal Regions");
    EXPECT_EQ(ReportState::pickedRegions(QVector<bool>(12, true)).size(), 9);
}

TEST(ReportQueries, BandAndLinkCompleteness) {
    struct Case {
        QString level;
        bool anyRegion;
        bool band;
        bool link;
    };
    const std::vector<Case> cases = {
        {"", false, false, false},
        {"", true, false, false},
        {"Within normal limits", false, true, false},
        {"Increased", false, false, false},
        {"Increased", true, true, true},
        {"normal", false, false, false},
        {"normal", true, true, true},
    };
    for (const Case& c : cases) {
        ReportState s = ReportState::blank();
        s.bands[3].level = c.level;
        s.bands[3].regions[6] = c.anyRegion;
        s.links["phase"] = s.bands[3];
        EXPECT_EQ(s.bandComplete(3), c.band) << c.level.toStdString() << c.anyRegion;
        EXPECT_EQ(s.linkComplete("phase"), c.link) << c.level.toStdString() << c.anyRegion;
        EXPECT_FALSE(s.bandComplete(2));
        EXPECT_FALSE(s.linkComplete("conn"));
    }
}

TEST(ReportQueries, BlankReportMissesEverythingButTheSigner) {
    const QVector<MissingField> expected = {
        {"Patient information", "Name"},
        {"Patient information", "Age"},
        {"Patient information", "Gender"},
        {"Patient information", "Handedness"},
        {"Patient information", "Eyes"},
        {"Patient information", "Date"},
        {"Patient information", "Assessment"},
        {"Key Findings", "No findings selected"},
        {"Primary Areas of Focus", "No areas selected"},
        {"Brain maps", "No maps attached"},
        {"Understanding Your Brain", "Delta"},
        {"Understanding Your Brain", "Theta"},
        {"Understanding Your Brain", "Alpha"},
        {"Understanding Your Brain", "Beta"},
        {"Understanding Your Brain", "High Beta"},
        {"Connectivity, Asymmetry & Phase Lag", "Connectivity"},
        {"Connectivity, Asymmetry & Phase Lag", "Amplitude Asymmetry"},
        {"Connectivity, Asymmetry & Phase Lag", "Phase Lag"},
        {"Personalised Recommendations", "No recommendations selected"},
        {"Summary", "Summary is empty"},
        {"Potential Benefits", "No benefits selected"},
        {"Treatment", "Programme length"},
        {"Treatment", "Training approach"},
    };
    ReportState blank = ReportState::blank();
    ASSERT_FALSE(blank.signer.trimmed().isEmpty());
    const QVector<MissingField> missing = blank.missingFields();
    ASSERT_EQ(missing.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(missing[i].section, expected[i].section) << i;
        EXPECT_EQ(missing[i].label, expected[i].label) << i;
    }
    blank.signer = "  ";
    EXPECT_EQ(blank.missingFields().last(), (MissingField{"Sign-off", "Name under signature"}));
}

TEST(ReportQueries, MissingFieldsTrimOnlyTheFreeTexts) {
    ReportState s = fullReportState();
    s.links["conn"] = {"mixed", {true}};
    s.bands[1] = s.bands[3] = s.bands[4] = {"Within normal limits", {}};
    s.links["phase"].regions[2] = true;
    s.focusAreas = {};
    ASSERT_EQ(s.missingFields(),
              QVector<MissingField>({{"Primary Areas of Focus", "No areas selected"}}));
    s.focusAreas = {true};
    s.gender = " ";  // an option is tested as stored
    s.summary = " \n\t";
    s.date = "  ";
    s.customKeyFindings[0].checked = false;
    s.keyFindings.fill(false);
    EXPECT_EQ(s.missingFields(), QVector<MissingField>({{"Patient information", "Date"},
                                                        {"Key Findings", "No findings selected"},
                                                        {"Summary", "Summary is empty"}}));
}

TEST(ReportQueries, ReportNameIsTheTrimmedPatientName) {
    ReportState s = ReportState::blank();
    EXPECT_EQ(reportName(s), "Untitled report");
    s.name = "  ";
    EXPECT_EQ(reportName(s), "Untitled report");
    s.name = "  Layla Haddad\n";
    EXPECT_EQ(reportName(s), "Layla Haddad");
}

TEST(ReportQueries, NewReportIdsAreTenLowerCaseBase36Characters) {
    const QRegularExpression form("^[a-z0-9]{10}$");
    QSet<QString> ids;
    for (int i = 0; i < 200; ++i) {
        const QString id = newReportId();
        EXPECT_TRUE(form.match(id).hasMatch()) << id.toStdString();
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 200);
    // The suffix is the clock in base 36 without its first four digits.
    const QString before = QString::number(QDateTime::currentMSecsSinceEpoch(), 36);
    const QString suffix = newReportId().mid(6);
    const QString after = QString::number(QDateTime::currentMSecsSinceEpoch(), 36);
    if (before.left(4) == after.left(4)) {
        EXPECT_GE(suffix, before.mid(4));
        EXPECT_LE(suffix, after.mid(4));
    }
}

TEST(ReportQueries, LinksFollowTheConnectivityKindsInOrder) {
    const LinkStates links;
    auto entry = links.begin();
    for (const Connectivity& kind : kLinkKinds) {
        ASSERT_NE(entry, links.end());
        EXPECT_EQ(entry->key, kind.key);
        EXPECT_TRUE(links.contains(kind.key));
        ++entry;
    }
    EXPECT_EQ(entry, links.end());
    EXPECT_FALSE(links.contains("coherence"));
    EXPECT_THROW(links["coherence"], AppError);
}

TEST(ReportQueries, DimensionScoreFallsBackToFive) {
    const std::vector<std::pair<QString, int>> cases = {{"0", 0}, {"10", 10},   {"7", 7},
                                                        {"", 5},  {"seven", 5}, {"7.5", 5}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(DimState::scoreFromText(text), value) << text.toStdString();
    }
}

}  // namespace

namespace {

TEST(ReportQueries, AFollowUpCarriesThePatientAndSignOffAndIsComparedWithTheEarlierReport) {
    const ReportState earlier = fixtureReport("complete.qeeg.json");
    ASSERT_FALSE(earlier.summary.isEmpty());

    const ReportState next = ReportState::followUpOf(earlier, "early1", QDate(2026, 12, 15));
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
    expected.date = QStringLiteral("2026-12-15");
    expected.baseline = ReportBaseline::of("early1", earlier);
    EXPECT_EQ(next, expected);
    EXPECT_EQ(next.maps.size(), 4);
    EXPECT_FALSE(next.maps[0].image.has_value());
}

}  // namespace
