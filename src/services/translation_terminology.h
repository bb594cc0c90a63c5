#pragma once

#include <QString>
#include <QVector>

// The clinic's house terminology: Arabic phrases that machine translation tends to produce, each
// with the clinical wording the clinic prefers.
class TranslationTerminology {
public:
    struct Term {
        QString find;
        QString replacement;
    };

    // The terms in the order they are applied: the longest phrase first, so that a phrase wins
    // over the shorter ones it contains; phrases of equal length keep the clinic's list order.
    static const QVector<Term>& terms();

    // `arabic` with every occurrence of each phrase replaced, term by term in terms() order.
    static QString apply(QString arabic);
};

// TranslationTerminology::apply(arabic).
QString applyHouseTerminology(const QString& arabic);
