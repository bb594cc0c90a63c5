#include "layout/shaped_text.h"

#include <QHash>
#include <QRawFont>
#include <numeric>
#include <optional>

namespace {

// A glyph of a line, told apart from the others by its index and its place.
struct GlyphKey {
    quint32 glyph;
    qreal x;
    qreal y;
    bool operator==(const GlyphKey& o) const { return glyph == o.glyph && x == o.x && y == o.y; }
};

size_t qHash(const GlyphKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.glyph, key.x, key.y);
}

GlyphKey keyOf(const QGlyphRun& run, int index) {
    const QPointF at = run.positions().at(index);
    return {run.glyphIndexes().at(index), at.x(), at.y()};
}

// One glyph of the runs, with what the text layer needs to know of it.
struct Glyph {
    int run;
    int index;
    quint32 id;
    bool spacing;  // has an advance; marks have none
};

// One character of the text: a code point and where it starts.
struct Character {
    int at;
    int size;  // 1, or 2 for a surrogate pair
};

class DisjointSets {
public:
    explicit DisjointSets(int count) : parent_(std::size_t(count)) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    int find(int a) {
        while (parent_[std::size_t(a)] != a) {
            a = parent_[std::size_t(a)] = parent_[std::size_t(parent_[std::size_t(a)])];
        }
        return a;
    }
    void join(int a, int b) { parent_[std::size_t(find(a))] = find(b); }

private:
    std::vector<int> parent_;
};

