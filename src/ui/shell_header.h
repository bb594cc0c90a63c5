#pragma once

#include <QWidget>

class ElidedLabel;
class EegTrace;
class QLabel;
class QToolButton;

// The workspace header: the title, the pill at the right when there is room, the "About Varnelo"
// button, and the animated EEG strip under them.
class ShellHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPillMinWidth = 560;

    explicit ShellHeader(QWidget* parent = nullptr);

    QLabel* pill() const { return pill_; }
    QToolButton* aboutButton() const { return about_; }
    // "Clinic settings"; hidden until the shell has somewhere to save them.
    QToolButton* settingsButton() const { return settings_; }
    EegTrace* trace() const { return trace_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ElidedLabel* title_;
    QLabel* pill_;
    QToolButton* about_;
    QToolButton* settings_;
    EegTrace* trace_;
};
