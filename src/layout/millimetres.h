#pragma once

#include <QtGlobal>

// Millimetres in points (1/72 inch). Page geometry and the report's design are given in
// millimetres; every conversion goes through here.
constexpr qreal mm(qreal millimetres) {
    return millimetres * (72.0 / 25.4);
}
