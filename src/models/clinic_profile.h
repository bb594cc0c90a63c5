#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "models/clinic_image.h"
#include "models/translation_settings.h"

struct ReportState;

// Everything that makes the program a clinic's own: the contact block of the report's footer,
// the logo of its header, the signer and the signature new reports start with, and where
// translations go. Its file is JSON that clinics and scripts write too: a key that is absent
// takes the build-time default, `null` for an image means none, and keys this program does not
// know are written back unchanged.
class ClinicProfile {
public:
    // Longest text of a field; longer texts are cut, so a stray paste cannot break the footer.
    static constexpr int kMaxTextLength = 300;

    QString legalName;
    QString addressEn;
    QString addressAr;
    QString phone;
    QString email;
    QString web;
    std::optional<ClinicImage> logo;
    std::optional<ClinicImage> signature;
    QString signer;
    QString role;
    QString signerAr;
    QString roleAr;
    TranslationSettings translation;

    // The values fixed when the program was built, with the logo and signature compiled into it
    // (none in a program built without the report's images).
    static ClinicProfile buildDefaults();

    // Throws AppError when the bytes are not a JSON object or an image is not a PNG or JPEG
    // data URL. Texts of other types take their default.
    static ClinicProfile fromJsonBytes(const QByteArray& bytes);
    // Pretty-printed, with the keys of the file it was read from in their order.
    QByteArray toJsonBytes() const;

    // Gives a new report this profile's signer and role.
    void signNewReport(ReportState& report) const;

    bool operator==(const ClinicProfile& o) const;
    bool operator!=(const ClinicProfile& o) const { return !(*this == o); }

private:
    // The file's object as read, so that unknown keys and the order survive a rewrite.
    nlohmann::ordered_json source_ = nlohmann::ordered_json::object();
};
