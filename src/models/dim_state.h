#pragma once

#include <QString>

// One entry of the six-dimension dashboard.
struct DimState {
    // The slider's score 0..10 as decimal text.
    QString score = QStringLiteral("5");
    QString evid;
    QString evidAr;

    // The score as an integer; 5 when the text does not parse.
    int scoreInt() const {
        bool ok = false;
        const int value = score.toInt(&ok, 10);
        return ok ? value : 5;
    }

    bool operator==(const DimState& o) const {
        return score == o.score && evid == o.evid && evidAr == o.evidAr;
    }
    bool operator!=(const DimState& o) const { return !(*this == o); }
};
