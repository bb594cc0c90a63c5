#include "models/content.h"

#include <gtest/gtest.h>

#include "models/content_ar.h"
#include "qt_printers.h"

namespace {

QVector<Region> regionsAt(std::initializer_list<int> indexes) {
    QVector<Region> regions;
    for (int i : indexes) {
        regions.append(kRegions[i]);
    }
    return regions;
}

TEST(Catalogue, EnglishTablesHoldTheClinicalWordingInStoredOrder) {
    EXPECT_EQ(kBands[0].name, "Delta");
    EXPECT_EQ(kBands[2].range, "8–12 Hz");
    EXPECT_EQ(kBands[4].associated, "Heightened alertness and mental effort");
    EXPECT_EQ(kBands[3].influences, "Attention, mental efficiency and concentration");
    EXPECT_EQ(kBands[1].color, 0x2D7FD3u);
    EXPECT_DOUBLE_EQ(kBands[3].cycles, 4.5);
    EXPECT_DOUBLE_EQ(kBands[4].amplitude, 3.5);
    EXPECT_EQ(kBandLevels[2], "Within normal limits");
    EXPECT_EQ(kLinkKinds[1].key, "asym");
    EXPECT_EQ(kLinkKinds[2].description,
              "How efficiently information is timed as it travels between different brain "
              "regions.");
    EXPECT_EQ(kLinkKinds[0].options[2], "mixed");
    EXPECT_EQ(kRegions[8].title, "Diffuse / Widespread");
    EXPECT_EQ(kRegions[7].phrase, "bilateral regions");
    EXPECT_EQ(kKeyFindings[3], "Reduced Attention & Focus");
    EXPECT_EQ(kKeyFindings[9], "Reduced Mental Energy");
    EXPECT_EQ(kFocusAreas[10], "Performance Optimisation");
    EXPECT_EQ(kBenefits[7], "Peak cognitive performance");
    EXPECT_EQ(kRecommendations[5].title, "Decision Making");
    EXPECT_EQ(kRecommendations[5].text,
              "Use structured planning to support clear decision-making.");
    EXPECT_EQ(kApproaches[2].name, "Calming & Stabilising");
    EXPECT_EQ(kApproaches[2].text,
              "Treatment will begin by combining calming and stabilising approaches to support "
              "nervous system regulation while improving communication between brain regions "
              "before progressing to more targeted training.");
    EXPECT_EQ(kDimensions[2].name, "Cognitive Efficiency & Flexibility");
    EXPECT_EQ(kDimensions[5].hi.statement,
              "Core planning and analytical capabilities appear intact.");
    EXPECT_EQ(kDimensions[5].hi.recommendation,
              "Maintain and reinforce consistent access to these strengths.");
    EXPECT_EQ(kDimensions[5].hi.meanings[2], "Planning and execution capacity intact");
    EXPECT_EQ(kDimensions[3].lo.statement,
              "The brain's capacity to regulate stress appears reduced.");
    EXPECT_EQ(kTierMeta[1].label, "Opportunity Area");
    EXPECT_EQ(kTierMeta[2].color, 0x2E7D5Bu);
    EXPECT_EQ(kAssessOptions[1], "Follow-up QEEG");
    EXPECT_EQ(kEyesOptions[2], "Closed and Open");
}

TEST(Catalogue, ArabicTablesHoldTheGlossaryWording) {
    EXPECT_EQ(kBandNamesAr.value("High Beta"), "بيتا المرتفعة");
    EXPECT_EQ(kBandRolesAr.value("Theta"), "الاسترخاء والتعلّم والذاكرة والإبداع");
    EXPECT_EQ(kBandEffectsAr.value("Alpha"), "الاسترخاء والانتباه وتنظيم نشاط الدماغ");
    EXPECT_EQ(kLinkTitlesAr.value("conn"), "الترابط الوظيفي");
    EXPECT_EQ(kLinkDescsAr.value("phase"),
              "مدى كفاءة توقيت انتقال المعلومات بين مناطق الدماغ المختلفة.");
    EXPECT_EQ(kLinkOptionsAr.value("phase").value("altered"), "متغيّرًا");
    EXPECT_EQ(kRegionsAr.value("Left Hemisphere"), "نصف الكرة المخية الأيسر");
    EXPECT_EQ(kKeyFindingsAr.value("Mental Fatigue"), "الإجهاد الذهني");
    EXPECT_EQ(kFocusAreasAr.value("Sleep & Recovery"), "النوم والتعافي");
    EXPECT_EQ(kBenefitsAr.value("Improved resilience"), "تحسّن المرونة النفسية");
    EXPECT_EQ(kRecTitlesAr.value("Recovery Capacity"), "القدرة على التعافي");
    EXPECT_EQ(kRecTextsAr.value("Use structured planning to support clear decision-making."),
              "استخدم تخطيطًا منظّمًا لدعم وضوح اتخاذ القرارات.");
    EXPECT_EQ(kApproachNamesAr.value("Stabilising"), "النهج المُثبّت");
    EXPECT_EQ(kDimNamesAr.value("Cognitive Efficiency & Flexibility"), "الكفاءة والمرونة المعرفية");
    const DimTier stressLo = kDimTiersAr.value("Stress Regulation").value("lo");
    EXPECT_EQ(stressLo.statement, "تبدو قدرة الدماغ على تنظيم التوتر منخفضة.");
    EXPECT_EQ(stressLo.meanings[2], "جهد متزايد للحفاظ على الأداء");
    EXPECT_EQ(kTierLabelsAr.value("hi"), "النطاق الأمثل");
    EXPECT_EQ(kAssessAr.value("Initial QEEG"), "تقييم QEEG أولي");
    EXPECT_EQ(kHandAr.value("Ambidextrous"), "كلتا اليدين");
    EXPECT_EQ(kPatientLabelsAr.value("Handedness"), "اليد المفضّلة");
    EXPECT_EQ(kMapLabelsAr.value("EC: Eyes Closed"), "العينان مغلقتان (EC)");
}

// Every English entry a report can print must have its Arabic twin, or the Arabic PDF would
// silently fall back to English.
TEST(Catalogue, EveryEnglishEntryHasAnArabicTwin) {
    for (const Band& band : kBands) {
        EXPECT_TRUE(kBandNamesAr.contains(band.name)) << band.name.toStdString();
        EXPECT_TRUE(kBandRolesAr.contains(band.name));
        EXPECT_TRUE(kBandEffectsAr.contains(band.name));
    }
    for (const Connectivity& kind : kLinkKinds) {
        EXPECT_TRUE(kLinkTitlesAr.contains(kind.key));
        EXPECT_TRUE(kLinkDescsAr.contains(kind.key));
        for (const QString& option : kind.options) {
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
        EXPECT_TRUE(kRecTextsAr.contains(rec.text));
    }
    for (const Approach& approach : kApproaches) {
        EXPECT_TRUE(kApproachNamesAr.contains(approach.name));
        EXPECT_TRUE(kApproachTextsAr.contains(approach.name));
    }
    for (const Dimension& dimension : kDimensions) {
        EXPECT_TRUE(kDimNamesAr.contains(dimension.name));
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
    EXPECT_EQ(arabicOr(kKeyFindingsAr, "Mental Fatigue"), "الإجهاد الذهني");
    EXPECT_EQ(arabicOr(kKeyFindingsAr, "My own finding"), "My own finding");
    Dimension unknown = kDimensions[0];
    unknown.name = "Unlisted";
    EXPECT_EQ(dimTierAr(unknown, Tier::mid).statement, kDimensions[0].mid.statement);
    EXPECT_EQ(dimTierAr(kDimensions[0], Tier::hi).statement,
              "تبدو الطاقة الذهنية مدعومة جيدًا ومتوفرة باستمرار.");
}

TEST(Catalogue, TierFollowsTheScore) {
    const std::vector<std::pair<int, Tier>> cases = {{0, Tier::lo},  {4, Tier::lo}, {5, Tier::mid},
                                                     {7, Tier::mid}, {8, Tier::hi}, {10, Tier::hi}};
    for (const auto& [score, tier] : cases) {
        EXPECT_EQ(tierForScore(score), tier) << score;
    }
    EXPECT_EQ(tierMeta(Tier::lo).label, "Significant Finding");
    EXPECT_EQ(tierKey(Tier::mid), "mid");
    EXPECT_EQ(&kDimensions[1].tier(Tier::hi), &kDimensions[1].hi);
}

TEST(RegionPhrase, JoinsWithCommasAndAFinalAnd) {
    EXPECT_EQ(regionPhraseEn({}), "—");
    EXPECT_EQ(regionPhraseEn(regionsAt({0})), "frontal regions");
    EXPECT_EQ(regionPhraseEn(regionsAt({0, 5})), "frontal regions and left hemisphere");
    EXPECT_EQ(regionPhraseEn(regionsAt({0, 5, 8})),
              "frontal regions, left hemisphere and widespread regions");
    EXPECT_EQ(regionPhraseAr({}), "—");
    EXPECT_EQ(regionPhraseAr(regionsAt({2})), "المناطق الصدغية");
    EXPECT_EQ(regionPhraseAr(regionsAt({0, 1, 4})),
              "المناطق الجبهية، المناطق المركزية والمناطق القذالية");
    EXPECT_EQ(regionPhraseAr({Region{"Custom", "custom area"}}), "custom area");
}

TEST(SentenceBuilders, BandSentences) {
    EXPECT_EQ(bandSentenceEn("Within normal limits", {}), "Activity **within normal limits**.");
    EXPECT_EQ(bandSentenceEn("Within normal limits", regionsAt({0})),
              "Activity **within normal limits**, across the **frontal regions**.");
    EXPECT_EQ(bandSentenceEn("Reduced", regionsAt({2})),
              "**Reduced** activity, primarily involving the **temporal regions**.");
    EXPECT_EQ(bandSentenceEn("—", {}), "**—** activity, primarily involving the **—**.");
    EXPECT_EQ(bandSentenceAr("Within normal limits", {}), "النشاط **ضمن الحدود الطبيعية**.");
    EXPECT_EQ(bandSentenceAr("Within normal limits", regionsAt({0})),
              "النشاط **ضمن الحدود الطبيعية** عبر **المناطق الجبهية**.");
    EXPECT_EQ(bandSentenceAr("Increased", regionsAt({0})),
              "نشاط **متزايد**، يشمل بشكل رئيسي **المناطق الجبهية**.");
    EXPECT_EQ(bandSentenceAr("Reduced", {}), "نشاط **منخفض**، يشمل بشكل رئيسي **—**.");
    EXPECT_EQ(bandSentenceAr("—", {}), "نشاط **—**، يشمل بشكل رئيسي **—**.");
}

TEST(SentenceBuilders, ConnectivitySentences) {
    EXPECT_EQ(connSentenceEn("conn", "reduced", "frontal regions"),
              "Connectivity analysis demonstrated **reduced** communication between selected "
              "brain regions, with findings involving the **frontal regions**.");
    EXPECT_EQ(connSentenceEn("asym", "left", "x"),
              "Amplitude asymmetry demonstrated **left** hemispheric differences involving the "
              "**x**.");
    EXPECT_EQ(connSentenceEn("phase", "delayed", "x"),
              "Phase lag analysis demonstrated **delayed** timing of communication between "
              "selected brain regions, with findings involving the **x**.");
    EXPECT_EQ(connSentenceAr("asym", "left", "س"),
              "أظهر تحليل عدم تماثل السعة فروقًا بين نصفي الكرة المخية **في الجانب الأيسر** "
              "تشمل **س**.");
    EXPECT_EQ(connSentenceAr("conn", "increased", "س"),
              "أظهر تحليل الترابط الوظيفي تواصلًا **متزايدًا** بين مناطق الدماغ المحدّدة، مع "
              "نتائج تشمل **س**.");
    EXPECT_EQ(connSentenceAr("phase", "—", "س"),
              "أظهر تحليل تأخر الطور توقيتًا **—** للتواصل بين مناطق الدماغ المحدّدة، مع نتائج "
              "تشمل **س**.");
}

TEST(SentenceBuilders, SessionPageAndRangeLabels) {
    EXPECT_EQ(sessionLabelEn(1), "1 Session");
    EXPECT_EQ(sessionLabelEn(20), "20 Sessions");
    EXPECT_EQ(sessionLabelEn(0), "0 Sessions");
    const std::vector<std::pair<int, QString>> arabic = {
        {1, "جلسة واحدة"}, {2, "جلستان"}, {3, "3 جلسات"}, {10, "10 جلسات"},
        {11, "11 جلسة"},   {0, "0 جلسة"}, {25, "25 جلسة"}};
    for (const auto& [n, label] : arabic) {
        EXPECT_EQ(sessionLabelAr(n), label) << n;
    }
    EXPECT_EQ(pageLabelAr(2, 7), "صفحة 2 من 7");
    EXPECT_EQ(bandHzAr(kBands[0].range), "1–4 هرتز");
    EXPECT_EQ(bandHzAr("12–25 Hz"), "12–25 هرتز");
}

}  // namespace
