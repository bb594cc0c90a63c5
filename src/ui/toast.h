#pragma once

#include <QVariantAnimation>
#include <QWidget>
#include <memory>

#include "services/timer_source.h"
#include "ui/toast_action.h"
#include "ui/toast_kind.h"

class FadingShadowEffect;
class QLabel;
class QPushButton;

// One floating message card: an icon in the kind's colour and the wrapped message. It slides up
// and fades in when presented, and slides down and fades out when it leaves by itself after its
// kind's duration or when swiped down. Without animations it appears and goes at once.
class Toast : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 460;
    static constexpr int kSideMargin = 16;
    static constexpr int kBottomMargin = 50;
    static constexpr int kMotionMs = 220;
    // How far below its resting place the card starts and ends its motion.
    static constexpr int kSlide = 18;

    // With an `action`, the card carries its button after the message. Its duration is timed
    // by a timer from `timers`.
    Toast(const QString& message, ToastKind kind, bool animated, const TimerSource& timers,
          QWidget* parent, const ToastAction& action = ToastAction());

    ToastKind kind() const { return kind_; }
    QString message() const;
    // The action's button, or null.
    QPushButton* actionButton() const { return action_; }
    static int durationMs(ToastKind kind);

    // Shows the card; its duration counts from here.
    void present();
    // Takes the card off screen at once, without motion.
    void remove();
    // Places the card at the bottom of its parent, centred, within the margins, lowered by the
    // current slide or drag.
    void place();
    // Where the card rests once it has arrived.
    QRect restingGeometry() const;

    qreal opacity() const;
    bool isMoving() const { return motion_.state() == QAbstractAnimation::Running; }
    bool isLeaving() const { return leaving_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Pose {
        qreal offset;  // pixels below the resting place
        qreal opacity;
    };
    void leave();
    void moveBetween(Pose from, Pose to, QEasingCurve::Type easing);
    void setPose(Pose pose);

    ToastKind kind_;
    bool animated_;
    QLabel* text_;
    QPushButton* action_ = nullptr;
    FadingShadowEffect* effect_;
    std::unique_ptr<Timer> timer_;
    QVariantAnimation motion_;
    Pose from_{0, 1};
    Pose to_{0, 1};
    qreal offset_ = 0;
    bool leaving_ = false;
    QPoint pressAt_;
    bool pressed_ = false;
};
