#pragma once

#include "pdf/pdf_assets.h"

// The program's real fonts and images, loaded once per benchmark program: loading registers the
// fonts process-wide.
const PdfAssetsPtr& benchAssets();
