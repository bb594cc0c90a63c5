#pragma once

#include <QString>

// <documents>/"QEEG Reports" without touching the disk; empty when the platform reports no
// documents folder. Synchronous. The library takes this path and creates it itself.
QString reportsDirPath();

// Synchronous. The reports folder, created with its parents when missing. Throws AppError when
// there is no documents folder or the folder cannot be created.
QString reportsDir();

// Synchronous. Creates `path` with its parents when missing and returns it; throws AppError
// ("The reports folder is not available") when that fails.
QString ensureReportsDir(const QString& path);
