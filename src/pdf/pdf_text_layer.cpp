#include "pdf/pdf_text_layer.h"

#include <QHash>
#include <QLoggingCategory>
#include <cstring>
#include <map>
#include <optional>

#include "pdf/pdf_objects.h"

namespace {

Q_LOGGING_CATEGORY(textLayerLog, "varnelo.pdf")

// One glyph shown in a page's content: "<0005> Tj" from `start` up to `end`.
struct Show {
    qsizetype start;
    qsizetype end;
    int font;       // the font object
    quint16 glyph;  // the glyph's code in the font's subset
};

using TextObject = std::vector<Show>;

// A page's content with the text objects QPdfWriter wrote into it.
struct PageText {
    int contents;
    QByteArray content;
    std::vector<TextObject> objects;
};

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
}

bool isDelimiter(char c) {
    return isSpace(c) || std::strchr("<>()[]{}/%", c) != nullptr;
}

bool isNumber(const QByteArray& token) {
    return !token.isEmpty() && std::all_of(token.begin(), token.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
    });
}

// The end of the literal string that starts at `at` ("(...)", nested and escaped).
qsizetype literalEnd(const QByteArray& content, qsizetype at) {
    int depth = 0;
    for (; at < content.size(); ++at) {
        const char c = content.at(at);
        if (c == '\\') {
            ++at;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return at + 1;
        }
    }
    return at;
}

// The text objects of a content stream, each a list of the glyphs it shows; nothing when the
// text is shown in any other way than one glyph per "Tj", as QPdfWriter writes it.
std::optional<std::vector<TextObject>> textObjects(const QByteArray& content,
                                                   const QHash<QByteArray, int>& fonts) {
    std::vector<TextObject> objects;
    int font = -1;
    bool inText = false;
    QByteArray name;       // the last name operand
    qsizetype hexAt = -1;  // the last hex string operand
    QByteArray hex;
    for (qsizetype at = 0; at < content.size();) {
        const char c = content.at(at);
        if (isSpace(c) || c == '[' || c == ']' || c == '{' || c == '}' || c == '>') {
            ++at;
        } else if (c == '<' && content.mid(at, 2) == "<<") {
            at += 2;
        } else if (c == '<') {
            const qsizetype close = content.indexOf('>', at);
            if (close < 0) {
                return std::nullopt;
            }
            hexAt = at;
            hex = content.mid(at + 1, close - at - 1);
            at = close + 1;
        } else if (c == '(') {
            at = literalEnd(content, at);
        } else if (c == '%') {
            const qsizetype end = content.indexOf('\n', at);
            at = end < 0 ? content.size() : end;
        } else {
            qsizetype end = at + 1;
            while (end < content.size() && !isDelimiter(content.at(end))) {
                ++end;
            }
            const QByteArray token = content.mid(at, end - at);
            at = end;
            if (c == '/') {
                name = token.mid(1);
                continue;
            }
            if (isNumber(token)) {
                continue;
            }
            if (token == "BT") {
                inText = true;
                objects.emplace_back();
            } else if (token == "ET") {
                inText = false;
            } else if (token == "Tf") {
                font = fonts.value(name, -1);
            } else if (token == "Tj") {
                bool ok = false;
                const quint16 glyph = hex.toUShort(&ok, 16);
                if (!inText || hexAt < 0 || hex.size() != 4 || !ok || font < 0) {
                    return std::nullopt;
                }
                objects.back().push_back({hexAt, at, font, glyph});
            } else if (token == "TJ" || token == "'" || token == "\"") {
                return std::nullopt;
            }
            hexAt = -1;
        }
    }
    return objects;
}

// A PDF text string: UTF-16BE with its byte order mark, in hex.
QByteArray pdfText(const QString& text) {
    if (text.isEmpty()) {
        return "()";
    }
    QByteArray utf16("\xFE\xFF", 2);
    for (QChar c : text) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xFF));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

