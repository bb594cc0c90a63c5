#pragma once

#include <optional>

#include "services/clinic_profile_store.h"
#include "services/dialog_folders.h"
#include "services/file_dialogs.h"

// The clinic profile as the settings dialog reaches it: the saved profile, and the profile files
// that carry it to a clinic's other computers through the open and save dialogs (their folder
// remembered like other kinds of file). Synchronous, on the GUI thread: a profile is small.
class ClinicProfileFiles {
public:
    ClinicProfileFiles(ClinicProfileStore store, FileDialogs& dialogs, DialogFolders& folders);

    const ClinicProfileStore& store() const { return store_; }

    // Asks where to write `profile`; the path written, or none when cancelled. Throws AppError.
    std::optional<QString> exportProfile(const ClinicProfile& profile);
    // Asks for a profile file and reads it; none when cancelled. Throws AppError naming what is
    // wrong with the file.
    std::optional<ClinicProfile> importProfile();

private:
    ClinicProfileStore store_;
    FileDialogs& dialogs_;
    DialogFolders& folders_;
};
