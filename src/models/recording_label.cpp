/*
 * Builds the printed name of a recording by joining trimmed texts with " · ", leaving out empty
 * ones so that no separator stands alone.
 */
#include "models/recording_label.h"

#include <QStringList>

QString RecordingLabel::printedDate(const QString& date) {
    const QStringList parts = date.split(QLatin1Char('-'));
    // Only the number of parts is checked: "a-b-c" would give "c/b/a", while "" or "2026-12" comes
    // back unchanged.
    if (parts.size() != 3) {
        return date;
    }
    return parts[2] + QLatin1Char('/') + parts[1] + QLatin1Char('/') + parts[0];
}

namespace {

QString joined(const QStringList& parts) {
    QStringList set;
    for (const QString& part : parts) {
        if (!part.isEmpty()) {
            set.append(part);
        }
    }
    return set.join(QStringLiteral(" · "));
}

}  // namespace

QString RecordingLabel::assessmentAndDate(const QString& assessment, const QString& date) {
    return joined({assessment.trimmed(), printedDate(date.trimmed())});
}

QString RecordingLabel::dateAndAssessment(const QString& date, const QString& assessment) {
    return joined({printedDate(date.trimmed()), assessment.trimmed()});
}
