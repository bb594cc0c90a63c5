#pragma once

#include <QRgb>

// The report's shared colours (0xRRGGBB). A QRgb converts to an opaque QColor.
namespace reportPalette {
inline constexpr QRgb ink = 0x22262F;         // running text, rich-summary default
inline constexpr QRgb lede = 0x4A4F5E;        // ledes under headings
inline constexpr QRgb violet = 0x4B1173;      // headings, bullets, accents
inline constexpr QRgb emptyGrey = 0x9A9EAE;   // "None selected." and other empty values
inline constexpr QRgb faintGrey = 0x7C8090;   // footer, dashboard lede
inline constexpr QRgb softGrey = 0x5A5F6E;    // connectivity descriptions, dashboard evidence
inline constexpr QRgb labelGrey = 0x9397A6;   // small labels of dashboard cards
inline constexpr QRgb bulletGrey = 0xA9ADBA;  // bullets of dashboard cards
inline constexpr QRgb magenta = 0xA8206B;     // recommendation numbers
inline constexpr QRgb cardFill = 0xFDFCFA;    // patient, dashboard and progress cards
inline constexpr QRgb cardBorder = 0xDDD9D0;  // their outline
inline constexpr QRgb cardRule = 0xE5E1D8;    // rules inside them
}  // namespace reportPalette
