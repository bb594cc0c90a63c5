#include "report/band_block.h"

#include "layout/column.h"
#include "layout/expanded.h"
#include "layout/padding_box.h"
#include "layout/row.h"
#include "layout/sized_box.h"
#include "models/content_ar.h"
#include "models/report_state.h"
#include "report/band_icon.h"
#include "report/hex_color.h"
#include "report/report_palette.h"

namespace {
constexpr qreal kIconDrop = 1.7007874015748032;    // 0.6 mm
constexpr qreal kIconGap = 11.338582677165356;     // 4 mm
constexpr qreal kLineGap = 1.984251968503937;      // 0.7 mm
constexpr qreal kSentenceGap = 4.535433070866143;  // 1.6 mm
}  // namespace

BoxPtr BandBlock::_bandBlock(const Band& band, const BandState& finding) const {
    const ReportPdf& pdf = kit_.pdf();
    const bool ar = pdf.ar();
    const Txt& txt = kit_.txt();
    const QString name = pdf.tr(band.name, kBandNamesAr);
    const QString range = ar ? bandHzAr(band.range) : band.range;
    const QString associated =
        ar ? kBandRolesAr.value(band.name, band.associated) : band.associated;
    const QString influences =
        ar ? kBandEffectsAr.value(band.name, band.influences) : band.influences;
    const QString level = finding.lvl.isEmpty() ? QStringLiteral("—") : finding.lvl;
    const QVector<Region> regions = ReportState::pickedRegions(finding.regions);
    const QString sentence = ar ? bandSentenceAr(level, regions) : bandSentenceEn(level, regions);

    const Sty bs = pdf.sty(pdf.body(), hexColor(reportPalette::_ink), 10.2, std::nullopt, 1.42);
    TextSpans line1{
        {name + QStringLiteral(" (") + range + QStringLiteral(") "), bs.style(pdf.bodySemi())},
        {txt.associatedLabel + QLatin1Char(' '), bs.style(pdf.bodyBold())},
        {associated, bs.style()}};
    TextSpans line2{{txt.influenceLabel + QLatin1Char(' '), bs.style(pdf.bodyBold())},
                    {influences, bs.style()}};
    auto lines = std::make_shared<Column>(
        std::vector<BoxPtr>{spansPara(line1, bs, pdf.startAlign(), pdf.dir()), vgap(kLineGap),
                            spansPara(line2, bs, pdf.startAlign(), pdf.dir()), vgap(kSentenceGap),
                            para(sentence, bs, pdf.startAlign(), pdf.dir())},
        kit_.startCross());

    auto icon = std::make_shared<SizedBox>(
        kIconSize, std::nullopt,
        std::make_shared<PaddingBox>(
            EdgeInsets::only(0, kIconDrop, 0, 0),
            BandIcon::box(band.color, band.cycles, band.amplitude, kIconSize)));
    return std::make_shared<Row>(
        kit_.inReadingOrder({icon, hgap(kIconGap), std::make_shared<Expanded>(lines)}),
        CrossAlign::start);
}
