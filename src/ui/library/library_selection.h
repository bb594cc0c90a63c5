#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// The reports ticked in the library panel, in the order they were ticked, with the selection
// mode and the anchor of Shift-click ranges.
class LibrarySelection {
public:
    const QStringList& ids() const { return ordered_; }
    bool contains(const QString& id) const { return ticked_.contains(id); }
    bool isEmpty() const { return ordered_.isEmpty(); }
    int size() const { return int(ordered_.size()); }
    // The last report ticked; where a Shift-click range starts.
    const std::optional<QString>& anchor() const { return anchor_; }
    // Selection mode, switched on with "Select reports".
    bool selecting() const { return selecting_; }
    void startSelecting() { selecting_ = true; }
    // Selection mode is on or something is ticked: rows show their tick boxes and a plain click
    // ticks instead of opening.
    bool isActive() const { return selecting_ || !isEmpty(); }

    // Ticks an unticked report (it becomes the anchor) or unticks a ticked one (the anchor goes
    // when nothing is left ticked).
    void toggle(const QString& id);
    // Ticks every report from `from` to `to` in `visibleIds`, both included, and keeps the
    // anchor. Nothing when either is not visible. Never unticks.
    void tickRange(const QString& from, const QString& to, const QStringList& visibleIds);
    // Unticks everything, leaves selection mode and drops the anchor.
    void clear();

private:
    void tick(const QString& id);

    QStringList ordered_;
    QSet<QString> ticked_;
    std::optional<QString> anchor_;
    bool selecting_ = false;
};
