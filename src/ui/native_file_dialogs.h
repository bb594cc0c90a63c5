#pragma once

#include <QPointer>
#include <QWidget>

#include "services/file_dialogs.h"

// The platform's own open and save dialogs (native on macOS and Windows), parented to the
// workspace window so they open over it.
class NativeFileDialogs : public FileDialogs {
public:
    explicit NativeFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    void setParent(QWidget* parent) { parent_ = parent; }

    std::optional<QString> saveLocation(const QString& suggestedName,
                                        const std::optional<QString>& startFolder,
                                        const FileFilter& filter) override;
    std::optional<QStringList> openFiles(const std::optional<QString>& startFolder,
                                         const FileFilter& filter) override;
    std::optional<QString> openFile(const std::optional<QString>& startFolder,
                                    const FileFilter& filter) override;

private:
    QPointer<QWidget> parent_;
};
