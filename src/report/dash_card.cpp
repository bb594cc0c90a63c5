/*
 * Builds the dashboard's cards from the report state held by the SectionKit. The constructor
 * prepares the text styles that do not depend on a score; _dashCard then reads one dimension,
 * derives its tier from the score, and lets that tier choose the wording and the accent colour.
 * The parts are stacked in a column, framed, and overlaid with the accent bar. _dashGrid passes
 * card building to DashGrid as a callback, so the grid decides each card's width and height.
 */
#include "report/dash_card.h"

#include "layout/column.h"
#include "layout/decorated_box.h"
#include "layout/expanded.h"
#include "layout/graphic_box.h"
#include "layout/padding_box.h"
#include "layout/row.h"
#include "layout/sized_box.h"
#include "layout/stack_box.h"
#include "models/content_ar.h"
#include "report/dash_grid.h"
#include "report/hex_color.h"
#include "report/report_palette.h"
#include "report/score_ring.h"

namespace {
constexpr quint32 kFill = 0xFDFCFA;
constexpr quint32 kBorder = 0xDDD9D0;
constexpr quint32 kRecRule = 0xE5E1D8;
constexpr qreal kRadius = 5.669291338582678;        // 2 mm
// Wider than the 2.6 point accent bar laid over the card's edge, which keeps the bar clear of the
// text.
constexpr qreal kPadX = 9.637795275590552;          // 3.4 mm
constexpr qreal kPadY = 7.937007874015748;          // 2.8 mm
constexpr qreal kGap = 5.10236220472441;            // 1.8 mm below each part
constexpr qreal kRingGap = 7.370078740157481;       // 2.6 mm
constexpr qreal kTitleGap = 1.4173228346456694;     // 0.5 mm
constexpr qreal kLabelGap = 2.834645669291339;      // 1 mm
constexpr qreal kBulletGap = 1.984251968503937;     // 0.7 mm
constexpr qreal kBulletIndent = 9.637795275590552;  // 3.4 mm
constexpr qreal kRuleGap = 4.251968503937008;       // 1.5 mm
constexpr qreal kAccentW = 2.6;
// Cubic Bezier handle length of a quarter ellipse, as a share of its radius.
constexpr qreal kKappa = 0.5522847498307936;
}  // namespace

// The tier label's style is missing here because its colour depends on the score; headRow makes it
// for each card.
DashCard::DashCard(const SectionKit& kit) : kit_(kit) {
    const ReportPdf& pdf = kit.pdf();
    using namespace reportPalette;
    statementSty_ = pdf.sty(pdf.bodyItalic(), hexColor(_lede), 8.6, std::nullopt, 1.36);
    smallSty_ = pdf.sty(pdf.bodySemi(), hexColor(_labelGrey), 6.8, std::nullopt, 1.5, 0.816);
    evidenceSty_ = pdf.sty(pdf.body(), hexColor(_softGrey), 8.3, std::nullopt, 1.35);
    bulletSty_ = pdf.sty(pdf.body(), hexColor(_ink), 8.4, std::nullopt, 1.34);
    dashSty_ = pdf.sty(pdf.body(), hexColor(_bulletGrey), 8.4, std::nullopt, 1.34);
    recSty_ = pdf.sty(pdf.body(), hexColor(_ink), 8.4, std::nullopt, 1.38);
    titleSty_ = pdf.sty(pdf.disp(), hexColor(_ink), 10, pdf.disp(), 1.16);
}

QString DashCard::caps(const QString& text) const {
    // Arabic script has no capitals, so its labels pass through unchanged.
    return kit_.ar() ? text : text.toUpper();
}

