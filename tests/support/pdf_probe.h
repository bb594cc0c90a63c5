#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Reads a PDF back with the poppler command-line tools, the way a user's viewer would: its text
// (pdftotext), its embedded fonts (pdffonts) and its document information (pdfinfo). The bytes
// go through a temporary file. Each function returns empty results when the tool fails.
namespace pdfProbe {

// The text of the whole document in reading order (pdftotext, UTF-8).
QString text(const QByteArray& pdf);
// The base names of the embedded fonts without their subset prefix ("Outfit-Regular").
QStringList embeddedFonts(const QByteArray& pdf);
// Fonts that are not embedded, or not as subsets; empty for a good report.
QStringList unembeddedFonts(const QByteArray& pdf);
// pdfinfo's fields: "Title", "Author", "Creator", "Pages", "Page size", ...
QMap<QString, QString> info(const QByteArray& pdf);

}  // namespace pdfProbe
