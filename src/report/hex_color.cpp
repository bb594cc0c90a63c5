/*
 * Unpacks a packed colour into float channels and mixes colours with white: a channel of 0 becomes
 * about 0.92, 1 stays 1.
 */
#include "report/hex_color.h"

QColor hexColor(quint32 rgb) {
    return QColor::fromRgbF(((rgb >> 16) & 0xFF) / 255.0F, ((rgb >> 8) & 0xFF) / 255.0F,
                            (rgb & 0xFF) / 255.0F);
}

QColor tint8(quint32 rgb) {
    constexpr float kStrength = 20.0F / 255.0F;
    const QColor c = hexColor(rgb);
    const auto tint = [](float channel) { return 1.0F - (1.0F - channel) * kStrength; };
    return QColor::fromRgbF(tint(c.redF()), tint(c.greenF()), tint(c.blueF()));
}
