#pragma once

#include <QHash>
#include <QScrollArea>

class AppModel;
class DocumentTab;
class QHBoxLayout;

// The strip of open documents above the preview. One tab per document in the model's order;
// a tab widget stays with its document's report id, so its hover state survives other tabs
// opening and closing. Every tab's hover text names its report in full: the patient, the
// assessment and the recording date.
class DocumentTabs : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kHeight = 34;

    explicit DocumentTabs(AppModel* model, QWidget* parent = nullptr);

    // The tabs in display order.
    QVector<DocumentTab*> tabs() const;

private:
    void syncFromModel();
    // Titles, unsaved dots and active state of every tab; a tab whose title another tab shares
    // also shows the assessment and recording date.
    void showDocuments();
    void closeTab(const QString& id);
    int indexOf(const QString& id) const;

    AppModel* model_;
    QWidget* row_;
    QHBoxLayout* layout_;
    QHash<QString, DocumentTab*> byId_;
};
