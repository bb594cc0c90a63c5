/*
 * Builds the row of report actions and passes each one on to the model, the file service or the
 * form. Undo, redo and new report go straight to the model, whose historyChanged signal comes back
 * to enable or disable the two history buttons. The "All open" value belongs to the form: the bar
 * only emits a request and shows what setAllOpen tells it. Import and export run as futures whose
 * callbacks return to this widget, where they add reports or show a toast.
 */
#include "ui/reports_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>

#include "app/app_model.h"
#include "models/app_error.h"
#include "services/report_files.h"
#include "ui/toast_host.h"
#include "ui/toggle_switch.h"
#include "ui/tokens.h"

namespace {

QIcon threeDotsIcon() {
    // 36 device pixels at a ratio of 2 give an 18 by 18 drawing area, so x = 9 is the centre and
    // the dots at 4, 9 and 14 are evenly spaced about it.
    QPixmap pixmap(QSize(36, 36));
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(tokens::kMuted));
    for (double y : {4.0, 9.0, 14.0}) {
        p.drawEllipse(QPointF(9, y), 1.6, 1.6);
    }
    return QIcon(pixmap);
}

// A curved arrow turning back (undo) or forward (redo).
QIcon historyIcon(bool forward) {
    QPixmap pixmap(QSize(36, 36));
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Redo is the undo drawing mirrored: x becomes 18 - x, so the arrow tip at 4 lands at 14. The
    // translation has to come before the scale, or the picture would be flipped out of the pixmap.
    if (forward) {
        p.translate(18, 0);
        p.scale(-1, 1);
    }
    p.setPen(
        QPen(QColor::fromRgba(tokens::kMuted), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath arc;
    arc.moveTo(4, 7);
    arc.lineTo(11, 7);
    arc.cubicTo(16.5, 7, 16.5, 14.5, 11, 14.5);
    arc.lineTo(7, 14.5);
    p.drawPath(arc);
    p.drawPolyline(QPolygonF({QPointF(7, 4), QPointF(4, 7), QPointF(7, 10)}));
    return QIcon(pixmap);
}

// The button is made without a parent; the bar's row layout adopts it when it is added.
QToolButton* historyButton(bool forward, const QString& tip) {
    auto* button = new QToolButton;
    button->setIcon(historyIcon(forward));
    button->setIconSize(QSize(18, 18));
    button->setFixedSize(34, 34);
    button->setToolTip(tip);
    button->setCursor(Qt::PointingHandCursor);
    // A click then leaves the keyboard focus with the widget that had it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Callers catch std::exception, so the cast is what recovers the message of an AppError. Other
// exceptions fall back to what(), read as UTF-8.
QString errorText(const std::exception& error) {
    if (const auto* app = dynamic_cast<const AppError*>(&error)) {
        return app->message();
    }
    return QString::fromUtf8(error.what());
}

}  // namespace

ReportsBar::ReportsBar(AppModel* model, ReportFiles& files, QWidget* parent)
    : QWidget(parent),
      model_(model),
      files_(files),
      newReport_(new QPushButton(QStringLiteral("+ New report"))),
      allOpenBox_(new QWidget),
      switch_(new ToggleSwitch),
      undo_(historyButton(false, QStringLiteral("Undo"))),
      redo_(historyButton(true, QStringLiteral("Redo"))),
      fileButton_(new QToolButton),
      fileMenu_(new QMenu(this)) {
    newReport_->setProperty("variant", QStringLiteral("outlined"));
    newReport_->setCursor(Qt::PointingHandCursor);
    newReport_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The lambda drops the bool that clicked carries, so newReport is called with no argument.
    connect(newReport_, &QPushButton::clicked, model_, [this] { model_->newReport(); });

    allOpenBox_->setObjectName(QStringLiteral("allOpenBox"));
    allOpenBox_->setAttribute(Qt::WA_StyledBackground);
    allOpenBox_->setCursor(Qt::PointingHandCursor);
    // A plain QWidget has no clicked signal; eventFilter turns a mouse release on the box into the
    // same request that the switch makes.
    allOpenBox_->installEventFilter(this);
    auto* boxRow = new QHBoxLayout(allOpenBox_);
    boxRow->setContentsMargins(10, 5, 8, 5);
    boxRow->setSpacing(6);
    auto* label = new QLabel(QStringLiteral("All open"));
    // Clicks on the text pass through to the box, where the event filter sees them.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    boxRow->addWidget(label);
    boxRow->addWidget(switch_);
    // The switch shows the form's value; a click asks for the opposite and lets the form decide.
    connect(switch_, &ToggleSwitch::clicked, this, [this] {
        switch_->setChecked(allOpen_);
        emit allOpenRequested(!allOpen_);
    });

    fileButton_->setIcon(threeDotsIcon());
    fileButton_->setIconSize(QSize(18, 18));
    fileButton_->setFixedSize(34, 34);
    fileButton_->setToolTip(QStringLiteral("Import or export a report file"));
    fileButton_->setPopupMode(QToolButton::InstantPopup);
    // setMenu does not take ownership, which is why the menu was created with the bar as its
    // parent.
    fileButton_->setMenu(fileMenu_);
    QAction* import = fileMenu_->addAction(QStringLiteral("Import report file…"));
    import->setData(QStringLiteral("import"));
    QAction* exportCopyAction = fileMenu_->addAction(QStringLiteral("Export a copy…"));
    exportCopyAction->setData(QStringLiteral("export"));
    QAction* followUp = fileMenu_->addAction(QStringLiteral("New follow-up report"));
    followUp->setData(QStringLiteral("follow-up"));
    connect(followUp, &QAction::triggered, this, &ReportsBar::newFollowUp, Qt::QueuedConnection);
    connect(undo_, &QToolButton::clicked, model_, &AppModel::undo);
    connect(redo_, &QToolButton::clicked, model_, &AppModel::redo);
    connect(model_, &AppModel::historyChanged, this, &ReportsBar::syncHistory);
    // The signal reports later changes only, so the buttons need this first call to match the
    // model's history.
    syncHistory();
    // Queued, so the menu has closed before a file dialog opens.
    connect(import, &QAction::triggered, this, &ReportsBar::importReportFiles,
            Qt::QueuedConnection);
    connect(exportCopyAction, &QAction::triggered, this, &ReportsBar::exportCopy,
            Qt::QueuedConnection);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(22, 14, 22, 10);
    row->setSpacing(8);
    row->addWidget(newReport_, 1);
    row->addWidget(allOpenBox_);
    row->addWidget(undo_);
    row->addWidget(redo_);
    row->addWidget(fileButton_);
    // Gives the box its first tooltip and style, which are set nowhere else.
    setAllOpen(false);
}

void ReportsBar::syncHistory() {
    undo_->setEnabled(model_->canUndo());
    redo_->setEnabled(model_->canRedo());
}

void ReportsBar::newFollowUp() {
    // The active document is looked up when this queued slot runs, not when the menu entry is
    // chosen.
    model_->newFollowUp(model_->activeDoc().id);
}

// Only displays the value and does not emit allOpenRequested, so the form can call it in answer to
// a request without starting another one.
void ReportsBar::setAllOpen(bool allOpen) {
    allOpen_ = allOpen;
    switch_->setChecked(allOpen);
    allOpenBox_->setToolTip(allOpen ? QStringLiteral("Keep every form section open")
                                    : QStringLiteral("Open one section at a time"));
    // The selector names the box by its object name, so the border and background do not spread to
    // the label and switch inside it.
    allOpenBox_->setStyleSheet(
        allOpen ? QStringLiteral("QWidget#allOpenBox { background: #ECE7FB; border: 1.2px solid"
                                 " %1; border-radius: 12px; color: %1; }")
                      .arg(tokens::css(tokens::kAccent))
                : QStringLiteral("QWidget#allOpenBox { background: %1; border: 1.2px solid %2;"
                                 " border-radius: 12px; }")
                      .arg(tokens::css(tokens::kCard), tokens::css(tokens::kDivider)));
}

bool ReportsBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == allOpenBox_ && event->type() == QEvent::MouseButtonRelease) {
        emit allOpenRequested(!allOpen_);
        // Returning true ends the handling of this release; the box itself does not receive it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ReportsBar::exportCopy() {
    QFuture<std::optional<QString>> saving;
    // An export can fail in two ways: saveReportFile may throw before it returns a future, which
    // is caught here, or the future may fail later, which onFailed handles. Both lead to the same
    // toast.
    try {
        saving = files_.saveReportFile(model_->state());
    } catch (const std::exception& error) {
        showToast(this, QStringLiteral("Export failed: ") + errorText(error), ToastKind::error);
        return;
    }
    saving
        .then(this,
              [this](const std::optional<QString>& saved) {
                  // An empty result shows no toast at all, neither success nor error.
                  if (saved) {
                      showToast(this, *saved, ToastKind::success);
                  }
              })
        .onFailed(this, [this](const std::exception& error) {
            showToast(this, QStringLiteral("Export failed: ") + errorText(error), ToastKind::error);
        });
}

void ReportsBar::importReportFiles() {
    QFuture<QVector<OpenedReport>> reading;
    try {
        reading = files_.openReportFiles();
    } catch (const std::exception& error) {
        showToast(this, QStringLiteral("That file could not be opened: ") + errorText(error),
                  ToastKind::error);
        return;
    }
    // Reports are added only once the whole read has succeeded, in the order of the vector. If the
    // future fails, none is added and one toast shows. An empty vector changes nothing.
    reading
        .then(this,
              [this](const QVector<OpenedReport>& reports) {
                  for (const OpenedReport& report : reports) {
                      model_->newReport(report.state);
                  }
              })
        .onFailed(this, [this](const std::exception& error) {
            showToast(this, QStringLiteral("That file could not be opened: ") + errorText(error),
                      ToastKind::error);
        });
}
