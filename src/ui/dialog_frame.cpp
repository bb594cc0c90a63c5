/*
 * Makes a dialog look like a card floating inside its parent's window. It is really a frameless
 * window laid exactly over that one, painting a still picture of it, a translucent tint and the
 * card on top. Showing the dialog takes the picture, and an event filter takes a new one when the
 * window moves or is resized. Subclasses put their widgets into the content layout, and a click
 * beside the card rejects the dialog.
 */
#include "ui/dialog_frame.h"

#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/tokens.h"

namespace {

QColor barrierColor() {
    QColor ink = QColor::fromRgba(tokens::kInk);
    ink.setAlphaF(0.45f);
    return ink;
}

QLabel* titleLabel(const QString& title) {
    auto* heading = new QLabel(title);
    heading->setObjectName(QStringLiteral("dialogTitle"));
    QFont font = heading->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.45);
    heading->setFont(font);
    heading->setWordWrap(true);
    return heading;
}

// Escaping must come before the line breaks are inserted, or the <br> tags would be escaped too:
// "a < b" and "c" on two lines become "a &lt; b<br>c".
QLabel* bodyLabel(const QString& body) {
    auto* text = new QLabel(
        // One and a half times the 15 px type, as a fixed line height: a percentage would scale
        // the face's own, already generous, line spacing.
        QStringLiteral("<div style=\"line-height: 23px;\">%1</div>")
            .arg(body.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))));
    text->setObjectName(QStringLiteral("dialogBody"));
    text->setWordWrap(true);
    return text;
}

}  // namespace

DialogFrame::DialogFrame(const QString& title, const QString& body, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      card_(new QFrame),
      content_(new QVBoxLayout) {
    setWindowTitle(title);
    setModal(true);
    card_->setObjectName(QStringLiteral("dialogCard"));
    card_->setAttribute(Qt::WA_StyledBackground);
    // The selector names the card because QLabel is a QFrame as well: without the name, labels
    // inside would get the background and round corners too.
    card_->setStyleSheet(
        QStringLiteral("QFrame#dialogCard { background: %1; border-radius: 18px; }")
            .arg(tokens::css(tokens::kCard)));
    auto* shadow = new QGraphicsDropShadowEffect(card_);
    shadow->setBlurRadius(36);
    shadow->setOffset(0, 9);
    QColor ink = QColor::fromRgba(tokens::kInk);
    ink.setAlphaF(0.2f);
    shadow->setColor(ink);
    card_->setGraphicsEffect(shadow);

    auto* column = new QVBoxLayout(card_);
    column->setContentsMargins(24, 22, 24, 20);
    column->setSpacing(12);
    column->addWidget(titleLabel(title));
    if (!body.isEmpty()) {
        column->addWidget(bodyLabel(body));
    }
    column->addLayout(content_);

    auto* barrier = new QVBoxLayout(this);
    barrier->setContentsMargins(40, 24, 40, 24);
    // Centred, the card keeps its preferred size instead of filling the dialog, and the space
    // around it is the barrier that can be clicked.
    barrier->addWidget(card_, 0, Qt::AlignCenter);
    if (QWidget* window = coveredWindow()) {
        window->installEventFilter(this);
    }
}

// The parent may be a widget deep inside the window, so the top-level window is looked up. Null
// without a parent.
QWidget* DialogFrame::coveredWindow() const {
    return parentWidget() ? parentWidget()->window() : nullptr;
}

// Without a window to cover, the dialog keeps its own geometry and the backdrop stays null, which
// paintEvent() handles.
void DialogFrame::coverWindow() {
    QWidget* window = coveredWindow();
    if (!window) {
        return;
    }
    setGeometry(window->geometry());
    // The dialog itself is not part of the picture: it is a window of its own.
    backdrop_ = window->grab();
    update();
}

bool DialogFrame::eventFilter(QObject* watched, QEvent* event) {
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    // A hidden dialog needs no new picture, as showEvent() takes one. The event is passed on in
    // any case, so the window still handles it.
    if (watched == coveredWindow() && moved && isVisible()) {
        coverWindow();
    }
    return QDialog::eventFilter(watched, event);
}

void DialogFrame::showEvent(QShowEvent* event) {
    // Runs before the first paint, so the dialog appears in place with its backdrop ready.
    coverWindow();
    QDialog::showEvent(event);
}

void DialogFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (backdrop_.isNull()) {
        painter.fillRect(rect(), QColor::fromRgba(tokens::kWindow));
    } else {
        painter.drawPixmap(rect(), backdrop_);
    }
    // The tint is translucent and has to be painted after the backdrop.
    painter.fillRect(rect(), barrierColor());
}

bool DialogFrame::onBarrier(const QMouseEvent* event) const {
    // Both are in the dialog's coordinates, since the card is its direct child.
    return !card_->geometry().contains(event->position().toPoint());
}

// A press and a release both on the barrier close the dialog; a drag that starts in the card (a
// text selection, say) and ends outside it does not.
void DialogFrame::mousePressEvent(QMouseEvent* event) {
    pressedOnBarrier_ = event->button() == Qt::LeftButton && onBarrier(event);
    QDialog::mousePressEvent(event);
}

void DialogFrame::mouseReleaseEvent(QMouseEvent* event) {
    const bool dismiss = pressedOnBarrier_ && event->button() == Qt::LeftButton && onBarrier(event);
    // Cleared on every release, so one press can dismiss the dialog at most once.
    pressedOnBarrier_ = false;
    if (dismiss) {
        reject();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}
