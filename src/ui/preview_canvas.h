#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QPixmap>

class AppModel;
class ProgressRing;
class ZoomState;

// The live preview: the model's page images as white A4 sheets in a vertical list, following
// the shell's zoom. It holds no pages of its own, only scaled copies of what the model published.
class PreviewCanvas : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr double kPadSide = 24;
    static constexpr double kPadTop = 26;
    static constexpr double kPadBottom = 44;
    static constexpr double kPageGap = 18;
    static constexpr int kMaxPagesForScroll = 1000;

    // The fit zoom and canvas-filling ratio for an available width.
    struct Fit {
        double fit;
        double ratio;
    };
    static Fit fitFor(double availableWidth);
    // Page width in logical pixels for a zoom mode, a chosen zoom and a canvas-filling ratio.
    static double pageWidthFor(bool fitMode, double fit, double zoom, double ratio);
    // The page in the middle of the viewport, by the list's geometry.
    static int pageAtMiddle(double scrollOffset, double viewportHeight, double pageExtent,
                            int pageCount);

    PreviewCanvas(AppModel* model, ZoomState* zoom, QWidget* parent = nullptr);

    double pageWidth() const;
    // One page's share of the list's height: the page and the gap after it.
    double pageExtent() const;
    // Where page `index` sits in the viewport's coordinates.
    QRectF pageRect(int index) const;
    bool showsBuildingText() const;
    ProgressRing* renderingRing() const { return ring_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void syncFromModel();
    void relayout();
    void publishBoundsLater();
    void reportDprLater();
    void updateVisiblePage();
    QPixmap scaledPage(int index, const QImage& image, QSize pixels);
    void drawSheet(QPainter& painter, const QRectF& sheet) const;

    AppModel* model_;
    ZoomState* zoom_;
    ProgressRing* ring_;
    // Scaled copies keyed by page index: the source image's key and the target size decide
    // whether a copy is still good.
    struct Scaled {
        qint64 sourceKey = 0;
        QPixmap pixmap;
    };
    QHash<int, Scaled> scaled_;
    // Wheel turns with Ctrl held that have not yet made a whole zoom step.
    int wheelZoom_ = 0;
    bool boundsPending_ = false;
    bool dprPending_ = false;
};
