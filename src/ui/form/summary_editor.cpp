#include "ui/form/summary_editor.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "models/graphemes.h"
#include "models/report_state.h"
#include "models/rich_text_delta.h"
#include "ui/toast_host.h"

namespace {

// Pasted and translated text arrives with the line breaks of any platform; the document keeps
// one paragraph per line, as the stored Delta does.
QString withParagraphBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QChar separator :
         {QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)}) {
        text.replace(separator, QLatin1Char('\n'));
    }
    return text;
}

// What the report prints of a pasted run's style: bold, italic, underline and colour. Fonts,
// sizes, backgrounds and the rest would show here but never print.
QTextCharFormat printedStyle(const QTextCharFormat& pasted) {
    QTextCharFormat style;
    if (pasted.fontWeight() >= QFont::Bold) {
        style.setFontWeight(QFont::Bold);
    }
    if (pasted.fontItalic()) {
        style.setFontItalic(true);
    }
    if (pasted.fontUnderline()) {
        style.setFontUnderline(true);
    }
    if (pasted.hasProperty(QTextFormat::ForegroundBrush) &&
        pasted.foreground().style() != Qt::NoBrush) {
        style.setForeground(QColor(pasted.foreground().color().rgb()));
    }
    return style;
}

// Pictures and other objects of a pasted document leave a placeholder character behind.
QString pastedText(const QTextFragment& fragment) {
    return withParagraphBreaks(fragment.text()).remove(QChar::ObjectReplacementCharacter);
}

}  // namespace

SummaryEditor::SummaryEditor(const FormContext& context, Language language, QWidget* parent)
    : QTextEdit(parent), context_(context), language_(language) {
    const bool arabic = language == Language::arabic;
    setObjectName(arabic ? QStringLiteral("summaryEditorAr") : QStringLiteral("summaryEditor"));
    setFrameShape(QFrame::NoFrame);
    setAcceptRichText(false);
    setTabChangesFocus(true);
    if (arabic) {
        setLayoutDirection(Qt::RightToLeft);
        setProperty("arabicInput", true);
        rightToLeftHint_ = QStringLiteral("الملخّص بالعربية (اختياري)…");
    } else {
        setPlaceholderText(QStringLiteral("Written summary for this client…"));
    }

    readStored(context_.report());
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) {
                change_ = {position, removed, added};
            });
    connect(document(), &QTextDocument::contentsChanged, this, &SummaryEditor::onContentsChanged);
    if (arabic) {
        rightToLeftHintShown_ = document()->isEmpty();
        connect(document(), &QTextDocument::contentsChanged, this, &SummaryEditor::followEmptiness);
    }
}

void SummaryEditor::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    if (rightToLeftHintShown_) {
        paintRightToLeftHint();
    }
}

// Qt draws a text edit's placeholder left to right whatever the editor's direction, which puts
// the Arabic hint at the left edge with its ellipsis before the first word. It is drawn here
// instead, from the right edge where typing starts, as the text will run.
void SummaryEditor::paintRightToLeftHint() {
    QPainter painter(viewport());
    painter.setPen(palette().placeholderText().color());
    QTextOption option(Qt::AlignLeading | Qt::AlignTop);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    const qreal margin = document()->documentMargin();
    painter.drawText(QRectF(viewport()->rect()).adjusted(margin, margin, -margin, -margin),
                     rightToLeftHint_, option);
}

// A change only repaints the lines it touched; the hint comes and goes over the whole editor.
void SummaryEditor::followEmptiness() {
    const bool empty = document()->isEmpty();
    if (empty != rightToLeftHintShown_) {
        rightToLeftHintShown_ = empty;
        viewport()->update();
    }
}

std::pair<std::optional<QString>, QString> SummaryEditor::storedOf(
    const ReportState& report) const {
    if (language_ == Language::arabic) {
        return {report.summaryRichAr, report.summaryAr};
    }
    return {report.summaryRich, report.summary};
}

void SummaryEditor::readStored(const ReportState& report) {
    shownStored_ = storedOf(report);
    ignoringChanges_ = true;
    RichTextDelta::read(*document(), shownStored_.first, shownStored_.second);
    if (language_ == Language::arabic) {
        writeRightToLeft();
    }
    ignoringChanges_ = false;
    lastWritten_ = RichTextDelta::write(*document());
}

void SummaryEditor::showStored(const ReportState& report) {
    if (storedOf(report) == shownStored_) {
        return;
    }
    const int caret = textCursor().position();
    readStored(report);
    QTextCursor cursor(document());
    cursor.setPosition(std::min(caret, document()->characterCount() - 1));
    setTextCursor(cursor);
}

