/*
 * Gathers the catalogue's separate English and Arabic tables into one hash and answers lookups
 * from it. The first call of curated() runs the constructor, which feeds the pairs through add().
 * Both add() and lookup() pass the English through norm(), so a change to norm() alters stored and
 * searched keys together.
 */
#include "services/translation_glossary.h"

#include <QRegularExpression>
#include <algorithm>

#include "models/content.h"
#include "models/content_ar.h"

const TranslationGlossary& TranslationGlossary::curated() {
    // Initialised once, even when several threads make the first call at the same time.
    static const TranslationGlossary glossary;
    return glossary;
}

QString TranslationGlossary::norm(const QString& text) {
    static const QRegularExpression whitespaceRun(QStringLiteral("\\s+"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression trailingPunctuation(QStringLiteral("[.،:]+$"));
    // Trimming comes first because the punctuation pattern is anchored to the end of the text. "
    // Deep   Sleep.: " becomes "deep   sleep.:", then "deep sleep.:" and finally "deep sleep".
    QString key = text.trimmed().toLower();
    key.replace(whitespaceRun, QStringLiteral(" "));
    key.remove(trailingPunctuation);
    return key;
}

std::optional<QString> TranslationGlossary::lookup(const QString& english) const {
    const auto found = entries_.constFind(norm(english));
    if (found == entries_.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

void TranslationGlossary::add(const QString& english, const QString& arabic) {
    // Texts that differ only in case, spacing or closing punctuation share one key, and insert()
    // replaces the value already there.
    entries_.insert(norm(english), arabic);
}

// The pairs are added in a fixed order; where the catalogue repeats an English text, the later
// pair stays (the repeated texts carry the same Arabic everywhere).
TranslationGlossary::TranslationGlossary() {
    // A keyed Arabic table has no order of its own, so walk its English texts in catalogue order.
    const auto addKnown = [this](const QHash<QString, QString>& arabic, const QString& key,
                                 const QString& english) {
        // An English text without Arabic is left out, so lookup() finds nothing and the text can
        // still go to a translation service.
        const auto found = arabic.constFind(key);
        if (found != arabic.constEnd()) {
            add(english, *found);
        }
    };
    // For tables whose key is the English text itself.
    const auto addList = [&](const QHash<QString, QString>& arabic, const auto& englishTexts) {
        for (const QString& english : englishTexts) {
            addKnown(arabic, english, english);
        }
    };

    addList(kKeyFindingsAr, kKeyFindings);
    addList(kFocusAreasAr, kFocusAreas);
    addList(kBenefitsAr, kBenefits);
    for (const Recommendation& rec : kRecommendations) {
        addKnown(kRecTitlesAr, rec.title, rec.title);
    }
    for (const Recommendation& rec : kRecommendations) {
        addKnown(kRecTextsAr, rec.text, rec.text);
    }
    for (const Dimension& dim : kDimensions) {
        addKnown(kDimNamesAr, dim.name, dim.name);
    }
    // These two tables are keyed by the kind's short key, not by the English text that is stored.
    for (const Connectivity& kind : kLinkKinds) {
        addKnown(kLinkTitlesAr, kind.key, kind.title);
    }
    for (const Connectivity& kind : kLinkKinds) {
        addKnown(kLinkDescsAr, kind.key, kind.description);
    }
    addList(kMapLabelsAr, kDefaultMapLabels);
    addList(kGenderAr, kGenderOptions);
    addList(kHandAr, kHandOptions);
    addList(kEyesAr, kEyesOptions);
    addList(kAssessAr, kAssessOptions);
    for (const Region& region : kRegions) {
        addKnown(kRegionsAr, region.title, region.title);
    }
    // All three band tables are keyed by the band's name. Unlike addKnown(), a missing Arabic
    // entry stores the English text as its own translation, so lookup() then succeeds and returns
    // English.
    for (const Band& band : kBands) {
        add(band.name, kBandNamesAr.value(band.name, band.name));
        add(band.associated, kBandRolesAr.value(band.name, band.associated));
        add(band.influences, kBandEffectsAr.value(band.name, band.influences));
    }
    for (const Dimension& dim : kDimensions) {
        const auto tiersAr = kDimTiersAr.constFind(dim.name);
        if (tiersAr == kDimTiersAr.constEnd()) {
            continue;
        }
        for (const Tier tier : {Tier::lo, Tier::mid, Tier::hi}) {
            const auto tierAr = tiersAr->constFind(tierKey(tier));
            if (tierAr == tiersAr->constEnd()) {
                continue;
            }
            const DimTier& en = dim.tier(tier);
            add(en.statement, tierAr->statement);
            add(en.recommendation, tierAr->recommendation);
            // Meanings are paired by position, and the shorter list sets the limit so that neither
            // index runs out of range: four English and three Arabic meanings add three pairs.
            const size_t pairs = std::min(en.meanings.size(), tierAr->meanings.size());
            for (size_t i = 0; i < pairs; ++i) {
                add(en.meanings[i], tierAr->meanings[i]);
            }
        }
    }
    // Names and texts are both looked up by the approach's name, with the same fallback to English
    // as for the bands.
    for (const Approach& approach : kApproaches) {
        add(approach.name, kApproachNamesAr.value(approach.name, approach.name));
        add(approach.text, kApproachTextsAr.value(approach.name, approach.text));
    }
}

std::optional<QString> curatedTranslation(const QString& english) {
    return TranslationGlossary::curated().lookup(english);
}
