#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

// Who may read a file the program writes: files with patient or clinic data are the user's alone
// (on Windows the user's own folders already restrict them); files meant to be shared keep the
// user's usual permissions.
enum class FileAccess { usual, ownerOnly };

// Synchronous, any thread. Replaces `path` with `bytes` in one step (QSaveFile): the bytes go to a
// new file beside `path`, are synced to the disk, that file is renamed over `path` and the folder
// is synced, so readers and crashes see either the old or the new content, never a part. Every
// durable write of the program goes through here. Throws AppError when a step fails (the old file
// stays).
void writeFileAtomically(const QString& path, const QByteArray& bytes,
                         FileAccess access = FileAccess::usual);

// As above, with the content written by `writeContent` straight into the temporary file, so that
// a large file need not be held in memory first. It returns whether every write was complete;
// false, or anything it throws, ends the write with the old file kept.
void writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writeContent,
                         FileAccess access = FileAccess::usual);

// Synchronous, any thread. The whole file; throws AppError ("Cannot open file ...") when it cannot
// be read.
QByteArray readWholeFile(const QString& path);
