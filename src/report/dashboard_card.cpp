/*
 * Assembles a framed card for a dimension and supplies such cards to the dashboard grid. cardBox
 * turns the stored score into a tier, and the tier decides the words, the ring colour and the bar
 * colour. Small helpers each return one finished part, which cardBox collects from top to bottom
 * before framing them. The styles set in the constructor are only read afterwards, so one
 * DashboardCard can build card after card. gridBox leaves the sizes to DashboardGrid, which gets
 * them into cardBox through a callback.
 */
#include "report/dashboard_card.h"

#include "layout/column.h"
#include "layout/decorated_box.h"
#include "layout/expanded.h"
#include "layout/graphic_box.h"
#include "layout/millimetres.h"
#include "layout/padding_box.h"
#include "layout/row.h"
#include "layout/sized_box.h"
#include "layout/stack_box.h"
#include "models/content_ar.h"
#include "report/dashboard_grid.h"
#include "report/hex_color.h"
#include "report/report_palette.h"
#include "report/score_ring.h"

namespace {
constexpr qreal kRadius = mm(2);
constexpr qreal kPadX = mm(3.4);
constexpr qreal kPadY = mm(2.8);
constexpr qreal kGap = mm(1.8);  // below each part
constexpr qreal kRingGap = mm(2.6);
constexpr qreal kTitleGap = mm(0.5);
constexpr qreal kLabelGap = mm(1);
constexpr qreal kBulletGap = mm(0.7);
constexpr qreal kBulletIndent = mm(3.4);
constexpr qreal kRuleGap = mm(1.5);
// Must stay below kPadX, about 9.6 points, because the bar lies on top of the card and would
// otherwise cover the text.
constexpr qreal kAccentW = 2.6;
// Cubic Bezier handle length of a quarter ellipse, as a share of its radius.
constexpr qreal kKappa = 0.5522847498307936;
}  // namespace

DashboardCard::DashboardCard(const SectionKit& kit) : kit_(kit) {
    const ReportContext& context = kit.context();
    using namespace reportPalette;
    // Styles that are the same on each card are made once here. The one for the tier label takes
    // the tier's colour and is made in headRow.
    statementStyle_ =
        context.typeStyle(context.bodyItalic(), hexColor(lede), 8.6, std::nullopt, 1.36);
    smallStyle_ = context.typeStyle(context.bodySemiBold(), hexColor(labelGrey), 6.8, std::nullopt,
                                    1.5, 0.816);
    evidenceStyle_ = context.typeStyle(context.body(), hexColor(softGrey), 8.3, std::nullopt, 1.35);
    bulletStyle_ = context.typeStyle(context.body(), hexColor(ink), 8.4, std::nullopt, 1.34);
    dashStyle_ = context.typeStyle(context.body(), hexColor(bulletGrey), 8.4, std::nullopt, 1.34);
    recStyle_ = context.typeStyle(context.body(), hexColor(ink), 8.4, std::nullopt, 1.38);
    titleStyle_ = context.typeStyle(context.display(), hexColor(ink), 10, context.display(), 1.16);
}

QString DashboardCard::caps(const QString& text) const {
    // Upper case means nothing in Arabic script, so that text is returned as it came.
    return kit_.isArabic() ? text : text.toUpper();
}

