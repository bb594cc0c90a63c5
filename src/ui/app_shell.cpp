/*
 * Builds the main screen once and moves the same form, preview and library widgets between a wide
 * row and a narrow stack of pages. resizeEvent() picks the arrangement from the window's width,
 * and applyLayout() moves the widgets when that choice changes. The form's width and the library's
 * collapsed flag are kept across such changes and take effect in the wide arrangement. Shortcuts
 * and header actions are passed on to the model, the zoom state, the export flow or the clinic
 * settings dialog.
 */
#include "ui/app_shell.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_model.h"
#include "services/translation_service.h"
#include "ui/clinic_settings_dialog.h"
#include "ui/document_tabs.h"
#include "ui/drag_handle.h"
#include "ui/form/form_panel.h"
#include "ui/history_shortcuts.h"
#include "ui/library_column.h"
#include "ui/pdf_export_flow.h"
#include "ui/preview_canvas.h"
#include "ui/selectable_button.h"
#include "ui/shell_header.h"
#include "ui/shell_status_bar.h"
#include "ui/toast_host.h"
#include "ui/tokens.h"
#include "ui/zoom_state.h"

namespace {

QWidget* plainPage() {
    auto* page = new QWidget;
    page->setAttribute(Qt::WA_StyledBackground);
    return page;
}

}  // namespace

// Members are initialised in the order the header declares them, so zoom_ must stay declared
// before canvas_ and statusBar_, widePage_ before wideRow_, and narrowPage_ before narrowColumn_.
AppShell::AppShell(AppModel* model, ReportFiles& files, FormServices services, QWidget* parent)
    : QWidget(parent),
      model_(model),
      services_(services),
      toasts_(new ToastHost(this, model->timers())),
      zoom_(new ZoomState(this)),
      header_(new ShellHeader),
      exportFlow_(new PdfExportFlow(model, files, this)),
      form_(new FormPanel(model, files, services, [this] { exportPdf(); })),
      handle_(new DragHandle),
      tabs_(new DocumentTabs(model)),
      canvas_(new PreviewCanvas(model, zoom_)),
      library_(new LibraryColumn(model)),
      statusBar_(new ShellStatusBar(model, zoom_)),
      workArea_(new QStackedWidget),
      widePage_(plainPage()),
      wideRow_(new QHBoxLayout(widePage_)),
      previewColumn_(new QVBoxLayout),
      narrowPage_(plainPage()),
      narrowColumn_(new QVBoxLayout(narrowPage_)),
      narrowBar_(new QWidget),
      narrowTabs_(new QButtonGroup(this)),
      narrowStack_(new QStackedWidget) {
    setObjectName(QStringLiteral("appShell"));
    new HistoryShortcuts(model, this);
    setAttribute(Qt::WA_StyledBackground);
    // Both frames must be built before applyLayout() runs, as it looks up the narrow stack's pages
    // and their layouts.
    buildWide();
    buildNarrow();
    workArea_->addWidget(widePage_);
    workArea_->addWidget(narrowPage_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header_);
    column->addWidget(workArea_, 1);
    column->addWidget(statusBar_);

    connect(handle_, &DragHandle::dragged, this, [this](double dx) {
        formWidth_.dragBy(dx, width(), libraryCollapsed_);
        applyFormWidth();
    });
    connect(handle_, &DragHandle::resetRequested, this, [this] {
        formWidth_.reset();
        applyFormWidth();
    });
    connect(library_, &LibraryColumn::collapseToggled, this,
            [this] { setLibraryCollapsed(!libraryCollapsed_); });

    // Cmd+S on macOS, Ctrl+S elsewhere; on macOS the Control key works too.
    auto* save = new QShortcut(QKeySequence::Save, this, this, &AppShell::saveNow);
    save->setContext(Qt::WindowShortcut);
#ifdef Q_OS_MACOS
    // Qt swaps the two names on macOS: Qt::META is the Control key and Qt::CTRL the Command key.
    auto* controlSave =
        new QShortcut(QKeySequence(Qt::META | Qt::Key_S), this, this, &AppShell::saveNow);
    controlSave->setContext(Qt::WindowShortcut);
#endif
    addZoomShortcuts();
    addClinicSettings();
    applyLayout(width() >= kWideMinWidth);
}

void AppShell::addClinicSettings() {
    // The translate buttons send where the clinic profile says.
    const auto configureTranslator = [this] {
        // configure() sets the key along with the settings, and its default is an empty key.
        // Handing the current key back keeps a profile change from dropping it.
        services_.translator->configure(model_->clinicProfile().translation,
                                        services_.translator->apiKey());
    };
    if (services_.translator) {
        // The signal reports later changes, so the profile already loaded has to be applied by
        // hand.
        configureTranslator();
        connect(model_, &AppModel::clinicProfileChanged, this, configureTranslator);
    }
    if (!services_.clinic) {
        return;
    }
    header_->settingsButton()->show();
    connect(header_->settingsButton(), &QToolButton::clicked, this, &AppShell::openClinicSettings);
    // Ctrl+, elsewhere is Cmd+, on macOS, where preferences live by convention.
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), this, this,
                                   &AppShell::openClinicSettings);
    shortcut->setContext(Qt::WindowShortcut);
}

