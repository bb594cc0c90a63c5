#include "render_job.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>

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

// Each page is written as soon as it is rasterised: held all at once, the pages of a long
// report would take more memory than the rest of the run.
void writePages(const QString& dir, const QByteArray& pdf, int dpi) {
    if (!QDir().mkpath(dir)) {
        throw AppError("cannot create " + dir);
    }
    PdfRasterizer rasterizer(pdf);
    for (int i = 0; i < rasterizer.pageCount(); ++i) {
        const QString path = QDir(dir).filePath(QString("page-%1.png").arg(i + 1));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !rasterizer.render(i, dpi).save(&file, "PNG") ||
            !file.commit()) {
            throw AppError("cannot write " + path);
        }
    }
}

}  // namespace

void RenderJob::run() const {
    const ReportState state = ReportState::fromJsonBytes(readInput(input));
    const QByteArray pdf = buildReportPdf(PdfAssets::load(), state, lang);
    if (!pngDir.isEmpty()) {
        writePages(pngDir, pdf, dpi);
    }
    if (!normalizedJson.isEmpty()) {
        writeAtomically(normalizedJson, state.toJsonBytes());
    }
    writeAtomically(output, pdf);
}
