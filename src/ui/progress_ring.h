#pragma once

#include <QVariantAnimation>
#include <QWidget>

// An indeterminate progress ring in the accent colour.
class ProgressRing : public QWidget {
    Q_OBJECT
public:
    explicit ProgressRing(int diameter, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVariantAnimation spin_;
    int diameter_;
};
