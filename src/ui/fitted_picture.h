#pragma once

#include <QLabel>

// A picture that fits its room: drawn whole, keeping its proportions and centred, at most at its
// own size and never wider than the label is. Unlike a plain QLabel it asks for no width of its
// own, so a wide picture cannot widen the column it sits in.
class FittedPicture : public QLabel {
    Q_OBJECT
public:
    // `height` is the room the picture is laid out in, whatever its width.
    explicit FittedPicture(int height, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Where the picture is drawn within the label.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
