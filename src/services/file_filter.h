#pragma once

#include <QString>
#include <QStringList>

// One file-type filter of an open or save dialog, e.g. "PDF" with {"pdf"}.
struct FileFilter {
    QString label;
    QStringList extensions;

    // The QFileDialog form: "PDF (*.pdf)".
    QString toQtFilter() const;

    static FileFilter pdf();
    static FileFilter report();
    static FileFilter images();
    static FileFilter clinicProfile();
};
