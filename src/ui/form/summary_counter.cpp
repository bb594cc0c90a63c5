/*
 * Shows the grapheme count of a summary against the editor's limit and sorts it into one of three
 * levels. The level is published as a dynamic property for the style sheet to select on.
 */
#include "ui/form/summary_counter.h"

#include <QStyle>

#include "models/graphemes.h"
#include "ui/form/summary_editor.h"

namespace {

// The limit is tested first because it also passes the warning test: 1349 is normal, 1350 and 1499
// are warning, 1500 and above are limit.
SummaryCounter::Level levelOf(int count) {
    if (count >= SummaryEditor::kLimit) {
        return SummaryCounter::Level::limit;
    }
    return count >= SummaryCounter::kWarningFrom ? SummaryCounter::Level::warning
                                                 : SummaryCounter::Level::normal;
}

QString levelName(SummaryCounter::Level level) {
    switch (level) {
        case SummaryCounter::Level::warning:
            return QStringLiteral("warning");
        case SummaryCounter::Level::limit:
            return QStringLiteral("limit");
        case SummaryCounter::Level::normal:
            break;
    }
    return QStringLiteral("normal");
}

}  // namespace

SummaryCounter::SummaryCounter(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("summaryCounter"));
    setProperty("level", levelName(level_));
}

void SummaryCounter::showCount(const QString& summary) {
    const int count = Graphemes::count(summary);
    // The stored count starts at -1, so even an empty summary gets its first "0/1500".
    if (count == count_) {
        return;
    }
    count_ = count;
    setText(QStringLiteral("%1/%2").arg(count).arg(SummaryEditor::kLimit));
    const Level level = levelOf(count);
    if (level != level_) {
        // Restyling costs a style sheet pass: only when the colour changes.
        level_ = level;
        setProperty("level", levelName(level));
        // Qt does not re-evaluate property selectors when a dynamic property changes; without this
        // pair the old colour would stay.
        style()->unpolish(this);
        style()->polish(this);
    }
}
