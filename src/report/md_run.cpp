/*
 * Odd-numbered pieces are bold and empty ones are skipped, so "**a**" yields one bold run.
 */
#include "report/md_run.h"

QVector<MdRun> parseMd(const QString& text) {
    QVector<MdRun> runs;
    const QStringList pieces = text.split(QStringLiteral("**"));
    for (int i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].isEmpty()) {
            runs.push_back({pieces[i], i % 2 == 1});
        }
    }
    return runs;
}
