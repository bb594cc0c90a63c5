/*
 * Checks how a text becomes a lookup key and how that key finds a hand-written Arabic wording. The
 * norm() cases fix which differences are ignored (letter case, spacing, trailing stops, colons and
 * Arabic commas) and which still count. The catalogue cases then send loosely typed English
 * through curatedTranslation() and compare the Arabic exactly, while near misses must give no
 * value at all. Each parameterised suite keeps its data in a table of named rows and its check in
 * one TEST_P body, so a new case is just another row.
 */
#include "services/translation_glossary.h"

#include <gtest/gtest.h>

namespace {

struct NormCase {
    // Becomes the last part of the test's name through the lambda at the end of the table.
    // GoogleTest accepts letters, digits and underscores there, and two rows of one table may not
    // share a name.
    const char* name;
    QString text;
    QString key;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the same
// namespace as NormCase. Without it a failing case would be printed as the raw bytes of the
// struct.
void PrintTo(const NormCase& c, std::ostream* os) {
    *os << c.name;
}

class GlossaryNormTest : public testing::TestWithParam<NormCase> {};

TEST_P(GlossaryNormTest, MakesTheLookupKey) {
    // QString's == treats a null string and an empty one as equal, so the OnlyPunctuation row
    // accepts either as its key.
    EXPECT_EQ(TranslationGlossary::norm(GetParam().text), GetParam().key);
}

// Trailing marks go as a run, not one at a time: "Improved sleep.:،." loses all four and becomes
// "improved sleep". The same marks inside a text stay, as in "dr. smith", and "?" or "!" at the
// end stay too. A text made up of nothing but full stops and spaces ends as an empty key.
INSTANTIATE_TEST_SUITE_P(
    Texts, GlossaryNormTest,
    testing::Values(
        NormCase{"InnerColonStays", QStringLiteral("EO: Eyes Open"),
                 QStringLiteral("eo: eyes open")},
        NormCase{"SpacingCollapsed", QStringLiteral("  Mental \t\n  Energy  "),
                 QStringLiteral("mental energy")},
        NormCase{"NoBreakSpaceIsWhitespace", QStringLiteral("Mental\u00A0Energy"),
                 QStringLiteral("mental energy")},
        NormCase{"TrailingPunctuationRun", QStringLiteral("Improved sleep.:،."),
                 QStringLiteral("improved sleep")},
        NormCase{"InnerFullStopStays", QStringLiteral("Dr. Smith"), QStringLiteral("dr. smith")},
        NormCase{"OtherTrailingMarksStay", QStringLiteral("Sleep?!"), QStringLiteral("sleep?!")},
        NormCase{"OnlyPunctuation", QStringLiteral(" ... "), QString()}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct CuratedCase {
    const char* name;
    QString english;
    // Compared character for character, so vowel marks and a closing full stop count. The
    // RecommendationText row ends in a full stop, while Benefit has none although its English text
    // was typed with one.
    QString arabic;
};

void PrintTo(const CuratedCase& c, std::ostream* os) {
    *os << c.name;
}

class CuratedTranslationTest : public testing::TestWithParam<CuratedCase> {};

TEST_P(CuratedTranslationTest, AnswersFromTheCatalogue) {
    // The English text goes in as typed. "EC: eyes closed:" still matches because norm() drops the
    // last colon and keeps the inner one, giving the key "ec: eyes closed".
    const std::optional<QString> arabic = curatedTranslation(GetParam().english);
    // Has to be an ASSERT: the next line dereferences the optional, which is undefined behaviour
    // when it holds no value.
    ASSERT_TRUE(arabic.has_value()) << GetParam().english.toStdString();
    EXPECT_EQ(*arabic, GetParam().arabic);
}

// One text of every kind the glossary is built from, written as a user might type it.
INSTANTIATE_TEST_SUITE_P(
    CatalogueTexts, CuratedTranslationTest,
    testing::Values(
        CuratedCase{"KeyFinding", QStringLiteral("sleep dysregulation"),
                    QStringLiteral("اضطراب تنظيم النوم")},
        CuratedCase{"FocusArea", QStringLiteral("Memory Function"),
                    QStringLiteral("وظائف الذاكرة")},
        CuratedCase{"Benefit", QStringLiteral("Improved sleep."), QStringLiteral("تحسّن النوم")},
        CuratedCase{"RecommendationTitle", QStringLiteral("Recovery Capacity"),
                    QStringLiteral("القدرة على التعافي")},
        CuratedCase{"RecommendationText",
                    QStringLiteral("Reduce distractions and build consistent focus habits."),
                    QStringLiteral("قلّل المشتتات وابنِ عادات تركيز ثابتة.")},
        CuratedCase{"DimensionName", QStringLiteral("Cognitive Efficiency & Flexibility"),
                    QStringLiteral("الكفاءة والمرونة المعرفية")},
        CuratedCase{"ConnectivityTitle", QStringLiteral("PHASE LAG"), QStringLiteral("تأخر الطور")},
        CuratedCase{"ConnectivityDescription",
                    QStringLiteral("Whether the left and right sides of the brain are working in "
                                   "a balanced way"),
                    QStringLiteral("ما إذا كان الجانبان الأيسر والأيمن من الدماغ يعملان بطريقة "
                                   "متوازنة.")},
        CuratedCase{"MapLabel", QStringLiteral("EC: eyes closed:"),
                    QStringLiteral("العينان مغلقتان (EC)")},
        CuratedCase{"Gender", QStringLiteral("Female"), QStringLiteral("أنثى")},
        CuratedCase{"Handedness", QStringLiteral("Ambidextrous"), QStringLiteral("كلتا اليدين")},
        CuratedCase{"Eyes", QStringLiteral("Closed and Open"), QStringLiteral("مغلقتان ومفتوحتان")},
        CuratedCase{"Assessment", QStringLiteral("Follow-up QEEG"),
                    QStringLiteral("تقييم QEEG للمتابعة")},
        CuratedCase{"Region", QStringLiteral("Diffuse / Widespread"),
                    QStringLiteral("مناطق واسعة الانتشار")},
        CuratedCase{"BandName", QStringLiteral("High Beta"), QStringLiteral("بيتا المرتفعة")},
        CuratedCase{"BandAssociation", QStringLiteral("Deep sleep, restoration and recovery"),
                    QStringLiteral("النوم العميق والاستشفاء والتعافي")},
        CuratedCase{"BandInfluence", QStringLiteral("Stress regulation and mental tension"),
                    QStringLiteral("تنظيم التوتر والشد الذهني")},
        CuratedCase{"TierStatement",
                    QStringLiteral("The brain's capacity to regulate stress appears reduced."),
                    QStringLiteral("تبدو قدرة الدماغ على تنظيم التوتر منخفضة.")},
        CuratedCase{"TierRecommendation",
                    QStringLiteral("Maintain current stress-management routines."),
                    QStringLiteral("حافظ على أساليب إدارة التوتر الحالية.")},
        CuratedCase{"TierMeaning", QStringLiteral("Slower switching between tasks"),
                    QStringLiteral("بطء في التنقل بين المهام")},
        CuratedCase{"ApproachName", QStringLiteral("Calming & Stabilising"),
                    QStringLiteral("النهج المهدّئ والمُثبّت")},
        CuratedCase{"ApproachText",
                    QStringLiteral("Treatment will begin with a calming approach to support "
                                   "nervous system regulation, promote relaxation and establish a "
                                   "stable foundation before progressing to more targeted "
                                   "training."),
                    QStringLiteral("سيبدأ العلاج بنهج مهدّئ لدعم تنظيم الجهاز العصبي وتعزيز "
                                   "الاسترخاء وإرساء أساس مستقر قبل الانتقال إلى تدريب أكثر "
                                   "استهدافًا.")},
        CuratedCase{"DifferentCaseAndFullStop", QStringLiteral("Mental energy."),
                    QStringLiteral("الطاقة الذهنية")},
        CuratedCase{"SeveralSpaces", QStringLiteral("mental   energy"),
                    QStringLiteral("الطاقة الذهنية")}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A plain TEST can share its suite name with the parameterised class above, because the
// instantiated suite is registered under the prefix "CatalogueTexts/".
TEST(CuratedTranslationTest, OtherTextsAreNotCurated) {
    // Each text is close to "Mental Energy" or is a boundary case: a part of the phrase, the
    // phrase with a word added, a hyphen in place of the space, the words swapped, a null string,
    // and the Arabic answer itself. The match must therefore cover the whole key, and it runs from
    // English to Arabic, not back.
    for (const QString& text : {QStringLiteral("Mental"), QStringLiteral("Mental Energy levels"),
                                QStringLiteral("Mental-Energy"), QStringLiteral("Energy Mental"),
                                QString(), QStringLiteral("الطاقة الذهنية")}) {
        // An empty text must give no value, which is different from giving an empty translation.
        EXPECT_FALSE(curatedTranslation(text).has_value()) << text.toStdString();
    }
}

}  // namespace
