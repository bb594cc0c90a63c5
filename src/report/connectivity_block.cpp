/*
 * Builds the block for one connectivity kind as a column with a coloured rule on its start side.
 * Title, description and finding are chosen by language, stacked with equal gaps, and wrapped in a
 * decoration whose rule and inset sit on the same side. The method is const, so blocks can be
 * built in any order.
 */
#include "report/connectivity_block.h"

#include "layout/column.h"
#include "layout/decorated_box.h"
#include "layout/millimetres.h"
#include "layout/sized_box.h"
#include "models/content_ar.h"
#include "models/report_state.h"
#include "report/hex_color.h"
#include "report/report_palette.h"

namespace {
constexpr qreal kGap = mm(1);
constexpr qreal kInset = mm(4);
constexpr qreal kRuleWidth = 2.2;
}  // namespace

BoxPtr ConnectivityBlock::connectivityBlock(const Connectivity& kind,
                                            const BandState& finding) const {
    const ReportContext& context = kit_.context();
    const bool ar = context.isArabic();
    // Translations are keyed by kind.key, not by the title; a key without an entry keeps the
    // kind's own text.
    const QString title = ar ? kLinkTitlesAr.value(kind.key, kind.title) : kind.title;
    const QString description =
        ar ? kLinkDescsAr.value(kind.key, kind.description) : kind.description;
    // An empty level is shown as an em dash, so the finding still reads as a sentence.
    const QString option = finding.level.isEmpty() ? QStringLiteral("—") : finding.level;
    const QVector<Region> regions = ReportState::pickedRegions(finding.regions);
    const QString sentence = ar ? connSentenceAr(kind.key, option, regionPhraseAr(regions))
                                : connSentenceEn(kind.key, option, regionPhraseEn(regions));

    const TypeStyle descStyle = context.typeStyle(context.body(), hexColor(reportPalette::softGrey),
                                                  10.2, std::nullopt, 1.42);
    const TypeStyle findStyle =
        context.typeStyle(context.body(), hexColor(reportPalette::ink), 10.2, std::nullopt, 1.42);
    // The ** pair marks only the label for emphasis, and the finding runs on in the same
    // paragraph.
    const QString findings =
        QStringLiteral("**") + kit_.wording().findingsLabel + QStringLiteral("** ") + sentence;
    auto column = std::make_shared<Column>(
        std::vector<BoxPtr>{
            kit_.subheading(title), vgap(kGap),
            emphasisParagraph(description, descStyle, TextAlign::justify, context.direction()),
            vgap(kGap),
            emphasisParagraph(findings, findStyle, TextAlign::justify, context.direction())},
        kit_.startCross());

    // The conditional picks the member to assign, so just one side gets a rule: right for Arabic,
    // left otherwise. The inset below must follow the same choice, or the text would lose its 4 mm
    // distance from the rule.
    Decoration accent;
    (ar ? accent.right : accent.left) = BorderSide{kRuleWidth, hexColor(reportPalette::violet)};
    const EdgeInsets inset =
        ar ? EdgeInsets::only(0, 0, kInset, 0) : EdgeInsets::only(kInset, 0, 0, 0);
    return std::make_shared<DecoratedBox>(accent, inset, column);
}
