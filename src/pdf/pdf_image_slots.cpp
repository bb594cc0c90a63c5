#include "pdf/pdf_image_slots.h"

namespace {

// How QPdfWriter opens an image object; a stand-in is 1 pixel wide and as high as its slot
// number, which is how its object is told apart from the others.
const QByteArray kImageHead("<<\n/Type /XObject\n/Subtype /Image\n");
const QByteArray kStandInHead = kImageHead + "/Width 1\n/Height ";

qsizetype numberAt(const QByteArray& pdf, qsizetype at) {
    qsizetype end = at;
    while (end < pdf.size() && pdf.at(end) >= '0' && pdf.at(end) <= '9') {
        ++end;
    }
    return end > at ? pdf.mid(at, end - at).toLongLong() : -1;
}

// The object number of the stand-in's soft mask ("/SMask 9 0 R"), or -1.
qsizetype softMaskOf(const QByteArray& dictionary) {
    const qsizetype at = dictionary.indexOf("/SMask ");
    return at < 0 ? -1 : numberAt(dictionary, at + 7);
}

}  // namespace

void PdfImageSlots::draw(QPainter& painter, const FrameImagePtr& image, const QRectF& rect) {
    const PdfImage drawn = PdfImage::fromFrameImage(image);
    if (drawn.isNull()) {
        return;
    }
    painter.drawImage(rect, standIn(drawn));
}

const QImage& PdfImageSlots::standIn(const PdfImage& image) {
    for (const Slot& slot : slots_) {
        if (slot.image == image.encoded()) {
            return slot.standIn;
        }
    }
    const bool alpha = image.encoded()->alpha.has_value();
    // Half-transparent pixels make the writer give the stand-in a soft mask to fill in.
    QImage standIn(1, int(slots_.size()) + 1, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    standIn.fill(alpha ? QColor(255, 255, 255, 128) : QColor(Qt::white));
    slots_.push_back({image.encoded(), std::move(standIn)});
    return slots_.back().standIn;
}

void PdfImageSlots::splice(const QByteArray& pdf, PdfEdits& edits) const {
    for (qsizetype at = pdf.indexOf(kStandInHead); at >= 0;
         at = pdf.indexOf(kStandInHead, at + 1)) {
        const qsizetype slot = numberAt(pdf, at + kStandInHead.size()) - 1;
        const qsizetype end = pdf.indexOf(">>\nstream\n", at);
        const QByteArray dictionary = pdf.mid(at, end - at);
        // Soft masks are grey; they are filled in with the image they belong to.
        if (slot < 0 || slot >= qsizetype(slots_.size()) || end < 0 ||
            !dictionary.contains("/ColorSpace /DeviceRGB\n")) {
            continue;
        }
        const EncodedPdfImage& image = *slots_[std::size_t(slot)].image;
        const qsizetype mask = softMaskOf(dictionary);
        if (!image.alpha || mask < 0) {
            spliceObject(pdf, at, image.colour, {}, edits);
            continue;
        }
        const qsizetype maskAt =
            pdf.indexOf("\n" + QByteArray::number(mask) + " 0 obj\n" + kImageHead);
        if (maskAt >= 0) {
            spliceObject(pdf, at, image.colour, "/SMask " + QByteArray::number(mask) + " 0 R\n",
                         edits);
            spliceObject(pdf, pdf.indexOf(kImageHead, maskAt), *image.alpha, {}, edits);
        }
    }
}

// Replaces the object's dictionary and stream data, up to the "endstream" that closes it.
void PdfImageSlots::spliceObject(const QByteArray& pdf, qsizetype object,
                                 const PdfImageStream& stream, const QByteArray& extraEntries,
                                 PdfEdits& edits) const {
    const qsizetype end = pdf.indexOf("\nendstream\n", object);
    if (end < 0) {
        return;
    }
    edits.replace(object, end - object,
                  {kImageHead + stream.entries + extraEntries + "/Length " +
                       QByteArray::number(stream.data.size()) + "\n>>\nstream\n",
                   stream.data});
}
