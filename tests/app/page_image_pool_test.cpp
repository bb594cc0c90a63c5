/*
 * Checks that PageImagePool passes the memory of a dropped image on to the next request of that
 * size, and that images stay usable after the pool is gone.
 */
#include "app/page_image_pool.h"

#include <gtest/gtest.h>

namespace {

TEST(PageImagePool, AnImageGoneGivesItsMemoryToTheNextOfItsSize) {
    auto pool = std::make_shared<PageImagePool>(2);
    QImage first = pool->take({1190, 1684});
    EXPECT_EQ(first.size(), QSize(1190, 1684));
    EXPECT_EQ(first.format(), QImage::Format_RGB32);
    const uchar* memory = first.constBits();

    QImage copy = first;  // a page still shown keeps its memory
    first = QImage();
    QImage second = pool->take({1190, 1684});
    EXPECT_NE(second.constBits(), memory);

    copy = QImage();
    // The freed 1190 x 1684 memory must survive this request, as the next line expects it.
    EXPECT_NE(pool->take({800, 600}).constBits(), memory) << "another size";
    EXPECT_EQ(pool->take({1190, 1684}).constBits(), memory);
}

TEST(PageImagePool, ImagesOutliveThePool) {
    auto pool = std::make_shared<PageImagePool>(2);
    QImage image = pool->take({64, 32});
    pool.reset();
    image.fill(Qt::red);
    // The last pixel of 64 x 32.
    EXPECT_EQ(image.pixelColor(63, 31), QColor(Qt::red));
}

}  // namespace
