/*
 * Writes the PDF to a temporary file, runs a command-line tool on it and parses what the tool
 * prints. The four public functions differ only in the tool they name and in how they split its
 * output. A failed run yields an empty string, which the parsers turn into empty lists or maps.
 */
#include "support/pdf_probe.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace pdfProbe {
namespace {

QString run(const QString& program, QStringList args, const QByteArray& pdf) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"probe.pdf"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
        return QString();
    }
    // Closing flushes the buffered bytes, so the tool sees the complete file.
    file.close();
    args.replaceInStrings(u"%PDF%"_s, path);
    QProcess process;
    process.start(program, args);
    // Covers a tool that is not installed, one still running after 60 seconds and one that reports
    // an error.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdffonts rows after the two header lines: name, type, encoding, emb, sub, uni, object, id.
QList<QStringList> fontRows(const QByteArray& pdf) {
    QList<QStringList> rows;
    const QStringList lines =
        run(u"pdffonts"_s, {u"%PDF%"_s}, pdf).split(u'\n', Qt::SkipEmptyParts);
    for (int i = 2; i < lines.size(); ++i) {
        rows.push_back(lines[i].split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts));
    }
    return rows;
}

}  // namespace

QString text(const QByteArray& pdf) {
    return run(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, u"%PDF%"_s, u"-"_s}, pdf);
}

QStringList embeddedFonts(const QByteArray& pdf) {
    QStringList names;
    for (const QStringList& row : fontRows(pdf)) {
        QString name = row.value(0);
        const int plus = name.indexOf(u'+');
        // A subset prefix is six characters and a plus: "ABCDEF+Outfit-Regular" has the plus at 6,
        // so the name starts at 7. A plus elsewhere belongs to the name.
        names.push_back(plus == 6 ? name.mid(7) : name);
    }
    names.removeDuplicates();
    names.sort();
    return names;
}

QStringList unembeddedFonts(const QByteArray& pdf) {
    QStringList bad;
    // A type such as "CID TrueType" splits into two parts, so positions from the start shift. In a
    // row of nine parts, emb is part 4 and sub part 5. Rows too short to hold these columns are
    // listed as well.
    for (const QStringList& row : fontRows(pdf)) {
        // The columns from the end: id, object, uni, sub, emb.
        if (row.size() < 6 || row[row.size() - 5] != u"yes"_s || row[row.size() - 4] != u"yes"_s) {
            bad.push_back(row.value(0));
        }
    }
    return bad;
}

QMap<QString, QString> info(const QByteArray& pdf) {
    QMap<QString, QString> fields;
    for (const QString& line :
         run(u"pdfinfo"_s, {u"%PDF%"_s}, pdf).split(u'\n', Qt::SkipEmptyParts)) {
        // Only the first colon separates, so a value such as a time keeps its own.
        const int colon = line.indexOf(u':');
        if (colon > 0) {
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
        }
    }
    return fields;
}

}  // namespace pdfProbe
