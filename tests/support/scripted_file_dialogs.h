#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "services/file_dialogs.h"

// Answers the program's file dialogs from a script, in order, and records what each dialog was
// asked to show. An unscripted dialog counts as cancelled.
class ScriptedFileDialogs : public FileDialogs {
public:
    struct Shown {
        QString kind;  // "save", "open files" or "open file"
        QString suggestedName;
        std::optional<QString> startFolder;
        FileFilter filter;
    };

    // The next dialog picks these paths (one for a save or single-file dialog).
    void pick(QStringList paths) { answers_.append(std::move(paths)); }
    void pick(const QString& path) { answers_.append(QStringList{path}); }
    // The next dialog is cancelled.
    void cancel() { answers_.append(std::nullopt); }

    const QVector<Shown>& shown() const { return shown_; }

    std::optional<QString> saveLocation(const QString& suggestedName,
                                        const std::optional<QString>& startFolder,
                                        const FileFilter& filter) override {
        shown_.append({QStringLiteral("save"), suggestedName, startFolder, filter});
        return first(next());
    }

    std::optional<QStringList> openFiles(const std::optional<QString>& startFolder,
                                         const FileFilter& filter) override {
        shown_.append({QStringLiteral("open files"), QString(), startFolder, filter});
        return next();
    }

    std::optional<QString> openFile(const std::optional<QString>& startFolder,
                                    const FileFilter& filter) override {
        shown_.append({QStringLiteral("open file"), QString(), startFolder, filter});
        return first(next());
    }

private:
    std::optional<QStringList> next() {
        if (next_ >= answers_.size()) {
            return std::nullopt;
        }
        return answers_[next_++];
    }

    static std::optional<QString> first(const std::optional<QStringList>& paths) {
        if (!paths || paths->isEmpty()) {
            return std::nullopt;
        }
        return paths->first();
    }

    QVector<std::optional<QStringList>> answers_;
    int next_ = 0;
    QVector<Shown> shown_;
};
