#pragma once

#include <QString>

// How a report names its recording: the date as printed and, with the assessment, what tells
// reports of one patient apart.
class RecordingLabel {
public:
    // A stored recording date ("2026-12-16") as the report prints it ("16/12/2026"); other text
    // as it is.
    static QString printedDate(const QString& date);
    // The assessment and the printed recording date, those that are set, e.g.
    // "Follow-up QEEG · 16/12/2026"; empty when neither is.
    static QString assessmentAndDate(const QString& assessment, const QString& date);
    // The same, date first, for a line that may be cut short at its end:
    // "16/12/2026 · Follow-up QEEG".
    static QString dateAndAssessment(const QString& date, const QString& assessment);
};
