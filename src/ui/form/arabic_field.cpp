#include "ui/form/arabic_field.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolButton>

#include "models/app_error.h"
#include "services/translation_service.h"
#include "ui/form/translation_tracker.h"
#include "ui/progress_ring.h"
#include "ui/toast_host.h"
#include "ui/tokens.h"

namespace {

constexpr int kButtonArea = 34;

// A four-pointed sparkle in the translation colour.
QIcon sparkleIcon() {
    QPixmap pixmap(QSize(30, 30));
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    const QPointF c(7.5, 7.5);
    star.moveTo(c.x(), 0.5);
    star.quadTo(c, QPointF(14.5, c.y()));
    star.quadTo(c, QPointF(c.x(), 14.5));
    star.quadTo(c, QPointF(0.5, c.y()));
    star.quadTo(c, QPointF(c.x(), 0.5));
    painter.fillPath(star, QColor::fromRgba(tokens::kSecondAccent));
    return QIcon(pixmap);
}

}  // namespace

ArabicField::ArabicField(const FormContext& context, QString key, const QString& hint,
                         EnglishSource english, Writer write, QWidget* parent)
    : QLineEdit(parent),
      context_(context),
      key_(std::move(key)),
      english_(std::move(english)),
      write_(std::move(write)),
      button_(new QToolButton(this)),
      ring_(new ProgressRing(14, this)) {
    setProperty("formInput", true);
    setProperty("arabicInput", true);
    setLayoutDirection(Qt::RightToLeft);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setPlaceholderText(hint);
    setTextMargins(0, 0, kButtonArea - 6, 0);

    button_->setObjectName(QStringLiteral("translateButton"));
    button_->setIcon(sparkleIcon());
    button_->setIconSize(QSize(15, 15));
    button_->setToolTip(QStringLiteral("Auto-translate from English"));
    button_->setCursor(Qt::PointingHandCursor);
    button_->setFocusPolicy(Qt::NoFocus);
    connect(button_, &QToolButton::clicked, this, &ArabicField::translate);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        context_.edit([this, &text](ReportState& report) { write_(report, text); },
                      FormContext::typingKey(this));
    });
    connect(&context_.translating(), &TranslationTracker::changed, this,
            [this](const QString& changed) {
                if (changed == key_) {
                    showProgress();
                }
            });
    showProgress();
}

void ArabicField::translate() {
    const QString english = english_(context_.report());
    if (english.trimmed().isEmpty()) {
        showToast(this, QStringLiteral("Nothing to translate — the English field is empty."),
                  ToastKind::info);
        return;
    }
    TranslationTracker& tracker = context_.translating();
    if (!tracker.start(key_)) {
        return;
    }
    // The tracker lives as long as the panel; the field and its document may go meanwhile.
    const QPointer<ArabicField> field(this);
    const FormContext context = context_;
    const Writer write = write_;
    const QString key = key_;
    context_.services()
        .translator->translateToArabic(english)
        .then(&tracker,
              [field, context, write, key, &tracker](const QString& arabic) {
                  tracker.finish(key);
                  if (field) {
                      field->setText(arabic);
                      field->setCursorPosition(0);
                  }
                  context.edit([&write, &arabic](ReportState& report) { write(report, arabic); });
              })
        .onFailed(&tracker, [key, &tracker](const std::exception& error) {
            tracker.finish(key);
            const auto* appError = dynamic_cast<const AppError*>(&error);
            const QString text = appError ? appError->message() : QString::fromUtf8(error.what());
            if (auto* panel = qobject_cast<QWidget*>(tracker.parent())) {
                showToast(panel, QStringLiteral("Translation failed: ") + text, ToastKind::error);
            }
        });
}

void ArabicField::showProgress() {
    const bool running = context_.translating().contains(key_);
    button_->setVisible(!running);
    ring_->setVisible(running);
}

void ArabicField::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    placeButton();
}

void ArabicField::placeButton() {
    // The leading edge of a right-to-left input is its right end.
    const int x = width() - kButtonArea;
    button_->setGeometry(x + 2, (height() - 28) / 2, 28, 28);
    ring_->move(x + 10, (height() - ring_->height()) / 2);
}
