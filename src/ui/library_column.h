#pragma once

#include <QWidget>

class QPushButton;
class QLabel;

// The place of the report library at the right of the workspace: 274 px wide, or a 46 px rail
// when collapsed. The stored-report list itself lives in the library panel; until then the
// column shows its frame and the control that hides it.
class LibraryColumn : public QWidget {
    Q_OBJECT
public:
    static constexpr int kExpandedWidth = 274;
    static constexpr int kCollapsedWidth = 46;

    explicit LibraryColumn(QWidget* parent = nullptr);

    // In the narrow layout the column fills its tab and cannot be hidden.
    void setPresentation(bool canHide, bool collapsed);
    QPushButton* toggleButton() const { return toggle_; }

signals:
    void collapseToggled();

private:
    QLabel* title_;
    QPushButton* toggle_;
    QWidget* body_;
};
