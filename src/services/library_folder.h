#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>
#include <optional>

#include "models/report_state.h"
#include "services/library_entry.h"

// The file work of the report library: the library folder, its report files, the index file and
// the one-time adoption of the autosave folder. Holds only paths, so copies of it run on worker
// threads. All calls are synchronous and blocking; failures are AppError exceptions.
class LibraryFolder {
public:
    // `reportsFolder` holds "Library" (this folder) and "Autosave".
    explicit LibraryFolder(const QString& reportsFolder);

    const QString& path() const { return path_; }

    // Creates the library folder with its parents.
    void create() const;

    // The index rows, or none when index.json is missing, unreadable or not a JSON array.
    std::optional<QVector<LibraryEntry>> readIndex(const QDateTime& now) const;
    // Replaces index.json in one step.
    void writeIndex(const QVector<LibraryEntry>& entries) const;

    // Copies, once per library folder, the newest autosave file of each report id that has no
    // library file yet, keeping its modification time; then writes the ".adopted" marker.
    void adoptAutosaveOnce(const QDateTime& now) const;

    // Makes `entries` match the report files: unlisted files are appended (title from the file
    // head, times from the modification time), entries without a file are dropped.
    void reconcileIndex(QVector<LibraryEntry>& entries) const;

    // Replaces the report file of `id` in one step.
    void writeReport(const QString& id, const ReportState& state) const;
    ReportState readReport(const QString& id) const;
    // Deletes the report file of `id` when there is one; an AppError says why one that is still
    // there could not be deleted. Nothing for ids that are no report ids.
    void removeReport(const QString& id) const;

    // Ids name files, so only the form newReportId makes is accepted: a-z and 0-9. Anything else
    // (an edited index row such as "../x") could point outside the folder.
    static bool isReportId(const QString& id);

    // The patient name from the first 4096 bytes of a report file, or "Untitled report".
    static QString titleOf(const QString& file);

private:
    struct AutosaveCandidate {
        QString id;
        QString file;
        QDateTime modified;
    };

    QVector<AutosaveCandidate> autosaveCandidates() const;
    // The report file of a valid id; throws AppError for anything else.
    QString reportFile(const QString& id) const;
    QString indexPath() const;
    QString adoptedPath() const;

    QString reportsFolder_;
    QString path_;
};
