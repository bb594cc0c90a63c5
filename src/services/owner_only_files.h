#pragma once

#include <QString>
#include <QStringList>

// Patient and clinic data stay readable by the user who wrote them: on a computer shared by
// several accounts (a clinic's front desk) no other account may open them. On Windows the user's
// own folders already restrict them, and these functions change nothing there.

// Synchronous, any thread. Creates `path` with its parents when missing and gives it to its
// owner alone (0700). False when the folder cannot be created; a folder that exists but cannot
// be narrowed is still used (the caller's log says so).
bool makeOwnerOnlyFolder(const QString& path);

// Synchronous, any thread. Narrows `folder` to 0700 and its files matching `nameFilters` to
// 0600 where others could read them. Returns the paths that could not be narrowed.
QStringList narrowToOwner(const QString& folder, const QStringList& nameFilters);
