#pragma once

#include <QLabel>

// A one-line label that ends its text with an ellipsis when it does not fit its width (or the
// given maximum width).
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    // Where the ellipsis goes; at the end unless told otherwise (a file name keeps its end).
    void setElideMode(Qt::TextElideMode mode);
    const QString& fullText() const { return full_; }
    // For a label that shows a selection by its weight (a tab's title): semibold while selected,
    // and sized for that face in both states so selecting it neither cuts nor moves anything.
    void setSelected(bool selected);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    QString full_;
    Qt::TextElideMode mode_ = Qt::ElideRight;
    bool selectable_ = false;
};
