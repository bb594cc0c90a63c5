#pragma once

#include <QScrollArea>
#include <QVector>
#include <optional>

#include "ui/form/form_context.h"
#include "ui/form/unprintable_marks.h"

class FormSection;
class SectionCard;

// The form of one open document: its twelve section cards in a scrolling list. Built once when
// the document is first shown and kept while it is open, so every input keeps its text, caret and
// undo history across tab switches; refresh() follows each edit of the report.
class DocumentForm : public QScrollArea {
    Q_OBJECT
public:
    DocumentForm(const FormContext& context, QWidget* parent = nullptr);

    const QString& docId() const { return context_.docId(); }
    const QVector<SectionCard*>& cards() const { return cards_; }
    SectionCard* card(const QString& title) const;
    // The body of a section by title, when it has one of its own.
    template <typename Section>
    Section* section() const {
        for (FormSection* body : bodies_) {
            if (auto* found = qobject_cast<Section*>(body)) {
                return found;
            }
        }
        return nullptr;
    }

    // Brings counts and every section body up to date with the report.
    void refresh();
    // Opens every section, or only `openSection` (none: every section closed).
    void showOpenSections(bool allOpen, const std::optional<QString>& openSection);
    // Scrolls so that the section's header is in view and as much of its body as fits below
    // it: a section opened as another closes above it would otherwise move out of sight.
    void reveal(const QString& title);

signals:
    // A section header was clicked.
    void toggleRequested(const QString& title, bool open);

private:
    FormSection* makeBody(const QString& title);
    // Scrolls as little as shows `target` whole, its header first when it does not fit.
    void scrollTo(const SectionCard* target);

    FormContext context_;
    UnprintableMarks unprintable_;
    QVector<SectionCard*> cards_;
    QVector<FormSection*> bodies_;
};
