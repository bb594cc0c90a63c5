/*
 * Builds the comparison section as one column: lede, score tiles, level table and, when there are
 * any, notes. Earlier values come from baseline() and current ones from the report state, both
 * reached through the kit. baseline() dereferences the state's baseline, so one must be present
 * before title() or box() is called. Scores and levels are paired by position or key, which means
 * the baseline, the state and the content tables must keep the same order and keys.
 */
#include "report/progress_block.h"

#include "layout/column.h"
#include "layout/decorated_box.h"
#include "layout/expanded.h"
#include "layout/graphic_box.h"
#include "layout/padding_box.h"
#include "layout/row.h"
#include "layout/sized_box.h"
#include "models/content_ar.h"
#include "models/recording_label.h"
#include "report/change_mark.h"
#include "report/hex_color.h"
#include "report/report_palette.h"

namespace {
constexpr quint32 kTrack = 0xE6E2D9;
constexpr quint32 kThenBar = 0xA9ADBA;
constexpr qreal kRadius = mm(2);
constexpr qreal kPadX = mm(3.2);
constexpr qreal kPadY = mm(2.6);
constexpr qreal kTileGap = mm(3.2);
constexpr qreal kBarHeight = mm(1.8);
constexpr qreal kBarLabelW = mm(10);
constexpr qreal kFigureW = mm(5);
constexpr qreal kMarkSize = mm(2.2);
constexpr qreal kPartGap = mm(5);
constexpr qreal kCellPadY = mm(1.2);
}  // namespace

// The text styles are worked out once from the kit's context and reused by the builders below. The
// baseline is not read here.
ProgressBlock::ProgressBlock(const SectionKit& kit) : kit_(kit) {
    const ReportContext& context = kit.context();
    using namespace reportPalette;
    ledeStyle_ = context.typeStyle(context.body(), hexColor(faintGrey), 7.6, std::nullopt, 1.4);
    titleStyle_ = context.typeStyle(context.display(), hexColor(ink), 10, context.display(), 1.16);
    smallStyle_ = context.typeStyle(context.bodySemiBold(), hexColor(labelGrey), 6.8, std::nullopt,
                                    1.5, 0.816);
    figureStyle_ =
        context.typeStyle(context.assets().outfitSemiBold, hexColor(ink), 9, std::nullopt, 1.2);
    cellStyle_ = context.typeStyle(context.body(), hexColor(softGrey), 8.6, std::nullopt, 1.35);
    inkCellStyle_ = context.typeStyle(context.body(), hexColor(ink), 8.6, std::nullopt, 1.35);
    nowCellStyle_ =
        context.typeStyle(context.bodySemiBold(), hexColor(ink), 8.6, std::nullopt, 1.35);
    notesStyle_ = context.typeStyle(context.body(), hexColor(ink), 9.4, std::nullopt, 1.45);
}

QString ProgressBlock::title() const {
    const QString date = baseline().date.trimmed();
    const ReportWording& wording = kit_.wording();
    // A blank date counts as undated and gets its own wording, since the normal title ends with
    // the date.
    return date.isEmpty() ? wording.progressTitleUndated
                          : wording.progressTitle + RecordingLabel::printedDate(date);
}

BoxPtr ProgressBlock::box() const {
    const ReportContext& context = kit_.context();
    std::vector<BoxPtr> parts{textParagraph(kit_.wording().progressLede, ledeStyle_,
                                            context.startAlign(), context.direction()),
                              vgap(mm(3.4)), scoreTiles(), vgap(kPartGap), levelsTable()};
    // A null box means there are no notes; the gap is added only together with them, so the
    // section does not end in empty space.
    if (BoxPtr notesBox = notes()) {
        parts.push_back(vgap(kPartGap));
        parts.push_back(std::move(notesBox));
    }
    return std::make_shared<Column>(std::move(parts), CrossAlign::stretch);
}

// Six tiles in three rows of two, in the dashboard's order. Tiles this wide hold every name on
// one line, so the tiles of a row match without laying them out twice.
BoxPtr ProgressBlock::scoreTiles() const {
    constexpr int kPerRow = 2;
    std::vector<BoxPtr> rows;
    // Each step takes kPerRow indices without comparing the second with the count, so
    // kDimensionCount must stay a multiple of kPerRow.
    for (int first = 0; first < ReportBaseline::kDimensionCount; first += kPerRow) {
        std::vector<BoxPtr> tiles;
        for (int i = first; i < first + kPerRow; ++i) {
            if (i > first) {
                tiles.push_back(hgap(kTileGap));
            }
            // Expanded lets the tiles share the width left beside the fixed gap.
            tiles.push_back(std::make_shared<Expanded>(scoreTile(i)));
        }
        if (first > 0) {
            rows.push_back(vgap(kTileGap));
        }
        // The gap is an item between the two tiles, so it stays between them whichever way the row
        // is ordered.
        rows.push_back(std::make_shared<Row>(kit_.inReadingOrder(std::move(tiles))));
    }
    return std::make_shared<Column>(std::move(rows), CrossAlign::stretch);
}

