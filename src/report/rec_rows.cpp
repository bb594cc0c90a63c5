/*
 * Gathers the recommendations picked in the report state and sets one as a numbered, ruled row.
 * chosen() returns built-in entries first and custom ones after them, already in the report's
 * language where a translation exists. _recRow takes plain strings and a zero-based index, so the
 * numbering is up to its caller.
 */
#include "report/rec_rows.h"

#include <algorithm>

#include "layout/decorated_box.h"
#include "layout/expanded.h"
#include "layout/padding_box.h"
#include "layout/row.h"
#include "layout/sized_box.h"
#include "models/content_ar.h"
#include "report/hex_color.h"
#include "report/report_palette.h"

namespace {
constexpr quint32 kRule = 0xEAE7DF;
constexpr qreal kNumberW = 31.181102362204726;  // 11 mm
constexpr qreal kTitleW = 130.3937007874016;    // 46 mm
constexpr qreal kGap = 8.503937007874017;       // 3 mm
constexpr qreal kPadY = 6.803149606299213;      // 2.4 mm

// The Arabic text is returned trimmed, the stored one untouched. A blank translation counts as
// missing.
QString arabicOrStored(bool ar, const QString& arabic, const QString& stored) {
    const QString trimmed = arabic.trimmed();
    return ar && !trimmed.isEmpty() ? trimmed : stored;
}
}  // namespace

QVector<Recommendation> RecRows::chosen() const {
    const ReportState& s = kit_.state();
    const ReportPdf& pdf = kit_.pdf();
    QVector<Recommendation> recs;
    for (int i = 0; i < static_cast<int>(kRecommendations.size()); ++i) {
        // The flags may be fewer than the recommendations; an entry without a flag counts as not
        // chosen.
        if (i < s.rc.size() && s.rc[i]) {
            const Recommendation& rec = kRecommendations[static_cast<std::size_t>(i)];
            recs.append({pdf.tr(rec.title, kRecTitlesAr), pdf.tr(rec.text, kRecTextsAr)});
        }
    }
    for (const CustomItem& item : s.customRC) {
        if (item.checked) {
            recs.append({arabicOrStored(pdf.ar(), item.textAr, item.text),
                         arabicOrStored(pdf.ar(), item.noteAr, item.note)});
        }
    }
    return recs;
}

BoxPtr RecRows::_recRow(int index, const QString& title, const QString& body) const {
    const ReportPdf& pdf = kit_.pdf();
    using namespace reportPalette;
    const Sty numberSty = pdf.sty(pdf.disp(), hexColor(_magenta), 11, pdf.disp());
    const Sty titleSty = pdf.sty(pdf.bodySemi(), hexColor(_ink), 10.2);
    const Sty textSty = pdf.sty(pdf.body(), hexColor(_lede), 10.2);
    // The first lines of all three cells stand on one baseline.
    const qreal baseline =
        std::max({numberSty.firstBaseline(), titleSty.firstBaseline(), textSty.firstBaseline()});
    // Pads a cell from above by what its first baseline lacks to the deepest one: with baselines
    // at 11 and 9, the second cell moves down by 2.
    const auto onBaseline = [baseline](const Sty& sty, BoxPtr box) -> BoxPtr {
        return std::make_shared<PaddingBox>(
            EdgeInsets::only(0, baseline - sty.firstBaseline(), 0, 0), std::move(box));
    };

    // Counts from one and pads to two digits: index 0 prints "01", index 11 prints "12".
    const QString number = QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
    std::vector<BoxPtr> cells{
        std::make_shared<SizedBox>(
            kNumberW, std::nullopt,
            onBaseline(numberSty, text(number, numberSty, pdf.startAlign(), pdf.dir()))),
        hgap(kGap)};
    BoxPtr titleBox =
        onBaseline(titleSty, text(title, titleSty, pdf.startAlign(), pdf.dirFor(title)));
    // Without a body the title takes all the remaining width instead of its 46 mm column.
    if (body.trimmed().isEmpty()) {
        cells.push_back(std::make_shared<Expanded>(titleBox));
    } else {
        cells.push_back(std::make_shared<SizedBox>(kTitleW, std::nullopt, titleBox));
        cells.push_back(hgap(kGap));
        cells.push_back(std::make_shared<Expanded>(
            onBaseline(textSty, text(body, textSty, pdf.startAlign(), pdf.dirFor(body)))));
    }
    Decoration rule;
    rule.bottom = BorderSide{0.5, hexColor(kRule)};
    // The cells are collected in logical order and arranged for the reading direction only here,
    // gaps included.
    return std::make_shared<DecoratedBox>(
        rule, EdgeInsets::only(0, kPadY, 0, kPadY),
        std::make_shared<Row>(kit_.inReadingOrder(std::move(cells)), CrossAlign::start));
}
