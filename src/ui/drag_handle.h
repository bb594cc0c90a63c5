#pragma once

#include <QWidget>

// The 8 px grip between the form and the preview: horizontal drags report their movement, a
// double click asks for the default width.
class DragHandle : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 8;

    explicit DragHandle(QWidget* parent = nullptr);

signals:
    void dragged(double dx);
    void resetRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    double lastX_ = 0;
    bool dragging_ = false;
    bool hovered_ = false;
};
