#pragma once

#include <QFrame>
#include <QSize>
#include <optional>

#include "models/clinic_image.h"

class QLabel;
class QPushButton;

// One picture of the clinic profile in the settings dialog: shown at the size it prints, with
// its file name (or what "none" means here), an optional note on its print quality, and the
// "Choose…" and "Remove" buttons.
class ClinicImageField : public QFrame {
    Q_OBJECT
public:
    // `printSize` is the room the picture takes on paper, in screen pixels at 96 dpi.
    ClinicImageField(QSize printSize, QString noneText, QWidget* parent = nullptr);

    // Shows `image` (decoded here: profile pictures are small) and `note` under it.
    void show(const std::optional<ClinicImage>& image, const QString& note = QString());

    QPushButton* chooseButton() const { return choose_; }
    QPushButton* removeButton() const { return remove_; }
    QLabel* caption() const { return caption_; }
    QLabel* note() const { return note_; }
    QLabel* picture() const { return picture_; }

signals:
    void chooseRequested();
    void removeRequested();

private:
    QSize printSize_;
    QString noneText_;
    QLabel* picture_;
    QLabel* caption_;
    QLabel* note_;
    QPushButton* choose_;
    QPushButton* remove_;
};
