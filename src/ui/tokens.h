#pragma once

#include <QColor>
#include <QString>

// The interface's palette and type, shared by every widget so the look is defined once.
namespace tokens {

constexpr QRgb kAccent = 0xFF6846C8;
constexpr QRgb kSecondAccent = 0xFFA74BC3;
constexpr QRgb kCoral = 0xFFFF6B5C;
constexpr QRgb kWindow = 0xFFF2F0FA;
constexpr QRgb kDivider = 0xFFDDD5F0;
constexpr QRgb kCard = 0xFFFCFBFF;
constexpr QRgb kInk = 0xFF17171C;
constexpr QRgb kMuted = 0xFF62636B;
constexpr QRgb kMutedLight = 0xFF92939B;
constexpr QRgb kError = 0xFFFF453A;
constexpr QRgb kWarning = 0xFFFF9F0A;
constexpr QRgb kSuccess = 0xFF34A853;
constexpr QRgb kCanvas = 0xFFE4E0F0;
constexpr QRgb kHoverTint = 0xFFF5F2FD;
constexpr QRgb kInputFill = 0xFFECE7FB;

inline const QString kInterfaceFamily = QStringLiteral("Outfit");
inline const QString kTitleFamily = QStringLiteral("Fraunces");
// The interface font's companion for Arabic, the report's own Arabic face.
inline const QString kArabicFamily = QStringLiteral("Tajawal");

inline QString css(QRgb rgb) {
    return QColor::fromRgba(rgb).name(QColor::HexRgb);
}

}  // namespace tokens
