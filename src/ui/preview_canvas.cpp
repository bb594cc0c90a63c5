/*
 * Lays the pages out by arithmetic: a page's place follows from its index, the page width and the
 * scroll bar's value, with no widget per page. New pages, zoom changes and resizes all end in
 * relayout(), which resets the scroll range and repaints. Scrolling reports the page in the middle
 * back to the model. Zoom bounds and pixel ratio go out through zero-length timers, with a flag
 * each so that several requests in one pass send only one update.
 */
#include "ui/preview_canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/app_model.h"
#include "ui/progress_ring.h"
#include "ui/tokens.h"
#include "ui/zoom_state.h"

namespace {

constexpr double kPageAspect = 297.0 / 210.0;

}  // namespace

PreviewCanvas::Fit PreviewCanvas::fitFor(double availableWidth) {
    // Takes off both side margins but never goes below 80 px: a width of 100 leaves 52 and is
    // raised to 80. The ratio stays unclamped, while the fit zoom stops at 1.0, so fitting does
    // not enlarge a page.
    const double ratio = std::max(availableWidth - 2 * kPadSide, 80.0) / ZoomState::kPageWidth;
    return {std::clamp(ratio, ZoomState::kMinZoom, 1.0), ratio};
}

double PreviewCanvas::pageWidthFor(bool fitMode, double fit, double zoom, double ratio) {
    // Below the smallest zoom the canvas cannot hold a page; it then shows the page as wide as
    // the canvas allows rather than overflowing it.
    const double chosen = fitMode ? fit : zoom;
    // The ratio is applied last and so beats the minimum zoom as well as a large chosen one: zoom
    // 1.5 at ratio 0.9 gives 0.9. This is why the canvas gets by without a horizontal scroll bar.
    return std::min(std::max(chosen, ZoomState::kMinZoom), ratio) * ZoomState::kPageWidth;
}

int PreviewCanvas::pageAtMiddle(double scrollOffset, double viewportHeight, double pageExtent,
                                int pageCount) {
    const int n = std::min(pageCount, kMaxPagesForScroll);
    if (n <= 0 || pageExtent <= 0) {
        return 0;
    }
    // With a viewport of 800 and an extent of 600, offset 0 gives 378 and page 0, while offset 500
    // gives 878 and page 1. The clamp covers positions past either end.
    const double middle = scrollOffset + viewportHeight / 2 - 22;
    return std::clamp(int(std::floor(middle / pageExtent)), 0, n - 1);
}

PreviewCanvas::PreviewCanvas(AppModel* model, ZoomState* zoom, QWidget* parent)
    : QAbstractScrollArea(parent), model_(model), zoom_(zoom), ring_(new ProgressRing(14, this)) {
    setObjectName(QStringLiteral("previewCanvas"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(40);
    ring_->hide();
    connect(model_, &AppModel::pagesChanged, this, &PreviewCanvas::syncFromModel);
    connect(zoom_, &ZoomState::changed, this, &PreviewCanvas::relayout);
    syncFromModel();
}

double PreviewCanvas::pageWidth() const {
    // Uses the widget's width, not the viewport's. The viewport narrows when the vertical scroll
    // bar appears, which would change the page size and with it the need for the bar.
    const Fit f = fitFor(width());
    return pageWidthFor(zoom_->fitMode(), f.fit, zoom_->zoom(), f.ratio);
}

double PreviewCanvas::pageExtent() const {
    return pageWidth() * kPageAspect + kPageGap;
}

QRectF PreviewCanvas::pageRect(int index) const {
    const double w = pageWidth();
    const double x = std::max(kPadSide, (viewport()->width() - w) / 2);
    const double y = kPadTop + index * pageExtent() - verticalScrollBar()->value();
    return QRectF(std::round(x), y, w, w * kPageAspect);
}

bool PreviewCanvas::showsBuildingText() const {
    return model_->pages().isEmpty();
}

void PreviewCanvas::syncFromModel() {
    const int count = model_->pages().size();
    // Drops the scaled copies of pages that no longer exist; with 3 pages left, keys 3 and above
    // go. Copies of remaining pages are checked when they are next painted.
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        it = it.key() >= count ? scaled_.erase(it) : std::next(it);
    }
    ring_->setVisible(model_->rendering());
    relayout();
}

void PreviewCanvas::relayout() {
    const int count = model_->pages().size();
    const double content = kPadTop + count * pageExtent() + kPadBottom;
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, int(std::ceil(content - viewport()->height()))));
    ring_->move(width() - 14 - ring_->width(), 10);
    ring_->raise();
    publishBoundsLater();
    reportDprLater();
    viewport()->update();
}

