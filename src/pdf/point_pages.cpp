/*
 * Gets point units from a resolution of 72 dots per inch, a point being 1/72 inch; pages are
 * portrait.
 */
#include "pdf/point_pages.h"

#include <QPageLayout>
#include <QPdfWriter>

namespace pointPages {

void setUp(QPdfWriter& writer, QPageSize::PageSizeId size) {
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Point));
}

}  // namespace pointPages
