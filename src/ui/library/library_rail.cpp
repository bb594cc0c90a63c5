/*
 * Paints a narrow strip with a chevron, the number of stored reports and a sideways label, and
 * emits clicked when it is released under the left button. Library signals lead to refresh, which
 * updates the cached count, and the enter and leave events set the hover flag; paintEvent draws
 * from these two.
 */
#include "ui/library/library_rail.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/app_model.h"
#include "services/report_library.h"
#include "ui/library/library_icons.h"
#include "ui/tokens.h"

LibraryRail::LibraryRail(const AppModel* model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("libraryRail"));
    setToolTip(QStringLiteral("Show reports"));
    setCursor(Qt::PointingHandCursor);
    // Only the number of reports shows.
    connect(model_, &AppModel::libraryReady, this, &LibraryRail::refresh);
    connect(model_, &AppModel::libraryEntriesAdded, this, &LibraryRail::refresh);
    connect(model_, &AppModel::libraryEntriesRemoved, this, &LibraryRail::refresh);
    refresh();
}

void LibraryRail::refresh() {
    const int count = int(model_->library().entries().size());
    // Painting reads the cached count, so an unchanged number needs no repaint.
    if (count != count_) {
        count_ = count;
        update();
    }
}

// Works down the strip with y: the chevron starts at 14 and the next item at 14 + 18 + 10 = 42.
// With a count, the pill takes 42 to 62 and the label starts at 76; without one the label moves up
// to 42.
void LibraryRail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (hovered_) {
        painter.fillRect(rect(), QColor::fromRgba(tokens::kHoverTint));
    }
    const int middle = width() / 2;
    int y = 14;
    const QColor ink = QColor::fromRgba(tokens::kMuted);
    LibraryIcons::chevronLeft(ink).paint(&painter, QRect(middle - 9, y, 18, 18));
    y += 18 + 10;

    QFont font = this->font();
    if (count_ > 0) {
        font.setPixelSize(11);
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        const QString number = QString::number(count_);
        // A number 7 pixels wide would give 19 and is raised to 22; one 24 pixels wide gives 36.
        const int pillWidth = qMax(22, QFontMetrics(font).horizontalAdvance(number) + 12);
        const QRect pill(middle - pillWidth / 2, y, pillWidth, 20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(tokens::kAccent));
        painter.drawRoundedRect(pill, 10, 10);
        painter.setPen(Qt::white);
        painter.drawText(pill, Qt::AlignCenter, number);
        y += 20 + 14;
    }

    font.setPixelSize(13);
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(tokens::kInk));
    // A quarter turn clockwise: the text runs downwards, its top facing the right edge.
    painter.translate(middle, y);
    // Must come after the chevron and pill, which use unrotated coordinates.
    painter.rotate(90);
    const QFontMetrics metrics(font);
    // Centres the text across the strip: with ascent 12 and descent 4 the baseline offset is 4, so
    // the text spans 8 pixels to either side of the middle.
    painter.drawText(QPoint(0, (metrics.ascent() - metrics.descent()) / 2),
                     QStringLiteral("Reports"));
}

void LibraryRail::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the pressed widget even if the pointer has left it, so dragging off
    // the rail cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void LibraryRail::enterEvent(QEnterEvent*) {
    hovered_ = true;
    update();
}

void LibraryRail::leaveEvent(QEvent*) {
    hovered_ = false;
    update();
}
