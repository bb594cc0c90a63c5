#include "render_job.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <vector>

#include "app/pdf_rasterizer.h"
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
    PdfRasterizer rasterizer(pdf);
    std::vector<QImage> pages;
    for (int i = 0; i < rasterizer.pageCount(); ++i) {
        pages.push_back(rasterizer.render(i, dpi));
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
