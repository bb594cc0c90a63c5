#pragma once

#include <QWidget>

class ElidedLabel;
class QToolButton;

// One tab of the strip: the document's title, its unsaved dot and a close button that shows
// while the tab is active or under the pointer (its place is kept otherwise, so tabs never shift).
// Tabs of one patient's reports show what tells them apart in a small second line.
class DocumentTab : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTitleMaxWidth = 150;

    explicit DocumentTab(QWidget* parent = nullptr);

    // `detail` (the assessment and recording date) shows under the title when not empty;
    // `hover` is the tab's hover text.
    void setDocument(const QString& title, const QString& detail, const QString& hover, bool dirty,
                     bool active);
    bool isActive() const { return active_; }
    bool isHovered() const { return hovered_; }
    ElidedLabel* title() const { return title_; }
    ElidedLabel* detail() const { return detail_; }
    QWidget* unsavedDot() const { return dot_; }
    QToolButton* closeButton() const { return close_; }

signals:
    void activated();
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void refresh();

    ElidedLabel* title_;
    ElidedLabel* detail_;
    QWidget* dot_;
    QToolButton* close_;
    bool active_ = false;
    bool hovered_ = false;
};
