#pragma once

#include <QTextEdit>
#include <optional>
#include <utility>

#include "ui/form/form_context.h"

// One rich-text editor of the client's summary, English or Arabic. Filled from the report once,
// when it is built; afterwards the report follows the editor: every change of content (typing,
// pasting, formatting, a translation) is written back through the model's edit path into the
// editor's own document, whether or not that document is the active one. Selection moves write
// nothing. Text beyond the limit is refused at once, cut at a character boundary; a paste that
// the limit cuts says so in a toast. Pasted rich text keeps bold, italic, underline and colour.
class SummaryEditor : public QTextEdit {
    Q_OBJECT
public:
    enum class Language { english, arabic };
    // User-perceived characters in the counter; UTF-16 code units when cutting.
    static constexpr int kLimit = 1500;

    SummaryEditor(const FormContext& context, Language language, QWidget* parent = nullptr);

    Language language() const { return language_; }
    // Replaces the whole text by `text` without formatting and puts the caret at the start.
    void replaceText(const QString& text);
    // Shows the report's summary again when it changed by other means than this editor (an undo
    // or redo), keeping the caret where it was as far as the text allows.
    void showStored(const ReportState& report);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // What the last edit of the document inserted, as QTextDocument::contentsChange reports it.
    struct Change {
        int position = 0;
        int removed = 0;
        int added = 0;
    };

    void writeRightToLeft();
    void paintRightToLeftHint();
    void followEmptiness();
    void readStored(const ReportState& report);
    // The stored summary (rich and plain) this editor last showed or wrote.
    std::pair<std::optional<QString>, QString> storedOf(const ReportState& report) const;
    void insertStyled(QTextCursor& cursor, const QString& html);
    void onContentsChanged();
    // Cuts what the last change inserted beyond the limit; returns the text it cut.
    QString enforceLimit(const QString& plain);
    void writeBack(const QString& plain);

    FormContext context_;
    Language language_;
    Change change_;
    // The Delta last written into the report, so a change that leaves it as it was (a format
    // applied to no text) does not touch the model.
    QString lastWritten_;
    std::pair<std::optional<QString>, QString> shownStored_;
    // Set while the document is being written by the program, not by the user.
    bool ignoringChanges_ = false;
    // Set while a paste or a translation is inserted: it is an undo step of its own.
    bool ownUndoStep_ = false;
    // What the limit cut from the last change, so a paste can say how much was left out.
    QString leftOut_;
    // The Arabic editor draws its hint itself; whether it is on show.
    QString rightToLeftHint_;
    bool rightToLeftHintShown_ = false;
};
