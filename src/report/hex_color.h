#pragma once

#include <QColor>
#include <QtGlobal>

// The report's colours are written as 0xRRGGBB, fully opaque.
QColor hexColor(quint32 rgb);

// A pale tint of a colour: each channel moved 20/255 of the way from white towards the colour.
QColor tint8(quint32 rgb);
