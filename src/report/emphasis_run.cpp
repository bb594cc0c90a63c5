/*
 * Reads boldness from each piece's position: "a**b**c" gives plain a, bold b, plain c.
 */
#include "report/emphasis_run.h"

QVector<EmphasisRun> splitEmphasis(const QString& text) {
    QVector<EmphasisRun> runs;
    const QStringList pieces = text.split(QStringLiteral("**"));
    for (int i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].isEmpty()) {
            runs.push_back({pieces[i], i % 2 == 1});
        }
    }
    return runs;
}
