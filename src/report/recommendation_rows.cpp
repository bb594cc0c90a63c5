/*
 * Turns the ticked recommendations of the report state into texts and lays each one out as a ruled
 * row. `chosen()` resolves the language of every title and text, and `rowBox()` takes such a pair
 * as plain strings together with its position, so the caller connects the two and supplies the
 * numbering. Both only read the state and context held by the kit.
 */
#include "report/recommendation_rows.h"

#include <algorithm>

#include "layout/decorated_box.h"
#include "layout/expanded.h"
#include "layout/millimetres.h"
#include "layout/padding_box.h"
#include "layout/row.h"
#include "layout/sized_box.h"
#include "models/content_ar.h"
#include "report/hex_color.h"
#include "report/report_palette.h"

namespace {
constexpr quint32 kRule = 0xEAE7DF;
constexpr qreal kNumberW = mm(11);
constexpr qreal kTitleW = mm(46);
constexpr qreal kGap = mm(3);
constexpr qreal kPadY = mm(2.4);

// The Arabic wording is trimmed before it is tested, so a field holding only blanks counts as
// missing and the stored text is used. The stored text comes back untrimmed.
QString arabicOrStored(bool ar, const QString& arabic, const QString& stored) {
    const QString trimmed = arabic.trimmed();
    return ar && !trimmed.isEmpty() ? trimmed : stored;
}
}  // namespace

QVector<Recommendation> RecommendationRows::chosen() const {
    const ReportState& s = kit_.state();
    const ReportContext& context = kit_.context();
    QVector<Recommendation> recs;
    for (int i = 0; i < static_cast<int>(kRecommendations.size()); ++i) {
        // The state's tick list may be shorter than the catalogue: entries it lacks count as
        // unticked, and entries beyond the catalogue are not looked at.
        if (i < s.recommendations.size() && s.recommendations[i]) {
            const Recommendation& rec = kRecommendations[static_cast<std::size_t>(i)];
            recs.append({context.localized(rec.title, kRecTitlesAr),
                         context.localized(rec.text, kRecTextsAr)});
        }
    }
    for (const CustomItem& item : s.customRecommendations) {
        if (item.checked) {
            recs.append({arabicOrStored(context.isArabic(), item.textAr, item.text),
                         arabicOrStored(context.isArabic(), item.noteAr, item.note)});
        }
    }
    return recs;
}

BoxPtr RecommendationRows::rowBox(int index, const QString& title, const QString& body) const {
    const ReportContext& context = kit_.context();
    using namespace reportPalette;
    const TypeStyle numberStyle =
        context.typeStyle(context.display(), hexColor(magenta), 11, context.display());
    const TypeStyle titleStyle = context.typeStyle(context.bodySemiBold(), hexColor(ink), 10.2);
    const TypeStyle textStyle = context.typeStyle(context.body(), hexColor(lede), 10.2);
    // The first lines of all three cells stand on one baseline.
    const qreal baseline = std::max(
        {numberStyle.firstBaseline(), titleStyle.firstBaseline(), textStyle.firstBaseline()});
    // Pads a cell from above by the distance between its own first baseline and the lowest one.
    // That style itself gets a padding of 0, and as `baseline` is the maximum of the three no
    // padding is negative.
    const auto onBaseline = [baseline](const TypeStyle& style, BoxPtr box) -> BoxPtr {
        return std::make_shared<PaddingBox>(
            EdgeInsets::only(0, baseline - style.firstBaseline(), 0, 0), std::move(box));
    };

    // Two digits are a minimum width: index 0 gives 01, index 9 gives 10 and index 99 gives 100.
    const QString number = QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
    std::vector<BoxPtr> cells{
        std::make_shared<SizedBox>(
            kNumberW, std::nullopt,
            onBaseline(numberStyle, textParagraph(number, numberStyle, context.startAlign(),
                                                  context.direction()))),
        hgap(kGap)};
    BoxPtr titleBox = onBaseline(titleStyle, textParagraph(title, titleStyle, context.startAlign(),
                                                           context.directionFor(title)));
    // Without a body text the title takes all the width after the number instead of its 46 mm
    // column.
    if (body.trimmed().isEmpty()) {
        cells.push_back(std::make_shared<Expanded>(titleBox));
    } else {
        cells.push_back(std::make_shared<SizedBox>(kTitleW, std::nullopt, titleBox));
        cells.push_back(hgap(kGap));
        cells.push_back(std::make_shared<Expanded>(onBaseline(
            textStyle,
            textParagraph(body, textStyle, context.startAlign(), context.directionFor(body)))));
    }
    Decoration rule;
    rule.bottom = BorderSide{0.5, hexColor(kRule)};
    // The baseline padding only works while the cells share a top edge, hence `CrossAlign::start`.
    return std::make_shared<DecoratedBox>(
        rule, EdgeInsets::only(0, kPadY, 0, kPadY),
        std::make_shared<Row>(kit_.inReadingOrder(std::move(cells)), CrossAlign::start));
}
