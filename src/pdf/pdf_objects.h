#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <optional>

#include "pdf/pdf_edits.h"

// Reads the objects of a PDF that QPdfWriter wrote, for the edits made after the writer: where
// each object is, its dictionary, its stream, the pages in order. Just enough of PDF for that
// writer's output (a plain cross-reference table, "N 0 obj" objects); other bytes read as a PDF
// without objects.
class PdfObjects {
public:
    explicit PdfObjects(const QByteArray& pdf);

    // The page objects in reading order.
    QList<int> pages() const;
    // The outermost dictionary of an object ("<< ... >>"), or empty.
    QByteArray dictionary(int object) const;
    // The object that `key` refers to in `dictionary` ("/Contents 9 0 R"), or -1.
    static int reference(const QByteArray& dictionary, const QByteArray& key);
    // The entries of a dictionary of references, such as a page's fonts ("/F7 7 0 R").
    QHash<QByteArray, int> references(const QByteArray& dictionary, const QByteArray& key) const;
    // The data of an object's stream, inflated when compressed; nothing for an object without a
    // stream or with data that does not inflate.
    std::optional<QByteArray> streamData(int object) const;
    // Adds the edit that gives an object new stream data: `entries` ("/Filter /FlateDecode\n")
    // and the length make its new dictionary.
    void replaceStream(int object, const QByteArray& entries, const QByteArray& data,
                       PdfEdits& edits) const;

    // Data compressed for a stream with "/Filter /FlateDecode".
    static QByteArray deflated(const QByteArray& data);

private:
    // Where the object's content starts (after "N 0 obj\n") and where "endobj" starts.
    std::optional<std::pair<qsizetype, qsizetype>> body(int object) const;
    std::optional<qsizetype> streamLength(const QByteArray& dictionary) const;

    const QByteArray& pdf_;
    QHash<int, qsizetype> offsets_;  // of "N 0 obj", by object number
};
