#pragma once

#include <QWidget>

class AppModel;
class LibraryPanel;
class LibraryRail;

// The place of the report library at the right of the workspace: the library panel, 274 px wide,
// or a 46 px rail when collapsed. In the narrow layout it fills the "Reports" tab.
class LibraryColumn : public QWidget {
    Q_OBJECT
public:
    static constexpr int kExpandedWidth = 274;
    static constexpr int kCollapsedWidth = 46;

    explicit LibraryColumn(AppModel* model, QWidget* parent = nullptr);

    // In the narrow layout the column fills its tab and cannot be hidden.
    void setPresentation(bool canHide, bool collapsed);
    LibraryPanel* panel() const { return panel_; }
    LibraryRail* rail() const { return rail_; }

signals:
    void collapseToggled();

private:
    LibraryPanel* panel_;
    LibraryRail* rail_;
};
