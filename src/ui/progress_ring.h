#pragma once

#include <QVariantAnimation>
#include <QWidget>

// An indeterminate progress ring, in the accent colour unless told otherwise.
class ProgressRing : public QWidget {
    Q_OBJECT
public:
    explicit ProgressRing(int diameter, QWidget* parent = nullptr);

    void setColour(QRgb colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVariantAnimation spin_;
    int diameter_;
    QRgb colour_;
};
