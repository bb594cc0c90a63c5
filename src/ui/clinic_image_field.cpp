/*
 * Shows one profile picture with its caption, note and two buttons, and keeps no copy of the
 * picture itself. Clicks change nothing here: they leave as signals, and the owner alters its own
 * data and then calls show() again, which renews every part that depends on the picture.
 */
#include "ui/clinic_image_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/image_decoder.h"
#include "ui/tokens.h"

namespace {

// The payload starts after the first comma of the data URL. Without a comma indexOf() gives -1, so
// mid(0) takes the whole text. Bytes that do not decode give a null pixmap: the picture stays
// blank while the caption still names the file.
QPixmap pictureOf(const ClinicImage& image, QSize room) {
    const QByteArray bytes =
        QByteArray::fromBase64(image.url.mid(image.url.indexOf(QLatin1Char(',')) + 1).toLatin1());
    const QImage decoded = ImageDecoder::decodeOrNull(bytes);
    if (decoded.isNull()) {
        return {};
    }
    // Fits the picture into the room without distorting it, enlarging small ones too: 400 × 100
    // pixels in a room of 200 × 100 become 200 × 50.
    return QPixmap::fromImage(decoded.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

ClinicImageField::ClinicImageField(QSize printSize, QString noneText, QWidget* parent)
    : QFrame(parent),
      printSize_(printSize),
      noneText_(std::move(noneText)),
      picture_(new QLabel),
      caption_(new QLabel),
      note_(new QLabel),
      choose_(new QPushButton(QStringLiteral("Choose…"))),
      remove_(new QPushButton(QStringLiteral("Remove"))) {
    picture_->setFixedSize(printSize_);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setStyleSheet(QStringLiteral("background: white; border: 1px dashed %1;")
                                .arg(tokens::css(tokens::kDivider)));
    caption_->setStyleSheet(QStringLiteral("color: %1;").arg(tokens::css(tokens::kMuted)));
    // What "none" means is a sentence; it wraps instead of widening the dialog.
    caption_->setWordWrap(true);
    note_->setWordWrap(true);
    note_->setStyleSheet(QStringLiteral("color: #FF9F0A;"));
    connect(choose_, &QPushButton::clicked, this, &ClinicImageField::chooseRequested);
    connect(remove_, &QPushButton::clicked, this, &ClinicImageField::removeRequested);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(choose_);
    buttons->addWidget(remove_);
    buttons->addStretch(1);
    auto* side = new QVBoxLayout;
    side->addWidget(caption_);
    side->addWidget(note_);
    side->addLayout(buttons);
    side->addStretch(1);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(picture_);
    row->addLayout(side, 1);
}

void ClinicImageField::show(const std::optional<ClinicImage>& image, const QString& note) {
    picture_->setPixmap(image ? pictureOf(*image, printSize_) : QPixmap());
    caption_->setText(image ? image->name : noneText_);
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
    remove_->setEnabled(image.has_value());
}
