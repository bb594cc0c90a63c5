#pragma once

#include <QImage>
#include <QSize>

#include "layout/laid_out_page.h"

// Laid-out pages painted straight into opaque images (white paper, QImage::Format_RGB32), the
// size a PDF rasteriser gives the same page. No PDF is written: this is how the preview shows
// pages while the user types.

// The pixel size of `page` at `dpi`.
QSize pageImageSize(const LaidOutPage& page, double dpi);
// Paints `page` over the whole of `image`, white paper first, scaled to the image's size.
void paintPage(const LaidOutPage& page, QImage& image);
// `page` painted into a new image at `dpi`.
QImage pageImage(const LaidOutPage& page, double dpi);
