#pragma once

#include <QAbstractButton>

class QLabel;

// One row of a tick list: an 18 x 18 tick box followed by the row's text, which wraps, and an
// optional note after " — " in grey. A click anywhere on the row (or Space while it has focus)
// asks for the opposite tick; the report holds the tick, so setTicked() shows the answer.
class TickRow : public QAbstractButton {
    Q_OBJECT
public:
    explicit TickRow(QWidget* parent = nullptr);

    void setTicked(bool ticked);
    bool isTicked() const { return ticked_; }
    // Shows `text` and, when not empty, " — " and `note` in grey.
    void setText(const QString& text, const QString& note = QString());
    // The row's words as shown: the text, and " — " and the note when there is one.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintBox(QPainter& painter) const;

    QLabel* label_;
    QString text_;
    QString note_;
    bool ticked_ = false;
};
