#pragma once

#include <QDialog>

class QVBoxLayout;

// The shared look of the workspace's modal dialogs: card background, a Fraunces title and body
// text, with the content and the buttons added by the concrete dialog.
class DialogFrame : public QDialog {
    Q_OBJECT
public:
    DialogFrame(const QString& title, const QString& body, QWidget* parent);

protected:
    QVBoxLayout* content() const { return content_; }

private:
    QVBoxLayout* content_;
};
