#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>
#include <array>

// The fixed clinical vocabulary of a report (English). Reports store positions into these
// tables, so their order is part of the report file format.

struct Band {
    QString name;
    QString range;
    QString associated;
    QString influences;
    quint32 color;  // 0xRRGGBB
    double cycles;
    double amplitude;
};

struct Connectivity {
    QString key;
    QString title;
    QString description;
    std::array<QString, 3> options;
};

struct Region {
    QString title;
    QString phrase;
    bool operator==(const Region& o) const { return title == o.title && phrase == o.phrase; }
};

struct Recommendation {
    QString title;
    QString text;
    bool operator==(const Recommendation& o) const { return title == o.title && text == o.text; }
};

struct Approach {
    QString name;
    QString text;
};

struct DimTier {
    QString statement;
    QString recommendation;
    std::array<QString, 3> meanings;
};

// The three wordings of a dashboard dimension, chosen by score.
enum class Tier { lo, mid, hi };

struct Dimension {
    QString name;
    DimTier lo;
    DimTier mid;
    DimTier hi;

    const DimTier& tier(Tier t) const { return t == Tier::lo ? lo : t == Tier::mid ? mid : hi; }
};

// How a dashboard tier is presented.
struct BandMeta {
    QString label;
    quint32 color;  // 0xRRGGBB
};

extern const std::array<Band, 5> kBands;
// The three level texts of a band finding.
extern const std::array<QString, 3> kBandLevels;
extern const std::array<Connectivity, 3> kLinkKinds;
extern const std::array<Region, 9> kRegions;
extern const std::array<QString, 10> kKeyFindings;
extern const std::array<QString, 11> kFocusAreas;
extern const std::array<Recommendation, 6> kRecommendations;
extern const std::array<QString, 9> kBenefits;
extern const std::array<Approach, 3> kApproaches;
extern const std::array<Dimension, 6> kDimensions;
// Indexed by Tier: lo, mid, hi.
extern const std::array<BandMeta, 3> kTierMeta;

// The form's patient options, in order; these English texts are what a report stores.
extern const std::array<QString, 2> kGenderOptions;
extern const std::array<QString, 3> kHandOptions;
extern const std::array<QString, 3> kEyesOptions;
extern const std::array<QString, 3> kAssessOptions;

// The labels of the four map slots of a new report.
extern const std::array<QString, 4> kDefaultMapLabels;

// At most 4 is lo, 5 to 7 mid, 8 or more hi.
Tier tierForScore(int score);
// "lo", "mid" or "hi".
QString tierKey(Tier tier);
const BandMeta& tierMeta(Tier tier);

// The connectivity kind with this key, or nullptr.
const Connectivity* linkKind(const QString& key);

// "—" for none, the one phrase, else all but the last joined by separator, the conjunction and the
// last; shared by the English and Arabic region phrases.
QString joinPhrases(const QStringList& phrases, const QString& separator,
                    const QString& conjunction);
// "—" for none, the phrase for one, else "a, b and c".
QString regionPhraseEn(const QVector<Region>& regions);
QString bandSentenceEn(const QString& level, const QVector<Region>& regions);
QString connSentenceEn(const QString& key, const QString& option, const QString& phrase);
// "1 Session", "20 Sessions".
QString sessionLabelEn(int n);
