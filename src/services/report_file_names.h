#pragma once

#include <QDate>
#include <QString>

#include "models/report_state.h"

// Synchronous. Letters, digits, "-", "_" and spaces of any script survive; other characters are
// dropped, the rest trimmed and whitespace runs become "_". Never empty ("report").
QString safeFileName(const QString& text);

// Synchronous. "QEEG_<safe name>_<date><suffix><extension>", where date is the report's "date"
// field (path separators and other characters no file name may hold become "-") or `today`
// (YYYY-MM-DD) when that is empty.
QString reportBaseFileName(const ReportState& state, const QString& suffix,
                           const QString& extension, const QDate& today);

// Synchronous. "QEEG_<safe name>_<date>.qeeg.json".
QString reportFileName(const ReportState& state, const QDate& today);
