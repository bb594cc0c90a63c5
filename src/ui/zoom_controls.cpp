/*
 * Shows the shared zoom state as a row of buttons, a slider and a percentage. User input goes to
 * the state and not straight to the widgets; the state's `changed` signal then runs `refresh`,
 * which sets them all from it. A change made elsewhere therefore shows here in the same way.
 */
#include "ui/zoom_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "ui/selectable_button.h"
#include "ui/zoom_state.h"

ZoomControls::ZoomControls(ZoomState* zoom, QWidget* parent)
    : QWidget(parent),
      zoom_(zoom),
      fit_(new SelectableButton(QStringLiteral("Fit"))),
      minus_(new QPushButton(QStringLiteral("−"))),
      plus_(new QPushButton(QStringLiteral("+"))),
      slider_(new QSlider(Qt::Horizontal)),
      percent_(new QLabel) {
    for (QPushButton* button : {fit_, minus_, plus_}) {
        button->setProperty("variant", QStringLiteral("segment"));
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
    }
    minus_->setFixedWidth(28);
    plus_->setFixedWidth(28);
    slider_->setFixedWidth(150);
    slider_->setFocusPolicy(Qt::NoFocus);
    percent_->setMinimumWidth(40);
    percent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(fit_);
    row->addWidget(minus_);
    row->addWidget(slider_);
    row->addWidget(plus_);
    row->addWidget(percent_);

    connect(fit_, &QPushButton::clicked, zoom_, &ZoomState::setFit);
    connect(minus_, &QPushButton::clicked, zoom_, [this] { zoom_->stepBy(-ZoomState::kStep); });
    connect(plus_, &QPushButton::clicked, zoom_, [this] { zoom_->stepBy(ZoomState::kStep); });
    // The slider holds whole thousandths, so position 700 becomes a zoom of 0.7.
    connect(slider_, &QSlider::valueChanged, zoom_,
            [this](int value) { zoom_->setFromSlider(double(value) / kSliderScale); });
    connect(zoom_, &ZoomState::changed, this, &ZoomControls::refresh);
    refresh();
}

void ZoomControls::refresh() {
    const double upper = zoom_->upperBound();
    const double shown = std::clamp(zoom_->displayed(), ZoomState::kMinZoom, upper);
    // Without the block, moving the slider here would emit valueChanged, and `setFromSlider` would
    // end fit mode and signal again from within this refresh.
    const QSignalBlocker block(slider_);
    // The range comes before the value, because a slider cuts a new value to the range it has at
    // that moment.
    slider_->setRange(int(std::lround(ZoomState::kMinZoom * kSliderScale)),
                      int(std::lround(upper * kSliderScale)));
    slider_->setValue(int(std::lround(shown * kSliderScale)));
    fit_->setChecked(zoom_->fitMode());
    percent_->setText(zoom_->percentText());
}
