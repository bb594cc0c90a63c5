/*
 * Turns one band and its finding into a row with an icon beside a column of text. The wording is
 * settled first, in Arabic or English, then three paragraphs are built on one shared style, and
 * last the icon and the text are joined in reading order. The method is const and keeps nothing
 * between calls.
 */
#include "report/band_block.h"

#include "layout/column.h"
#include "layout/expanded.h"
#include "layout/millimetres.h"
#include "layout/padding_box.h"
#include "layout/row.h"
#include "layout/sized_box.h"
#include "models/content_ar.h"
#include "models/report_state.h"
#include "report/band_icon.h"
#include "report/hex_color.h"
#include "report/report_palette.h"

namespace {
constexpr qreal kIconDrop = mm(0.6);
constexpr qreal kIconGap = mm(4);
constexpr qreal kLineGap = mm(0.7);
constexpr qreal kSentenceGap = mm(1.6);
}  // namespace

BoxPtr BandBlock::bandBlock(const Band& band, const BandState& finding) const {
    const ReportContext& context = kit_.context();
    const bool ar = context.isArabic();
    const ReportWording& wording = kit_.wording();
    const QString name = context.localized(band.name, kBandNamesAr);
    const QString range = ar ? bandHzAr(band.range) : band.range;
    // The Arabic texts are looked up by the band's own name; a name without an entry falls back to
    // the text held in the band.
    const QString associated =
        ar ? kBandRolesAr.value(band.name, band.associated) : band.associated;
    const QString influences =
        ar ? kBandEffectsAr.value(band.name, band.influences) : band.influences;
    // An em dash stands in for an empty level, so the sentence built from it has no hole.
    const QString level = finding.level.isEmpty() ? QStringLiteral("—") : finding.level;
    const QVector<Region> regions = ReportState::pickedRegions(finding.regions);
    const QString sentence = ar ? bandSentenceAr(level, regions) : bandSentenceEn(level, regions);

    const TypeStyle bs =
        context.typeStyle(context.body(), hexColor(reportPalette::ink), 10.2, std::nullopt, 1.42);
    TextSpans line1{{name + QStringLiteral(" (") + range + QStringLiteral(") "),
                     bs.spanStyle(context.bodySemiBold())},
                    {wording.associatedLabel + QLatin1Char(' '), bs.spanStyle(context.bodyBold())},
                    {associated, bs.spanStyle()}};
    TextSpans line2{{wording.influenceLabel + QLatin1Char(' '), bs.spanStyle(context.bodyBold())},
                    {influences, bs.spanStyle()}};
    auto lines = std::make_shared<Column>(
        std::vector<BoxPtr>{
            spansParagraph(line1, bs, context.startAlign(), context.direction()), vgap(kLineGap),
            spansParagraph(line2, bs, context.startAlign(), context.direction()),
            vgap(kSentenceGap),
            emphasisParagraph(sentence, bs, context.startAlign(), context.direction())},
        kit_.startCross());

    // The padding lowers the icon 0.6 mm below the row's top edge, to which CrossAlign::start
    // holds both parts.
    auto icon = std::make_shared<SizedBox>(
        kIconSize, std::nullopt,
        std::make_shared<PaddingBox>(
            EdgeInsets::only(0, kIconDrop, 0, 0),
            BandIcon::box(band.color, band.cycles, band.amplitude, kIconSize)));
    // Expanded gives the text the width left after 15 mm of icon and 4 mm of gap: 151 mm of a 170
    // mm row.
    return std::make_shared<Row>(
        kit_.inReadingOrder({icon, hgap(kIconGap), std::make_shared<Expanded>(lines)}),
        CrossAlign::start);
}
