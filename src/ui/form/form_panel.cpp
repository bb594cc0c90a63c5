/*
 * Keeps one DocumentForm per open document and shows the active one between the reports bar and
 * the export button. Two model signals drive it: a change in the documents drops the forms of
 * closed ones and shows the active one, and an edited report refreshes the form with that id.
 * Which sections are open is held by the panel, not the forms, so the choice carries over from one
 * document to the next.
 */
#include "ui/form/form_panel.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/app_model.h"
#include "ui/form/document_form.h"
#include "ui/form/form_style.h"
#include "ui/form/translation_tracker.h"
#include "ui/reports_bar.h"
#include "ui/tokens.h"

namespace {

// Has to equal a title in SectionHeaderCount::sectionTitles(), or falling back to it would open no
// card.
const QString kFirstSection = QStringLiteral("Patient information");

QWidget* actionBar(QPushButton* exportButton) {
    auto* caption = new QLabel(QStringLiteral("Choose English or Arabic when saving."));
    caption->setAlignment(Qt::AlignHCenter);
    caption->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(tokens::css(tokens::kMutedLight)));
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("formActionBar"));
    // A plain QWidget paints a style sheet background only with this attribute.
    bar->setAttribute(Qt::WA_StyledBackground);
    auto* actions = new QVBoxLayout(bar);
    actions->setContentsMargins(22, 12, 22, 10);
    actions->setSpacing(6);
    actions->addWidget(exportButton);
    actions->addWidget(caption);
    return bar;
}

// Works on a copy, so the caller's services stay as they were while the forms get the panel's
// picture worker.
FormServices withPictures(FormServices services, PictureWorker* pictures) {
    services.pictures = pictures;
    return services;
}

}  // namespace

// The tracker is created with the panel as its parent, and FieldTranslation looks up that parent
// to show failure toasts.
FormPanel::FormPanel(AppModel* model, ReportFiles& files, FormServices services,
                     std::function<void()> onExport, QWidget* parent)
    : QWidget(parent),
      model_(model),
      services_(withPictures(services, &pictures_)),
      translating_(new TranslationTracker(this)),
      reportsBar_(new ReportsBar(model, files)),
      formStack_(new QStackedWidget),
      export_(new QPushButton(QStringLiteral("Save as PDF"))) {
    setObjectName(QStringLiteral("formPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(FormStyle::sheet());

    export_->setProperty("variant", QStringLiteral("filled"));
    export_->setCursor(Qt::PointingHandCursor);
    export_->setMinimumHeight(44);
    connect(export_, &QPushButton::clicked, this, [onExport = std::move(onExport)] { onExport(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(reportsBar_);
    column->addWidget(formStack_, 1);
    column->addWidget(actionBar(export_));

    connect(reportsBar_, &ReportsBar::allOpenRequested, this, &FormPanel::setAllOpen);
    connect(model_, &AppModel::documentsChanged, this, &FormPanel::showActiveDocument);
    connect(model_, &AppModel::reportEdited, this, [this](const QString& id) {
        // There is no entry for a document that has not been shown yet; its form reads the current
        // report when it is built.
        if (DocumentForm* form = forms_.value(id)) {
            form->refresh();
        }
    });
    // Shows the first form at once instead of waiting for documentsChanged.
    showActiveDocument();
}

DocumentForm* FormPanel::currentForm() const {
    return qobject_cast<DocumentForm*>(formStack_->currentWidget());
}

void FormPanel::showActiveDocument() {
    dropClosedForms();
    const QString id = model_->activeDoc().id;
    // The lookup inserts a null entry for a new id, and the assignment below fills it through the
    // reference. Nothing may be added to forms_ while the reference is in use.
    DocumentForm*& form = forms_[id];
    if (!form) {
        form = new DocumentForm(FormContext(model_, id, services_, translating_));
        connect(form, &DocumentForm::toggleRequested, this, &FormPanel::onToggle);
        formStack_->addWidget(form);
    }
    // Needed for existing forms too: applyOpenSections() changes only the current form, so one
    // that was hidden catches up here.
    form->showOpenSections(allOpen_, openSection_);
    // Only a real switch scrolls to the top; when the documents change but the active one stays,
    // the scroll position is kept.
    if (formStack_->currentWidget() != form) {
        formStack_->setCurrentWidget(form);
        form->verticalScrollBar()->setValue(0);
    }
}

void FormPanel::dropClosedForms() {
    for (auto it = forms_.begin(); it != forms_.end();) {
        if (!model_->findDoc(it.key())) {
            // The stack gives up the widget without deleting it. Deletion waits for the event
            // loop, as a signal from the form itself may still be running.
            formStack_->removeWidget(it.value());
            it.value()->deleteLater();
            it = forms_.erase(it);
        } else {
            ++it;
        }
    }
}

void FormPanel::onToggle(const QString& title, bool open) {
    // With everything open, a header click changes nothing and the remembered section stays as it
    // was.
    if (allOpen_) {
        return;
    }
    // Opening a section replaces the one open before, so at most one is open in this mode; closing
    // it leaves none.
    openSection_ = open ? std::optional<QString>(title) : std::nullopt;
    // Has to come before reveal(), which measures the cards' positions after the others have
    // closed.
    applyOpenSections();
    if (open) {
        if (DocumentForm* form = currentForm()) {
            form->reveal(title);
        }
    }
}

void FormPanel::setAllOpen(bool allOpen) {
    // Also ends the round trip if the reports bar reports the same state back.
    if (allOpen == allOpen_) {
        return;
    }
    allOpen_ = allOpen;
    // Leaving the all-open mode returns to the section remembered from before; if there was none,
    // the first section opens so that the form is not left fully closed.
    if (!allOpen && !openSection_) {
        openSection_ = kFirstSection;
    }
    reportsBar_->setAllOpen(allOpen);
    applyOpenSections();
    emit allOpenChanged(allOpen);
}

void FormPanel::applyOpenSections() {
    if (DocumentForm* form = currentForm()) {
        form->showOpenSections(allOpen_, openSection_);
    }
}
