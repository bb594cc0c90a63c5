#include "ui/shell_header.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "ui/eeg_trace.h"
#include "ui/elided_label.h"
#include "ui/tokens.h"

ShellHeader::ShellHeader(QWidget* parent)
    : QWidget(parent),
      title_(new ElidedLabel),
      pill_(new QLabel(QStringLiteral("Fill in, attach maps, save as PDF"))),
      trace_(new EegTrace) {
    setObjectName(QStringLiteral("shellHeader"));
    title_->setFullText(QStringLiteral("Varnelo"));
    QFont titleFont = title_->font();
    titleFont.setPixelSize(22);
    titleFont.setWeight(QFont::DemiBold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    title_->setFont(titleFont);
    title_->setStyleSheet(QStringLiteral("color: %1;").arg(tokens::css(tokens::kInk)));

    pill_->setStyleSheet(QStringLiteral("color: %1; background: #ECE7FB; border-radius: 12px;"
                                        " padding: 4px 12px; font-size: 12px; font-weight: 500;")
                             .arg(tokens::css(tokens::kAccent)));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(22, 12, 18, 0);
    row->addWidget(title_, 1);
    row->addWidget(pill_, 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addLayout(row);
    column->addWidget(trace_);
}

void ShellHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    pill_->setVisible(event->size().width() >= kPillMinWidth);
}
