#pragma once

#include <QWidget>

class ElidedLabel;
class EegTrace;
class QLabel;

// The workspace header: the title, the pill at the right when there is room, and the animated
// EEG strip under them.
class ShellHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPillMinWidth = 560;

    explicit ShellHeader(QWidget* parent = nullptr);

    QLabel* pill() const { return pill_; }
    EegTrace* trace() const { return trace_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ElidedLabel* title_;
    QLabel* pill_;
    EegTrace* trace_;
};
