#pragma once

#include <QByteArray>
#include <QSize>
#include <optional>

// One image XObject stream as it goes into a PDF: the dictionary entries that describe its data
// ("/Width …\n/Height …\n/BitsPerComponent …\n/ColorSpace …\n/Filter …\n"), and the data.
struct PdfImageStream {
    QByteArray entries;
    QByteArray data;
};

// An image ready to embed: its colour stream and, when it has transparency, its soft mask.
struct EncodedPdfImage {
    QSize pixelSize;
    PdfImageStream colour;
    std::optional<PdfImageStream> alpha;
};
