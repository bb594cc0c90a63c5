/*
 * Finds objects in the bytes of a finished PDF through its cross-reference table, and reads or
 * replaces their dictionaries and streams. The constructor fills offsets_ with the objects'
 * positions; body looks an object up there, and the other lookups build on body. What is missing
 * comes back as -1, an empty dictionary or no value, so lookups can be chained without a check at
 * each step. The PDF itself is not changed: replaceStream adds to a PdfEdits, whose positions
 * refer to the bytes as they were read.
 */
#include "pdf/pdf_objects.h"

#include <zlib.h>

#include <cstring>

namespace {

constexpr qsizetype kXrefEntry = 20;  // "oooooooooo ggggg n \n"

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// The number at `at`, and where it ends; nothing when no digit is there.
std::optional<std::pair<qint64, qsizetype>> numberAt(const QByteArray& text, qsizetype at) {
    // Neither a sign nor leading space is accepted, so callers skip spaces first.
    qsizetype end = at;
    while (end < text.size() && isDigit(text.at(end))) {
        ++end;
    }
    if (end == at) {
        return std::nullopt;
    }
    return std::make_pair(text.mid(at, end - at).toLongLong(), end);
}

// "N 0 R" at `at`: N, or -1.
int referenceAt(const QByteArray& text, qsizetype at) {
    while (at < text.size() && isSpace(text.at(at))) {
        ++at;
    }
    const auto number = numberAt(text, at);
    // Only generation 0 matches: "12 0 R" gives 12, while "12 1 R" or a plain "12" gives -1.
    if (!number || text.mid(number->second, 4) != " 0 R") {
        return -1;
    }
    return int(number->first);
}

// Where `key` stands as a whole name in `text`, or -1.
qsizetype keyAt(const QByteArray& text, const QByteArray& key, qsizetype from = 0) {
    // The character after the key decides: "/Length" is passed over in "/Length1 20" but found in
    // "/Length 20". The result is the position behind the key, where its value begins.
    for (qsizetype at = text.indexOf(key, from); at >= 0; at = text.indexOf(key, at + 1)) {
        const qsizetype end = at + key.size();
        if (end < text.size() && std::strchr(" \n\r\t/<[", text.at(end)) != nullptr) {
            return end;
        }
    }
    return -1;
}

}  // namespace

PdfObjects::PdfObjects(const QByteArray& pdf) : pdf_(pdf) {
    // Without a table offsets_ stays empty, and every later lookup finds nothing.
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    if (xref < 0) {
        return;
    }
    // Subsections of "first count" and their entries, up to the trailer.
    qsizetype at = xref + 6;
    while (at < pdf.size() && isDigit(pdf.at(at))) {
        const auto first = numberAt(pdf, at);
        const auto count = first ? numberAt(pdf, first->second + 1) : std::nullopt;
        if (!count) {
            return;
        }
        // Entries begin on the line after the two numbers. A subsection "3 2" describes objects 3
        // and 4 in two entries of 20 bytes.
        at = pdf.indexOf('\n', count->second) + 1;
        for (qint64 i = 0; i < count->first; ++i, at += kXrefEntry) {
            // The position is 0 when no newline followed the count. A table that is cut short is
            // dropped whole.
            if (at <= 0 || at + kXrefEntry > pdf.size()) {
                offsets_.clear();
                return;
            }
            // Ten offset digits, a space, five generation digits and a space put the type letter
            // at 17. Free entries, marked "f", are left out.
            if (pdf.at(at + 17) == 'n') {
                offsets_.insert(int(first->first + i), pdf.mid(at, 10).toLongLong());
            }
        }
    }
}

// The range from the first byte of the object's content to just before "endobj", which leaves both
// enclosing keywords outside it.
std::optional<std::pair<qsizetype, qsizetype>> PdfObjects::body(int object) const {
    const auto offset = offsets_.constFind(object);
    if (offset == offsets_.constEnd()) {
        return std::nullopt;
    }
    const QByteArray head = QByteArray::number(object) + " 0 obj";
    // The offset must lead to this very object; a table that does not match the bytes yields
    // nothing.
    if (pdf_.mid(*offset, head.size()) != head) {
        return std::nullopt;
    }
    qsizetype start = *offset + head.size();
    while (start < pdf_.size() && isSpace(pdf_.at(start))) {
        ++start;
    }
    const qsizetype end = pdf_.indexOf("endobj", start);
    if (end < 0) {
        return std::nullopt;
    }
    return std::make_pair(start, end);
}

QByteArray PdfObjects::dictionary(int object) const {
    const auto range = body(object);
    if (!range || pdf_.mid(range->first, 2) != "<<") {
        return QByteArray();
    }
    // Counts nesting, so that an inner dictionary does not end the outer one: "<< /A << /B 1 >>
    // >>" goes 1, 2, 1, 0. Stepping over the second bracket makes ">>>>" count as two closings,
    // not three.
    int depth = 0;
    for (qsizetype at = range->first; at + 1 < range->second; ++at) {
        if (pdf_.at(at) == '<' && pdf_.at(at + 1) == '<') {
            ++depth;
            ++at;
        } else if (pdf_.at(at) == '>' && pdf_.at(at + 1) == '>') {
            ++at;
            if (--depth == 0) {
                return pdf_.mid(range->first, at + 1 - range->first);
            }
        }
    }
    return QByteArray();
}

// Gives -1 both for a missing key and for a value that is not a reference.
int PdfObjects::reference(const QByteArray& dictionary, const QByteArray& key) {
    const qsizetype at = keyAt(dictionary, key);
    return at < 0 ? -1 : referenceAt(dictionary, at);
}

