#pragma once

#include <QPageSize>

class QPdfWriter;

namespace pointPages {

// Sets `writer` to pages of `size` without margins whose painter units are points, the units
// every frame is laid out in.
void setUp(QPdfWriter& writer, QPageSize::PageSizeId size);

}  // namespace pointPages