BoxPtr DashboardCard::headRow(int score, Tier tier, const QString& title) const {
    const ReportContext& context = kit_.context();
    const BandMeta& meta = tierMeta(tier);
    // The Arabic label is looked up by tierKey, with meta.label as the fallback when the table has
    // no entry.
    const QString label =
        kit_.isArabic() ? kTierLabelsAr.value(tierKey(tier), meta.label) : meta.label.toUpper();
    const TypeStyle tierStyle = context.typeStyle(context.bodySemiBold(), hexColor(meta.color), 6.6,
                                                  std::nullopt, 1.5, 0.792);
    auto texts = std::make_shared<Column>(
        std::vector<BoxPtr>{
            textParagraph(label, tierStyle, context.startAlign(), context.direction()),
            vgap(kTitleGap),
            textParagraph(title, titleStyle_, context.startAlign(), context.direction())},
        kit_.startCross());
    const Face& assetsFigure = context.assets().outfitSemiBold;
    BoxPtr ring = ScoreRing::box(score, hexColor(meta.color), assetsFigure,
                                 context.assets().outfitRegular, kRingSize);
    // Ring and gap take a fixed 13.6 mm; the texts get what is left, so a long title wraps beside
    // the ring instead of pushing it.
    return std::make_shared<Row>(
        kit_.inReadingOrder({ring, hgap(kRingGap), std::make_shared<Expanded>(texts)}),
        CrossAlign::center);
}

BoxPtr DashboardCard::smallLabel(const QString& label) const {
    const ReportContext& context = kit_.context();
    // Padding below the label stands in for a separate gap, which is why cardBox adds none after
    // calling this.
    return std::make_shared<PaddingBox>(
        EdgeInsets::only(0, 0, 0, kLabelGap),
        textParagraph(caps(label), smallStyle_, context.startAlign(), context.direction()));
}

BoxPtr DashboardCard::dashBullet(const QString& item) const {
    const ReportContext& context = kit_.context();
    // Room for the dash is kept on the side where reading starts: right in Arabic, left otherwise.
    const EdgeInsets indent = kit_.isArabic() ? EdgeInsets::only(0, 0, kBulletIndent, 0)
                                              : EdgeInsets::only(kBulletIndent, 0, 0, 0);
    BoxPtr body = std::make_shared<PaddingBox>(
        indent, textParagraph(item, bulletStyle_, context.startAlign(), context.direction()));
    BoxPtr dash =
        textParagraph(QStringLiteral("–"), dashStyle_, context.startAlign(), context.direction());
    // Dash and text are separate layers, so each wrapped line of the text keeps the 3.4 mm indent.
    // Only the text counts towards the size of the stack.
    return std::make_shared<StackBox>(
        std::vector<StackChild>{SectionKit::sizing(body), kit_.onStartEdge(dash, 0)});
}

BoxPtr DashboardCard::recommendation(const QString& recText) const {
    const ReportContext& context = kit_.context();
    // Label and advice form one paragraph; the ** pair limits the emphasis to the label.
    const QString shown =
        QStringLiteral("**") + kit_.wording().recommendationLabel + QStringLiteral("** ") + recText;
    Decoration rule;
    rule.top = BorderSide{0.5, hexColor(reportPalette::cardRule)};
    // The rule's 0.5 points are added to the 1.5 mm gap, so the full gap remains between the rule
    // and the text.
    return std::make_shared<DecoratedBox>(
        rule, EdgeInsets::only(0, 0.5 + kRuleGap, 0, 0),
        emphasisParagraph(shown, recStyle_, TextAlign::justify, context.direction()));
}

BoxPtr DashboardCard::accentBar(const QColor& color) const {
    // Read now and copied into the closure, which therefore does not refer back to this card when
    // it paints.
    const bool mirrored = kit_.isArabic();
    return std::make_shared<GraphicBox>(std::nullopt, [color, mirrored](GraphicCanvas& canvas) {
        // Rounded on the outer side only: quarter ellipses 2.6 wide and 2 mm tall.
        const qreal w = canvas.size().width();
        const qreal h = canvas.size().height();
        const qreal ry = kRadius;
        // Flips the path for Arabic, where the bar is on the card's right side: x = 0, the rounded
        // side, becomes w, and x = w becomes 0.
        const auto x = [&](qreal v) { return mirrored ? w - v : v; };
        QPainterPath bar;
        bar.moveTo(x(w), 0);
        bar.lineTo(x(w), h);
        // Bottom quarter ellipse, ending at the outer edge 2 mm above the bottom. The second one
        // mirrors it at the top, so the bar needs at least 4 mm of height for the curves not to
        // overlap.
        bar.cubicTo(x(w * (1 - kKappa)), h, x(0), h - ry * (1 - kKappa), x(0), h - ry);
        bar.lineTo(x(0), ry);
        bar.cubicTo(x(0), ry * (1 - kKappa), x(w * (1 - kKappa)), 0, x(w), 0);
        bar.closeSubpath();
        canvas.fill(bar, color);
    });
}