// Whether `character` (or the first character of a text) is a combining mark.
bool isMark(const QString& character) {
    const QChar::Category category =
        QChar::category(character.size() >= 2 && character.at(0).isHighSurrogate()
                            ? QChar::surrogateToUcs4(character.at(0), character.at(1))
                            : char32_t(character.at(0).unicode()));
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

quint32 mappedGlyph(const QRawFont& font, const QString& character) {
    quint32 glyph = 0;
    int count = 1;
    return font.glyphIndexesForChars(character.constData(), int(character.size()), &glyph,
                                     &count) &&
                   count == 1
               ? glyph
               : 0;
}

// A left-to-right run whose glyphs are the font's own glyphs for its characters, one each, as
// in most Latin text: its glyphs stand for their characters, no clusters needed.
std::optional<GlyphTexts> plainRun(const QString& part, const QGlyphRun& run) {
    const QList<quint32> glyphs = run.glyphIndexes();
    if (run.isRightToLeft() || glyphs.size() != part.size() ||
        run.rawFont().glyphIndexesForString(part) != glyphs) {
        return std::nullopt;
    }
    GlyphTexts texts;
    texts.reserve(part.size());
    for (QChar c : part) {
        texts.push_back({QString(c)});
    }
    return texts;
}

class Clusters {
public:
    Clusters(const QString& text, const QList<QGlyphRun>& runs) : text_(text), runs_(runs) {
        for (int r = 0; r < runs.size(); ++r) {
            const QList<quint32> ids = runs[r].glyphIndexes();
            const QList<QPointF> advances = runs[r].rawFont().advancesForGlyphIndexes(ids);
            for (int i = 0; i < ids.size(); ++i) {
                byKey_.insert(keyOf(runs[r], i), int(glyphs_.size()));
                glyphs_.push_back({r, i, ids[i], advances.value(i).x() != 0});
            }
        }
    }

    std::vector<GlyphTexts> textsOf(const QTextLine& line, int from, int length) {
        std::vector<Character> characters;
        for (int i = from; i < from + length;) {
            const bool pair = text_.at(i).isHighSurrogate() && i + 1 < from + length &&
                              text_.at(i + 1).isLowSurrogate();
            characters.push_back({i, pair ? 2 : 1});
            i += pair ? 2 : 1;
        }
        // Glyphs are elements 0..n-1, characters follow; a character joins the glyphs that
        // QTextLine gives for it, and a cluster is what ends up joined.
        const int glyphCount = int(glyphs_.size());
        DisjointSets sets(glyphCount + int(characters.size()));
        for (std::size_t c = 0; c < characters.size(); ++c) {
            for (const QGlyphRun& run : line.glyphRuns(characters[c].at, characters[c].size)) {
                for (int i = 0; i < run.glyphIndexes().size(); ++i) {
                    const auto it = byKey_.constFind(keyOf(run, i));
                    if (it != byKey_.constEnd()) {
                        sets.join(glyphCount + int(c), *it);
                    }
                }
            }
        }
        QHash<int, std::pair<std::vector<int>, QStringList>> clusters;  // by root
        for (int g = 0; g < glyphCount; ++g) {
            clusters[sets.find(g)].first.push_back(g);
        }
        for (std::size_t c = 0; c < characters.size(); ++c) {
            const auto it = clusters.find(sets.find(glyphCount + int(c)));
            if (it != clusters.end()) {
                it->second.push_back(text_.mid(characters[c].at, characters[c].size));
            }
        }
        std::vector<GlyphTexts> texts;
        for (const QGlyphRun& run : runs_) {
            texts.emplace_back(run.glyphIndexes().size());
        }
        int group = 0;
        for (const auto& [members, characterTexts] : clusters) {
            if (!assign(members, characterTexts, texts)) {
                groupTogether(members, characterTexts.join(QString()), group++, texts);
            }
        }
        return texts;
    }

private:
    GlyphText& textOf(int member, std::vector<GlyphTexts>& texts) const {
        const Glyph& g = glyphs_[std::size_t(member)];
        return texts[std::size_t(g.run)][g.index];
    }

    // Shares out a cluster's characters over its glyphs; false when the cluster must be read as
    // one, a spacing glyph being left standing for nothing.
    bool assign(const std::vector<int>& members, const QStringList& characters,
                std::vector<GlyphTexts>& texts) const {
        std::vector<bool> taken(members.size());
        QStringList rest;
        for (const QString& character : characters) {
            bool placed = false;
            for (std::size_t m = 0; m < members.size() && !placed; ++m) {
                const Glyph& g = glyphs_[std::size_t(members[m])];
                if (!taken[m] && mappedGlyph(runs_[g.run].rawFont(), character) == g.id) {
                    textOf(members[m], texts).text = character;
                    taken[m] = placed = true;
                }
            }
            if (!placed) {
                rest.push_back(character);
            }
        }
        if (!rest.isEmpty()) {
            shareOut(members, rest, taken, texts);
        }
        std::optional<int> letter;
        bool marks = false;
        for (int member : members) {
            // Some fonts give mark glyphs an advance that the shaper then takes away.
            const QString& text = textOf(member, texts).text;
            const bool mark =
                !glyphs_[std::size_t(member)].spacing || (!text.isEmpty() && isMark(text));
            if (!mark && text.isEmpty()) {
                return false;
            }
            if (!mark && !letter) {
                letter = member;
            }
            marks = marks || mark;
        }
        if (letter && marks) {
            // Extraction takes a mark placed within its letter for a copy of it and splits the
            // word there; the letter stands for its marks instead.
            textOf(*letter, texts).text = characters.join(QString());
            for (int member : members) {
                if (member != *letter) {
                    textOf(member, texts).text.clear();
                }
            }
        }
        return true;
    }

    void shareOut(const std::vector<int>& members, const QStringList& rest,
                  const std::vector<bool>& taken, std::vector<GlyphTexts>& texts) const {
        const auto firstFree = [&](bool spacing) -> std::optional<std::size_t> {
            for (std::size_t m = 0; m < members.size(); ++m) {
                if (!taken[m] && glyphs_[std::size_t(members[m])].spacing == spacing) {
                    return m;
                }
            }
            return std::nullopt;
        };
        const std::optional<std::size_t> spacing = firstFree(true);
        const std::optional<std::size_t> mark = firstFree(false);
        const std::size_t lettersTo = spacing ? *spacing : mark ? *mark : 0;
        const std::size_t marksTo = mark ? *mark : lettersTo;
        for (const QString& character : rest) {
            textOf(members[isMark(character) ? marksTo : lettersTo], texts).text += character;
        }
    }

    void groupTogether(const std::vector<int>& members, const QString& text, int group,
                       std::vector<GlyphTexts>& texts) const {
        for (int member : members) {
            textOf(member, texts) = {text, group};
        }
    }

    const QString& text_;
    const QList<QGlyphRun>& runs_;
    std::vector<Glyph> glyphs_;
    QHash<GlyphKey, int> byKey_;
};

}  // namespace

std::vector<GlyphTexts> ShapedText::glyphTexts(const QTextLayout& layout, const QTextLine& line,
                                               int from, int length, const QList<QGlyphRun>& runs) {
    const QString text = layout.text();
    if (runs.size() == 1) {
        if (auto plain = plainRun(text.mid(from, length), runs.first())) {
            return {*plain};
        }
    }
    return Clusters(text, runs).textsOf(line, from, length);
}
