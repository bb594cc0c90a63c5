/*
 * Keeps the ticked ids twice, in a set for quick lookup and in a list for their order; every
 * change must update both.
 */
#include "ui/library/library_selection.h"

#include <algorithm>

void LibrarySelection::toggle(const QString& id) {
    if (ticked_.remove(id)) {
        ordered_.removeOne(id);
        if (ordered_.isEmpty()) {
            anchor_.reset();
        }
        return;
    }
    tick(id);
    anchor_ = id;
}

void LibrarySelection::tickRange(const QString& from, const QString& to,
                                 const QStringList& visibleIds) {
    const qsizetype a = visibleIds.indexOf(from);
    const qsizetype b = visibleIds.indexOf(to);
    if (a < 0 || b < 0) {
        return;
    }
    // Runs either way: from index 4 to index 1 ticks 1, 2, 3, 4. Ids already ticked keep their
    // earlier place.
    for (qsizetype i = std::min(a, b); i <= std::max(a, b); ++i) {
        tick(visibleIds[i]);
    }
}

void LibrarySelection::clear() {
    ordered_.clear();
    ticked_.clear();
    anchor_.reset();
    selecting_ = false;
}

void LibrarySelection::tick(const QString& id) {
    if (!ticked_.contains(id)) {
        ticked_.insert(id);
        ordered_.append(id);
    }
}