BoxPtr DashCard::headRow(int score, Tier tier, const QString& title) const {
    const ReportPdf& pdf = kit_.pdf();
    const BandMeta& meta = tierMeta(tier);
    // A tier without an Arabic label falls back to meta.label in its own case, while the other
    // language shows it in capitals.
    const QString label =
        kit_.ar() ? kTierLabelsAr.value(tierKey(tier), meta.label) : meta.label.toUpper();
    const Sty tierSty =
        pdf.sty(pdf.bodySemi(), hexColor(meta.color), 6.6, std::nullopt, 1.5, 0.792);
    auto texts = std::make_shared<Column>(
        std::vector<BoxPtr>{text(label, tierSty, pdf.startAlign(), pdf.dir()), vgap(kTitleGap),
                            text(title, titleSty_, pdf.startAlign(), pdf.dir())},
        kit_.startCross());
    const Face& assetsFigure = pdf.assets().outfitSemiBold;
    BoxPtr ring = ScoreRing::box(score, hexColor(meta.color), assetsFigure,
                                 pdf.assets().outfitRegular, kRingSize);
    // The ring keeps its 11 mm and the gap its 2.6 mm; Expanded leaves the rest of the width to
    // the tier label and title, centred against the ring.
    return std::make_shared<Row>(
        kit_.inReadingOrder({ring, hgap(kRingGap), std::make_shared<Expanded>(texts)}),
        CrossAlign::center);
}

BoxPtr DashCard::smallLabel(const QString& label) const {
    const ReportPdf& pdf = kit_.pdf();
    // The gap is part of the label's box, so callers add no spacer between a label and its
    // content.
    return std::make_shared<PaddingBox>(EdgeInsets::only(0, 0, 0, kLabelGap),
                                        text(caps(label), smallSty_, pdf.startAlign(), pdf.dir()));
}

BoxPtr DashCard::dashBullet(const QString& item) const {
    const ReportPdf& pdf = kit_.pdf();
    // The indent is on the right for Arabic and on the left otherwise, the side where the dash is
    // placed.
    const EdgeInsets indent = kit_.ar() ? EdgeInsets::only(0, 0, kBulletIndent, 0)
                                        : EdgeInsets::only(kBulletIndent, 0, 0, 0);
    BoxPtr body =
        std::make_shared<PaddingBox>(indent, text(item, bulletSty_, pdf.startAlign(), pdf.dir()));
    BoxPtr dash = text(QStringLiteral("–"), dashSty_, pdf.startAlign(), pdf.dir());
    // The dash is laid over the space left by the indent instead of being typed into the text, so
    // wrapped lines align with the first one. The body alone sizes the stack.
    return std::make_shared<StackBox>(
        std::vector<StackChild>{SectionKit::sizing(body), kit_.onStartEdge(dash, 0)});
}

BoxPtr DashCard::recommendation(const QString& recText) const {
    const ReportPdf& pdf = kit_.pdf();
    const QString shown =
        QStringLiteral("**") + kit_.txt().recommendationLabel + QStringLiteral("** ") + recText;
    Decoration rule;
    rule.top = BorderSide{0.5, hexColor(kRecRule)};
    // The inset counts the rule's own 0.5 points as well as the gap, so the text starts about 4.75
    // points below the top edge.
    return std::make_shared<DecoratedBox>(rule, EdgeInsets::only(0, 0.5 + kRuleGap, 0, 0),
                                          para(shown, recSty_, TextAlign::justify, pdf.dir()));
}

