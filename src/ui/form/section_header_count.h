#pragma once

#include <QRgb>
#include <QString>
#include <QVector>
#include <optional>

struct ReportState;

// What a form section's header says about how complete the section is: "3 to fill" in orange,
// "4/12" in grey, "5/5 filled" in green, "2 attached", or nothing.
struct SectionHeaderCount {
    QString text;
    // The state colour; none for the neutral grey.
    std::optional<QRgb> color;

    bool operator==(const SectionHeaderCount& o) const {
        return text == o.text && color == o.color;
    }

    // The form's twelve section titles, in order.
    static const QVector<QString>& sectionTitles();
    // The counts of the twelve sections, in the order of sectionTitles().
    static QVector<SectionHeaderCount> of(const ReportState& report);
};
