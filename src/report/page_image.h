#pragma once

#include <QImage>

#include "layout/laid_out_page.h"

// Paints a laid-out page straight into an opaque image (white paper, QImage::Format_RGB32) at
// `dpi`, the size a PDF rasteriser gives the same page at that resolution. No PDF is written:
// this is how the preview shows pages while the user types.
QImage pageImage(const LaidOutPage& page, double dpi);
