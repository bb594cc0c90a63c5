/*
 * Draws item identities from Qt's global random generator, without any counter to keep.
 */
#include "models/item_uid.h"

#include <QRandomGenerator>

quint64 newItemUid() {
    return QRandomGenerator::global()->generate64();
}
