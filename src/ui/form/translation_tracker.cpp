/*
 * Keeps the set of running keys and signals only when a key really enters or leaves.
 */
#include "ui/form/translation_tracker.h"

bool TranslationTracker::start(const QString& key) {
    if (keys_.contains(key)) {
        return false;
    }
    keys_.insert(key);
    emit changed(key);
    return true;
}

void TranslationTracker::finish(const QString& key) {
    if (keys_.remove(key)) {
        emit changed(key);
    }
}
