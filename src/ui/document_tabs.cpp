/*
 * Keeps a row of tab widgets in step with the model's open documents. syncFromModel() matches
 * widgets to documents by id, adding, dropping and reordering them, then showDocuments() fills
 * them in; edits within a document run only the latter. Clicks travel the other way: a tab's
 * signal becomes a call on the model, and the strip changes when the model reports back.
 */
#include "ui/document_tabs.h"

#include <QHBoxLayout>
#include <QPointer>

#include "app/app_model.h"
#include "models/app_error.h"
#include "models/recording_label.h"
#include "ui/document_tab.h"
#include "ui/toast_host.h"

DocumentTabs::DocumentTabs(AppModel* model, QWidget* parent)
    : QScrollArea(parent), model_(model), row_(new QWidget), layout_(new QHBoxLayout(row_)) {
    setObjectName(QStringLiteral("documentTabs"));
    setFixedHeight(kHeight);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    layout_->setContentsMargins(8, 4, 8, 0);
    layout_->setSpacing(2);
    // The stretch stays last and holds the tabs to the left, since tabs are inserted before it.
    layout_->addStretch();
    row_->setAutoFillBackground(false);
    setWidget(row_);
    viewport()->setAutoFillBackground(false);
    connect(model_, &AppModel::documentsChanged, this, &DocumentTabs::syncFromModel);
    // A new title can make another tab's title shared, or no longer shared: all tabs follow.
    connect(model_, &AppModel::documentChanged, this, &DocumentTabs::showDocuments);
    // So does a new assessment or recording date.
    connect(model_, &AppModel::reportEdited, this, &DocumentTabs::showDocuments);
    syncFromModel();
}

QVector<DocumentTab*> DocumentTabs::tabs() const {
    QVector<DocumentTab*> ordered;
    for (int i = 0; i < layout_->count(); ++i) {
        if (auto* tab = qobject_cast<DocumentTab*>(layout_->itemAt(i)->widget())) {
            ordered.append(tab);
        }
    }
    return ordered;
}

int DocumentTabs::indexOf(const QString& id) const {
    const auto& docs = model_->docs();
    for (int i = 0; i < docs.size(); ++i) {
        if (docs[i]->id == id) {
            return i;
        }
    }
    return -1;
}

void DocumentTabs::syncFromModel() {
    const auto& docs = model_->docs();
    QSet<QString> open;
    for (const auto& doc : docs) {
        open.insert(doc->id);
    }
    for (auto it = byId_.begin(); it != byId_.end();) {
        if (!open.contains(it.key())) {
            // deleteLater() lets a tab be removed while its own signal is still being handled. It
            // leaves the layout at once, so tabs() no longer lists it.
            it.value()->deleteLater();
            layout_->removeWidget(it.value());
            it = byId_.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = 0; i < docs.size(); ++i) {
        const QString id = docs[i]->id;
        DocumentTab*& tab = byId_[id];
        if (!tab) {
            tab = new DocumentTab(row_);
            // The lambdas hold the id because an index goes stale as other documents open and
            // close; indexOf() looks up the current one at the click.
            connect(tab, &DocumentTab::activated, this, [this, id] {
                const int index = indexOf(id);
                if (index >= 0) {
                    model_->switchTo(index);
                }
            });
            connect(tab, &DocumentTab::closeRequested, this, [this, id] { closeTab(id); });
        }
        // After step i the places 0 to i are final. With tabs A, B and documents B, A, step 0
        // moves B to the front and step 1 puts A second.
        layout_->removeWidget(tab);
        layout_->insertWidget(i, tab);
    }
    showDocuments();
    // active() must be a valid index here, so the model needs at least one document.
    if (DocumentTab* active = byId_.value(docs[model_->active()]->id)) {
        ensureWidgetVisible(active, 8, 0);
    }
}

void DocumentTabs::showDocuments() {
    const auto& docs = model_->docs();
    QHash<QString, int> titles;
    for (const auto& doc : docs) {
        // Titles A, A, B give A a count of 2 and B a count of 1, so only the first two tabs can
        // get a second line.
        ++titles[doc->title];
    }
    for (int i = 0; i < docs.size(); ++i) {
        const ReportDoc& doc = *docs[i];
        DocumentTab* tab = byId_.value(doc.id);
        if (!tab) {
            continue;
        }
        const QString details =
            RecordingLabel::assessmentAndDate(doc.state.assessment, doc.state.date);
        const QString hover =
            details.isEmpty() ? doc.title : doc.title + QStringLiteral(" · ") + details;
        // Only reports that share a title need telling apart at a glance.
        const QString detail = titles.value(doc.title) > 1 ? details : QString();
        tab->setDocument(doc.title, detail, hover, doc.dirty, i == model_->active());
    }
}

// The widget itself goes in syncFromModel(), once the model no longer lists the document.
void DocumentTabs::closeTab(const QString& id) {
    const int index = indexOf(id);
    if (index < 0) {
        return;
    }
    // A dirty tab is written to the library before it goes; if that fails the tab stays open so
    // nothing typed is lost, and the user is told why.
    const QString prefix = QStringLiteral("The report could not be saved, so its tab stays open: ");
    // The AppError handler comes first; a failure it has dealt with does not reach the second,
    // which takes other standard exceptions.
    model_->closeReport(index)
        .onFailed(this,
                  [this, prefix](const AppError& error) {
                      showToast(this, prefix + error.message(), ToastKind::error);
                  })
        .onFailed(this, [this, prefix](const std::exception& error) {
            showToast(this, prefix + QString::fromUtf8(error.what()), ToastKind::error);
        });
}