void PreviewCanvas::publishBoundsLater() {
    const Fit f = fitFor(width());
    if (boundsPending_ || !zoom_->boundsDiffer(f.fit, f.ratio)) {
        return;
    }
    // The new bounds apply after this frame, so the zoom controls never change mid-layout.
    boundsPending_ = true;
    QTimer::singleShot(0, this, [this] {
        boundsPending_ = false;
        // Computed afresh, because the canvas may have been resized since the timer was set.
        const Fit now = fitFor(width());
        zoom_->publish(now.fit, now.ratio);
    });
}

void PreviewCanvas::reportDprLater() {
    if (dprPending_) {
        return;
    }
    dprPending_ = true;
    QTimer::singleShot(0, this, [this] {
        dprPending_ = false;
        model_->setPreviewDpr(devicePixelRatioF());
    });
}

void PreviewCanvas::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

// Ctrl (Cmd on macOS) with the wheel zooms like "−" and "+", one step per notch; a touchpad's
// small deltas add up to notches.
void PreviewCanvas::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // A leftover part of a notch must not count towards a later zoom gesture.
        wheelZoom_ = 0;
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    wheelZoom_ += event->angleDelta().y();
    // A notch is 120 units: a delta of 300 makes two steps and leaves 60 for the next event.
    // Downward turns work the same with negative values.
    while (std::abs(wheelZoom_) >= QWheelEvent::DefaultDeltasPerStep) {
        const int direction = wheelZoom_ > 0 ? 1 : -1;
        wheelZoom_ -= direction * QWheelEvent::DefaultDeltasPerStep;
        zoom_->stepBy(direction * ZoomState::kStep);
    }
}

void PreviewCanvas::scrollContentsBy(int, int) {
    updateVisiblePage();
    viewport()->update();
}

void PreviewCanvas::updateVisiblePage() {
    model_->setVisiblePage(pageAtMiddle(verticalScrollBar()->value(), viewport()->height(),
                                        pageExtent(), model_->pages().size()));
}

QPixmap PreviewCanvas::scaledPage(int index, const QImage& image, QSize pixels) {
    Scaled& entry = scaled_[index];
    // A new entry holds an empty pixmap, whose size cannot match, so the first use always scales.
    // After that the smooth scaling is repeated only for a changed image or target size.
    if (entry.sourceKey != image.cacheKey() || entry.pixmap.size() != pixels) {
        entry.sourceKey = image.cacheKey();
        entry.pixmap = QPixmap::fromImage(
            image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return entry.pixmap;
}

void PreviewCanvas::drawSheet(QPainter& painter, const QRectF& sheet) const {
    // A soft shadow from a few widening translucent outlines, then the white paper.
    painter.setPen(Qt::NoPen);
    // The outlines overlap, so the shadow is darkest near the paper. The 3 px shift moves it down:
    // the widest one reaches 3 px above the sheet and 9 px below.
    for (int i = 6; i >= 1; --i) {
        painter.setBrush(QColor(40, 24, 90, 7));
        painter.drawRoundedRect(sheet.adjusted(-i, -i + 3, i, i + 3), 2 + i, 2 + i);
    }
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
}

void PreviewCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor::fromRgba(tokens::kCanvas));
    const auto& pages = model_->pages();
    if (pages.isEmpty()) {
        painter.setPen(QColor::fromRgba(tokens::kMuted));
        painter.drawText(viewport()->rect(), Qt::AlignCenter, QStringLiteral("Building preview…"));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const double extent = pageExtent();
    const double scroll = verticalScrollBar()->value();
    // Only pages touching the viewport are drawn. At scroll 700, extent 600 and height 800 these
    // are pages 1 and 2; at scroll 0 the slightly negative quotient truncates to 0.
    const int first = std::max(0, int((scroll - kPadTop) / extent));
    const int last =
        std::min(int(pages.size()) - 1, int((scroll + viewport()->height() - kPadTop) / extent));
    const qreal dpr = devicePixelRatioF();
    for (int i = first; i <= last; ++i) {
        const QRectF sheet = pageRect(i);
        drawSheet(painter, sheet);
        // A page without an image yet stays a blank white sheet and keeps its place in the list.
        const QImage image = pages[i] ? pages[i]->image : QImage();
        if (image.isNull()) {
            continue;
        }
        // Scaled to physical pixels for sharpness: a sheet 600 wide at ratio 2 gets a 1200 px
        // pixmap. Setting the ratio on it below makes it draw 600 wide again.
        const QSize pixels = (sheet.size() * dpr).toSize();
        QPixmap pixmap = scaledPage(i, image, pixels);
        pixmap.setDevicePixelRatio(dpr);
        painter.drawPixmap(sheet.topLeft(), pixmap);
    }
}
