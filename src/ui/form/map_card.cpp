/*
 * Shows one map slot and writes the user's changes back to the report. A typed label or a picked
 * picture is stored in the slot that has the card's uid, and refresh draws the card from the
 * stored slot. Decoding a picked file and making the thumbnail run off the interface thread, and
 * their results come back to the card's thread before widgets are touched.
 */
#include "ui/form/map_card.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/app_error.h"
#include "models/image_decoder.h"
#include "report/print_quality.h"
#include "services/image_picker.h"
#include "ui/elided_label.h"
#include "ui/fitted_picture.h"
#include "ui/form/form_fields.h"
#include "ui/form/picture_worker.h"
#include "ui/form/state_mark.h"
#include "ui/progress_ring.h"
#include "ui/toast_host.h"
#include "ui/tokens.h"
#include "ui/wrapping_label.h"

namespace {

// Shared by the thumbnail, the picture widget and the pick button of an empty card, so that button
// takes the same height as the picture.
constexpr int kPictureHeight = 92;

// The map scaled to the card's picture height with rounded corners (the card shows it smaller
// when it is wider than the card); runs on a worker thread, as reading a large map out of its
// data URL and decoding it take long enough to be felt.
QImage thumbnail(const MapImage& map, qreal ratio) {
    const QImage image = ImageDecoder::decodeOrNull(map.bytes());
    if (image.isNull()) {
        return {};
    }
    // Works in device pixels: at ratio 2 the height is 92 * 2 = 184, so a map of 1000 x 500
    // becomes 368 x 184.
    const QImage scaled =
        image.scaledToHeight(int(kPictureHeight * ratio), Qt::SmoothTransformation);
    QImage rounded(scaled.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels and the clip leaves the corners unpainted, so they must
    // be cleared first.
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rounded.rect()), 8 * ratio, 8 * ratio);
    painter.setClipPath(clip);
    painter.drawImage(0, 0, scaled);
    painter.end();
    // Set after painting, as an earlier ratio would make the painter scale the coordinates above a
    // second time. An image of 368 x 184 now counts as 184 x 92.
    rounded.setDevicePixelRatio(ratio);
    return rounded;
}

// Drawn on 36 pixels at ratio 2, so the coordinates run from 0 to 18, the icon size that refresh
// sets.
QIcon pictureIcon() {
    QPixmap pixmap(QSize(36, 36));
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(tokens::kAccent), 1.5));
    painter.drawRoundedRect(QRectF(1.5, 3, 13, 11), 2, 2);
    painter.drawEllipse(QPointF(5.5, 7), 1.3, 1.3);
    painter.drawPolyline(
        QPolygonF({QPointF(2, 13), QPointF(7, 9), QPointF(10, 11.5), QPointF(14, 8.5)}));
    return QIcon(pixmap);
}

}  // namespace

MapCard::MapCard(const FormContext& context, const MapSlot& slot, QWidget* parent)
    : QFrame(parent),
      context_(context),
      uid_(slot.uid),
      remove_(FormFields::removeDot(QStringLiteral("Delete this map card"))),
      picture_(new FittedPicture(kPictureHeight)),
      fileName_(new ElidedLabel),
      qualityRow_(new QWidget),
      qualityMark_(new QLabel),
      quality_(new WrappingLabel),
      pick_(new QPushButton),
      ring_(new ProgressRing(18, this)),
      label_(FormFields::textInput(QStringLiteral("Label above image"))) {
    setObjectName(QStringLiteral("innerCard"));
    fileName_->setObjectName(QStringLiteral("mapFileName"));
    fileName_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A long name keeps its start and its extension.
    fileName_->setElideMode(Qt::ElideMiddle);
    auto* qualityLayout = new QHBoxLayout(qualityRow_);
    qualityLayout->setContentsMargins(0, 0, 0, 0);
    qualityLayout->setSpacing(5);
    qualityLayout->addWidget(qualityMark_, 0, Qt::AlignTop);
    qualityLayout->addWidget(quality_, 1);
    pick_->setObjectName(QStringLiteral("pickButton"));
    pick_->setCursor(Qt::PointingHandCursor);
    ring_->hide();
    label_->setText(slot.label);
    // The slot is looked up by uid at each edit, since its place in the list can change; with no
    // match nothing is written.
    context_.bindText(label_, [uid = uid_](ReportState& report, const QString& text) {
        for (MapSlot& stored : report.maps) {
            if (stored.uid == uid) {
                stored.label = text;
            }
        }
    });
    connect(pick_, &QPushButton::clicked, this, &MapCard::pickImage);
    connect(remove_, &QToolButton::clicked, this, [this] { emit removeRequested(uid_); });

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addStretch(1);
    top->addWidget(remove_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 10);
    column->setSpacing(6);
    column->addLayout(top);
    column->addWidget(picture_);
    column->addWidget(fileName_);
    column->addWidget(qualityRow_);
    column->addWidget(pick_);
    column->addWidget(label_);
}

