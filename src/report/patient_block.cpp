#include "report/patient_block.h"

#include <QStringList>

#include "layout/column.h"
#include "layout/decorated_box.h"
#include "layout/row.h"
#include "layout/sized_box.h"
#include "models/content_ar.h"
#include "report/hex_color.h"
#include "report/report_palette.h"

namespace {
constexpr quint32 kFill = 0xFDFCFA;
constexpr quint32 kBorder = 0xDDD9D0;
constexpr qreal kPadX = 12.755905511811026;       // 4.5 mm
constexpr qreal kPadY = 10.20472440944882;        // 3.6 mm
constexpr qreal kRadius = 7.086614173228347;      // 2.5 mm
constexpr qreal kHeadingGap = 4.251968503937008;  // 1.5 mm
constexpr qreal kLineGap = 2.551181102362205;     // 0.9 mm
}  // namespace

QString PatientBlock::_dateStr(const QString& date) {
    if (date.isEmpty()) {
        return {};
    }
    const QStringList parts = date.split(QLatin1Char('-'));
    if (parts.size() != 3) {
        return date;
    }
    return parts[2] + QLatin1Char('/') + parts[1] + QLatin1Char('/') + parts[0];
}

BoxPtr PatientBlock::column(const QString& heading,
                            const std::vector<std::pair<QString, QString>>& lines,
                            qreal width) const {
    const ReportPdf& pdf = kit_.pdf();
    const Sty headSty = pdf.sty(pdf.bodySemi(), hexColor(reportPalette::_violet), 10.2);
    const Sty lineSty = pdf.sty(pdf.body(), hexColor(reportPalette::_ink), 10.2);
    std::vector<BoxPtr> items{text(heading, headSty, pdf.startAlign(), pdf.dir(), true),
                              vgap(kHeadingGap)};
    for (const auto& [label, value] : lines) {
        const QString shown = pdf.tr(label, kPatientLabelsAr) + QStringLiteral(": ") + value;
        items.push_back(text(shown, lineSty, pdf.startAlign(), pdf.dir()));
        items.push_back(vgap(kLineGap));
    }
    return std::make_shared<SizedBox>(
        width, std::nullopt, std::make_shared<Column>(std::move(items), kit_.startCross()));
}

BoxPtr PatientBlock::_patientInfo() const {
    const ReportPdf& pdf = kit_.pdf();
    const ReportState& s = kit_.state();
    const QString nameAr = s.nameAr.trimmed();
    const QString name = pdf.ar() && !nameAr.isEmpty() ? nameAr : s.name;
    const qreal columnW = (ReportPdf::bodyW - 2 * kPadX - SectionKit::kColumnGap) / 2;

    BoxPtr patient = column(kit_.txt().patientHeading,
                            {{QStringLiteral("Name"), name},
                             {QStringLiteral("Age"), s.age},
                             {QStringLiteral("Gender"), pdf.tr(s.gender, kGenderAr)},
                             {QStringLiteral("Handedness"), pdf.tr(s.hand, kHandAr)},
                             {QStringLiteral("Eyes"), pdf.tr(s.eyes, kEyesAr)}},
                            columnW);
    BoxPtr recording = column(kit_.txt().recordingHeading,
                              {{QStringLiteral("Date"), _dateStr(s.date)},
                               {QStringLiteral("Assessment"), pdf.tr(s.assess, kAssessAr)}},
                              columnW);
    auto row = std::make_shared<Row>(kit_.inReadingOrder({patient, recording}), CrossAlign::start,
                                     SectionKit::kColumnGap);
    return std::make_shared<DecoratedBox>(
        Decoration::border(0.6, hexColor(kBorder), hexColor(kFill), kRadius),
        EdgeInsets::symmetric(kPadX, kPadY), row, ReportPdf::bodyW);
}