QHash<QByteArray, int> PdfObjects::references(const QByteArray& dictionary,
                                              const QByteArray& key) const {
    QHash<QByteArray, int> entries;
    qsizetype at = keyAt(dictionary, key);
    if (at < 0) {
        return entries;
    }
    QByteArray inner = dictionary.mid(at);
    // The value may stand in place or in an object of its own; both are read alike from here on.
    const int indirect = referenceAt(inner, 0);
    if (indirect >= 0) {
        inner = this->dictionary(indirect);
    }
    const qsizetype open = inner.indexOf("<<");
    const qsizetype close = inner.indexOf(">>", open);
    if (open < 0 || close < 0) {
        return entries;
    }
    // Stopping at the closing brackets keeps out names that follow an inline dictionary. In "<<
    // /F1 5 0 R >>" the name F1 maps to 5; a name without a reference is skipped.
    for (qsizetype name = inner.indexOf('/', open); name >= 0 && name < close;
         name = inner.indexOf('/', name + 1)) {
        qsizetype end = name + 1;
        while (end < close && !isSpace(inner.at(end)) && inner.at(end) != '/') {
            ++end;
        }
        const int object = referenceAt(inner, end);
        if (object >= 0) {
            entries.insert(inner.mid(name + 1, end - name - 1), object);
        }
    }
    return entries;
}

QList<int> PdfObjects::pages() const {
    // Follows trailer, /Root, /Pages and /Kids. A failed step gives object -1, which has no
    // offset, so the next dictionary is empty and the list too. Kids are listed in order without
    // descending into them.
    const qsizetype trailer = pdf_.lastIndexOf("trailer");
    const int root = trailer < 0 ? -1 : reference(pdf_.mid(trailer), "/Root");
    const int tree = reference(dictionary(root), "/Pages");
    const QByteArray pagesDictionary = dictionary(tree);
    const qsizetype kids = keyAt(pagesDictionary, "/Kids");
    QList<int> pages;
    if (kids < 0) {
        return pages;
    }
    const qsizetype open = pagesDictionary.indexOf('[', kids);
    const qsizetype close = pagesDictionary.indexOf(']', open);
    for (qsizetype at = open + 1; open >= 0 && at < close;) {
        const int page = referenceAt(pagesDictionary, at);
        if (page < 0) {
            break;
        }
        pages.push_back(page);
        // Moves behind the reference just read: "[4 0 R 7 0 R]" gives 4, then 7.
        at = pagesDictionary.indexOf(" 0 R", at) + 4;
    }
    return pages;
}

std::optional<qsizetype> PdfObjects::streamLength(const QByteArray& dictionary) const {
    const qsizetype at = keyAt(dictionary, "/Length");
    if (at < 0) {
        return std::nullopt;
    }
    // Tried first because an indirect length such as "12 0 R" also starts with a number, which
    // would pass for a length of 12.
    const int indirect = referenceAt(dictionary, at);
    if (indirect < 0) {
        qsizetype start = at;
        while (start < dictionary.size() && isSpace(dictionary.at(start))) {
            ++start;
        }
        const auto direct = numberAt(dictionary, start);
        return direct ? std::optional<qsizetype>(direct->first) : std::nullopt;
    }
    const auto range = body(indirect);
    const auto number = range ? numberAt(pdf_, range->first) : std::nullopt;
    return number ? std::optional<qsizetype>(number->first) : std::nullopt;
}

std::optional<QByteArray> PdfObjects::streamData(int object) const {
    const auto range = body(object);
    const QByteArray dictionary = this->dictionary(object);
    const auto length = streamLength(dictionary);
    if (!range || !length) {
        return std::nullopt;
    }
    // Searching from behind the dictionary keeps text inside it from being taken for the keyword.
    qsizetype start = pdf_.indexOf("stream", range->first + dictionary.size());
    if (start < 0 || start > range->second) {
        return std::nullopt;
    }
    // The keyword is six letters, followed by a line feed or by a carriage return and line feed;
    // the data starts right after.
    start += pdf_.at(start + 6) == '\r' ? 8 : 7;
    // A length that reaches past the object is refused.
    if (start + *length > range->second) {
        return std::nullopt;
    }
    const QByteArray data = pdf_.mid(start, *length);
    if (keyAt(dictionary, "/Filter") < 0) {
        return data;
    }
    // Flate is the one compression undone here; a stream with another filter gives no value.
    if (!dictionary.contains("/FlateDecode")) {
        return std::nullopt;
    }
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        return std::nullopt;
    }
    QByteArray out;
    char buffer[1 << 16];
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    int status = Z_OK;
    // Each round yields up to 64 KB. Input that runs out early ends the loop with an error status
    // instead of Z_STREAM_END, so partial output is not returned.
    while (status == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        status = inflate(&zs, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - zs.avail_out));
    }
    inflateEnd(&zs);
    return status == Z_STREAM_END ? std::optional<QByteArray>(out) : std::nullopt;
}

// The new text spans the whole body, so the object keeps its number and its "endobj". `entries`
// should leave out /Length, which is added from the data's size. An unknown object adds no edit.
void PdfObjects::replaceStream(int object, const QByteArray& entries, const QByteArray& data,
                               PdfEdits& edits) const {
    const auto range = body(object);
    if (!range) {
        return;
    }
    edits.replace(
        range->first, range->second - range->first,
        {"<<\n" + entries + "/Length " + QByteArray::number(data.size()) + "\n>>\nstream\n", data,
         "\nendstream\n"});
}

QByteArray PdfObjects::deflated(const QByteArray& data) {
    // compressBound gives the largest size the result can have, so one call is enough; compress2
    // then sets size to the bytes used, and the rest is cut off.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK) {
        // Empty means failure, since even empty input compresses to a few bytes of zlib header and
        // checksum.
        return QByteArray();
    }
    out.truncate(qsizetype(size));
    return out;
}
