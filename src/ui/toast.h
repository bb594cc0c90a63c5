#pragma once

#include <QTimer>
#include <QWidget>

#include "ui/toast_kind.h"

class QLabel;

// One floating message card: an icon in the kind's colour and the wrapped message. It leaves by
// itself after its kind's duration, or when swiped down.
class Toast : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 460;
    static constexpr int kSideMargin = 16;
    static constexpr int kBottomMargin = 50;

    Toast(const QString& message, ToastKind kind, QWidget* parent);

    ToastKind kind() const { return kind_; }
    QString message() const;
    static int durationMs(ToastKind kind);
    // Places the card at the bottom of its parent, centred, within the margins.
    void place();

signals:
    void dismissed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void dismiss();

    ToastKind kind_;
    QLabel* text_;
    QTimer timer_;
    QPoint pressAt_;
    bool pressed_ = false;
};
