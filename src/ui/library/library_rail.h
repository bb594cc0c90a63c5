#pragma once

#include <QWidget>

class AppModel;

// The collapsed library: a narrow strip with a chevron, the number of stored reports in a pill
// and the word "Reports" turned a quarter clockwise. The whole strip is one button.
class LibraryRail : public QWidget {
    Q_OBJECT
public:
    explicit LibraryRail(const AppModel* model, QWidget* parent = nullptr);

    // The number in the pill; none is shown for an empty library.
    int count() const { return count_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void refresh();

    const AppModel* model_;
    int count_ = 0;
    bool hovered_ = false;
};
