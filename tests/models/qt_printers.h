#pragma once

#include <QString>
#include <ostream>

// Readable failure messages for Qt texts in this suite.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
