#pragma once

#include <QString>

// One entry of the six-dimension dashboard.
struct DimState {
    // The score a new report starts with, and the one a stored score that does not read as a
    // number is taken as.
    static constexpr int kDefaultScore = 5;

    // The slider's score, 0..10.
    int score = kDefaultScore;
    QString evidence;
    QString evidenceAr;

    // A stored score: decimal text (or a JSON number's text), kDefaultScore when it does not read.
    static int scoreFromText(const QString& text) {
        bool ok = false;
        const int value = text.toInt(&ok, 10);
        return ok ? value : kDefaultScore;
    }

    bool operator==(const DimState& o) const {
        return score == o.score && evidence == o.evidence && evidenceAr == o.evidenceAr;
    }
    bool operator!=(const DimState& o) const { return !(*this == o); }
};
