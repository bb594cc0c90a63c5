#include "models/link_states.h"

#include <stdexcept>

#include "models/content.h"

LinkStates::LinkStates() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].key = kLinkKinds[i].key;
    }
}

BandState& LinkStates::operator[](const QString& key) {
    return const_cast<BandState&>(static_cast<const LinkStates&>(*this)[key]);
}

const BandState& LinkStates::operator[](const QString& key) const {
    for (const Entry& entry : entries_) {
        if (entry.key == key) {
            return entry.state;
        }
    }
    throw std::out_of_range("unknown connectivity kind: " + key.toStdString());
}

bool LinkStates::contains(const QString& key) const {
    for (const Entry& entry : entries_) {
        if (entry.key == key) {
            return true;
        }
    }
    return false;
}
