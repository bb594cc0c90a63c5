#include "report/print_quality.h"

#include <algorithm>
#include <cmath>

namespace {
// A map never prints wider than this; slightly above the body width on purpose, so the form's
// estimate stays stable if the page geometry is tuned by a hair.
constexpr double kMaxPrintedWidth = 498.90204724409443;
constexpr double kMaxEnlargement = 2.5;
constexpr double kGoodDpi = 220;
constexpr double kFairDpi = 140;
}  // namespace

double printedDpiOf(int w) {
    if (w <= 0) {
        return 0;
    }
    const double printedPt = std::min(w * 72.0 / 96.0 * kMaxEnlargement, kMaxPrintedWidth);
    return w / (printedPt / 72.0);
}

PrintQuality printQualityOf(int w) {
    const double dpi = printedDpiOf(w);
    if (dpi >= kGoodDpi) {
        return PrintQuality::good;
    }
    return dpi >= kFairDpi ? PrintQuality::fair : PrintQuality::poor;
}

std::optional<QString> printQualityNote(int w) {
    // std::round rounds halves away from zero.
    const QString dpi = QString::number(static_cast<long long>(std::round(printedDpiOf(w))));
    switch (printQualityOf(w)) {
        case PrintQuality::poor:
            return QStringLiteral("Prints at about ") + dpi +
                   QStringLiteral(
                       " dpi — it will look pixelated. Export this map at a higher resolution if "
                       "you can.");
        case PrintQuality::fair:
            return QStringLiteral("Prints at about ") + dpi +
                   QStringLiteral(" dpi — a little soft on paper.");
        case PrintQuality::good:
            break;
    }
    return std::nullopt;
}
