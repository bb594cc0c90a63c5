/*
 * Builds suggested file names from a report's name and date. safeFileName() reduces the name to a
 * short set of characters, dateForFileName() replaces the forbidden ones in a stored date, and
 * reportBaseFileName() joins both with the caller's suffix and extension, which are inserted
 * unchanged.
 */
#include "services/report_file_names.h"

#include <QDate>
#include <QRegularExpression>

QString safeFileName(const QString& text) {
    static const QRegularExpression unsafe(QStringLiteral(R"([^\p{L}\p{N}\-_ ]+)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression spaces(QStringLiteral(R"(\s+)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    QString safe = text;
    // Removal comes first because it can leave spaces at the ends or side by side: "Ann / Lee"
    // becomes "Ann  Lee" and then "Ann_Lee". A name such as "?!" loses everything and becomes
    // "report".
    safe.remove(unsafe);
    safe = safe.trimmed();
    safe.replace(spaces, QStringLiteral("_"));
    return safe.isEmpty() ? QStringLiteral("report") : safe;
}

namespace {

// The stored date may come from an edited file: characters that would change which folder or
// file the suggested name points at become "-".
QString dateForFileName(const QString& date) {
    static const QRegularExpression unsafe(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f])"));
    // Each forbidden character gives its own "-", so "2024/05/01" becomes "2024-05-01".
    return QString(date).replace(unsafe, QStringLiteral("-"));
}

}  // namespace

QString reportBaseFileName(const ReportState& state, const QString& suffix,
                           const QString& extension, const QDate& today) {
    const QString date = state.date.isEmpty() ? today.toString(QStringLiteral("yyyy-MM-dd"))
                                              : dateForFileName(state.date);
    return QStringLiteral("QEEG_") + safeFileName(state.name) + QLatin1Char('_') + date + suffix +
           extension;
}

QString reportFileName(const ReportState& state, const QDate& today) {
    return reportBaseFileName(state, QString(), QStringLiteral(".qeeg.json"), today);
}
