#pragma once

#include <QString>

// The fixed wording of the report: section headings, standard paragraphs and the small labels of
// the sections, one instance per report language. "**" pairs in a text mark bold runs.
struct ReportWording {
    QString overviewTitle;
    QString overviewText;
    QString keyFindingsTitle;
    QString keyFindingsLede;
    QString focusTitle;
    QString focusLede;
    QString brainTitle;
    QString dashTitle;
    QString dashLede;
    QString recsTitle;
    QString recsLede;
    QString summaryTitle;
    QString benefitsTitle;
    QString treatmentTitle;
    QString treatmentText;
    QString programmeText;
    QString approachTitle;
    QString approachLede;
    QString monitoringText;
    QString learningText;
    QString finalNote;
    QString disclaimer;

    // Labels used inside the sections.
    QString noneSelected;
    QString patientHeading;
    QString recordingHeading;
    QString associatedLabel;
    QString influenceLabel;
    QString findingsLabel;
    QString evidenceLabel;
    QString meaningLabel;
    QString recommendationLabel;

    // The comparison with an earlier assessment. The title is followed by the earlier
    // recording date; without one the undated title stands alone.
    QString progressTitle;
    QString progressTitleUndated;
    QString progressLede;
    QString thenLabel;
    QString nowLabel;
    QString levelsLabel;
    QString progressNotesLabel;

    static const ReportWording& en();
    static const ReportWording& ar();
    static const ReportWording& of(bool arabic) { return arabic ? ar() : en(); }
};
