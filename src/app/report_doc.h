#pragma once

#include <QDateTime>
#include <QString>

#include "models/report_state.h"

// One open document (one tab). Plain data, owned by AppModel and only touched on the GUI thread.
struct ReportDoc {
    ReportDoc(QString reportId, QString tabTitle, ReportState report, QDateTime created,
              bool edited = false);

    // The report id; the library stores the report under it.
    QString id;
    // The tab title: reportName(state), refreshed on every edit.
    QString title;
    // Edits not yet written to the library.
    bool dirty = false;
    // The document's content; it changes only through AppModel::edit().
    ReportState state;
    // Creation time (local); the library's sort key.
    QDateTime createdAt;
    // Edited at least once, or came from a file or the library. Never-edited documents are
    // neither written to the library nor kept when another document takes their tab.
    bool everEdited = false;
    // Counts edits. A library write clears `dirty` only when no edit arrived while it ran, so an
    // edit made during a write is never marked as saved.
    quint64 revision = 0;
};
