#include "report/unprintable_text.h"

#include <gtest/gtest.h>

#include "models/content.h"
#include "support/test_assets.h"

namespace {

// Thai and an emoji: no face of the report has them.
const QString kThai = QStringLiteral("สมชาย");
const QString kEmoji = QStringLiteral("\U0001F9E0");

TEST(UnprintableText, FindsWhatNoFaceHasEachOnceInOrder) {
    const UnprintableText check(*testAssets());
    EXPECT_EQ(check.charactersIn(QStringLiteral("Anna ") + kThai + QStringLiteral(" สม ") + kEmoji +
                                 kThai),
              kThai + kEmoji);
    // Spaces, joiners, direction marks and variation selectors print nothing: nothing is missing.
    EXPECT_TRUE(check.charactersIn(QStringLiteral("a\u00A0b\u200Dc\u200F\uFE0F\n\t")).isEmpty());
    EXPECT_TRUE(check.charactersIn(QStringLiteral("ليلى Анна 王小明 θ ≤ →")).isEmpty());
}

TEST(UnprintableText, ListsThePrintedFieldsInFormOrder) {
    ReportState state = ReportState::blank();
    state.name = QStringLiteral("Anna");
    state.nameAr = kThai;  // printed in the Arabic report only
    state.dims[1].evidence = kEmoji;
    state.signer = QStringLiteral("Dr ") + kThai;
    state.signerAr = QStringLiteral("د. سميرة");  // the Arabic report prints this instead
    const UnprintableText check(*testAssets());
    EXPECT_EQ(
        check.fieldsOf(state, ReportLang::en),
        (QVector<UnprintableField>{{kDimensions[1].name + QStringLiteral(" evidence"), kEmoji},
                                   {QStringLiteral("Name under signature"), kThai}}));
    EXPECT_EQ(
        check.fieldsOf(state, ReportLang::ar),
        (QVector<UnprintableField>{{QStringLiteral("Name"), kThai},
                                   {kDimensions[1].name + QStringLiteral(" evidence"), kEmoji}}));
    EXPECT_EQ(UnprintableText::message({{QStringLiteral("Name"), QStringLiteral("王小明")}}),
              QStringLiteral("These characters cannot be printed: 王小明 in Name"));
}

}  // namespace
