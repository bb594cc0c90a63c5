/*
 * Draws the composed pages into a PDF held in memory, then amends the finished bytes. While
 * painting, the image slots and the text layer are handed to the frame painter; afterwards each
 * adds its changes to one set of edits, which is applied at the end.
 */
#include "report/write_report_pdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "layout/frame_painter.h"
#include "pdf/pdf_document_info.h"
#include "pdf/pdf_image_slots.h"
#include "pdf/pdf_text_layer.h"
#include "pdf/point_pages.h"

QByteArray writeReportPdf(const ComposedReport& report) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PdfImageSlots images;
    PdfTextLayer textLayer;
    {
        // This scope ends before the edits begin, because the PDF is complete only once the
        // painter and then the writer are destroyed.
        QPdfWriter writer(&buffer);
        pointPages::setUp(writer, QPageSize::A4);
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Varnelo"));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        FramePainter paint(painter, images, textLayer);
        for (size_t i = 0; i < report.pages.size(); ++i) {
            if (i > 0) {
                // The writer starts with a page already open, so a new one is needed only from the
                // second page on.
                writer.newPage();
            }
            paint.paint(report.pages[i]);
        }
    }
    PdfEdits edits;
    PdfDocumentInfo::complete(buffer.data(), report.author, edits);
    images.splice(buffer.data(), edits);
    textLayer.complete(buffer.data(), edits);
    return edits.applyTo(buffer.data());
}
