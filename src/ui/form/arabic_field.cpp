#include "ui/form/arabic_field.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyleOptionFrame>
#include <QToolButton>

#include "ui/form/field_translation.h"
#include "ui/form/translation_tracker.h"
#include "ui/progress_ring.h"
#include "ui/tokens.h"

namespace {

constexpr int kButtonArea = 34;

}  // namespace

QIcon ArabicField::sparkleIcon() {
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

ArabicField::ArabicField(const FormContext& context, QString key, const QString& hint,
                         EnglishSource english, Writer write, QWidget* parent)
    : QLineEdit(parent),
      context_(context),
      key_(std::move(key)),
      hint_(hint),
      english_(std::move(english)),
      write_(std::move(write)),
      button_(new QToolButton(this)),
      ring_(new ProgressRing(14, this)) {
    setProperty("formInput", true);
    setProperty("arabicInput", true);
    setLayoutDirection(Qt::RightToLeft);
    // Leading, not right: a right-to-left input mirrors "right" to the left edge.
    setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    fitHint();
    ring_->setColour(tokens::kSecondAccent);
    setTextMargins(0, 0, kButtonArea - 6, 0);

    button_->setObjectName(QStringLiteral("translateButton"));
    button_->setIcon(sparkleIcon());
    button_->setIconSize(QSize(15, 15));
    button_->setToolTip(QStringLiteral("Auto-translate from English"));
    button_->setCursor(Qt::PointingHandCursor);
    button_->setFocusPolicy(Qt::NoFocus);
    connect(button_, &QToolButton::clicked, this, &ArabicField::translate);
    connect(context_.model(), &AppModel::clinicProfileChanged, this, &ArabicField::showProgress);
    context_.bindText(this, write_);
    connect(&context_.translating(), &TranslationTracker::changed, this,
            [this](const QString& changed) {
                if (changed == key_) {
                    showProgress();
                }
            });
    showProgress();
}

void ArabicField::translate() {
    // The field may go before the answer (its document closed); the writer reaches the report
    // of the document that asked, active or not, through the edit path.
    const QPointer<ArabicField> field(this);
    const FormContext context = context_;
    const Writer write = write_;
    FieldTranslation::start(
        context_, this, key_, english_(context_.report()),
        [field, context, write](const QString& arabic) {
            if (field) {
                field->setText(arabic);
                field->setCursorPosition(0);
            }
            context.edit([&write, &arabic](ReportState& report) { write(report, arabic); });
        });
}

void ArabicField::showProgress() {
    const bool running = context_.translating().contains(key_);
    button_->setVisible(!running && !context_.translationOff());
    ring_->setVisible(running);
}

void ArabicField::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    placeButton();
    fitHint();
}

void ArabicField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitHint();
    }
}

// A right-to-left hint that does not fit is elided by Qt to a text that can come out a few
// pixels wider than the room it measured (the last letter joins the ellipsis), and the field's
// edge then cuts the ellipsis. So the hint is fitted to the room here, where Qt keeps it as it is.
void ArabicField::fitHint() {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    // A line edit keeps two pixels clear on either side of its text.
    const int room = contents.width() - 4;
    const QFontMetrics metrics = fontMetrics();
    const auto fits = [&](const QString& text) {
        return metrics.horizontalAdvance(text) <= room &&
               metrics.elidedText(text, Qt::ElideRight, room) == text;
    };
    QString shown = hint_;
    for (int width = room; width > 0 && !fits(shown); --width) {
        shown = metrics.elidedText(hint_, Qt::ElideRight, width);
    }
    setPlaceholderText(shown);
    setToolTip(shown == hint_ ? QString() : hint_);
}

void ArabicField::placeButton() {
    // The leading edge of a right-to-left input is its right end.
    const int x = width() - kButtonArea;
    button_->setGeometry(x + 2, (height() - 28) / 2, 28, 28);
    ring_->move(x + 10, (height() - ring_->height()) / 2);
}
