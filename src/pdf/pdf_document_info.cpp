#include "pdf/pdf_document_info.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace {

struct Edit {
    qsizetype pos;
    qsizetype removed;
    QByteArray inserted;
};

// A PDF text string: UTF-16BE with its byte order mark, written in hex.
QByteArray pdfText(const QString& text) {
    QByteArray utf16("\xFE\xFF", 2);
    for (QChar c : text) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xFF));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

void addAuthor(const QByteArray& pdf, const QString& author, std::vector<Edit>& edits) {
    const qsizetype title = pdf.indexOf("<<\n/Title ");
    if (title >= 0) {
        edits.push_back({title + 3, 0, "/Author " + pdfText(author) + "\n"});
    }
}

void dropCreationDate(const QByteArray& pdf, std::vector<Edit>& edits) {
    const qsizetype start = pdf.indexOf("/CreationDate (");
    const qsizetype end = start < 0 ? -1 : pdf.indexOf(")\n", start);
    if (end > start) {
        edits.push_back({start, end + 2 - start, QByteArray()});
    }
}

void tagFontNames(const QByteArray& pdf, std::vector<Edit>& edits) {
    static const QRegularExpression descriptor("/FontName /([A-Z]{6})\\+([^\\s/<>\\[\\]()]+)");
    const QString text = QString::fromLatin1(pdf);
    QHash<QString, QString> tags;
    for (auto it = descriptor.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        tags.insert(m.captured(2), m.captured(1));
    }
    static const QRegularExpression baseFont("/BaseFont /([^\\s/<>\\[\\]()]+)");
    for (auto it = baseFont.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString tag = tags.value(m.captured(1));
        if (!tag.isEmpty()) {
            edits.push_back({m.capturedStart(1), 0, tag.toLatin1() + '+'});
        }
    }
}

// Applies the edits and rewrites the cross-reference table for the moved objects.
QByteArray apply(const QByteArray& pdf, std::vector<Edit> edits) {
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    if (xref < 0 || edits.empty()) {
        return pdf;
    }
    std::sort(edits.begin(), edits.end(),
              [](const Edit& a, const Edit& b) { return a.pos < b.pos; });
    const auto moved = [&](qsizetype offset) {
        qsizetype shift = 0;
        for (const Edit& e : edits) {
            if (e.pos < offset) {
                shift += e.inserted.size() - e.removed;
            }
        }
        return offset + shift;
    };
    QByteArray out;
    out.reserve(pdf.size() + 256);
    qsizetype at = 0;
    for (const Edit& e : edits) {
        out.append(pdf.constData() + at, e.pos - at);
        out.append(e.inserted);
        at = e.pos + e.removed;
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
    out.append(QByteArray::number(moved(xref + 1)) + " \n%%EOF\n");
    return out;
}

}  // namespace

QByteArray PdfDocumentInfo::finish(const QByteArray& pdf, const QString& author) {
    std::vector<Edit> edits;
    addAuthor(pdf, author, edits);
    dropCreationDate(pdf, edits);
    tagFontNames(pdf, edits);
    return apply(pdf, std::move(edits));
}
