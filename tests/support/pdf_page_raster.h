#pragma once

#include <QByteArray>
#include <QImage>

// Page `page` of `pdf` as the PDF rasteriser draws it at `pixelsPerPoint`, on white paper (the
// rasteriser leaves the paper transparent). Null when the bytes hold no such page.
QImage rasterisePdfPage(const QByteArray& pdf, int page, qreal pixelsPerPoint);
