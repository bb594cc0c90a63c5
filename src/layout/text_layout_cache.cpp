/*
 * Stamps each entry with the running composition's number whenever it is found or kept, all under
 * one mutex.
 */
#include "layout/text_layout_cache.h"

ShapedLinesPtr TextLayoutCache::find(const QByteArray& key) {
    QMutexLocker lock(&mutex_);
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        return nullptr;
    }
    found->lastUsed = composition_;
    return found->lines;
}

void TextLayoutCache::keep(const QByteArray& key, ShapedLinesPtr lines) {
    QMutexLocker lock(&mutex_);
    entries_.insert(key, Entry{std::move(lines), composition_});
}

void TextLayoutCache::compositionEnded() {
    QMutexLocker lock(&mutex_);
    // At the end of composition 5 this drops entries last used in 3 or before and keeps those of
    // 4.
    entries_.removeIf([this](const auto& entry) { return entry->lastUsed < composition_ - 1; });
    ++composition_;
}
