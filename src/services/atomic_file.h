#pragma once

#include <QByteArray>
#include <QString>

// Synchronous, any thread. Replaces `path` with `bytes` in one step: the bytes go to path + ".tmp",
// are flushed to the disk, and that file is renamed over `path`, so readers and crashes see either
// the old or the new content, never a part. Throws AppError when a step fails (the old file stays).
void writeFileAtomically(const QString& path, const QByteArray& bytes);

// Synchronous, any thread. The whole file; throws AppError ("Cannot open file ...") when it cannot
// be read.
QByteArray readWholeFile(const QString& path);
