#pragma once

#include <QBitArray>
#include <QString>
#include <QVector>

#include "models/report_lang.h"
#include "models/report_state.h"
#include "pdf/pdf_assets.h"
#include "report/unprintable_field.h"

// Finds what the report cannot print: characters that no face of the report has, which would
// print as empty boxes. Characters that print nothing anyway (spaces, controls, format
// characters, variation selectors) are never among them. Cheap to ask: a lookup per character.
class UnprintableText {
public:
    explicit UnprintableText(const PdfAssets& assets);

    // The characters of `text` that no face has, each once, in the order they first appear.
    QString charactersIn(const QString& text) const;
    // The fields whose text the report prints in `lang` and that hold such characters, in the
    // order of the form. In the Arabic report a field's Arabic text prints where it has one.
    QVector<UnprintableField> fieldsOf(const ReportState& state, ReportLang lang) const;

    // "These characters cannot be printed: 王小明 in Name", fields joined by "; ".
    static QString message(const QVector<UnprintableField>& fields);
    // The hover text of one field: "These characters cannot be printed: 王小明".
    static QString fieldMessage(const QString& characters);

private:
    bool printable(char32_t c) const;

    QBitArray covered_;  // the Basic Multilingual Plane characters some face has
};
