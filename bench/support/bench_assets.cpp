/*
 * Loads the assets on the first call and shares them afterwards.
 */
#include "support/bench_assets.h"

const PdfAssetsPtr& benchAssets() {
    static const PdfAssetsPtr loaded = PdfAssets::load();
    return loaded;
}