void MapCard::refresh(const MapSlot& slot, int position) {
    position_ = position;
    FormFields::showText(label_, slot.label);
    const bool hasImage = slot.image.has_value();
    picture_->setVisible(hasImage);
    fileName_->setVisible(hasImage);
    fileName_->setFullText(slot.name);
    fileName_->setToolTip(slot.name);
    showQuality(slot.image);
    if (hasImage) {
        pick_->setText(QStringLiteral("⇄  Replace image"));
        pick_->setIcon(QIcon());
        pick_->setMinimumHeight(36);
        pick_->setMaximumHeight(36);
    } else {
        pick_->setText(QStringLiteral("Choose map ") + QString::number(position + 1));
        pick_->setIcon(pictureIcon());
        pick_->setIconSize(QSize(18, 18));
        pick_->setMinimumHeight(kPictureHeight);
        pick_->setMaximumHeight(kPictureHeight);
    }
    showPicture(slot.image);
}

void MapCard::showPicture(const std::optional<MapImage>& image) {
    const QString url = image ? image->url : QString();
    if (url == shownUrl_) {
        return;
    }
    // Noted before the work starts, so a refresh in the meantime starts no second job and the
    // callback can drop a late result: if map B replaces map A while A is being decoded, A's
    // thumbnail finds B's URL here and is not shown.
    shownUrl_ = url;
    if (!image) {
        picture_->clear();
        return;
    }
    // The previous picture stays until the new one is decoded.
    const QPointer<MapCard> self(this);
    // The worker gets its own copy of the map and a ratio read here, as widgets belong to the
    // interface thread. The thumbnail travels as a QImage and becomes a QPixmap back on this
    // thread for the same reason.
    context_.services()
        .pictures
        ->run([image = *image, ratio = devicePixelRatioF()] { return thumbnail(image, ratio); })
        .then(this, [self, url](const QImage& thumb) {
            if (self && self->shownUrl_ == url) {
                self->picture_->setPixmap(QPixmap::fromImage(thumb));
            }
        });
}

void MapCard::showQuality(const std::optional<MapImage>& image) {
    const std::optional<QString> note = image ? printQualityNote(image->width) : std::nullopt;
    qualityRow_->setVisible(note.has_value());
    if (!note) {
        return;
    }
    // A note exists only when there is an image, so the width can be read past the return above.
    const bool poor = printQualityOf(image->width) == PrintQuality::poor;
    const QColor color = QColor::fromRgba(poor ? tokens::kError : tokens::kWarning);
    quality_->setText(*note);
    quality_->setStyleSheet(QStringLiteral("color: %1; font-size: 10.4px;").arg(color.name()));
    quality_->setProperty("poor", poor);
    qualityMark_->setPixmap(StateMark::pixmap(poor ? StateMark::Kind::error : StateMark::Kind::info,
                                              color, 12, devicePixelRatioF()));
}

void MapCard::pickImage() {
    if (busy_) {
        return;
    }
    // The dialog is modal; decoding and trimming run on the thread pool.
    QFuture<std::optional<PickedImage>> picked =
        context_.services().images->pickImage(FileKind::mapImage, true);
    setBusy(true);
    const FormContext context = context_;
    const quint64 uid = uid_;
    picked
        .then(this,
              [this, context, uid](const std::optional<PickedImage>& image) {
                  setBusy(false);
                  if (!image) {
                      return;
                  }
                  // Finds the slot again by uid, as the list may have changed during decoding; if
                  // the slot is gone, the picture is dropped. The image is captured by reference,
                  // so edit has to run this function before it returns.
                  context.edit([&image, uid](ReportState& report) {
                      for (MapSlot& slot : report.maps) {
                          if (slot.uid == uid) {
                              slot.image = MapImage{image->url, image->width, image->height};
                              slot.name = image->name;
                          }
                      }
                  });
              })
        .onFailed(this,
                  [this](const AppError& error) {
                      // Takes AppError alone; another exception goes on to the last handler, which
                      // ends the busy state without a message.
                      setBusy(false);
                      showToast(this,
                                QStringLiteral("That file could not be opened: ") + error.message(),
                                ToastKind::error);
                  })
        .onFailed(this, [this] { setBusy(false); });
}

void MapCard::setBusy(bool busy) {
    busy_ = busy;
    pick_->setEnabled(!busy);
    ring_->setVisible(busy);
    if (busy) {
        // The ring is in no layout, so it is centred by hand on the button, whose geometry is in
        // the same card coordinates. The button joined the card after the ring and so lies above
        // it until raise() is called.
        ring_->move(pick_->geometry().center() - QPoint(ring_->width() / 2, ring_->height() / 2));
        ring_->raise();
    }
}
