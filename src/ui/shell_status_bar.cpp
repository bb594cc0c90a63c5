/*
 * Mirrors the model in a single row. Changes to the status, the pages or the preview language all
 * lead to syncFromModel, which refreshes every part rather than just the one that changed. A
 * language picked in the toggle goes to the model first. Both a sync and a resize end in
 * placeZoomControls, since the room for the zoom controls depends on the status text as well as on
 * the bar's width.
 */
#include "ui/shell_status_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>

#include "app/app_model.h"
#include "ui/elided_label.h"
#include "ui/language_toggle.h"
#include "ui/tokens.h"
#include "ui/zoom_controls.h"

ShellStatusBar::ShellStatusBar(AppModel* model, ZoomState* zoom, QWidget* parent)
    : QWidget(parent),
      model_(model),
      pageCount_(new QLabel),
      status_(new ElidedLabel),
      language_(new LanguageToggle),
      zoomControls_(new ZoomControls(zoom)) {
    setObjectName(QStringLiteral("shellStatusBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#shellStatusBar { background: %1; border-top: 1px solid"
                                 " %2; }")
                      .arg(tokens::css(tokens::kCard), tokens::css(tokens::kDivider)));
    setFixedHeight(kHeight);
    pageCount_->setMinimumWidth(64);
    pageCount_->setStyleSheet(
        QStringLiteral("color: %1; font-weight: 600;").arg(tokens::css(tokens::kInk)));
    // On a narrow window the status gives way first, ending in an ellipsis.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* row = new QHBoxLayout(this);
    // Keeps the layout from imposing the minimum width of its contents on the bar, which is
    // allowed to be narrower.
    row->setSizeConstraint(QLayout::SetNoConstraint);
    row->setContentsMargins(16, 0, 12, 0);
    row->setSpacing(12);
    row->addWidget(pageCount_);
    row->addWidget(status_, 1);
    row->addWidget(language_);
    row->addWidget(zoomControls_);

    connect(language_, &LanguageToggle::languageChosen, model_, &AppModel::setPreviewLang);
    connect(model_, &AppModel::statusChanged, this, &ShellStatusBar::syncFromModel);
    connect(model_, &AppModel::pagesChanged, this, &ShellStatusBar::syncFromModel);
    connect(model_, &AppModel::previewLangChanged, this, &ShellStatusBar::syncFromModel);
    // Fills the bar from the model's present state, as the signals only tell of later changes.
    syncFromModel();
}

QString ShellStatusBar::pageCountText(int pages) {
    if (pages == 0) {
        return QStringLiteral("—");
    }
    return QString::number(pages) +
           (pages == 1 ? QStringLiteral(" page") : QStringLiteral(" pages"));
}

void ShellStatusBar::syncFromModel() {
    pageCount_->setText(pageCountText(model_->pages().size()));
    status_->setFullText(model_->status());
    // The label may cut the text short, so the tooltip carries all of it.
    status_->setToolTip(model_->status());
    status_->setStyleSheet(
        model_->statusError()
            ? QStringLiteral("color: %1; font-weight: 600;").arg(tokens::css(tokens::kError))
            : QStringLiteral("color: %1;").arg(tokens::css(tokens::kMutedLight)));
    language_->setLanguage(model_->previewLang());
    // A new status can be longer or shorter than the last without any resize, so the fit is
    // checked again, after the text and its weight are set.
    placeZoomControls(width());
}

void ShellStatusBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeZoomControls(event->size().width());
}

// The zoom controls show from 620 px on, as long as the save status still fits beside them:
// whether the report is saved matters more than the zoom, which Ctrl+plus and Ctrl+minus reach
// too.
void ShellStatusBar::placeZoomControls(int barWidth) {
    // The cast relies on the constructor having installed a QHBoxLayout.
    const QHBoxLayout* row = static_cast<QHBoxLayout*>(layout());
    const QMargins margins = row->contentsMargins();
    const QString status = status_->fullText();
    // Four widgets have three gaps: margins of 16 + 12 and spacing of 3 * 12 come to 64 px before
    // any content. With 700 px of content the bar needs 764. The zoom controls count even while
    // hidden, so the answer does not depend on whether they show now.
    const int withZoom = margins.left() + margins.right() + 3 * row->spacing() +
                         pageCount_->sizeHint().width() +
                         status_->fontMetrics().horizontalAdvance(status) +
                         language_->sizeHint().width() + zoomControls_->sizeHint().width();
    // With an empty status only the 620 px limit counts.
    zoomControls_->setVisible(barWidth >= kZoomMinWidth &&
                              (status.isEmpty() || barWidth >= withZoom));
}
