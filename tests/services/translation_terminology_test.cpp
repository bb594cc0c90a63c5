/*
 * Checks the house terminology: the order in which its phrases are applied and the corrected text
 * that results. The order matters because phrases contain or overlap one another, and a short one
 * applied early would break up a longer one. The first test therefore compares the whole list with
 * the clinic's own numbering, and the table shows the effect on single texts.
 */
#include "services/translation_terminology.h"

#include <gtest/gtest.h>

namespace {

// The clinic's list as the clinic keeps it, numbered from 1.
const QStringList kClinicOrder = {
    QStringLiteral("الارتجاع العصبي"),
    QStringLiteral("ارتجاع عصبي"),
    QStringLiteral("الارتجاع البيولوجي العصبي"),
    QStringLiteral("تخطيط أمواج الدماغ الكمي"),
    QStringLiteral("مخطط كهربية الدماغ الكمي"),
    QStringLiteral("كهربية الدماغ الكمية"),
    QStringLiteral("تخطيط كهربية الدماغ الكمي"),
    QStringLiteral("تحليل الاتصال"),
    QStringLiteral("انخفاض الاتصال"),
    QStringLiteral("زيادة الاتصال"),
    QStringLiteral("عدم تناسق السعة"),
    QStringLiteral("عدم تماثل الاتساع"),
    QStringLiteral("لوحة معلومات الأداء"),
    QStringLiteral("البيتا العالية"),
    QStringLiteral("بيتا العالية"),
    QStringLiteral("بيتا العالي"),
    QStringLiteral("المناطق الأمامية"),
    QStringLiteral("المنطقة الأمامية"),
    QStringLiteral("خرائط المخ"),
    QStringLiteral("موجات المخ"),
    QStringLiteral("القدرة على الاسترداد"),
    QStringLiteral("الاسترداد من"),
    QStringLiteral("تنظيم الإجهاد"),
    QStringLiteral("إدارة الإجهاد"),
    QStringLiteral("الحد من الإجهاد"),
};

TEST(TranslationTerminologyTest, AppliesLongestPhrasesFirstAndKeepsListOrderForTies) {
    // Positions in kClinicOrder, counted from 1, sorted by the length of the phrase. Entries 3 and
    // 7 both have 25 characters and keep their list order; 4 and 5 follow with 24. A new phrase
    // needs its number inserted here at the place its length gives it.
    const QList<int> expected = {3, 7,  4, 5,  6,  21, 13, 12, 17, 18, 1,  11, 25,
                                 9, 14, 8, 10, 23, 24, 15, 22, 2,  16, 19, 20};
    QStringList applied;
    for (const auto& term : TranslationTerminology::terms()) {
        applied.append(term.find);
    }
    QStringList expectedFinds;
    for (const int number : expected) {
        // at() counts from 0, hence the subtraction.
        expectedFinds.append(kClinicOrder.at(number - 1));
    }
    // Comparing whole lists also catches a phrase that is missing or was added on one side.
    EXPECT_EQ(applied, expectedFinds);
}

struct TermCase {
    const char* name;
    // The Arabic as a translation engine might word it, before correction.
    QString machine;
    QString corrected;
};

void PrintTo(const TermCase& c, std::ostream* os) {
    *os << c.name;
}

class HouseTerminologyTest : public testing::TestWithParam<TermCase> {};

TEST_P(HouseTerminologyTest, ReplacesThePreferredWording) {
    EXPECT_EQ(applyHouseTerminology(GetParam().machine), GetParam().corrected);
}

// "البيتا العالية" contains "بيتا العالية"; replacing the shorter one first would leave a stray
// "ال" in front. In the overlapping case "القدرة على الاسترداد" (20 characters) is applied before
// "الاسترداد من" (12), which then no longer occurs. Phrases are found inside words too, as in
// "وخرائط المخ" with its attached "و". Text already in the preferred wording passes through
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, HouseTerminologyTest,
    testing::Values(
        // A longer phrase must win over the shorter phrases inside it.
        TermCase{"LongestPhraseWins", QStringLiteral("ارتفاع البيتا العالية في الدماغ"),
                 QStringLiteral("ارتفاع بيتا المرتفعة في الدماغ")},
        TermCase{"ShorterPhraseAlone", QStringLiteral("نشاط بيتا العالي"),
                 QStringLiteral("نشاط بيتا المرتفعة")},
        TermCase{"EveryOccurrence", QStringLiteral("الارتجاع العصبي ثم الارتجاع العصبي"),
                 QStringLiteral("التغذية الراجعة العصبية ثم التغذية الراجعة العصبية")},
        TermCase{"SeveralTermsInOneText",
                 QStringLiteral("تحليل الاتصال في المناطق الأمامية وخرائط المخ"),
                 QStringLiteral("تحليل الترابط الوظيفي في المناطق الجبهية وخرائط الدماغ")},
        TermCase{"OverlappingPhrases", QStringLiteral("القدرة على الاسترداد من التعب"),
                 QStringLiteral("القدرة على التعافي من التعب")},
        TermCase{"QeegWording", QStringLiteral("تخطيط كهربية الدماغ الكمي"),
                 QStringLiteral("تخطيط الدماغ الكمّي")},
        TermCase{"NoTermUnchanged", QStringLiteral("التغذية الراجعة العصبية"),
                 QStringLiteral("التغذية الراجعة العصبية")},
        TermCase{"Empty", QString(), QString()}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
