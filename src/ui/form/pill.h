#pragma once

#include <QAbstractButton>

// A fully rounded choice label (a programme length, an approach). A label longer than the room
// ends in an ellipsis; the whole label stays the pill's accessible name. Selected, it is filled
// with the accent and its text is white. A removable pill carries a small round remove mark after
// its text: a click on the mark (or Delete while the pill has focus) asks to remove it, a click
// elsewhere (or Space) asks to select it. The report holds the choice, so setSelected() shows it.
class Pill : public QAbstractButton {
    Q_OBJECT
public:
    explicit Pill(const QString& text = QString(), QWidget* parent = nullptr);

    const QString& label() const { return label_; }
    void setLabel(const QString& label);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isRemovable() const { return removable_; }
    void setRemovable(bool removable);
    // Where the remove mark is, in the pill's coordinates; empty when it has none.
    QRect removeMarkRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void removeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintRemoveMark(QPainter& painter) const;
    // The width of everything but the label.
    int padding() const;

    QString label_;
    bool selected_ = false;
    bool removable_ = false;
    bool pressedOnMark_ = false;
};
