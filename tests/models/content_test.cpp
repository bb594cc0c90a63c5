/*
 * Pins the wording of the report catalogue in English and Arabic, and the functions that build
 * phrases and sentences from it. The English tables are read by index, the Arabic ones by an
 * English text or a short key, so the tests guard both the order of the first and the keys that
 * tie the second to them. Later tests feed table entries, picked with regionsAt, through the
 * lookups, the region phrases and the sentence builders, and compare whole strings.
 */
#include "models/content.h"

#include <gtest/gtest.h>

#include "models/content_ar.h"
#include "qt_printers.h"

using namespace Qt::StringLiterals;

namespace {

// Copies entries of kRegions in the order given: regionsAt({0, 5}) yields the frontal regions,
// then the left hemisphere. Indexes are not checked, so they must lie inside the table.
QVector<Region> regionsAt(std::initializer_list<int> indexes) {
    QVector<Region> regions;
    for (int i : indexes) {
        regions.append(kRegions[i]);
    }
    return regions;
}

// Entries are sampled by position, so inserting or reordering rows fails here even when no wording
// has changed. The region tests below depend on the same positions.
TEST(Catalogue, EnglishTablesHoldTheClinicalWordingInStoredOrder) {
    EXPECT_EQ(kBands[0].name, u"Delta"_s);
    EXPECT_EQ(kBands[2].range, u"8–12 Hz"_s);
    EXPECT_EQ(kBands[4].associated, u"Heightened alertness and mental effort"_s);
    EXPECT_EQ(kBands[3].influences, u"Attention, mental efficiency and concentration"_s);
    EXPECT_EQ(kBands[1].color, 0x2D7FD3u);
    EXPECT_DOUBLE_EQ(kBands[3].cycles, 4.5);
    EXPECT_DOUBLE_EQ(kBands[4].amplitude, 3.5);
    EXPECT_EQ(kBandLevels[2], u"Within normal limits"_s);
    EXPECT_EQ(kLinkKinds[1].key, u"asym"_s);
    // Adjacent literals are joined before the _s suffix applies, so the pieces form one QString
    // although only the first carries the u prefix.
    EXPECT_EQ(kLinkKinds[2].description,
              u"How efficiently information is timed as it travels between different brain "
              "regions."_s);
    EXPECT_EQ(kLinkKinds[0].options[2], u"mixed"_s);
    EXPECT_EQ(kRegions[8].title, u"Diffuse / Widespread"_s);
    EXPECT_EQ(kRegions[7].phrase, u"bilateral regions"_s);
    EXPECT_EQ(kKeyFindings[3], u"Reduced Attention & Focus"_s);
    EXPECT_EQ(kKeyFindings[9], u"Reduced Mental Energy"_s);
    EXPECT_EQ(kFocusAreas[10], u"Performance Optimisation"_s);
    EXPECT_EQ(kBenefits[7], u"Peak cognitive performance"_s);
    EXPECT_EQ(kRecommendations[5].title, u"Decision Making"_s);
    EXPECT_EQ(kRecommendations[5].text,
              u"Use structured planning to support clear decision-making."_s);
    EXPECT_EQ(kApproaches[2].name, u"Calming & Stabilising"_s);
    EXPECT_EQ(kApproaches[2].text,
              u"Treatment will begin by combining calming and stabilising approaches to support "
              "nervous system regulation while improving communication between brain regions "
              "before progressing to more targeted training."_s);
    EXPECT_EQ(kDimensions[2].name, u"Cognitive Efficiency & Flexibility"_s);
    EXPECT_EQ(kDimensions[5].hi.statement,
              u"Core planning and analytical capabilities appear intact."_s);
    EXPECT_EQ(kDimensions[5].hi.recommendation,
              u"Maintain and reinforce consistent access to these strengths."_s);
    EXPECT_EQ(kDimensions[5].hi.meanings[2], u"Planning and execution capacity intact"_s);
    EXPECT_EQ(kDimensions[3].lo.statement,
              u"The brain's capacity to regulate stress appears reduced."_s);
    EXPECT_EQ(kTierMeta[1].label, u"Opportunity Area"_s);
    EXPECT_EQ(kTierMeta[2].color, 0x2E7D5Bu);
    EXPECT_EQ(kAssessOptions[1], u"Follow-up QEEG"_s);
    EXPECT_EQ(kEyesOptions[2], u"Closed and Open"_s);
}

// A missing key makes value() return an empty result, so a key that no longer matches its English
// side shows up as a failed comparison and not as a crash.
TEST(Catalogue, ArabicTablesHoldTheGlossaryWording) {
    EXPECT_EQ(kBandNamesAr.value(u"High Beta"_s), u"بيتا المرتفعة"_s);
    EXPECT_EQ(kBandRolesAr.value(u"Theta"_s), u"الاسترخاء والتعلّم والذاكرة والإبداع"_s);
    EXPECT_EQ(kBandEffectsAr.value(u"Alpha"_s), u"الاسترخاء والانتباه وتنظيم نشاط الدماغ"_s);
    EXPECT_EQ(kLinkTitlesAr.value(u"conn"_s), u"الترابط الوظيفي"_s);
    EXPECT_EQ(kLinkDescsAr.value(u"phase"_s),
              u"مدى كفاءة توقيت انتقال المعلومات بين مناطق الدماغ المختلفة."_s);
    // Options are nested under the key of their link kind. An unknown kind gives an empty inner
    // table, and the second lookup then gives an empty string.
    EXPECT_EQ(kLinkOptionsAr.value(u"phase"_s).value(u"altered"_s), u"متغيّرًا"_s);
    EXPECT_EQ(kRegionsAr.value(u"Left Hemisphere"_s), u"نصف الكرة المخية الأيسر"_s);
    EXPECT_EQ(kKeyFindingsAr.value(u"Mental Fatigue"_s), u"الإجهاد الذهني"_s);
    EXPECT_EQ(kFocusAreasAr.value(u"Sleep & Recovery"_s), u"النوم والتعافي"_s);
    EXPECT_EQ(kBenefitsAr.value(u"Improved resilience"_s), u"تحسّن المرونة النفسية"_s);
    EXPECT_EQ(kRecTitlesAr.value(u"Recovery Capacity"_s), u"القدرة على التعافي"_s);
    // The key is the whole English sentence. Changing even its punctuation in the English table
    // cuts it off from its translation unless the key changes with it.
    EXPECT_EQ(kRecTextsAr.value(u"Use structured planning to support clear decision-making."_s),
              u"استخدم تخطيطًا منظّمًا لدعم وضوح اتخاذ القرارات."_s);
    EXPECT_EQ(kApproachNamesAr.value(u"Stabilising"_s), u"النهج المُثبّت"_s);
    EXPECT_EQ(kDimNamesAr.value(u"Cognitive Efficiency & Flexibility"_s),
              u"الكفاءة والمرونة المعرفية"_s);
    // Tiers are found in two steps, by the English name of the dimension and then by the key that
    // tierKey gives for the tier, such as "lo".
    const DimTier stressLo = kDimTiersAr.value(u"Stress Regulation"_s).value(u"lo"_s);
    EXPECT_EQ(stressLo.statement, u"تبدو قدرة الدماغ على تنظيم التوتر منخفضة."_s);
    EXPECT_EQ(stressLo.meanings[2], u"جهد متزايد للحفاظ على الأداء"_s);
    EXPECT_EQ(kTierLabelsAr.value(u"hi"_s), u"النطاق الأمثل"_s);
    EXPECT_EQ(kAssessAr.value(u"Initial QEEG"_s), u"تقييم QEEG أولي"_s);
    EXPECT_EQ(kHandAr.value(u"Ambidextrous"_s), u"كلتا اليدين"_s);
    EXPECT_EQ(kPatientLabelsAr.value(u"Handedness"_s), u"اليد المفضّلة"_s);
    EXPECT_EQ(kMapLabelsAr.value(u"EC: Eyes Closed"_s), u"العينان مغلقتان (EC)"_s);
}

// Every English entry a report can print must have its Arabic twin, or the Arabic PDF would
// silently fall back to English.
TEST(Catalogue, EveryEnglishEntryHasAnArabicTwin) {
    // The three band tables share the English name as their key, so renaming a band means changing
    // all three.
    for (const Band& band : kBands) {
        EXPECT_TRUE(kBandNamesAr.contains(band.name)) << band.name.toStdString();
        EXPECT_TRUE(kBandRolesAr.contains(band.name));
        EXPECT_TRUE(kBandEffectsAr.contains(band.name));
    }
    for (const Connectivity& kind : kLinkKinds) {
        EXPECT_TRUE(kLinkTitlesAr.contains(kind.key));
        EXPECT_TRUE(kLinkDescsAr.contains(kind.key));
        for (const QString& option : kind.options) {
            // An option must be present under its own kind; finding the same word under another
            // kind is not enough.
            EXPECT_TRUE(kLinkOptionsAr.value(kind.key).contains(option)) << option.toStdString();
        }
    }
    for (const Region& region : kRegions) {
        EXPECT_TRUE(kRegionsAr.contains(region.title));
    }
    for (const QString& text : kKeyFindings) {
        EXPECT_TRUE(kKeyFindingsAr.contains(text));
    }
    for (const QString& text : kFocusAreas) {
        EXPECT_TRUE(kFocusAreasAr.contains(text));
    }
    for (const QString& text : kBenefits) {
        EXPECT_TRUE(kBenefitsAr.contains(text));
    }
    for (const Recommendation& rec : kRecommendations) {
        EXPECT_TRUE(kRecTitlesAr.contains(rec.title));
        // Recommendation texts are keyed by the text itself, while the approach texts below are
        // keyed by the name of the approach.
        EXPECT_TRUE(kRecTextsAr.contains(rec.text));
    }
    for (const Approach& approach : kApproaches) {
        EXPECT_TRUE(kApproachNamesAr.contains(approach.name));
        EXPECT_TRUE(kApproachTextsAr.contains(approach.name));
    }
    for (const Dimension& dimension : kDimensions) {
        EXPECT_TRUE(kDimNamesAr.contains(dimension.name));
        // The tiers are listed by hand, so a tier added to the enum is checked only once it is
        // added here as well.
        for (Tier tier : {Tier::lo, Tier::mid, Tier::hi}) {
            EXPECT_TRUE(kDimTiersAr.value(dimension.name).contains(tierKey(tier)));
        }
    }
    for (const QString& text : kGenderOptions) {
        EXPECT_TRUE(kGenderAr.contains(text));
    }
    for (const QString& text : kHandOptions) {
        EXPECT_TRUE(kHandAr.contains(text));
    }
    for (const QString& text : kEyesOptions) {
        EXPECT_TRUE(kEyesAr.contains(text));
    }
    for (const QString& text : kAssessOptions) {
        EXPECT_TRUE(kAssessAr.contains(text));
    }
}

TEST(Catalogue, LookupsFallBackToEnglish) {
    EXPECT_EQ(arabicOr(kKeyFindingsAr, u"Mental Fatigue"_s), u"الإجهاد الذهني"_s);
    // A text that is not in the table, such as a finding typed by hand, comes back unchanged.
    EXPECT_EQ(arabicOr(kKeyFindingsAr, u"My own finding"_s), u"My own finding"_s);
    // A copy under a name the Arabic table does not hold. The fallback must take the English tier
    // from the dimension passed in, since the name leads nowhere; the catalogue entry itself stays
    // as it was.
    Dimension unknown = kDimensions[0];
    unknown.name = u"Unlisted"_s;
    EXPECT_EQ(dimTierAr(unknown, Tier::mid).statement, kDimensions[0].mid.statement);
    EXPECT_EQ(dimTierAr(kDimensions[0], Tier::hi).statement,
              u"تبدو الطاقة الذهنية مدعومة جيدًا ومتوفرة باستمرار."_s);
}

// The scores are the two ends of each tier: 0 to 4 is lo, 5 to 7 is mid and 8 to 10 is hi. Moving
// a threshold by one breaks a case.
TEST(Catalogue, TierFollowsTheScore) {
    const std::vector<std::pair<int, Tier>> cases = {{0, Tier::lo},  {4, Tier::lo}, {5, Tier::mid},
                                                     {7, Tier::mid}, {8, Tier::hi}, {10, Tier::hi}};
    for (const auto& [score, tier] : cases) {
        EXPECT_EQ(tierForScore(score), tier) << score;
    }
    EXPECT_EQ(tierMeta(Tier::lo).label, u"Significant Finding"_s);
    EXPECT_EQ(tierKey(Tier::mid), u"mid"_s);
    // Comparing addresses shows that tier() returns a reference to the member and not to a copy,
    // so the result stays valid as long as the dimension does.
    EXPECT_EQ(&kDimensions[1].tier(Tier::hi), &kDimensions[1].hi);
}

// An empty list gives a dash, and a single region stands alone. From two on, the last is joined
// with "and" without a comma before it, and the earlier ones with commas. The words come from the
// phrase of a region, not its title: "Diffuse / Widespread" reads "widespread regions".
TEST(RegionPhrase, JoinsWithCommasAndAFinalAnd) {
    EXPECT_EQ(regionPhraseEn({}), u"—"_s);
    EXPECT_EQ(regionPhraseEn(regionsAt({0})), u"frontal regions"_s);
    EXPECT_EQ(regionPhraseEn(regionsAt({0, 5})), u"frontal regions and left hemisphere"_s);
    EXPECT_EQ(regionPhraseEn(regionsAt({0, 5, 8})),
              u"frontal regions, left hemisphere and widespread regions"_s);
    EXPECT_EQ(regionPhraseAr({}), u"—"_s);
    EXPECT_EQ(regionPhraseAr(regionsAt({2})), u"المناطق الصدغية"_s);
    // The Arabic list uses the Arabic comma, and the word for "and" is written directly onto the
    // last phrase with no space after it.
    EXPECT_EQ(regionPhraseAr(regionsAt({0, 1, 4})),
              u"المناطق الجبهية، المناطق المركزية والمناطق القذالية"_s);
    // A region whose title has no Arabic entry falls back to its English phrase.
    EXPECT_EQ(regionPhraseAr({Region{u"Custom"_s, u"custom area"_s}}), u"custom area"_s);
}

// Double asterisks enclose the parts that vary. The normal level has a sentence of its own, with
// the level in lower case, and drops the region clause when no region is chosen. Other levels open
// the English sentence and keep the clause, with a dash in place of missing regions.
TEST(SentenceBuilders, BandSentences) {
    EXPECT_EQ(bandSentenceEn(u"Within normal limits"_s, {}),
              u"Activity **within normal limits**."_s);
    EXPECT_EQ(bandSentenceEn(u"Within normal limits"_s, regionsAt({0})),
              u"Activity **within normal limits**, across the **frontal regions**."_s);
    EXPECT_EQ(bandSentenceEn(u"Reduced"_s, regionsAt({2})),
              u"**Reduced** activity, primarily involving the **temporal regions**."_s);
    // A dash as the level counts as not normal, so it takes the general sentence and appears in it
    // as it is.
    EXPECT_EQ(bandSentenceEn(u"—"_s, {}), u"**—** activity, primarily involving the **—**."_s);
    EXPECT_EQ(bandSentenceAr(u"Within normal limits"_s, {}), u"النشاط **ضمن الحدود الطبيعية**."_s);
    EXPECT_EQ(bandSentenceAr(u"Within normal limits"_s, regionsAt({0})),
              u"النشاط **ضمن الحدود الطبيعية** عبر **المناطق الجبهية**."_s);
    EXPECT_EQ(bandSentenceAr(u"Increased"_s, regionsAt({0})),
              u"نشاط **متزايد**، يشمل بشكل رئيسي **المناطق الجبهية**."_s);
    EXPECT_EQ(bandSentenceAr(u"Reduced"_s, {}), u"نشاط **منخفض**، يشمل بشكل رئيسي **—**."_s);
    EXPECT_EQ(bandSentenceAr(u"—"_s, {}), u"نشاط **—**، يشمل بشكل رئيسي **—**."_s);
}

// The region phrase is passed in ready made and inserted unchanged, which is why a bare "x" is
// enough here. The key picks the sentence, and the option fills its first emphasised part.
TEST(SentenceBuilders, ConnectivitySentences) {
    EXPECT_EQ(connSentenceEn(u"conn"_s, u"reduced"_s, u"frontal regions"_s),
              u"Connectivity analysis demonstrated **reduced** communication between selected "
              "brain regions, with findings involving the **frontal regions**."_s);
    EXPECT_EQ(connSentenceEn(u"asym"_s, u"left"_s, u"x"_s),
              u"Amplitude asymmetry demonstrated **left** hemispheric differences involving the "
              "**x**."_s);
    EXPECT_EQ(connSentenceEn(u"phase"_s, u"delayed"_s, u"x"_s),
              u"Phase lag analysis demonstrated **delayed** timing of communication between "
              "selected brain regions, with findings involving the **x**."_s);
    // In Arabic the side becomes a phrase of its own, "on the left side", placed after the
    // hemispheres and not before them as in English.
    EXPECT_EQ(connSentenceAr(u"asym"_s, u"left"_s, u"س"_s),
              u"أظهر تحليل عدم تماثل السعة فروقًا بين نصفي الكرة المخية **في الجانب الأيسر** "
              "تشمل **س**."_s);
    // The option carries the ending this sentence needs, unlike the same English word as a band
    // level in the test above, so the two translations cannot be shared.
    EXPECT_EQ(connSentenceAr(u"conn"_s, u"increased"_s, u"س"_s),
              u"أظهر تحليل الترابط الوظيفي تواصلًا **متزايدًا** بين مناطق الدماغ المحدّدة، مع "
              "نتائج تشمل **س**."_s);
    // A dash has no translation and passes through as it is.
    EXPECT_EQ(connSentenceAr(u"phase"_s, u"—"_s, u"س"_s),
              u"أظهر تحليل تأخر الطور توقيتًا **—** للتواصل بين مناطق الدماغ المحدّدة، مع نتائج "
              "تشمل **س**."_s);
}

TEST(SentenceBuilders, SessionPageAndRangeLabels) {
    // English uses the singular for 1 alone, so 0 takes the plural.
    EXPECT_EQ(sessionLabelEn(1), u"1 Session"_s);
    EXPECT_EQ(sessionLabelEn(20), u"20 Sessions"_s);
    EXPECT_EQ(sessionLabelEn(0), u"0 Sessions"_s);
    // Arabic counting has more forms. One and two are written as words without a digit, 3 to 10
    // take the plural noun, and 0 and the numbers from 11 on take the singular. The cases 10 and
    // 11 sit on either side of that change.
    const std::vector<std::pair<int, QString>> arabic = {
        {1, u"جلسة واحدة"_s}, {2, u"جلستان"_s}, {3, u"3 جلسات"_s}, {10, u"10 جلسات"_s},
        {11, u"11 جلسة"_s},   {0, u"0 جلسة"_s}, {25, u"25 جلسة"_s}};
    for (const auto& [n, label] : arabic) {
        EXPECT_EQ(sessionLabelAr(n), label) << n;
    }
    EXPECT_EQ(pageLabelAr(2, 7), u"صفحة 2 من 7"_s);
    // Only the unit is translated; the digits and the dash between them stay as in the English
    // range.
    EXPECT_EQ(bandHzAr(kBands[0].range), u"1–4 هرتز"_s);
    EXPECT_EQ(bandHzAr(u"12–25 Hz"_s), u"12–25 هرتز"_s);
}

}  // namespace
