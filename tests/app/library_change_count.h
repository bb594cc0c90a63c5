#pragma once

#include <QSignalSpy>

#include "services/report_library.h"

// Counts the reports the library stored or deleted from now on: one per write or removal.
class LibraryChangeCount {
public:
    explicit LibraryChangeCount(const ReportLibrary& library)
        : added_(&library, &ReportLibrary::entriesAdded),
          changed_(&library, &ReportLibrary::entriesChanged),
          removed_(&library, &ReportLibrary::entriesRemoved) {}

    qsizetype count() const { return added_.count() + changed_.count() + removed_.count(); }

private:
    QSignalSpy added_;
    QSignalSpy changed_;
    QSignalSpy removed_;
};