BoxPtr DashboardCard::cardBox(int index, std::optional<qreal> height, qreal width) const {
    const ReportContext& context = kit_.context();
    const bool ar = kit_.isArabic();
    // The index is used as it comes, so callers must keep it within kDimensions.
    const Dimension& dim = kDimensions[static_cast<std::size_t>(index)];
    const DimState& state = kit_.state().dims.value(index);
    const int score = state.score;
    const Tier tier = tierForScore(score);
    const DimTier words = ar ? dimTierAr(dim, tier) : dim.tier(tier);
    const QString evidAr = state.evidenceAr.trimmed();
    // Arabic evidence is used only in an Arabic report and only if something is left after
    // trimming; a value of spaces alone counts as empty.
    const QString evidence = ar && !evidAr.isEmpty() ? evidAr : state.evidence.trimmed();
    const ReportWording& wording = kit_.wording();

    std::vector<BoxPtr> items{
        headRow(score, tier, context.localized(dim.name, kDimNamesAr)), vgap(kGap),
        textParagraph(words.statement, statementStyle_, context.startAlign(), context.direction()),
        vgap(kGap)};
    // Label, paragraph and gap are added as a unit, so a card without evidence goes straight from
    // the statement to the meaning.
    if (!evidence.isEmpty()) {
        items.push_back(smallLabel(wording.evidenceLabel));
        // Direction and alignment follow the evidence text, because the fallback above can put
        // text of another language into an Arabic card.
        items.push_back(emphasisParagraph(evidence, evidenceStyle_, context.freeJustify(evidence),
                                          context.directionFor(evidence)));
        items.push_back(vgap(kGap));
    }
    items.push_back(smallLabel(wording.meaningLabel));
    std::vector<BoxPtr> bullets;
    for (const QString& meaning : words.meanings) {
        bullets.push_back(dashBullet(meaning));
    }
    // kBulletGap is the column's own spacing, so the bullets need no gap boxes between them.
    items.push_back(std::make_shared<Column>(std::move(bullets), kit_.startCross(), kBulletGap));
    items.push_back(vgap(kGap));
    // Cards given a common height line up their recommendations at the bottom, since the spacer
    // absorbs the difference: a card 20 points shorter than its given height gets 20 points here.
    if (height) {
        items.push_back(spacer());
    }
    items.push_back(recommendation(words.recommendation));

    // Stretching makes each part as wide as the card's interior, so the rule above the
    // recommendation spans it fully.
    auto card = std::make_shared<DecoratedBox>(
        Decoration::border(0.6, hexColor(reportPalette::cardBorder),
                           hexColor(reportPalette::cardFill), kRadius),
        EdgeInsets::symmetric(kPadX, kPadY),
        std::make_shared<Column>(std::move(items), CrossAlign::stretch), width, height);
    // Only the width is fixed; the bar's height has to come from the stack it is placed in.
    BoxPtr bar = std::make_shared<SizedBox>(kAccentW, std::nullopt,
                                            accentBar(hexColor(tierMeta(tier).color)));
    return std::make_shared<StackBox>(
        std::vector<StackChild>{SectionKit::sizing(card), kit_.onStartEdge(bar, 0, 0.0)});
}

BoxPtr DashboardCard::gridBox() const {
    // Capturing *this by value gives the grid its own card with kit and styles, independent of
    // this object's lifetime. Keep the swap of width and height in the call, as the two signatures
    // order them differently.
    return std::make_shared<DashboardGrid>(
        [card = *this](int index, qreal width, std::optional<qreal> height) {
            return card.cardBox(index, height, width);
        },
        kit_.isArabic());
}