void SummaryEditor::writeRightToLeft() {
    // Every line of the Arabic summary runs right to left, typed lines too (a new line takes the
    // format of the one it splits), and says so in the Delta, so it prints as it shows here.
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    document()->setDefaultTextOption(option);
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat direction;
    direction.setLayoutDirection(Qt::RightToLeft);
    cursor.mergeBlockFormat(direction);
    document()->setUndoRedoEnabled(true);
}

void SummaryEditor::replaceText(const QString& text) {
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    const QScopedValueRollback ownStep(ownUndoStep_, true);
    cursor.insertText(withParagraphBreaks(text), QTextCharFormat());
    cursor.setPosition(0);
    setTextCursor(cursor);
}

void SummaryEditor::keyPressEvent(QKeyEvent* event) {
    // A soft line break has no place in the stored Delta: Shift+Return starts a new line too.
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (lineBreak && event->modifiers().testFlag(Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                        event->text(), event->isAutoRepeat(), ushort(event->count()));
        QTextEdit::keyPressEvent(&plain);
        return;
    }
    QTextEdit::keyPressEvent(event);
}

bool SummaryEditor::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasHtml() || source->hasText();
}

void SummaryEditor::insertFromMimeData(const QMimeData* source) {
    if (!source->hasHtml() && !source->hasText()) {
        return;
    }
    QTextCursor cursor = textCursor();
    const QScopedValueRollback ownStep(ownUndoStep_, true);
    leftOut_.clear();
    if (source->hasHtml()) {
        insertStyled(cursor, source->html());
    } else {
        // Plain text takes the formatting at the caret.
        cursor.insertText(withParagraphBreaks(source->text()));
    }
    setTextCursor(cursor);
    ensureCursorVisible();
    if (!leftOut_.isEmpty()) {
        const int count = Graphemes::count(leftOut_);
        showToast(this,
                  QStringLiteral("The summary holds %1 characters: %2 pasted %3 left out.")
                      .arg(kLimit)
                      .arg(count)
                      .arg(count == 1 ? QStringLiteral("character was")
                                      : QStringLiteral("characters were")),
                  ToastKind::error);
    }
}

// Rich text from another editor keeps what the report prints of it, paragraph by paragraph; new
// paragraphs take the direction of the one they split, like typed ones.
void SummaryEditor::insertStyled(QTextCursor& cursor, const QString& html) {
    QTextDocument pasted;
    pasted.setHtml(html);
    cursor.beginEditBlock();
    for (QTextBlock block = pasted.begin(); block.isValid(); block = block.next()) {
        if (block != pasted.begin()) {
            cursor.insertBlock();
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            cursor.insertText(pastedText(it.fragment()), printedStyle(it.fragment().charFormat()));
        }
    }
    cursor.endEditBlock();
}

void SummaryEditor::onContentsChanged() {
    if (ignoringChanges_) {
        return;
    }
    QString plain = RichTextDelta::plainText(*document());
    if (plain.size() > kLimit) {
        leftOut_ = enforceLimit(plain);
        plain = RichTextDelta::plainText(*document());
    }
    change_ = Change();
    writeBack(plain);
}

QString SummaryEditor::enforceLimit(const QString& plain) {
    // Cut what this change inserted, never text that was there before: a keystroke in the
    // middle of a full summary is refused instead of pushing its end out. A summary stored
    // longer than the limit keeps its text but takes no more.
    const int growth = change_.added - change_.removed;
    const int excess = std::min(int(plain.size()) - kLimit, growth);
    if (excess <= 0) {
        return {};
    }
    const int insertedEnd = std::min(change_.position + change_.added, int(plain.size()));
    const int keptEnd =
        std::max(change_.position, Graphemes::boundaryAtOrBefore(plain, insertedEnd - excess));
    ignoringChanges_ = true;
    QTextCursor cursor(document());
    cursor.setPosition(keptEnd);
    cursor.setPosition(insertedEnd, QTextCursor::KeepAnchor);
    const QString cut = plain.mid(keptEnd, insertedEnd - keptEnd);
    // One undo step with the insertion it shortens.
    cursor.joinPreviousEditBlock();
    cursor.removeSelectedText();
    cursor.endEditBlock();
    ignoringChanges_ = false;
    return cut;
}

void SummaryEditor::writeBack(const QString& plain) {
    QString delta = RichTextDelta::write(*document());
    if (delta == lastWritten_) {
        return;
    }
    // Typing in a row is one undo step; a paste, a translation or a change of formatting alone
    // is a step of its own.
    const bool typed = !ownUndoStep_ && plain != shownStored_.second;
    lastWritten_ = delta;
    shownStored_ = {delta, plain};
    const bool arabic = language_ == Language::arabic;
    context_.edit(
        [&plain, &delta, arabic](ReportState& report) {
            (arabic ? report.summaryAr : report.summary) = plain;
            (arabic ? report.summaryRichAr : report.summaryRich) = delta;
        },
        typed ? FormContext::typingKey(this) : QString());
}
