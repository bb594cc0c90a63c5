#pragma once

#include "ui/dialog_frame.h"

class QPushButton;

// "About Varnelo": the program's version, the one the package and varnelo-render show too.
class AboutDialog : public DialogFrame {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);

    QPushButton* closeButton() const { return close_; }

private:
    QPushButton* close_;
};
