/*
 * Carries a clinic profile out to a file or in from one, joining the file dialogs, the remembered
 * folder and the store's static read and write functions. An imported profile is only returned;
 * nothing here saves it to the store.
 */
#include "services/clinic_profile_files.h"

ClinicProfileFiles::ClinicProfileFiles(ClinicProfileStore store, FileDialogs& dialogs,
                                       DialogFolders& folders)
    : store_(std::move(store)), dialogs_(dialogs), folders_(folders) {}

std::optional<QString> ClinicProfileFiles::exportProfile(const ClinicProfile& profile) {
    const std::optional<QString> path = dialogs_.saveLocation(
        ClinicProfileStore::kFileName, folders_.startFolder(FileKind::clinicProfile),
        FileFilter::clinicProfile());
    if (!path) {
        return std::nullopt;
    }
    ClinicProfileStore::writeFile(*path, profile);
    // Reached only after a successful write, so a failed export keeps the earlier folder.
    folders_.remember(FileKind::clinicProfile, *path);
    return path;
}

std::optional<ClinicProfile> ClinicProfileFiles::importProfile() {
    const std::optional<QString> path = dialogs_.openFile(
        folders_.startFolder(FileKind::clinicProfile), FileFilter::clinicProfile());
    if (!path) {
        return std::nullopt;
    }
    // Remembered before reading, so the folder is kept even when the file turns out to be
    // unreadable.
    folders_.remember(FileKind::clinicProfile, *path);
    return ClinicProfileStore::readFile(*path);
}
