#pragma once

#include <QWidget>

#include "ui/elided_label.h"

class AppModel;
class LanguageToggle;
class QLabel;
class ZoomControls;
class ZoomState;

// The 38 px bar at the foot of the workspace: page count, the save status line, the preview
// language toggle and, when there is room for them beside the whole status, the zoom controls.
// A status longer than its room ends in an ellipsis.
class ShellStatusBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 38;
    static constexpr int kZoomMinWidth = 620;

    ShellStatusBar(AppModel* model, ZoomState* zoom, QWidget* parent = nullptr);

    // "—", "1 page", "3 pages".
    static QString pageCountText(int pages);

    // The bar may be narrower than its contents: the zoom controls give way below 620 px.
    QSize minimumSizeHint() const override { return {0, kHeight}; }

    QLabel* pageCount() const { return pageCount_; }
    QLabel* statusLine() const { return status_; }
    LanguageToggle* languageToggle() const { return language_; }
    ZoomControls* zoomControls() const { return zoomControls_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void syncFromModel();
    void placeZoomControls(int barWidth);

    AppModel* model_;
    QLabel* pageCount_;
    ElidedLabel* status_;
    LanguageToggle* language_;
    ZoomControls* zoomControls_;
};
