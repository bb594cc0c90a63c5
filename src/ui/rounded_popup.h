#pragma once

#include <QObject>

class QComboBox;
class QWidget;

// Cuts a drop-down list's pop-up window to the rounded shape its list is drawn with. The window
// behind the list is square and opaque, so without this a white square frame shows around the
// rounded list. A window shape needs no compositing window manager, unlike a translucent window.
class RoundedPopup : public QObject {
    Q_OBJECT
public:
    static void apply(QComboBox* combo, int radius);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RoundedPopup(QWidget* popup, int radius);

    int radius_;
};
