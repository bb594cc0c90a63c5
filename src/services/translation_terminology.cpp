/*
 * Puts the clinic's preferred wording into machine-translated Arabic by plain text substitution.
 * The list is sorted once by phrase length, and apply() runs the text through each term in that
 * order. The result of one term is the input of the next, so the order is part of the behaviour.
 */
#include "services/translation_terminology.h"

#include <algorithm>

namespace {

// The clinic's list, in its own order.
QVector<TranslationTerminology::Term> clinicList() {
    // The order of entries matters here just among phrases of equal length, because longestFirst()
    // rearranges the rest.
    return {
        {QStringLiteral("الارتجاع العصبي"), QStringLiteral("التغذية الراجعة العصبية")},
        {QStringLiteral("ارتجاع عصبي"), QStringLiteral("تغذية راجعة عصبية")},
        {QStringLiteral("الارتجاع البيولوجي العصبي"), QStringLiteral("التغذية الراجعة العصبية")},
        {QStringLiteral("تخطيط أمواج الدماغ الكمي"), QStringLiteral("تخطيط الدماغ الكمّي")},
        {QStringLiteral("مخطط كهربية الدماغ الكمي"), QStringLiteral("تخطيط الدماغ الكمّي")},
        {QStringLiteral("كهربية الدماغ الكمية"), QStringLiteral("تخطيط الدماغ الكمّي")},
        {QStringLiteral("تخطيط كهربية الدماغ الكمي"), QStringLiteral("تخطيط الدماغ الكمّي")},
        {QStringLiteral("تحليل الاتصال"), QStringLiteral("تحليل الترابط الوظيفي")},
        {QStringLiteral("انخفاض الاتصال"), QStringLiteral("انخفاض الترابط الوظيفي")},
        {QStringLiteral("زيادة الاتصال"), QStringLiteral("زيادة الترابط الوظيفي")},
        {QStringLiteral("عدم تناسق السعة"), QStringLiteral("عدم تماثل السعة")},
        {QStringLiteral("عدم تماثل الاتساع"), QStringLiteral("عدم تماثل السعة")},
        {QStringLiteral("لوحة معلومات الأداء"), QStringLiteral("لوحة الأداء")},
        {QStringLiteral("البيتا العالية"), QStringLiteral("بيتا المرتفعة")},
        {QStringLiteral("بيتا العالية"), QStringLiteral("بيتا المرتفعة")},
        {QStringLiteral("بيتا العالي"), QStringLiteral("بيتا المرتفعة")},
        {QStringLiteral("المناطق الأمامية"), QStringLiteral("المناطق الجبهية")},
        {QStringLiteral("المنطقة الأمامية"), QStringLiteral("المنطقة الجبهية")},
        {QStringLiteral("خرائط المخ"), QStringLiteral("خرائط الدماغ")},
        {QStringLiteral("موجات المخ"), QStringLiteral("الموجات الدماغية")},
        {QStringLiteral("القدرة على الاسترداد"), QStringLiteral("القدرة على التعافي")},
        {QStringLiteral("الاسترداد من"), QStringLiteral("التعافي من")},
        {QStringLiteral("تنظيم الإجهاد"), QStringLiteral("تنظيم التوتر")},
        {QStringLiteral("إدارة الإجهاد"), QStringLiteral("إدارة التوتر")},
        {QStringLiteral("الحد من الإجهاد"), QStringLiteral("الحد من التوتر")},
    };
}

QVector<TranslationTerminology::Term> longestFirst(QVector<TranslationTerminology::Term> terms) {
    // Longest first matters because "بيتا العالية" (12 characters) contains "بيتا العالي" (11).
    // Were the shorter one to run first, its replacement would be left with the stray last letter
    // of the longer one. The stable sort keeps ties in list order.
    std::stable_sort(terms.begin(), terms.end(),
                     [](const auto& a, const auto& b) { return a.find.size() > b.find.size(); });
    return terms;
}

}  // namespace

const QVector<TranslationTerminology::Term>& TranslationTerminology::terms() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the sort runs once.
    static const QVector<Term> ordered = longestFirst(clinicList());
    return ordered;
}

// Matches are plain substrings, with no check for word boundaries. A replacement is scanned again
// by the terms after it, so a new one should not contain a phrase that runs later.
QString TranslationTerminology::apply(QString arabic) {
    for (const Term& term : terms()) {
        arabic.replace(term.find, term.replacement);
    }
    return arabic;
}

QString applyHouseTerminology(const QString& arabic) {
    return TranslationTerminology::apply(arabic);
}
