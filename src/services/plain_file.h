#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

// A file the library reads: a regular file in its own right. A symbolic link (whose target may
// lie anywhere on the disk) or a device, FIFO or socket under a report's name is not one, and is
// neither read nor adopted.
class PlainFile {
public:
    // Judged from the folder entry itself, without following a link.
    static bool is(const QFileInfo& info);
    // Opens `file` for reading when `path` names a plain file; false otherwise, without waiting
    // on a FIFO and without following a link put in place after a listing.
    static bool open(QFile& file, const QString& path);
    // The whole file; throws AppError ("Cannot open file ...") when `path` names no plain file or
    // it cannot be read.
    static QByteArray readAll(const QString& path);
};
