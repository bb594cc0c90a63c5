#pragma once

#include <QString>
#include <optional>

#include "models/clinic_profile.h"

// The clinic profile file ("clinic-profile.json") in the program's configuration folder.
// Synchronous and small; any thread. Writes go through writeFileAtomically and are readable by
// the user alone, like the report library's files.
class ClinicProfileStore {
public:
    static const QString kFileName;

    // What load() found.
    struct Loaded {
        ClinicProfile profile;
        // Where an unreadable profile file was moved; the build defaults are in use then.
        std::optional<QString> setAsideAs;
    };

    // `folder` holds the profile file; tests pass a temporary folder.
    explicit ClinicProfileStore(QString folder);
    // The program's configuration folder (QStandardPaths::AppConfigLocation of "Varnelo"), also
    // when asked from another program of the organisation such as varnelo-render.
    static QString standardFolder();

    QString path() const;
    // The saved profile, or the build defaults when there is none. A file that cannot be read
    // is renamed (never deleted) and the defaults are used.
    Loaded load() const;
    // Throws AppError when the folder or the file cannot be written; the old file stays then.
    void save(const ClinicProfile& profile) const;

    // A profile file anywhere (import, `--clinic`); throws AppError naming what is wrong.
    static ClinicProfile readFile(const QString& path);
    // Writes a profile file anywhere (export); throws AppError.
    static void writeFile(const QString& path, const ClinicProfile& profile,
                          bool ownerOnly = false);

private:
    QString setAside() const;

    QString folder_;
};
