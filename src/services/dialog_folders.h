#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "services/file_kind.h"

class QSettings;

// Where the file dialogs open: in the folder the user last chose for that kind of file, kept
// across runs in the program's settings, and otherwise in the user's documents folder.
// Synchronous, GUI thread.
class DialogFolders {
public:
    // `settings` keeps the chosen folders between runs (tests give a file in a temporary
    // folder); `documentsFolder` is where dialogs open at first, empty when there is none.
    DialogFolders(std::unique_ptr<QSettings> settings, QString documentsFolder);
    ~DialogFolders();

    // The folder last chosen for `kind`, while it still exists.
    std::optional<QString> lastFolder(FileKind kind) const;
    // The last folder of `kind`, else the documents folder; none lets the platform choose.
    std::optional<QString> startFolder(FileKind kind) const;
    // Keeps the folder of `chosenPath`, a file the user picked or named, for `kind`.
    void remember(FileKind kind, const QString& chosenPath);

    // The user's documents folder as the platform reports it; empty when it has none.
    static QString documentsFolder();

private:
    std::unique_ptr<QSettings> settings_;
    QString documentsFolder_;
};
