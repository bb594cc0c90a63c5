#pragma once

#include <QFrame>
#include <QString>

#include "models/map_slot.h"
#include "ui/elided_label.h"
#include "ui/fitted_picture.h"
#include "ui/form/form_context.h"

class ProgressRing;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// One brain-map slot of the form: the picture with its file name and print-quality line, the
// pick or replace button and the label printed above the image. It stays with its slot (by the
// slot's identity), so removing another card never moves this card's label, and a picture picked
// here reaches this slot even when another tab is active by the time it is decoded.
class MapCard : public QFrame {
    Q_OBJECT
public:
    MapCard(const FormContext& context, const MapSlot& slot, QWidget* parent = nullptr);

    quint64 slotUid() const { return uid_; }
    // Shows the slot as stored, at `position` in the list (counted from 0).
    void refresh(const MapSlot& slot, int position);

    QLineEdit* labelInput() const { return label_; }
    QPushButton* pickButton() const { return pick_; }
    QToolButton* removeButton() const { return remove_; }
    QLabel* picture() const { return picture_; }
    QLabel* fileName() const { return fileName_; }
    QLabel* qualityLine() const { return quality_; }
    bool isBusy() const { return busy_; }

signals:
    void removeRequested(quint64 uid);

private:
    void pickImage();
    void setBusy(bool busy);
    void showPicture(const std::optional<MapImage>& image);
    void showQuality(const std::optional<MapImage>& image);

    FormContext context_;
    quint64 uid_;
    QToolButton* remove_;
    FittedPicture* picture_;
    ElidedLabel* fileName_;
    QWidget* qualityRow_;
    QLabel* qualityMark_;
    QLabel* quality_;
    QPushButton* pick_;
    ProgressRing* ring_;
    QLineEdit* label_;
    QString shownUrl_;
    int position_ = -1;
    bool busy_ = false;
};
