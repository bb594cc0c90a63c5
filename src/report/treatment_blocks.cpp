/*
 * Builds the treatment section's two blocks from the report state and context that the kit gives.
 * The session pill asks sessionsLabel() for its text, then nests it as paragraph, capsule, row and
 * outer padding; the approach becomes one paragraph with "**" marks around its name. An empty
 * count or an unset approach yields a dash, so both blocks are present in either case.
 */
#include "report/treatment_blocks.h"

#include <QRegularExpression>
#include <algorithm>

#include "layout/decorated_box.h"
#include "layout/expanded.h"
#include "layout/millimetres.h"
#include "layout/padding_box.h"
#include "layout/row.h"
#include "models/content_ar.h"
#include "report/hex_color.h"
#include "report/report_palette.h"

namespace {
constexpr qreal kPadX = mm(5);
constexpr qreal kPadY = mm(1.4);
constexpr qreal kBorder = 1;
constexpr qreal kRadius = 13.218503937007874;  // half the capsule's height
constexpr qreal kAbove = mm(1);
constexpr qreal kBelow = mm(3);
}  // namespace

QString TreatmentBlocks::sessionsLabel() const {
    const QString& sessions = kit_.state().sessions;
    if (sessions.isEmpty()) {
        return QStringLiteral("—");
    }
    if (!kit_.isArabic()) {
        return sessions;
    }
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    const QRegularExpressionMatch match = digits.match(sessions);
    bool ok = false;
    // Only the first run of digits counts: "20-30" gives 20. Text without digits, or a number too
    // large for int, leaves ok false and is shown as typed.
    const int n = match.hasMatch() ? match.captured().toInt(&ok) : 0;
    return ok ? sessionLabelAr(n) : sessions;
}

BoxPtr TreatmentBlocks::sessionCountPill() const {
    const ReportContext& context = kit_.context();
    const QColor violet = hexColor(reportPalette::violet);
    const TypeStyle pillStyle = context.typeStyle(context.display(), violet, 11, context.display());
    // The border is drawn inside the capsule's edge, so the padding includes it.
    auto capsule = std::make_shared<DecoratedBox>(
        Decoration::border(kBorder, violet, std::nullopt, kRadius),
        EdgeInsets::symmetric(kPadX + kBorder, kPadY + kBorder),
        textParagraph(sessionsLabel(), pillStyle, TextAlign::center, context.direction()));
    // A row lays the capsule out at the width of its text.
    auto row = std::make_shared<Row>(kit_.inReadingOrder({capsule, spacer()}));
    return std::make_shared<PaddingBox>(EdgeInsets::only(0, kAbove, 0, kBelow), row);
}

BoxPtr TreatmentBlocks::approachParagraph() const {
    const ReportContext& context = kit_.context();
    const std::optional<int> chosen = kit_.state().approach;
    if (!chosen) {
        return kit_.paragraph(QStringLiteral("**—**"));
    }
    // The clamp keeps the index within the first three entries whatever number the state holds: 7
    // picks entry 2 and -1 picks entry 0.
    const Approach& approach = kApproaches[static_cast<std::size_t>(std::clamp(*chosen, 0, 2))];
    const QString name = context.localized(approach.name, kApproachNamesAr);
    // The Arabic text is looked up by the English name, so renaming an approach without its key in
    // the Arabic table makes the English text appear in the Arabic report.
    const QString text =
        context.isArabic() ? kApproachTextsAr.value(approach.name, approach.text) : approach.text;
    return kit_.paragraph(QStringLiteral("**") + name + QStringLiteral(":** ") + text);
}
