/*
 * Reads the XML once as a stream and stops at the first entity declaration or outside href.
 */
#include "models/svg_check.h"

#include <QXmlStreamReader>

namespace {

bool inDocument(QStringView reference) {
    const QStringView trimmed = reference.trimmed();
    return trimmed.startsWith(u'#') || trimmed.startsWith(u"data:", Qt::CaseInsensitive);
}

}  // namespace

bool SvgCheck::selfContained(const QByteArray& data) {
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Entities could smuggle a reference in, or expand beyond any memory.
        if (token == QXmlStreamReader::DTD && !xml.entityDeclarations().isEmpty()) {
            return false;
        }
        if (token == QXmlStreamReader::StartElement) {
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                // name() leaves out the prefix, so xlink:href is checked like href.
                if (attribute.name() == u"href" && !inDocument(attribute.value())) {
                    return false;
                }
            }
        }
    }
    // atEnd() also turns true on a parse error, so broken or cut-off XML ends the loop and is
    // refused here.
    return !xml.hasError();
}