void AppShell::openClinicSettings() {
    // The open dialog is a child of the shell, so finding one means a second request is ignored.
    // Deletion on close removes it again, which lets the next request through.
    if (!services_.clinic || findChild<ClinicSettingsDialog*>()) {
        return;
    }
    auto* dialog = new ClinicSettingsDialog(model_, services_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the dialog has to live on the heap and delete itself.
    dialog->open();
}

// Ctrl+plus and Ctrl+minus (Cmd on macOS) step the preview's zoom like "+" and "−". Ctrl+= is
// Ctrl+plus without Shift on keyboards that put "+" above "=".
void AppShell::addZoomShortcuts() {
    const std::pair<QKeySequence, double> steps[] = {
        {QKeySequence(QKeySequence::ZoomIn), ZoomState::kStep},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), ZoomState::kStep},
        {QKeySequence(QKeySequence::ZoomOut), -ZoomState::kStep},
    };
    for (const auto& [keys, step] : steps) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        // The init-capture copies the step: C++17 does not allow capturing a structured binding by
        // name, and a reference would dangle once the loop is over.
        connect(shortcut, &QShortcut::activated, zoom_,
                [this, step = step] { zoom_->stepBy(step); });
    }
}

void AppShell::buildWide() {
    wideRow_->setContentsMargins(0, 0, 0, 0);
    wideRow_->setSpacing(0);
    previewColumn_->setContentsMargins(0, 6, 0, 0);
    previewColumn_->setSpacing(0);
    // The form and the library are missing here on purpose; applyLayout() puts them at the two
    // ends of this row.
    wideRow_->addWidget(handle_);
    wideRow_->addLayout(previewColumn_, 1);
}

void AppShell::buildNarrow() {
    narrowColumn_->setContentsMargins(0, 6, 0, 0);
    narrowColumn_->setSpacing(0);
    auto* bar = new QHBoxLayout(narrowBar_);
    bar->setContentsMargins(12, 6, 12, 6);
    bar->setSpacing(6);
    const QString titles[] = {QStringLiteral("Form"), QStringLiteral("Preview"),
                              QStringLiteral("Reports")};
    for (int i = 0; i < 3; ++i) {
        auto* tab = new SelectableButton(titles[i]);
        tab->setProperty("variant", QStringLiteral("segment"));
        tab->setCursor(Qt::PointingHandCursor);
        // The button's id doubles as the page index in narrowStack_: idClicked hands it straight
        // to showNarrowPage(). The order of titles must therefore match that of pages in
        // applyLayout().
        narrowTabs_->addButton(tab, i);
        bar->addWidget(tab, 1);
        // An empty holder stays in the stack for each page, so the indexes hold even while the
        // real widgets are in the wide layout.
        auto* holder = new QWidget;
        auto* holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        narrowStack_->addWidget(holder);
    }
    narrowTabs_->button(0)->setChecked(true);
    connect(narrowTabs_, &QButtonGroup::idClicked, this, &AppShell::showNarrowPage);
}

int AppShell::narrowPage() const {
    return narrowStack_->currentIndex();
}

// `page` must be 0, 1 or 2, since button() returns null for an unknown id. Checking the button
// from code does not emit idClicked, so this does not call itself again.
void AppShell::showNarrowPage(int page) {
    narrowTabs_->button(page)->setChecked(true);
    narrowStack_->setCurrentIndex(page);
}

void AppShell::applyLayout(bool wide) {
    // wide_ starts as false, so for a shell that starts at 800 pixels the requested layout already
    // seems to be in place. laidOut_ makes the first call go through regardless.
    if (laidOut_ && wide == wide_) {
        return;
    }
    laidOut_ = true;
    wide_ = wide;
    // The same widgets move between the two arrangements, so nothing they show is rebuilt.
    if (wide) {
        // A widget leaves its old layout when it moves to another parent.
        previewColumn_->addWidget(tabs_);
        previewColumn_->addWidget(canvas_, 1);
        // Index 0 puts the form before the handle, which never leaves the row. The result is form,
        // handle, preview column, library.
        wideRow_->insertWidget(0, form_);
        wideRow_->addWidget(library_);
        workArea_->setCurrentWidget(widePage_);
        form_->setMinimumWidth(0);
        library_->setPresentation(true, libraryCollapsed_);
        applyFormWidth();
    } else {
        narrowColumn_->addWidget(tabs_);
        narrowColumn_->addWidget(narrowBar_);
        narrowColumn_->addWidget(narrowStack_, 1);
        QWidget* pages[] = {form_, canvas_, library_};
        for (int i = 0; i < 3; ++i) {
            narrowStack_->widget(i)->layout()->addWidget(pages[i]);
        }
        workArea_->setCurrentWidget(narrowPage_);
        form_->setMinimumWidth(0);
        // Lifts the fixed width that applyFormWidth() set in the wide layout, so that the form can
        // fill its page.
        form_->setMaximumWidth(QWIDGETSIZE_MAX);
        // The library is shown uncollapsed here, but libraryCollapsed_ keeps its value and is
        // applied again on the way back to the wide layout.
        library_->setPresentation(false, false);
    }
}

double AppShell::formWidth() const {
    return formWidth_.clamped(width(), libraryCollapsed_);
}

void AppShell::applyFormWidth() {
    if (wide_) {
        // Rounds to whole pixels, e.g. 412.6 becomes 413. Minimum and maximum are both set, so the
        // row's layout cannot stretch the form.
        form_->setFixedWidth(int(std::lround(formWidth())));
    }
}

void AppShell::setLibraryCollapsed(bool collapsed) {
    libraryCollapsed_ = collapsed;
    // In the narrow layout the flag is just remembered until the next switch to the wide one.
    if (wide_) {
        library_->setPresentation(true, collapsed);
        applyFormWidth();
    }
}

void AppShell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyLayout(event->size().width() >= kWideMinWidth);
    // Needed even when the arrangement stays the same, because the limits of the form's width
    // depend on the window's width. At 1079 pixels the layout is narrow and this does nothing; at
    // 1080 it is wide.
    applyFormWidth();
}

void AppShell::exportPdf() {
    exportFlow_->start();
}

void AppShell::saveNow() {
    model_->saveNow();
}
