#include "report/treatment_blocks.h"

#include <QRegularExpression>
#include <algorithm>

#include "layout/decorated_box.h"
#include "layout/expanded.h"
#include "layout/padding_box.h"
#include "layout/row.h"
#include "models/content_ar.h"
#include "report/hex_color.h"
#include "report/report_palette.h"

namespace {
constexpr qreal kPadX = 14.173228346456694;  // 5 mm
constexpr qreal kPadY = 3.968503937007874;   // 1.4 mm
constexpr qreal kBorder = 1;
constexpr qreal kRadius = 13.218503937007874;  // half the capsule's height
constexpr qreal kAbove = 2.834645669291339;    // 1 mm
constexpr qreal kBelow = 8.503937007874017;    // 3 mm
}  // namespace

QString TreatmentBlocks::_sessionsLabel() const {
    const QString& sessions = kit_.state().sessions;
    if (sessions.isEmpty()) {
        return QStringLiteral("—");
    }
    if (!kit_.ar()) {
        return sessions;
    }
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    const QRegularExpressionMatch match = digits.match(sessions);
    bool ok = false;
    const int n = match.hasMatch() ? match.captured().toInt(&ok) : 0;
    return ok ? sessionLabelAr(n) : sessions;
}

BoxPtr TreatmentBlocks::_progPill() const {
    const ReportPdf& pdf = kit_.pdf();
    const QColor violet = hexColor(reportPalette::_violet);
    const Sty pillSty = pdf.sty(pdf.disp(), violet, 11, pdf.disp());
    // The border is drawn inside the capsule's edge, so the padding includes it.
    auto capsule = std::make_shared<DecoratedBox>(
        Decoration::border(kBorder, violet, std::nullopt, kRadius),
        EdgeInsets::symmetric(kPadX + kBorder, kPadY + kBorder),
        text(_sessionsLabel(), pillSty, TextAlign::center, pdf.dir()));
    // A row lays the capsule out at the width of its text.
    auto row = std::make_shared<Row>(kit_.inReadingOrder({capsule, spacer()}));
    return std::make_shared<PaddingBox>(EdgeInsets::only(0, kAbove, 0, kBelow), row);
}

BoxPtr TreatmentBlocks::approachParagraph() const {
    const ReportPdf& pdf = kit_.pdf();
    bool ok = false;
    const int chosen = kit_.state().approach.toInt(&ok);
    if (!ok) {
        return kit_._p(QStringLiteral("**—**"));
    }
    const Approach& approach = kApproaches[static_cast<std::size_t>(std::clamp(chosen, 0, 2))];
    const QString name = pdf.tr(approach.name, kApproachNamesAr);
    const QString text =
        pdf.ar() ? kApproachTextsAr.value(approach.name, approach.text) : approach.text;
    return kit_._p(QStringLiteral("**") + name + QStringLiteral(":** ") + text);
}
