#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

#include "layout/frame.h"

// A laid-out frame flattened into its painted items with their places in the frame's own
// coordinates, so tests can check where things stand without painting.
struct ProbeItem {
    enum class Kind { text, path, image };
    Kind kind = Kind::text;
    QRectF rect;   // bounds of the text's lines, the path or the image
    QString text;  // text items: the laid-out string
    QColor color;  // path items: fill colour, else stroke colour
    bool stroked = false;
    bool rightToLeft = false;  // text items: direction of the layout
    QPainterPath path;         // path items, in frame coordinates
};

std::vector<ProbeItem> probeFrame(const Frame& frame);

// The text items whose string is `text`.
std::vector<ProbeItem> probeTexts(const std::vector<ProbeItem>& items, const QString& text);
// The path items drawn in `color` (fill or stroke).
std::vector<ProbeItem> probePaths(const std::vector<ProbeItem>& items, const QColor& color);
