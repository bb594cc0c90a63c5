#pragma once

#include <QString>

// The system's file manager.
class FileManager {
public:
    // Opens it at `file`: the file selected where the system can (macOS, Windows), else its
    // folder.
    static void showFile(const QString& file);
};
