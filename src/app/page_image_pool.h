#pragma once

#include <QImage>
#include <QMutex>
#include <QSize>
#include <memory>
#include <vector>

// The memory of the preview's page images. A page image is 8 MB at 144 dpi; memory fresh from
// the system costs a page fault per 4 KB page on first touch, which on a virtual machine took
// four times as long as painting the page. So buffers are asked for in huge pages where the
// system has them, and an image taken from the pool gives its buffer back when its last copy
// goes, for the next pages. Thread-safe.
class PageImagePool : public std::enable_shared_from_this<PageImagePool> {
public:
    explicit PageImagePool(std::size_t kept) : kept_(kept) {}

    // An opaque image (QImage::Format_RGB32) of `size`, its pixels undefined.
    QImage take(QSize size);

private:
    struct FreeMemory {
        void operator()(uchar* data) const;
    };
    struct Buffer {
        qsizetype bytes = 0;
        std::unique_ptr<uchar, FreeMemory> data;
    };
    struct Lease {
        std::weak_ptr<PageImagePool> pool;
        Buffer buffer;
    };

    static void giveBack(void* lease);
    Buffer buffer(qsizetype bytes);
    static Buffer allocate(qsizetype bytes);

    const std::size_t kept_;
    QMutex mutex_;
    std::vector<Buffer> free_;
};
