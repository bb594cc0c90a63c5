#include "ui/form/signature_slot.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/app_error.h"
#include "models/image_decoder.h"
#include "models/report_state.h"
#include "services/image_picker.h"
#include "ui/elided_label.h"
#include "ui/fitted_picture.h"
#include "ui/form/form_fields.h"
#include "ui/form/picture_worker.h"
#include "ui/toast_host.h"

namespace {

const QString kDefaultCaption = QStringLiteral("Default signature — click to replace");
// Short enough for the narrow form; the hover text says where a default comes from.
const QString kNoDefaultCaption = QStringLiteral("No signature — click to add one");
const QString kNoDefaultHint =
    QStringLiteral("A default signature for every report can be set in Clinic settings");

// The image file of the signature: the Base64 text after the data URL's first ",", or the
// clinic's default signature (empty when the clinic has none).
QByteArray signatureBytes(const std::optional<SigImage>& signature,
                          const QByteArray& clinicDefault) {
    if (!signature) {
        return clinicDefault;
    }
    const qsizetype comma = signature->url.indexOf(QLatin1Char(','));
    return QByteArray::fromBase64(signature->url.mid(comma + 1).toLatin1());
}

// Runs on a worker thread: a picked signature can be a photo large enough for reading and
// decoding it to be felt.
QImage scaledSignature(const QByteArray& bytes, qreal ratio) {
    const QImage image = ImageDecoder::decodeOrNull(bytes);
    if (image.isNull()) {
        return {};
    }
    QImage scaled = image.scaledToHeight(qRound(SignatureSlot::kPictureHeight * ratio),
                                         Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

}  // namespace

SignatureSlot::SignatureSlot(const FormContext& context, QWidget* parent)
    : QFrame(parent),
      context_(context),
      remove_(FormFields::removeDot(QStringLiteral("Use the default signature"))),
      picture_(new FittedPicture(kPictureHeight)),
      caption_(new ElidedLabel) {
    setObjectName(QStringLiteral("signatureSlot"));
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    picture_->setObjectName(QStringLiteral("signaturePicture"));
    caption_->setObjectName(QStringLiteral("signatureCaption"));
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setElideMode(Qt::ElideMiddle);
    // Clicks on the picture and the caption reach the slot.
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addStretch(1);
    top->addWidget(remove_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(9, 9, 9, 9);
    column->setSpacing(0);
    column->addLayout(top);
    column->addWidget(picture_);
    column->addSpacing(4);
    column->addWidget(caption_);

    connect(remove_, &QToolButton::clicked, this,
            [this] { context_.edit([](ReportState& report) { report.signature.reset(); }); });
    // A new default signature of the clinic shows at once in a report without its own.
    connect(context_.model(), &AppModel::clinicProfileChanged, this, [this] {
        if (context_.model()->findDoc(context_.docId())) {
            refresh(context_.report().signature);
        }
    });
}

void SignatureSlot::refresh(const std::optional<SigImage>& signature) {
    const QByteArray clinicDefault = context_.model()->assets().defaultSignature;
    remove_->setVisible(signature.has_value());
    caption_->setFullText(signature                 ? signature->name
                          : clinicDefault.isEmpty() ? kNoDefaultCaption
                                                    : kDefaultCaption);
    caption_->setToolTip(signature                 ? signature->name
                         : clinicDefault.isEmpty() ? kNoDefaultHint
                                                   : QString());
    // The clinic's default is told apart by its bytes' identity: it changes with the profile.
    const QString url = signature ? signature->url
                                  : QStringLiteral("default:%1:%2")
                                        .arg(quintptr(clinicDefault.constData()))
                                        .arg(clinicDefault.size());
    if (shown_ && *shown_ == url) {
        return;
    }
    shown_ = url;
    // The previous picture stays until the new one is decoded.
    const QPointer<SignatureSlot> self(this);
    context_.services()
        .pictures
        ->run([bytes = signatureBytes(signature, clinicDefault), ratio = devicePixelRatioF()] {
            return scaledSignature(bytes, ratio);
        })
        .then(this, [self, url](const QImage& image) {
            if (self && self->shown_ == url) {
                self->picture_->setPixmap(QPixmap::fromImage(image));
            }
        });
}

void SignatureSlot::pick() {
    if (picking_) {
        return;
    }
    // The dialog is modal; decoding runs on the thread pool. The answer is written into the
    // document it was picked for, active or not; none arrives once this slot is gone.
    picking_ = true;
    const FormContext context = context_;
    context_.services()
        .images->pickImage(FileKind::signatureImage)
        .then(this,
              [this, context](const std::optional<PickedImage>& image) {
                  picking_ = false;
                  if (!image) {
                      return;
                  }
                  context.edit([&image](ReportState& report) {
                      report.signature = SigImage{image->url, image->name};
                  });
              })
        .onFailed(this,
                  [this](const AppError& error) {
                      picking_ = false;
                      showToast(this,
                                QStringLiteral("That file could not be opened: ") + error.message(),
                                ToastKind::error);
                  })
        .onFailed(this, [this] { picking_ = false; });
}

void SignatureSlot::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton &&
        (picture_->geometry().contains(at) || caption_->geometry().contains(at))) {
        pick();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void SignatureSlot::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        pick();
        return;
    }
    QFrame::keyPressEvent(event);
}
