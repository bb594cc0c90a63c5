#include "render_job.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QSaveFile>
#include <vector>

#include "models/app_error.h"
#include "models/report_state.h"
#include "pdf/build_report_pdf.h"
#include "pdf/pdf_assets.h"

namespace {

QByteArray readInput(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppError("cannot read " + path + ": " + file.errorString());
    }
    return file.readAll();
}

void writeAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw AppError("cannot write " + path + ": " + file.errorString());
    }
}

std::vector<QImage> rasterise(const QByteArray& pdf, int dpi) {
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    if (doc.status() != QPdfDocument::Status::Ready) {
        throw AppError("the composed PDF could not be rasterised");
    }
    std::vector<QImage> pages;
    for (int i = 0; i < doc.pageCount(); ++i) {
        const QSize size = (doc.pagePointSize(i) * dpi / 72.0).toSize();
        QImage page = doc.render(i, size);
        if (page.isNull()) {
            throw AppError(QString("page %1 could not be rasterised").arg(i + 1));
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

void writePages(const QString& dir, const std::vector<QImage>& pages) {
    if (!QDir().mkpath(dir)) {
        throw AppError("cannot create " + dir);
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        const QString path = QDir(dir).filePath(QString("page-%1.png").arg(i + 1));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !pages[i].save(&file, "PNG") || !file.commit()) {
            throw AppError("cannot write " + path);
        }
    }
}

}  // namespace

void RenderJob::run() const {
    const ReportState state = ReportState::fromJsonBytes(readInput(input));
    const QByteArray pdf = buildReportPdf(PdfAssets::load(), state, lang);
    if (!pngDir.isEmpty()) {
        writePages(pngDir, rasterise(pdf, dpi));
    }
    if (!normalizedJson.isEmpty()) {
        writeAtomically(normalizedJson, state.toJsonBytes());
    }
    writeAtomically(output, pdf);
}
