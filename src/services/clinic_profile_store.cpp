/*
 * Keeps the clinic profile as a JSON file in one folder, and reads or writes such files elsewhere
 * through the same static functions. load() falls back to the build defaults when the file is
 * missing or readFile() throws, and in the second case first moves the file out of the way so that
 * a later save() does not replace it.
 */
#include "services/clinic_profile_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "models/app_error.h"
#include "services/atomic_file.h"
#include "services/owner_only_files.h"

namespace {

// A profile is a few texts and two pictures; anything far larger is not one.
constexpr qint64 kMaxFileSize = 32 * 1024 * 1024;

}  // namespace

const QString ClinicProfileStore::kFileName = QStringLiteral("clinic-profile.json");

ClinicProfileStore::ClinicProfileStore(QString folder) : folder_(std::move(folder)) {}

QString ClinicProfileStore::standardFolder() {
    // The organisation name is read at the time of the call, so the application must have set it
    // before asking for this folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + QCoreApplication::organizationName() + QStringLiteral("/Varnelo");
}

QString ClinicProfileStore::path() const {
    return folder_ + QLatin1Char('/') + kFileName;
}

ClinicProfileStore::Loaded ClinicProfileStore::load() const {
    if (!QFileInfo::exists(path())) {
        return {ClinicProfile::buildDefaults(), std::nullopt};
    }
    try {
        return {readFile(path()), std::nullopt};
    } catch (const AppError&) {
        // Although load() is const, this changes the disk: the next load finds no profile file and
        // reports nothing set aside.
        return {ClinicProfile::buildDefaults(), setAside()};
    }
}

void ClinicProfileStore::save(const ClinicProfile& profile) const {
    if (!makeOwnerOnlyFolder(folder_)) {
        throw AppError(QStringLiteral("The settings folder could not be created: %1")
                           .arg(QDir::toNativeSeparators(folder_)));
    }
    writeFile(path(), profile, true);
}

ClinicProfile ClinicProfileStore::readFile(const QString& path) {
    // Checked before reading so that a huge file never fills memory. A missing file has size 0,
    // passes here and fails in readWholeFile().
    if (QFileInfo(path).size() > kMaxFileSize) {
        throw AppError(QStringLiteral("The clinic profile is too large (more than 32 MB)"));
    }
    return ClinicProfile::fromJsonBytes(readWholeFile(path));
}

void ClinicProfileStore::writeFile(const QString& path, const ClinicProfile& profile,
                                   bool ownerOnly) {
    writeFileAtomically(path, profile.toJsonBytes(),
                        ownerOnly ? FileAccess::ownerOnly : FileAccess::usual);
}

QString ClinicProfileStore::setAside() const {
    const QString stem = folder_ + QStringLiteral("/clinic-profile.unreadable");
    QString target = stem + QStringLiteral(".json");
    // Looks for a free name so that earlier set-aside files survive:
    // "clinic-profile.unreadable.json", then "-2.json", "-3.json" and so on.
    for (int n = 2; QFileInfo::exists(target); ++n) {
        target = stem + QStringLiteral("-%1.json").arg(n);
    }
    QFile::rename(path(), target);
    return target;
}