BoxPtr ProgressBlock::scoreTile(int index) const {
    const ReportContext& context = kit_.context();
    const ReportWording& wording = kit_.wording();
    // The same index picks the name, the earlier score and the current score, so all three lists
    // must follow one order.
    const Dimension& dim = kDimensions[static_cast<std::size_t>(index)];
    const int then = baseline().scores.value(index);
    const int now = kit_.state().dims.value(index).score;
    BoxPtr name = textParagraph(context.localized(dim.name, kDimNamesAr), titleStyle_,
                                context.startAlign(), context.direction());
    // The change is current minus earlier: from 4 to 7 it is 3, from 7 to 4 it is -3. The name
    // takes the width the badge leaves free.
    BoxPtr head =
        std::make_shared<Row>(kit_.inReadingOrder({std::make_shared<Expanded>(name), hgap(mm(1.5)),
                                                   changeBadge(now - then)}),
                              CrossAlign::center);
    // Only the current bar carries a tier colour, taken from the current score; the earlier one is
    // a fixed grey.
    auto column = std::make_shared<Column>(
        std::vector<BoxPtr>{
            head, vgap(mm(2.2)), barRow(wording.thenLabel, then, hexColor(kThenBar)), vgap(mm(1.2)),
            barRow(wording.nowLabel, now, hexColor(tierMeta(tierForScore(now)).color))},
        CrossAlign::stretch);
    return std::make_shared<DecoratedBox>(
        Decoration::border(0.6, hexColor(reportPalette::cardBorder),
                           hexColor(reportPalette::cardFill), kRadius),
        EdgeInsets::symmetric(kPadX, kPadY), column);
}

BoxPtr ProgressBlock::changeBadge(int change) const {
    const ChangeMark mark(change);
    // Works on a copy, because figureStyle_ also sets the scores beside the bars and must keep its
    // own colour.
    TypeStyle style = figureStyle_;
    style.color = mark.color();
    // A signed number reads left to right in both languages.
    BoxPtr figure = textParagraph(mark.signedText(), style, TextAlign::left, Qt::LeftToRight);
    return std::make_shared<Row>(std::vector<BoxPtr>{mark.box(kMarkSize), hgap(mm(1)), figure},
                                 CrossAlign::center);
}

BoxPtr ProgressBlock::barRow(const QString& label, int score, const QColor& color) const {
    const ReportContext& context = kit_.context();
    const bool mirrored = kit_.isArabic();
    // Clamping limits the bar only: a score of 12 would fill the track but still print as 12.
    const qreal share = std::clamp(score, 0, 10) / 10.0;
    // The bar has a fixed height and takes its width from the row, so the fill is computed when
    // the canvas size is known. The lambda captures by value because it runs after this method has
    // returned.
    BoxPtr bar = std::make_shared<SizedBox>(
        std::nullopt, kBarHeight,
        std::make_shared<GraphicBox>(std::nullopt, [share, color, mirrored](GraphicCanvas& canvas) {
            const qreal w = canvas.size().width();
            const qreal h = canvas.size().height();
            QPainterPath track;
            track.addRoundedRect(QRectF(0, 0, w, h), h / 2, h / 2);
            canvas.fill(track, hexColor(kTrack));
            if (share > 0) {
                // A fill narrower than its height would lose its round ends, so it is widened to
                // at least a dot. On a track 40 wide and 5.1 high, a score of 1 gives 4 and is
                // raised to 5.1; a score of 0 draws no fill.
                const qreal filled = std::max(w * share, h);
                QPainterPath fill;
                // In a mirrored report the fill starts at the right edge and grows leftwards.
                fill.addRoundedRect(QRectF(mirrored ? w - filled : 0, 0, filled, h), h / 2, h / 2);
                canvas.fill(fill, color);
            }
        }));
    // The fixed label width, like that of the figure, makes both bars of a tile start and end at
    // the same places.
    BoxPtr name = std::make_shared<SizedBox>(
        kBarLabelW, std::nullopt,
        textParagraph(kit_.isArabic() ? label : label.toUpper(), smallStyle_, context.startAlign(),
                      context.direction()));
    // The score sits against the outer edge of the row: right in English, left in Arabic.
    BoxPtr figure = std::make_shared<SizedBox>(
        kFigureW, std::nullopt,
        textParagraph(QString::number(score), figureStyle_,
                      kit_.isArabic() ? TextAlign::left : TextAlign::right, Qt::LeftToRight));
    return std::make_shared<Row>(
        kit_.inReadingOrder({name, std::make_shared<Expanded>(bar), hgap(mm(1.5)), figure}),
        CrossAlign::center);
}

