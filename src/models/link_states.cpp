#include "models/link_states.h"

#include <algorithm>

#include "models/app_error.h"

// The kLinkKinds keys, spelled out so that a state built during static initialisation does not
// depend on the catalogue being initialised first.
LinkStates::LinkStates()
    : entries_{{{QStringLiteral("conn"), {}},
                {QStringLiteral("asym"), {}},
                {QStringLiteral("phase"), {}}}} {}

BandState& LinkStates::operator[](const QString& key) {
    return const_cast<BandState&>(static_cast<const LinkStates&>(*this)[key]);
}

const BandState& LinkStates::operator[](const QString& key) const {
    for (const Entry& entry : entries_) {
        if (entry.key == key) {
            return entry.state;
        }
    }
    throw AppError(QStringLiteral("unknown connectivity kind: ") + key);
}

bool LinkStates::contains(const QString& key) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&key](const Entry& entry) { return entry.key == key; });
}
