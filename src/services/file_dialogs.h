#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "services/file_filter.h"

// The native open and save dialogs, behind an interface so that tests can answer them. All calls
// are synchronous and modal, made on the GUI thread; a cancelled dialog returns std::nullopt,
// never an error.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // A save location for a new file: the chosen path, proposing `suggestedName` inside
    // `startFolder` (the platform's choice when none).
    virtual std::optional<QString> saveLocation(const QString& suggestedName,
                                                const std::optional<QString>& startFolder,
                                                const FileFilter& filter) = 0;

    // Several existing files, in the order the dialog gives them (never an empty list).
    virtual std::optional<QStringList> openFiles(const std::optional<QString>& startFolder,
                                                 const FileFilter& filter) = 0;

    // One existing file.
    virtual std::optional<QString> openFile(const std::optional<QString>& startFolder,
                                            const FileFilter& filter) = 0;
};
