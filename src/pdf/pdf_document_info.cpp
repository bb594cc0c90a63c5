#include "pdf/pdf_document_info.h"

#include <QHash>
#include <algorithm>
#include <cstring>

namespace {

// A PDF text string: UTF-16BE with its byte order mark, written in hex.
QByteArray pdfText(const QString& text) {
    QByteArray utf16("\xFE\xFF", 2);
    for (QChar c : text) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xFF));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

void addAuthor(const QByteArray& pdf, const QString& author, PdfEdits& edits) {
    const qsizetype title = pdf.indexOf("<<\n/Title ");
    if (title >= 0) {
        edits.insert(title + 3, "/Author " + pdfText(author) + "\n");
    }
}

void dropCreationDate(const QByteArray& pdf, PdfEdits& edits) {
    const qsizetype start = pdf.indexOf("/CreationDate (");
    const qsizetype end = start < 0 ? -1 : pdf.indexOf(")\n", start);
    if (end > start) {
        edits.replace(start, end + 2 - start, {});
    }
}

// The PDF name that starts at `at`, up to the next delimiter or white space.
QByteArray nameAt(const QByteArray& pdf, qsizetype at) {
    qsizetype end = at;
    while (end < pdf.size() && std::strchr(" \t\r\n/<>[]()", pdf.at(end)) == nullptr) {
        ++end;
    }
    return pdf.mid(at, end - at);
}

bool isSubsetTag(const QByteArray& name) {
    return name.size() > 7 && name.at(6) == '+' &&
           std::all_of(name.begin(), name.begin() + 6, [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Plain byte searches: the PDF holds megabytes of image data, too much to scan as text.
void tagFontNames(const QByteArray& pdf, PdfEdits& edits) {
    static const QByteArray descriptor("/FontName /");
    static const QByteArray baseFont("/BaseFont /");
    QHash<QByteArray, QByteArray> tags;  // font name -> its subset tag
    for (qsizetype at = pdf.indexOf(descriptor); at >= 0; at = pdf.indexOf(descriptor, at + 1)) {
        const QByteArray name = nameAt(pdf, at + descriptor.size());
        if (isSubsetTag(name)) {
            tags.insert(name.mid(7), name.left(6));
        }
    }
    for (qsizetype at = pdf.indexOf(baseFont); at >= 0; at = pdf.indexOf(baseFont, at + 1)) {
        const qsizetype start = at + baseFont.size();
        const QByteArray tag = tags.value(nameAt(pdf, start));
        if (!tag.isEmpty()) {
            edits.insert(start, tag + '+');
        }
    }
}

}  // namespace

void PdfDocumentInfo::complete(const QByteArray& pdf, const QString& author, PdfEdits& edits) {
    addAuthor(pdf, author, edits);
    dropCreationDate(pdf, edits);
    tagFontNames(pdf, edits);
}
