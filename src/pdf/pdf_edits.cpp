/*
 * Collects byte-level edits to a finished PDF and applies them in one pass, keeping its
 * cross-reference table valid. Edits use positions in the original bytes, so they may be added in
 * any order; applying sorts them, copies the body around them, then rewrites the table's offsets.
 * They must not overlap and must lie before the table. With no edits, or a table that cannot be
 * followed, the input comes back unchanged.
 */
#include "pdf/pdf_edits.h"

#include <QList>
#include <algorithm>

void PdfEdits::replace(qsizetype pos, qsizetype removed, QByteArrayList inserted) {
    qsizetype size = 0;
    for (const QByteArray& piece : inserted) {
        size += piece.size();
    }
    edits_.push_back({pos, removed, std::move(inserted), size});
}

QByteArray PdfEdits::applyTo(const QByteArray& pdf) const {
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    if (xref < 0 || edits_.empty()) {
        return pdf;
    }
    std::vector<const Edit*> edits;
    for (const Edit& e : edits_) {
        edits.push_back(&e);
    }
    std::sort(edits.begin(), edits.end(),
              [](const Edit* a, const Edit* b) { return a->pos < b->pos; });

    // shifts[i]: how far the bytes after the first i edits have moved.
    std::vector<qsizetype> shifts{0};
    // Inserting 5 bytes at 100 and removing 8 at 200 gives shifts {0, 5, -3}: offset 200 moves to
    // 205, since an edit at the offset itself does not count, and 250 moves to 247.
    qsizetype insertedBytes = 0;
    for (const Edit* e : edits) {
        shifts.push_back(shifts.back() + e->size - e->removed);
        insertedBytes += e->size;
    }
    const auto moved = [&](qsizetype offset) {
        const auto after = std::partition_point(edits.begin(), edits.end(),
                                                [&](const Edit* e) { return e->pos < offset; });
        return offset + shifts[std::size_t(after - edits.begin())];
    };

    QByteArray out;
    out.reserve(pdf.size() + insertedBytes + 64);
    qsizetype at = 0;
    for (const Edit* e : edits) {
        out.append(pdf.constData() + at, e->pos - at);
        for (const QByteArray& piece : e->inserted) {
            out.append(piece);
        }
        at = e->pos + e->removed;
    }
    out.append(pdf.constData() + at, xref + 1 - at);

    // "xref\n0 N\n" then N entries of "oooooooooo ggggg n \n", then the trailer.
    const qsizetype header = xref + 6;
    const qsizetype headerEnd = pdf.indexOf('\n', header);
    const QList<QByteArray> range = pdf.mid(header, headerEnd - header).split(' ');
    const int count = range.value(1).toInt();
    out.append(pdf.mid(xref + 1, headerEnd + 1 - (xref + 1)));
    qsizetype entry = headerEnd + 1;
    for (int i = 0; i < count; ++i, entry += 20) {
        const QByteArray line = pdf.mid(entry, 20);
        if (line.size() != 20) {
            return pdf;
        }
        // Only in-use entries hold a byte offset; free ones are copied as they are. Entries must
        // stay 20 bytes long, hence the zero padding.
        if (line.at(17) == 'n') {
            out.append(
                QByteArray::number(moved(line.left(10).toLongLong())).rightJustified(10, '0'));
            out.append(line.mid(10));
        } else {
            out.append(line);
        }
    }
    const qsizetype startxref = pdf.indexOf("startxref\n", entry);
    if (startxref < 0) {
        return pdf;
    }
    out.append(pdf.mid(entry, startxref + 10 - entry));
    // The match began at the newline before the keyword, so the table itself starts at xref + 1.
    out.append(QByteArray::number(moved(xref + 1)) + " \n%%EOF\n");
    return out;
}
