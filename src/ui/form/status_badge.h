#pragma once

#include <QWidget>

// The badge at the end of a band or connectivity card: "Complete" in green with a tick,
// "Select regions" or "Select level" in orange with an exclamation mark.
class StatusBadge : public QWidget {
    Q_OBJECT
public:
    enum class State { complete, selectRegions, selectLevel };

    explicit StatusBadge(QWidget* parent = nullptr);

    State state() const { return state_; }
    QString text() const;
    void setState(State state);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color() const;
    // As wide as the widest of its texts, so the card's header never jumps.
    int widestText() const;

    State state_ = State::selectLevel;
};
