/*
 * Lends page buffers to QImages and gets them back through QImage's cleanup function. take() ties
 * a buffer to a Lease, and giveBack() runs when the last copy of the image goes, on whichever
 * thread drops it. It puts the buffer into `free_` while fewer than `kept_` are there, else frees
 * it. `mutex_` guards `free_`.
 */
#include "app/page_image_pool.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

QImage PageImagePool::take(QSize size) {
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    // The weak pointer lets images outlive the pool; giveBack() then simply frees their memory.
    auto* lease = new Lease{weak_from_this(), buffer(bytesPerLine * size.height())};
    return QImage(lease->buffer.data.get(), size.width(), size.height(), bytesPerLine,
                  QImage::Format_RGB32, &PageImagePool::giveBack, lease);
}

PageImagePool::Buffer PageImagePool::buffer(qsizetype bytes) {
    QMutexLocker lock(&mutex_);
    const auto fits = std::find_if(free_.begin(), free_.end(),
                                   [bytes](const Buffer& b) { return b.bytes == bytes; });
    if (fits != free_.end()) {
        Buffer found = std::move(*fits);
        free_.erase(fits);
        return found;
    }
    // Allocating touches no shared state, so other threads can use the pool meanwhile.
    lock.unlock();
    return allocate(bytes);
}

PageImagePool::Buffer PageImagePool::allocate(qsizetype bytes) {
    constexpr std::size_t kHugePage = 2 * 1024 * 1024;
    // aligned_alloc wants a multiple of the alignment: 8,000,000 bytes become 8,388,608, four huge
    // pages. `Buffer::bytes` keeps the unrounded size, which buffer() compares.
    const std::size_t rounded = (std::size_t(bytes) + kHugePage - 1) / kHugePage * kHugePage;
    // Not zeroed: painting fills it.
    auto* data = static_cast<uchar*>(std::aligned_alloc(kHugePage, rounded));
    if (!data) {
        throw std::bad_alloc();
    }
#if defined(__linux__)
    madvise(data, rounded, MADV_HUGEPAGE);
#endif
    return Buffer{bytes, std::unique_ptr<uchar, FreeMemory>(data)};
}

void PageImagePool::FreeMemory::operator()(uchar* data) const {
    std::free(data);
}

void PageImagePool::giveBack(void* leased) {
    std::unique_ptr<Lease> lease(static_cast<Lease*>(leased));
    if (const std::shared_ptr<PageImagePool> pool = lease->pool.lock()) {
        QMutexLocker lock(&pool->mutex_);
        if (pool->free_.size() < pool->kept_) {
            pool->free_.push_back(std::move(lease->buffer));
        }
    }
}
