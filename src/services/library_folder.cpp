/*
 * Maps report ids to files under the library folder and keeps the index in line with them. The
 * report files decide: reconcileIndex adds and drops rows to match what is on disk, so a lost
 * index can be rebuilt from an empty list. The folder has to exist before anything is written, so
 * create comes first; adoption belongs before reconcileIndex, which then lists the adopted copies
 * too. Reading, writing, deleting and adopting build their paths in reportFile, which rejects
 * malformed ids.
 */
#include "services/library_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "models/app_error.h"
#include "models/json_io.h"
#include "services/atomic_file.h"
#include "services/library_log.h"
#include "services/local_time_text.h"
#include "services/owner_only_files.h"
#include "services/plain_file.h"
#include "services/report_file_writer.h"

namespace {

const QString kReportSuffix = QStringLiteral(".qeeg.json");
const QString kUntitled = QStringLiteral("Untitled report");
constexpr qint64 kHeadBytes = 4096;

// The first bytes of a file as text; a character cut at the end becomes U+FFFD.
QString fileHead(const QString& file) {
    QFile input;
    if (!PlainFile::open(input, file)) {
        return {};
    }
    return QString::fromUtf8(input.read(kHeadBytes));
}

// The report format writes "patient" second and its "name" first, so the name sits in the head.
const QRegularExpression& nameRe() {
    // The group takes ordinary characters or backslash pairs, so an escaped quote does not end the
    // name: from "A \"B\" C" it captures everything between the outer quotes. One compiled copy is
    // kept per thread, since worker threads may read titles too.
    static thread_local const QRegularExpression re(
        QStringLiteral(R"re("patient"\s*:\s*\{\s*"name"\s*:\s*"((?:[^"\\]|\\.)*)")re"));
    return re;
}

// The JSON string whose escaped content is `escaped`, or none when it is not valid JSON.
std::optional<QString> decodeJsonString(const QString& escaped) {
    const QByteArray quoted = '"' + escaped.toUtf8() + '"';
    const auto value =
        nlohmann::ordered_json::parse(quoted.constBegin(), quoted.constEnd(), nullptr, false);
    if (value.is_discarded() || !value.is_string()) {
        return std::nullopt;
    }
    return fromJsonString(value);
}

// The id of a file listed in a folder: its name without ".qeeg.json", or none.
std::optional<QString> stemOf(const QString& fileName) {
    // This test is case-sensitive while the directory filter by default is not, so a file ending
    // in .QEEG.JSON is listed but gets no id, and the callers skip it.
    if (!fileName.endsWith(kReportSuffix)) {
        return std::nullopt;
    }
    return fileName.chopped(kReportSuffix.size());
}

// The report files of a folder: regular files only, links and special files left alone.
QDirIterator reportFiles(const QString& folder) {
    return QDirIterator(folder, {QStringLiteral("*") + kReportSuffix},
                        QDir::Files | QDir::NoSymLinks);
}

}  // namespace

LibraryFolder::LibraryFolder(const QString& reportsFolder)
    : reportsFolder_(reportsFolder), path_(reportsFolder + QStringLiteral("/Library")) {}

void LibraryFolder::create() const {
    // With an empty reports folder path_ would be "/Library" at the root of the file system, so
    // that case is refused before anything is created.
    if (reportsFolder_.isEmpty() || !QDir().mkpath(reportsFolder_) || !makeOwnerOnlyFolder(path_)) {
        throw AppError(QStringLiteral("The reports folder could not be created: %1")
                           .arg(QDir::toNativeSeparators(path_)));
    }
    // Libraries written before their files were private are narrowed here; the reports folder
    // itself keeps the user's usual permissions, since exports meant to be shared go there.
    const QStringList libraryFiles = {QStringLiteral("*") + kReportSuffix,
                                      QStringLiteral("index.json"), QStringLiteral(".adopted"),
                                      QStringLiteral("*.tmp")};
    const QStringList failed =
        narrowToOwner(path_, libraryFiles) +
        narrowToOwner(reportsFolder_ + QStringLiteral("/Autosave"), libraryFiles);
    for (const QString& path : failed) {
        qCWarning(lcLibrary).noquote()
            << QStringLiteral("library file not made private: ") + QDir::toNativeSeparators(path);
    }
}

std::optional<QVector<LibraryEntry>> LibraryFolder::readIndex(const QDateTime& now) const {
    QFile file(indexPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const std::optional<nlohmann::ordered_json> index = readJson(file.readAll());
    // None tells the caller that there is no usable index, as opposed to an empty array, which
    // gives an empty list.
    if (!index || !index->is_array()) {
        return std::nullopt;
    }
    QVector<LibraryEntry> entries;
    entries.reserve(static_cast<int>(index->size()));
    LocalTimeReader times;
    // Pinned once, so rows without readable times get the same fallback and need no zone lookup
    // when compared.
    const QDateTime loadTime = withFixedOffset(now);
    for (const auto& row : *index) {
        if (auto entry = LibraryEntry::fromJson(row, loadTime, times)) {
            entries.append(std::move(*entry));
        }
    }
    return entries;
}

void LibraryFolder::writeIndex(const QVector<LibraryEntry>& entries) const {
    nlohmann::ordered_json index = nlohmann::ordered_json::array();
    for (const LibraryEntry& entry : entries) {
        index.push_back(entry.toJson());
    }
    writeFileAtomically(indexPath(), QByteArray::fromStdString(index.dump()),
                        FileAccess::ownerOnly);
}

QVector<LibraryFolder::AutosaveCandidate> LibraryFolder::autosaveCandidates() const {
    QVector<AutosaveCandidate> candidates;
    QHash<QString, int> byId;
    QDirIterator it = reportFiles(reportsFolder_ + QStringLiteral("/Autosave"));
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!PlainFile::is(info)) {
            continue;
        }
        const QString stem = stemOf(info.fileName()).value_or(QString());
        // The id follows the last dash, so the part before it may contain dashes: "a-b-k3f9" gives
        // "k3f9". A name with no dash, or with nothing before or after the last one, is skipped.
        const int dash = stem.lastIndexOf(QLatin1Char('-'));
        if (dash <= 0 || dash == stem.size() - 1) {
            continue;
        }
        const QString id = stem.mid(dash + 1);
        if (!isReportId(id)) {
            continue;
        }
        const AutosaveCandidate candidate{id, info.filePath(), info.lastModified()};
        // byId holds positions rather than pointers, since append may move the elements. With
        // equal times the file met first stays.
        const auto held = byId.constFind(id);
        if (held == byId.constEnd()) {
            byId.insert(id, candidates.size());
            candidates.append(candidate);
        } else if (candidates[*held].modified < candidate.modified) {
            candidates[*held] = candidate;
        }
    }
    return candidates;
}

void LibraryFolder::adoptAutosaveOnce(const QDateTime& now) const {
    if (QFileInfo::exists(adoptedPath())) {
        return;
    }
    for (const AutosaveCandidate& candidate : autosaveCandidates()) {
        const QString target = reportFile(candidate.id);
        // A library file that exists already wins, even over a newer autosave; QFile::copy itself
        // also refuses to overwrite.
        if (QFileInfo::exists(target) || !QFile::copy(candidate.file, target)) {
            continue;
        }
        // The copy may carry the time of copying, and reconcileIndex takes created and updated
        // from the file time, so the autosave's time is put back. setFileTime needs an open file.
        QFile copy(target);
        if (!copy.open(QIODevice::ReadWrite) ||
            !copy.setFileTime(candidate.modified, QFileDevice::FileModificationTime)) {
            qCWarning(lcLibrary) << "library adoption could not keep the time of" << target;
        }
    }
    // A folder that cannot be written still lists and opens its reports; the adoption then
    // simply runs again on the next start (it never copies over a library file).
    try {
        writeFileAtomically(adoptedPath(), localTimeText(now).toUtf8(), FileAccess::ownerOnly);
    } catch (const AppError& error) {
        qCWarning(lcLibrary).noquote()
            << QStringLiteral("library adoption marker not written: ") + error.message();
    }
}

void LibraryFolder::reconcileIndex(QVector<LibraryEntry>& entries) const {
    QSet<QString> known;
    for (const LibraryEntry& entry : entries) {
        known.insert(entry.id);
    }
    QSet<QString> onDisk;
    QDirIterator it = reportFiles(path_);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString id = stemOf(info.fileName()).value_or(QString());
        // The id test drops names such as "Report.qeeg.json", whose capital letter reportFile
        // would later reject.
        if (!isReportId(id) || !PlainFile::is(info)) {
            continue;
        }
        onDisk.insert(id);
        if (known.contains(id)) {
            continue;
        }
        const QDateTime modified = withFixedOffset(info.lastModified());
        entries.append(LibraryEntry{id, titleOf(info.filePath()), modified, modified, {}, {}});
        known.insert(id);
    }
    // Dropping comes after the scan, when onDisk is complete. Rows that stay are not refreshed, so
    // their title and times remain as the index had them.
    entries.removeIf([&](const LibraryEntry& e) { return !onDisk.contains(e.id); });
}

void LibraryFolder::writeReport(const QString& id, const ReportState& state) const {
    writeReportFile(reportFile(id), state, FileAccess::ownerOnly);
}

ReportState LibraryFolder::readReport(const QString& id) const {
    return ReportState::fromJsonBytes(PlainFile::readAll(reportFile(id)));
}

void LibraryFolder::removeReport(const QString& id) const {
    // Checked here because reportFile would throw for such an id.
    if (!isReportId(id)) {
        return;
    }
    QFile file(reportFile(id));
    // A file that is already gone counts as deleted, so the call can be repeated.
    if (file.exists() && !file.remove()) {
        const QString reason =
            QStringLiteral("Cannot delete %1: %2")
                .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
        qCWarning(lcLibrary).noquote() << QStringLiteral("library ") + reason;
        throw AppError(reason);
    }
}

bool LibraryFolder::isReportId(const QString& id) {
    // all_of is true for an empty range, so without this test "" would pass and name the file
    // ".qeeg.json".
    if (id.isEmpty()) {
        return false;
    }
    return std::all_of(id.cbegin(), id.cend(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    });
}

QString LibraryFolder::titleOf(const QString& file) {
    const QRegularExpressionMatch match = nameRe().match(fileHead(file));
    // No match also covers a name whose closing quote lies beyond the head.
    if (!match.hasMatch()) {
        return kUntitled;
    }
    const QString name = decodeJsonString(match.captured(1)).value_or(QString()).trimmed();
    return name.isEmpty() ? kUntitled : name;
}

QString LibraryFolder::reportFile(const QString& id) const {
    if (!isReportId(id)) {
        throw AppError(QStringLiteral("not a report id: \"%1\"").arg(id));
    }
    return path_ + QLatin1Char('/') + id + kReportSuffix;
}

QString LibraryFolder::indexPath() const {
    return path_ + QStringLiteral("/index.json");
}

QString LibraryFolder::adoptedPath() const {
    return path_ + QStringLiteral("/.adopted");
}
