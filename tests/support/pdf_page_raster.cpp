/*
 * Loads a PDF from memory, renders one page and paints the result over an opaque white image of
 * the same size.
 */
#include "support/pdf_page_raster.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>

QImage rasterisePdfPage(const QByteArray& pdf, int page, qreal pixelsPerPoint) {
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || page >= document.pageCount()) {
        return {};
    }
    const QImage ink =
        document.render(page, (document.pagePointSize(page) * pixelsPerPoint).toSize());
    QImage paper(ink.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, ink);
    return paper;
}
