/*
 * Builds a framed box with two equal columns of "label: value" lines, one for the patient and one
 * for the recording. patientInfo picks and translates the values, column() translates the labels
 * and sets the lines, and the kit puts the two columns in reading order.
 */
#include "report/patient_block.h"

#include <QStringList>

#include "layout/column.h"
#include "layout/decorated_box.h"
#include "layout/millimetres.h"
#include "layout/row.h"
#include "layout/sized_box.h"
#include "models/content_ar.h"
#include "models/recording_label.h"
#include "report/hex_color.h"
#include "report/report_palette.h"

namespace {
constexpr qreal kPadX = mm(4.5);
constexpr qreal kPadY = mm(3.6);
constexpr qreal kRadius = mm(2.5);
constexpr qreal kHeadingGap = mm(1.5);
constexpr qreal kLineGap = mm(0.9);
}  // namespace

QString PatientBlock::dateText(const QString& date) {
    return RecordingLabel::printedDate(date);
}

// Values are printed as they arrive, so the caller must translate them beforehand; only the labels
// are localized here.
BoxPtr PatientBlock::column(const QString& heading,
                            const std::vector<std::pair<QString, QString>>& lines,
                            qreal width) const {
    const ReportContext& context = kit_.context();
    const TypeStyle headStyle =
        context.typeStyle(context.bodySemiBold(), hexColor(reportPalette::violet), 10.2);
    const TypeStyle lineStyle =
        context.typeStyle(context.body(), hexColor(reportPalette::ink), 10.2);
    std::vector<BoxPtr> items{
        textParagraph(heading, headStyle, context.startAlign(), context.direction(), true),
        vgap(kHeadingGap)};
    for (const auto& [label, value] : lines) {
        // The English label is also the key for kPatientLabelsAr, so rewording it in patientInfo
        // affects the lookup. An empty value still prints its line, as in "Age: ".
        const QString shown =
            context.localized(label, kPatientLabelsAr) + QStringLiteral(": ") + value;
        items.push_back(textParagraph(shown, lineStyle, context.startAlign(), context.direction()));
        // The gap follows the last line too, so each column ends with 0.9 mm of extra space.
        items.push_back(vgap(kLineGap));
    }
    return std::make_shared<SizedBox>(
        width, std::nullopt, std::make_shared<Column>(std::move(items), kit_.startCross()));
}

BoxPtr PatientBlock::patientInfo() const {
    const ReportContext& context = kit_.context();
    const ReportState& s = kit_.state();
    const QString nameAr = s.nameAr.trimmed();
    // The Arabic name needs both an Arabic report and a name that is not blank; otherwise the
    // stored name is used.
    const QString name = context.isArabic() && !nameAr.isEmpty() ? nameAr : s.name;
    // Both columns, the gap between them and the two side paddings add up to the body width given
    // to the frame below, so these terms must change together.
    const qreal columnW = (ReportContext::bodyWidth - 2 * kPadX - SectionKit::kColumnGap) / 2;

    BoxPtr patient =
        column(kit_.wording().patientHeading,
               {{QStringLiteral("Name"), name},
                {QStringLiteral("Age"), s.age},
                {QStringLiteral("Gender"), context.localized(s.gender, kGenderAr)},
                {QStringLiteral("Handedness"), context.localized(s.handedness, kHandAr)},
                {QStringLiteral("Eyes"), context.localized(s.eyes, kEyesAr)}},
               columnW);
    BoxPtr recording =
        column(kit_.wording().recordingHeading,
               {{QStringLiteral("Date"), dateText(s.date)},
                {QStringLiteral("Assessment"), context.localized(s.assessment, kAssessAr)}},
               columnW);
    // The columns hold five and two lines; aligning them at the start keeps their headings level.
    auto row = std::make_shared<Row>(kit_.inReadingOrder({patient, recording}), CrossAlign::start,
                                     SectionKit::kColumnGap);
    return std::make_shared<DecoratedBox>(
        Decoration::border(0.6, hexColor(reportPalette::cardBorder),
                           hexColor(reportPalette::cardFill), kRadius),
        EdgeInsets::symmetric(kPadX, kPadY), row, ReportContext::bodyWidth);
}
