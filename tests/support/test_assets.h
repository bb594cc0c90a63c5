#pragma once

#include "pdf/pdf_assets.h"

// The program's real fonts and images, loaded once per test program: loading registers the
// fonts process-wide. Header-only, so test programs below the pdf layer need not link it.
inline const PdfAssetsPtr& testAssets() {
    static const PdfAssetsPtr assets = PdfAssets::load();
    return assets;
}
