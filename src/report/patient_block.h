#pragma once

#include <QString>

#include "report/section_kit.h"

// The framed box at the top of the report: patient details beside the recording details.
class PatientBlock {
public:
    explicit PatientBlock(const SectionKit& kit) : kit_(kit) {}

    BoxPtr patientInfo() const;

    // "2024-03-07" as "07/03/2024"; any other form unchanged; "" stays "".
    static QString dateText(const QString& date);

private:
    BoxPtr column(const QString& heading, const std::vector<std::pair<QString, QString>>& lines,
                  qreal width) const;

    SectionKit kit_;
};
