// Printing: the measured frames are painted onto A4 pages; nothing is laid out again except the
// page footers, which differ only in their page numbers.
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "layout/frame_painter.h"
#include "layout/scaled_block.h"
#include "pdf/pdf_document_info.h"
#include "pdf/pdf_image_slots.h"
#include "pdf/pdf_text_layer.h"
#include "pdf/point_pages.h"
#include "report/report_composer.h"

namespace {

// The Arabic name counts only in the Arabic report and only if it is not blank; otherwise the
// stored signer is used, trimmed.
QString signerOf(const ReportState& state, bool ar) {
    const QString signerAr = state.signerAr.trimmed();
    return ar && !signerAr.isEmpty() ? signerAr : state.signer.trimmed();
}

}  // namespace

// Paints the pages into a PDF in memory, then completes the bytes in a second pass once the file
// has been written.
QByteArray ReportComposer::printPages(const std::vector<Page>& pages,
                                      std::optional<double> previewDpi) const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PdfImageSlots images;
    PdfTextLayer textLayer;
    {
        // The inner scope ends the painter and then the writer, which finishes the file in
        // `buffer`. The image slots and the text layer are declared outside it because they are
        // needed afterwards.
        QPdfWriter writer(&buffer);
        pointPages::setUp(writer, QPageSize::A4);
        writer.setTitle(QString::fromUtf8("QEEG Report — ") + reportName(state()));
        writer.setCreator(QStringLiteral("Varnelo"));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        FramePainter paint(painter, images, textLayer, previewDpi);
        const FramePtr header =
            pageHeader()->layout(*layoutContext_, BoxConstraints::loose(bodyWidth));
        const int count = int(pages.size());
        for (int i = 0; i < count; ++i) {
            // The writer begins with a page of its own, so a new one is started only from the
            // second page on.
            if (i > 0) {
                writer.newPage();
            }
            paint.paint(*header, QPointF(paddingSide, paddingTop));
            for (const ReportBlock* b : pages[i]) {
                // A fit block has no `frame` of its own: its layout is looked up under the width
                // `fitBlock` settled on, and `at` throws if that width was never laid out.
                const FramePtr frame =
                    b->fit ? ScaledBlock::wrap(fitFrames_.at({b, b->layoutW}), b->scale, bodyWidth)
                           : b->frame;
                paint.paint(*frame, QPointF(paddingSide, paddingTop + headerHeight + b->y));
            }
            const FramePtr footer =
                pageFooter(i + 1, count)->layout(*layoutContext_, BoxConstraints::loose(bodyWidth));
            paint.paint(*footer, QPointF(paddingSide, pageHeight - paddingBottom - footerHeight_));
        }
    }
    // All three steps read the same finished bytes and only collect edits, which are applied
    // together at the end.
    PdfEdits edits;
    PdfDocumentInfo::complete(buffer.data(), signerOf(state(), isArabic()), edits);
    images.splice(buffer.data(), edits);
    textLayer.complete(buffer.data(), edits);
    return edits.applyTo(buffer.data());
}
