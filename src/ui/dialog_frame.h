#pragma once

#include <QDialog>
#include <QPixmap>

class QFrame;
class QVBoxLayout;

// The shared look of the workspace's modal dialogs: a card with a Fraunces title and body text
// (none for an empty body), the content and the buttons added by the concrete dialog. The dialog
// covers its window with a dimmed barrier; a click on the barrier, outside the card, closes the
// dialog without an answer.
class DialogFrame : public QDialog {
    Q_OBJECT
public:
    DialogFrame(const QString& title, const QString& body, QWidget* parent);

    QFrame* card() const { return card_; }

protected:
    QVBoxLayout* content() const { return content_; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* coveredWindow() const;
    void coverWindow();
    bool onBarrier(const QMouseEvent* event) const;

    QFrame* card_;
    QVBoxLayout* content_;
    // What the window showed when the dialog opened: painted dimmed under the card, so that the
    // barrier looks the same with or without a compositing window manager.
    QPixmap backdrop_;
    bool pressedOnBarrier_ = false;
};
