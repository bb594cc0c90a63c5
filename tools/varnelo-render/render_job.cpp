#include "render_job.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <array>
#include <optional>
#include <vector>

#include "models/app_error.h"
#include "models/report_state.h"
#include "pdf/pdf_assets.h"
#include "pdf/pdf_rasterizer.h"
#include "report/build_report_pdf.h"
#include "report/compose_report.h"
#include "report/unprintable_text.h"
#include "services/clinic_profile_store.h"

using namespace Qt::StringLiterals;

namespace {

// Reports are a few megabytes; a larger input is not a report but would be read whole.
constexpr qint64 kMaxInputBytes = 512LL * 1024 * 1024;

// What a path names on the disk, if anything.
struct PathStatus {
    bool exists = false;
    bool regular = false;
    bool folder = false;
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
};

PathStatus statusOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return {};
    }
    PathStatus status;
    status.exists = true;
    status.regular = S_ISREG(st.st_mode);
    status.folder = S_ISDIR(st.st_mode);
    status.device = st.st_dev;
    status.inode = st.st_ino;
    status.size = qint64(st.st_size);
    return status;
}

// The path with every link and "." or ".." resolved; for a path that does not exist yet, its
// folder's canonical path and its name.
QString canonical(const QString& path) {
    const QFileInfo info(path);
    if (info.exists()) {
        return info.canonicalFilePath();
    }
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
}

bool sameFile(const QString& a, const QString& b) {
    const PathStatus sa = statusOf(a);
    const PathStatus sb = statusOf(b);
    if (sa.exists && sb.exists && sa.device == sb.device && sa.inode == sb.inode) {
        return true;
    }
    return canonical(a) == canonical(b);
}

// The input and the outputs of the run, by their option names.
struct NamedPath {
    QString name;
    QString path;
};

[[noreturn]] void refuse(const QString& message) {
    throw RenderRefused(message);
}

void checkInput(const QString& path) {
    const PathStatus input = statusOf(path);
    if (input.exists && !input.regular) {
        refuse(u"the input is not a regular file: "_s + path);
    }
    if (input.size > kMaxInputBytes) {
        refuse(u"the input is larger than 512 MB: "_s + path);
    }
}

void checkOutput(const NamedPath& output, bool folder) {
    const PathStatus status = statusOf(output.path);
    if (status.exists && (folder ? !status.folder : !status.regular)) {
        refuse(u"the %1 exists and is not a %2: %3"_s.arg(
            output.name, folder ? u"folder"_s : u"regular file"_s, output.path));
    }
}

QByteArray readInput(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppError(u"cannot read "_s + path + u": "_s + file.errorString());
    }
    return file.readAll();
}

// An output file written to a temporary name and moved into place by commit().
class PendingFile {
public:
    PendingFile(const QString& path, const QByteArray& bytes) : file_(path) {
        if (!file_.open(QIODevice::WriteOnly) || file_.write(bytes) != bytes.size()) {
            throw AppError(u"cannot write "_s + path + u": "_s + file_.errorString());
        }
    }
    void commit() {
        if (!file_.commit()) {
            throw AppError(u"cannot write "_s + file_.fileName() + u": "_s + file_.errorString());
        }
    }

private:
    QSaveFile file_;
};

// The page images, written as soon as each is rasterised (held all at once, the pages of a long
// report would take more memory than the rest of the run), and taken away again when the run
// fails after them.
class PageImages {
public:
    PageImages(const QString& dir, const QByteArray& pdf, int dpi) : dir_(dir) {
        createdDir_ = !QFileInfo::exists(dir);
        if (!QDir().mkpath(dir)) {
            throw AppError(u"cannot create "_s + dir);
        }
        PdfRasterizer rasterizer(pdf);
        for (int i = 0; i < rasterizer.pageCount(); ++i) {
            const QString path = QDir(dir).filePath(u"page-%1.png"_s.arg(i + 1));
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || !rasterizer.render(i, dpi).save(&file, "PNG") ||
                !file.commit()) {
                removeAll();
                throw AppError(u"cannot write "_s + path);
            }
            written_.push_back(path);
        }
    }

    void removeAll() {
        for (const QString& path : written_) {
            QFile::remove(path);
        }
        written_.clear();
        if (createdDir_) {
            QDir().rmdir(dir_);
        }
    }

private:
    QString dir_;
    bool createdDir_ = false;
    std::vector<QString> written_;
};

}  // namespace

void RenderJob::checkPaths() const {
    std::vector<NamedPath> paths{{u"input"_s, input}, {u"PDF"_s, output}};
    if (!normalizedJson.isEmpty()) {
        paths.push_back({u"--normalized-json file"_s, normalizedJson});
    }
    if (!pngDir.isEmpty()) {
        paths.push_back({u"--png folder"_s, pngDir});
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        for (std::size_t j = i + 1; j < paths.size(); ++j) {
            if (sameFile(paths[i].path, paths[j].path)) {
                refuse(QString(u"the %1 and the %2 are the same file: %3"_s)
                           .arg(paths[i].name, paths[j].name, paths[j].path));
            }
        }
    }
    checkInput(input);
    for (std::size_t i = 1; i < paths.size(); ++i) {
        checkOutput(paths[i], paths[i].path == pngDir);
    }
}

ClinicProfile RenderJob::clinicProfile() const {
    if (!clinicFile.isEmpty()) {
        return ClinicProfileStore::readFile(clinicFile);
    }
    // The program sets an unreadable saved profile aside at its next start; a batch run
    // leaves the user's settings as they are.
    const ClinicProfileStore saved(ClinicProfileStore::standardFolder());
    try {
        return QFileInfo::exists(saved.path()) ? ClinicProfileStore::readFile(saved.path())
                                               : ClinicProfile::buildDefaults();
    } catch (const AppError&) {
        return ClinicProfile::buildDefaults();
    }
}

QString RenderJob::run() const {
    checkPaths();
    const ReportState state = ReportState::fromJsonBytes(readInput(input));
    decodePicturesAhead(state);  // while the fonts load
    const PdfAssetsPtr assets = PdfAssets::load()->forClinic(clinicProfile());
    const QByteArray pdf = buildReportPdf(assets, state, lang);
    const QVector<UnprintableField> unprintable = UnprintableText(*assets).fieldsOf(state, lang);
    // Both files are complete under temporary names before any page image is written, so a PDF
    // that cannot be written stops the run before it leaves anything behind.
    PendingFile pdfFile(output, pdf);
    std::optional<PendingFile> jsonFile;
    if (!normalizedJson.isEmpty()) {
        jsonFile.emplace(normalizedJson, state.toJsonBytes());
    }
    std::optional<PageImages> pages;
    if (!pngDir.isEmpty()) {
        pages.emplace(pngDir, pdf, dpi);
    }
    try {
        pdfFile.commit();
    } catch (const AppError&) {
        if (pages) {
            pages->removeAll();
        }
        throw;
    }
    if (jsonFile) {
        jsonFile->commit();
    }
    return unprintable.isEmpty() ? QString() : UnprintableText::message(unprintable);
}
