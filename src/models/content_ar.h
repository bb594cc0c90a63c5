#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include "models/content.h"

// The Arabic wording of the clinical vocabulary. Every table is keyed by the English text (or
// key); a caller falls back to the English text when a table has no entry.

extern const QHash<QString, QString> kBandNamesAr;    // by band name
extern const QHash<QString, QString> kBandRolesAr;    // by band name: Arabic of `associated`
extern const QHash<QString, QString> kBandEffectsAr;  // by band name: Arabic of `influences`
extern const QHash<QString, QString> kLinkTitlesAr;   // by kind key
extern const QHash<QString, QString> kLinkDescsAr;    // by kind key
// By kind key, then option key: the adverbial form used in connSentenceAr.
extern const QHash<QString, QHash<QString, QString>> kLinkOptionsAr;
extern const QHash<QString, QString> kRegionsAr;  // by region title
extern const QHash<QString, QString> kKeyFindingsAr;
extern const QHash<QString, QString> kFocusAreasAr;
extern const QHash<QString, QString> kBenefitsAr;
extern const QHash<QString, QString> kRecTitlesAr;      // by recommendation title
extern const QHash<QString, QString> kRecTextsAr;       // by recommendation text
extern const QHash<QString, QString> kApproachNamesAr;  // by approach name
extern const QHash<QString, QString> kApproachTextsAr;  // by approach name
extern const QHash<QString, QString> kDimNamesAr;       // by dimension name
// By dimension name, then "lo", "mid", "hi".
extern const QHash<QString, QHash<QString, DimTier>> kDimTiersAr;
extern const QHash<QString, QString> kTierLabelsAr;  // by tier key "lo", "mid", "hi"
// A level on its own, as a table cell shows it: by band level text, and by kind key then option.
extern const QHash<QString, QString> kBandLevelWordsAr;
extern const QHash<QString, QHash<QString, QString>> kLinkLevelWordsAr;
extern const QHash<QString, QString> kGenderAr;
extern const QHash<QString, QString> kHandAr;
extern const QHash<QString, QString> kEyesAr;
extern const QHash<QString, QString> kAssessAr;
extern const QHash<QString, QString> kPatientLabelsAr;  // "Name", "Age", ...
extern const QHash<QString, QString> kMapLabelsAr;      // the default map labels

// The table's Arabic for `english`, or `english` itself when the table has none.
QString arabicOr(const QHash<QString, QString>& table, const QString& english);
// The Arabic tier of a dimension, or its English tier when the table has none.
DimTier dimTierAr(const Dimension& dimension, Tier tier);

QString regionPhraseAr(const QVector<Region>& regions);
QString bandSentenceAr(const QString& level, const QVector<Region>& regions);
QString connSentenceAr(const QString& key, const QString& option, const QString& phrase);
QString sessionLabelAr(int n);
// The Arabic page footer "صفحة n من m".
QString pageLabelAr(int page, int total);
// The range with " Hz" written in Arabic.
QString bandHzAr(const QString& range);