BoxPtr ProgressBlock::levelsTable() const {
    const ReportContext& context = kit_.context();
    const ReportState& state = kit_.state();
    const ReportWording& wording = kit_.wording();
    // The heading line is an ordinary levelRow with an empty name, which keeps its columns in line
    // with the rows below.
    std::vector<BoxPtr> rows{smallLabel(wording.levelsLabel),
                             levelRow(QString(), wording.thenLabel, wording.nowLabel, true)};
    // Bands are matched by their position in kBands.
    for (int i = 0; i < ReportBaseline::kBandCount; ++i) {
        const Band& band = kBands[static_cast<std::size_t>(i)];
        rows.push_back(levelRow(context.localized(band.name, kBandNamesAr),
                                bandLevel(baseline().bands.value(i).level),
                                bandLevel(state.bands.value(i).level), false));
    }
    // Connectivity levels are matched by key, not by position, and the key also selects the
    // wording of the level.
    for (const Connectivity& kind : kLinkKinds) {
        // A kind without an Arabic title falls back to its stored one.
        const QString title =
            kit_.isArabic() ? kLinkTitlesAr.value(kind.key, kind.title) : kind.title;
        rows.push_back(levelRow(title, linkLevel(kind.key, baseline().links[kind.key].level),
                                linkLevel(kind.key, state.links[kind.key].level), false));
    }
    return std::make_shared<Column>(std::move(rows), CrossAlign::stretch);
}

// The levels arrive as display text and are compared as such, so two dashes count as unchanged.
BoxPtr ProgressBlock::levelRow(const QString& name, const QString& then, const QString& now,
                               bool header) const {
    const ReportContext& context = kit_.context();
    // A level that changed is set in semi-bold; one that stayed in the running weight.
    const TypeStyle& nowStyle = then == now ? inkCellStyle_ : nowCellStyle_;
    // In the header row the small label style replaces whatever style is passed, and English text
    // is set in capitals.
    const auto cell = [&](const QString& text, const TypeStyle& style) {
        return std::make_shared<Expanded>(
            textParagraph(header && !kit_.isArabic() ? text.toUpper() : text,
                          header ? smallStyle_ : style, context.startAlign(), context.direction()));
    };
    // Each row is laid out on its own; the columns line up because every row has the same three
    // expanding cells and the same gaps.
    auto row = std::make_shared<Row>(
        kit_.inReadingOrder({cell(name, nowCellStyle_), hgap(mm(3)), cell(then, cellStyle_),
                             hgap(mm(3)), cell(now, nowStyle)}),
        CrossAlign::start);
    Decoration rule;
    rule.bottom = BorderSide{0.5, hexColor(reportPalette::cardRule)};
    return std::make_shared<DecoratedBox>(rule, EdgeInsets::only(0, kCellPadY, 0, kCellPadY), row);
}

// An unset level shows as a dash, and a level without an Arabic word is printed as stored.
QString ProgressBlock::bandLevel(const QString& level) const {
    if (level.isEmpty()) {
        return QStringLiteral("—");
    }
    return kit_.isArabic() ? kBandLevelWordsAr.value(level, level) : level;
}

QString ProgressBlock::linkLevel(const QString& key, const QString& option) const {
    if (option.isEmpty()) {
        return QStringLiteral("—");
    }
    if (kit_.isArabic()) {
        // The words are looked up per kind first, then per option. If either is not found, the
        // stored option is shown.
        return kLinkLevelWordsAr.value(key).value(option, option);
    }
    // Only the first letter is raised: "low" becomes "Low". A single letter works too, as mid(1)
    // is then empty.
    return option.left(1).toUpper() + option.mid(1);
}

BoxPtr ProgressBlock::notes() const {
    const ReportContext& context = kit_.context();
    const QString notesAr = baseline().notesAr.trimmed();
    // An Arabic report without Arabic notes falls back to the stored notes. Trimming both makes
    // blank notes count as none.
    const QString text =
        kit_.isArabic() && !notesAr.isEmpty() ? notesAr : baseline().notes.trimmed();
    if (text.isEmpty()) {
        return nullptr;
    }
    // Justification and direction follow the text itself, since the fallback can put notes in
    // another language into an Arabic report.
    return std::make_shared<Column>(
        std::vector<BoxPtr>{smallLabel(kit_.wording().progressNotesLabel),
                            emphasisParagraph(text, notesStyle_, context.freeJustify(text),
                                              context.directionFor(text))},
        CrossAlign::stretch);
}

BoxPtr ProgressBlock::smallLabel(const QString& label) const {
    const ReportContext& context = kit_.context();
    return std::make_shared<PaddingBox>(
        EdgeInsets::only(0, 0, 0, mm(1.2)),
        textParagraph(kit_.isArabic() ? label : label.toUpper(), smallStyle_, context.startAlign(),
                      context.direction()));
}
