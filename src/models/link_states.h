#pragma once

#include <QString>
#include <array>

#include "models/band_state.h"

// The findings of the three connectivity kinds, kept in the order "conn", "asym", "phase" (the
// kLinkKinds keys) and looked up by key.
class LinkStates {
public:
    struct Entry {
        QString key;
        BandState state;
        bool operator==(const Entry& o) const { return key == o.key && state == o.state; }
    };

    LinkStates();

    // Throws AppError for a key that is not one of the three kinds.
    BandState& operator[](const QString& key);
    const BandState& operator[](const QString& key) const;
    bool contains(const QString& key) const;

    std::array<Entry, 3>::const_iterator begin() const { return entries_.begin(); }
    std::array<Entry, 3>::const_iterator end() const { return entries_.end(); }
    std::array<Entry, 3>::iterator begin() { return entries_.begin(); }
    std::array<Entry, 3>::iterator end() { return entries_.end(); }

    bool operator==(const LinkStates& o) const { return entries_ == o.entries_; }
    bool operator!=(const LinkStates& o) const { return !(*this == o); }

private:
    std::array<Entry, 3> entries_;
};
