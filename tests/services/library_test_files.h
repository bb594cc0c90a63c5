/*
 * Writes, reads and dates files for the library tests, and builds minimal reports to put in them.
 * The write helpers use ASSERT, which marks the test failed but returns only from the helper, so
 * the calling test goes on.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "models/report_state.h"

// Small file helpers shared by the library tests.
namespace library_test {

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline void setModified(const QString& path, const QDateTime& time) {
    // ReadWrite keeps the content, where WriteOnly alone would truncate it; setFileTime needs an
    // open file.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    // A missing file and an empty one both give empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline ReportState reportNamed(const QString& name) {
    ReportState state = ReportState::blank();
    state.name = name;
    return state;
}

inline void writeReport(const QString& path, const QString& name, const QDateTime& modified) {
    writeBytes(path, reportNamed(name).toJsonBytes());
    // Must follow the write, which would otherwise reset the modification time.
    setModified(path, modified);
}

// A fixed local time, whole seconds, so file times compare exactly.
inline QDateTime at(int day, int hour) {
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0));
}

}  // namespace library_test