BoxPtr DashCard::accentBar(const QColor& color) const {
    const bool mirrored = kit_.ar();
    // No size is given, so the bar takes its measure from the canvas at painting time. The closure
    // copies its two values and needs no DashCard.
    return std::make_shared<GraphicBox>(std::nullopt, [color, mirrored](GraphicCanvas& canvas) {
        // Rounded on the outer side only: quarter ellipses 2.6 wide and 2 mm tall.
        const qreal w = canvas.size().width();
        const qreal h = canvas.size().height();
        const qreal ry = kRadius;
        // Paths are written for a bar on the left, with 0 as the outer edge. Mirroring maps 0 to
        // w, so at 2.6 wide the outer edge moves from 0 to 2.6 and the same path serves both
        // directions.
        const auto x = [&](qreal v) { return mirrored ? w - v : v; };
        QPainterPath bar;
        bar.moveTo(x(w), 0);
        bar.lineTo(x(w), h);
        // Runs from the inner bottom corner to the outer edge, one radius above the bottom. The
        // handles lie at 1 - kKappa, about 0.448, of each extent: 1.16 points across and 2.54 up.
        bar.cubicTo(x(w * (1 - kKappa)), h, x(0), h - ry * (1 - kKappa), x(0), h - ry);
        bar.lineTo(x(0), ry);
        bar.cubicTo(x(0), ry * (1 - kKappa), x(w * (1 - kKappa)), 0, x(w), 0);
        bar.closeSubpath();
        canvas.fill(bar, color);
    });
}

BoxPtr DashCard::_dashCard(int index, std::optional<qreal> height, qreal width) const {
    const ReportPdf& pdf = kit_.pdf();
    const bool ar = kit_.ar();
    // `index` must be a valid position in kDimensions; the same number selects the state below.
    const Dimension& dim = kDimensions[static_cast<std::size_t>(index)];
    const DimState& state = kit_.state().dims.value(index);
    const int score = state.scoreInt();
    const Tier tier = tierForScore(score);
    const DimTier words = ar ? dimTierAr(dim, tier) : dim.tier(tier);
    const QString evidAr = state.evidAr.trimmed();
    // In an Arabic report the Arabic evidence wins unless it is blank after trimming; then the
    // general evidence is used.
    const QString evidence = ar && !evidAr.isEmpty() ? evidAr : state.evid.trimmed();
    const Txt& txt = kit_.txt();

    std::vector<BoxPtr> items{headRow(score, tier, pdf.tr(dim.name, kDimNamesAr)), vgap(kGap),
                              text(words.statement, statementSty_, pdf.startAlign(), pdf.dir()),
                              vgap(kGap)};
    // Blank evidence drops its label, text and gap together, so no empty section remains.
    if (!evidence.isEmpty()) {
        items.push_back(smallLabel(txt.evidenceLabel));
        items.push_back(
            para(evidence, evidenceSty_, pdf.freeJustify(evidence), pdf.dirFor(evidence)));
        items.push_back(vgap(kGap));
    }
    items.push_back(smallLabel(txt.meaningLabel));
    std::vector<BoxPtr> bullets;
    for (const QString& meaning : words.meanings) {
        bullets.push_back(dashBullet(meaning));
    }
    items.push_back(std::make_shared<Column>(std::move(bullets), kit_.startCross(), kBulletGap));
    items.push_back(vgap(kGap));
    // With a fixed height the spacer takes up the spare room and pushes the recommendation to the
    // bottom. A card of natural height has no room to spare.
    if (height) {
        items.push_back(spacer());
    }
    items.push_back(recommendation(words.recommendation));

    auto card = std::make_shared<DecoratedBox>(
        Decoration::border(0.6, hexColor(kBorder), hexColor(kFill), kRadius),
        EdgeInsets::symmetric(kPadX, kPadY),
        std::make_shared<Column>(std::move(items), CrossAlign::stretch), width, height);
    BoxPtr bar = std::make_shared<SizedBox>(kAccentW, std::nullopt,
                                            accentBar(hexColor(tierMeta(tier).color)));
    // The card sizes the stack and the bar comes second, so it is painted over the border on the
    // start edge.
    return std::make_shared<StackBox>(
        std::vector<StackChild>{SectionKit::sizing(card), kit_.onStartEdge(bar, 0, 0.0)});
}

BoxPtr DashCard::_dashGrid() const {
    // The closure holds a copy of the whole card, so the grid can call it after this object is
    // gone. It receives width before height, while _dashCard takes height first.
    return std::make_shared<DashGrid>(
        [card = *this](int index, qreal width, std::optional<qreal> height) {
            return card._dashCard(index, height, width);
        },
        kit_.ar());
}