QByteArray hex4(quint16 value) {
    return QByteArray::number(value, 16).rightJustified(4, '0').toUpper();
}

QByteArray utf16Hex(const QString& text) {
    QByteArray hex;
    for (QChar c : text) {
        hex += hex4(c.unicode());
    }
    return hex;
}

// A ToUnicode CMap that maps each glyph code to its text; glyphs that stand for nothing are
// left out.
QByteArray toUnicodeMap(const std::map<quint16, QString>& texts) {
    QList<QByteArray> entries;
    for (const auto& [glyph, text] : texts) {
        if (!text.isEmpty()) {
            entries.push_back('<' + hex4(glyph) + "> <" + utf16Hex(text) + ">\n");
        }
    }
    QByteArray map =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    constexpr int kPerSection = 100;  // the most a bfchar section may hold
    for (int i = 0; i < entries.size(); i += kPerSection) {
        const int count = qMin(kPerSection, int(entries.size()) - i);
        map += QByteArray::number(count) + " beginbfchar\n";
        for (int k = i; k < i + count; ++k) {
            map += entries[k];
        }
        map += "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// The texts one glyph of one font stands for in the pages, with how often each.
class GlyphUses {
public:
    void add(const QString& text) {
        for (auto& [known, count] : uses_) {
            if (known == text) {
                ++count;
                return;
            }
        }
        uses_.push_back({text, 1});
    }
    // The text it stands for most often, the first of those on a tie.
    const QString& usual() const {
        const auto* best = &uses_.front();
        for (const auto& use : uses_) {
            best = use.second > best->second ? &use : best;
        }
        return best->first;
    }

private:
    std::vector<std::pair<QString, int>> uses_;
};

// Shows of one page read as one text through an ActualText span.
struct Span {
    qsizetype start;
    qsizetype end;
    QString text;
};

using FontMaps = std::map<int, std::map<quint16, QString>>;  // by font: glyph -> text

// The pages with their text objects matched to the runs as drawn.
class DrawnPages {
public:
    DrawnPages(std::vector<PageText> pages, const std::vector<GlyphTexts>& runs)
        : pages_(std::move(pages)), runs_(runs) {}

    // Whether the text objects are the runs as drawn, in order, glyph for glyph.
    bool matchRuns() const {
        std::size_t count = 0;
        bool sameGlyphs = true;
        forEachRun([&](std::size_t, const TextObject& object, const GlyphTexts& texts) {
            sameGlyphs = sameGlyphs && int(object.size()) == texts.size();
            ++count;
        });
        if (count != runs_.size() || !sameGlyphs) {
            qCWarning(textLayerLog) << "text layer left as written: the pages hold" << count
                                    << "text runs," << runs_.size() << "were drawn";
            return false;
        }
        return true;
    }

    // What each glyph of each font stands for most often; grouped glyphs are left to their
    // spans.
    FontMaps maps() const {
        std::map<std::pair<int, quint16>, GlyphUses> uses;
        forEachRun([&](std::size_t, const TextObject& object, const GlyphTexts& texts) {
            for (std::size_t i = 0; i < object.size(); ++i) {
                if (texts[int(i)].group < 0) {
                    uses[{object[i].font, object[i].glyph}].add(texts[int(i)].text);
                }
            }
        });
        FontMaps maps;
        for (const auto& [glyph, glyphUses] : uses) {
            maps[glyph.first][glyph.second] = glyphUses.usual();
        }
        return maps;
    }

    // Per page, the shows that the maps do not read right: groups, and glyphs that stand for
    // something else here.
    std::vector<std::vector<Span>> spans(const FontMaps& maps) const {
        std::vector<std::vector<Span>> spans(pages_.size());
        forEachRun([&](std::size_t page, const TextObject& object, const GlyphTexts& texts) {
            for (std::size_t i = 0; i < object.size(); ++i) {
                const GlyphText& glyph = texts[int(i)];
                std::size_t last = i;
                while (glyph.group >= 0 && last + 1 < object.size() &&
                       texts[int(last + 1)].group == glyph.group) {
                    ++last;
                }
                if (glyph.group >= 0 || glyph.text != mapped(maps, object[i])) {
                    spans[page].push_back({object[i].start, object[last].end, glyph.text});
                }
                i = last;
            }
        });
        return spans;
    }

    const PageText& page(std::size_t index) const { return pages_[index]; }

private:
    template <class Visit>
    void forEachRun(Visit visit) const {
        std::size_t run = 0;
        for (std::size_t page = 0; page < pages_.size(); ++page) {
            for (const TextObject& object : pages_[page].objects) {
                if (run < runs_.size()) {
                    visit(page, object, runs_[run]);
                }
                ++run;
            }
        }
    }

    static QString mapped(const FontMaps& maps, const Show& show) {
        const auto font = maps.find(show.font);
        if (font == maps.end()) {
            return QString();
        }
        const auto glyph = font->second.find(show.glyph);
        return glyph == font->second.end() ? QString() : glyph->second;
    }

    std::vector<PageText> pages_;
    const std::vector<GlyphTexts>& runs_;
};

std::optional<std::vector<PageText>> readPages(const PdfObjects& objects) {
    std::vector<PageText> pages;
    for (int page : objects.pages()) {
        const QByteArray dictionary = objects.dictionary(page);
        const int resources = PdfObjects::reference(dictionary, "/Resources");
        const int contents = PdfObjects::reference(dictionary, "/Contents");
        const auto content = objects.streamData(contents);
        const auto fonts =
            objects.references(resources < 0 ? dictionary : objects.dictionary(resources), "/Font");
        const auto text = content ? textObjects(*content, fonts) : std::nullopt;
        if (!text) {
            qCWarning(textLayerLog) << "text layer left as written: unreadable page" << page;
            return std::nullopt;
        }
        pages.push_back({contents, *content, *text});
    }
    return pages;
}

// The page's content with each span's shows marked with their actual text.
QByteArray marked(const QByteArray& content, const std::vector<Span>& spans) {
    QByteArray out;
    out.reserve(content.size() + 48 * qsizetype(spans.size()));
    qsizetype copied = 0;
    for (const Span& span : spans) {
        out += content.mid(copied, span.start - copied);
        out += "/Span <</ActualText " + pdfText(span.text) + ">> BDC ";
        out += content.mid(span.start, span.end - span.start) + " EMC";
        copied = span.end;
    }
    return out + content.mid(copied);
}

}  // namespace

void PdfTextLayer::drawGlyphRun(QPainter& painter, QPointF origin, const QGlyphRun& run,
                                const GlyphTexts& texts) {
    if (run.glyphIndexes().isEmpty()) {
        return;
    }
    runs_.push_back(texts);
    painter.drawGlyphRun(origin, run);
}

void PdfTextLayer::complete(const QByteArray& pdf, PdfEdits& edits) const {
    if (runs_.empty()) {
        return;
    }
    const PdfObjects objects(pdf);
    auto pages = readPages(objects);
    if (!pages) {
        return;
    }
    const DrawnPages drawn(std::move(*pages), runs_);
    if (!drawn.matchRuns()) {
        return;
    }
    const FontMaps maps = drawn.maps();
    for (const auto& [font, texts] : maps) {
        const int toUnicode = PdfObjects::reference(objects.dictionary(font), "/ToUnicode");
        if (toUnicode >= 0) {
            objects.replaceStream(toUnicode, {}, toUnicodeMap(texts), edits);
        }
    }
    const std::vector<std::vector<Span>> spans = drawn.spans(maps);
    for (std::size_t page = 0; page < spans.size(); ++page) {
        if (!spans[page].empty()) {
            objects.replaceStream(
                drawn.page(page).contents, "/Filter /FlateDecode\n",
                PdfObjects::deflated(marked(drawn.page(page).content, spans[page])), edits);
        }
    }
}
