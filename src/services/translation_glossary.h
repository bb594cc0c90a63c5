#pragma once

#include <QHash>
#include <QString>
#include <optional>

// The curated English-to-Arabic glossary: every English text of the clinical catalogue with the
// catalogue's own Arabic. A text found here is never sent for machine translation.
class TranslationGlossary {
public:
    // The glossary built from the catalogue on first use; it never changes afterwards.
    static const TranslationGlossary& curated();

    // The lookup key of a text: trimmed, lower case, inner whitespace runs collapsed to one space,
    // trailing full stops, Arabic commas and colons removed.
    static QString norm(const QString& text);

    // The Arabic for `english` when it is (apart from case, spacing and trailing punctuation) one
    // of the glossary's texts.
    std::optional<QString> lookup(const QString& english) const;

    int size() const { return entries_.size(); }

private:
    TranslationGlossary();
    void add(const QString& english, const QString& arabic);

    QHash<QString, QString> entries_;
};

// TranslationGlossary::curated().lookup(english).
std::optional<QString> curatedTranslation(const QString& english);
