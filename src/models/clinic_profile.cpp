/*
 * Builds a clinic profile from compiled-in defaults, overlays a JSON file on it and writes it
 * back. Reading starts from the defaults, so text keys that are absent or of the wrong type keep
 * them, while an unusable image fails the whole read with an AppError. The parsed JSON stays in
 * source_ and is the base for writing, so top-level keys that this code does not handle survive
 * loading and saving.
 */
#include "models/clinic_profile.h"

#include <QFile>

#include "build_settings.h"
#include "models/app_error.h"
#include "models/json_io.h"
#include "models/report_state.h"

namespace {

using Json = nlohmann::ordered_json;
using Service = TranslationSettings::Service;

// Indexed by the numeric value of Service when writing and searched for that index when reading,
// so the order must follow the enum.
const char* const kServiceKeys[] = {"off", "public", "own"};

// A resource that cannot be opened leaves the image unset. The name is what follows the last
// slash, so ":/images/logo.jpg" gives "logo.jpg".
std::optional<ClinicImage> compiledInImage(const QString& resource, const QString& mime) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return ClinicImage{QStringLiteral("data:%1;base64,").arg(mime) +
                           QString::fromLatin1(file.readAll().toBase64()),
                       resource.section(QLatin1Char('/'), -1)};
}

QString cut(const QString& text) {
    return text.left(ClinicProfile::kMaxTextLength);
}

// Leaves the field as it was unless the key holds a string; an empty string does replace the
// default.
void readText(const Json& object, const char* key, QString& field) {
    const Json* value = jsonMember(object, key);
    if (value && value->is_string()) {
        field = cut(fromJsonString(*value));
    }
}

bool isImageDataUrl(const QString& url) {
    return url.startsWith(QLatin1String("data:image/png;base64,")) ||
           url.startsWith(QLatin1String("data:image/jpeg;base64,"));
}

// A missing key keeps the image already in the field, an explicit null removes it, and anything
// else must carry a PNG or JPEG data URL. The null matters because imageJson writes it for an
// unset image: without it, a removed logo would come back from the defaults at the next load.
void readImage(const Json& object, const char* key, std::optional<ClinicImage>& field) {
    const Json* value = jsonMember(object, key);
    if (!value) {
        return;
    }
    if (value->is_null()) {
        field.reset();
        return;
    }
    const Json* url = jsonMember(*value, "url");
    const Json* name = jsonMember(*value, "name");
    if (!url || !url->is_string() || !isImageDataUrl(fromJsonString(*url))) {
        throw AppError(QStringLiteral("The %1 of the clinic profile is not a PNG or JPEG image")
                           .arg(QLatin1String(key)));
    }
    // Only the name is cut to the text limit; a shortened data URL would lose part of the image.
    field = ClinicImage{fromJsonString(*url),
                        name && name->is_string() ? cut(fromJsonString(*name)) : QString()};
}

void readTranslation(const Json& object, TranslationSettings& settings) {
    const Json* translation = jsonMember(object, "translation");
    if (!translation) {
        return;
    }
    if (const Json* service = jsonMember(*translation, "service");
        service && service->is_string()) {
        // A string that matches none of the keys leaves the service unchanged; "own" is found at
        // index 2 and becomes Service(2).
        for (int i = 0; i < 3; ++i) {
            if (*service == kServiceKeys[i]) {
                settings.service = Service(i);
            }
        }
    }
    readText(*translation, "url", settings.ownUrl);
    // An array decides both flags at once: ["own"] sets ownAgreed and clears publicAgreed. Without
    // an array both stay as they were.
    if (const Json* agreed = jsonMember(*translation, "agreed"); agreed && agreed->is_array()) {
        settings.publicAgreed =
            std::find(agreed->begin(), agreed->end(), "public") != agreed->end();
        settings.ownAgreed = std::find(agreed->begin(), agreed->end(), "own") != agreed->end();
    }
}

Json imageJson(const std::optional<ClinicImage>& image) {
    if (!image) {
        return nullptr;
    }
    return Json{{"url", toJsonString(image->url)}, {"name", toJsonString(image->name)}};
}

// Takes the translation object already in the file so that its other members are kept. Anything
// else, such as the null passed when the key is missing, gives way to a new object.
Json translationJson(Json translation, const TranslationSettings& settings) {
    if (!translation.is_object()) {
        translation = Json::object();
    }
    translation["service"] = kServiceKeys[int(settings.service)];
    translation["url"] = toJsonString(settings.ownUrl);
    Json agreed = Json::array();
    if (settings.publicAgreed) {
        agreed.push_back("public");
    }
    if (settings.ownAgreed) {
        agreed.push_back("own");
    }
    translation["agreed"] = std::move(agreed);
    return translation;
}

// The profile file's text keys with the member each one holds, in file order around the two
// images; reading and writing both walk them.
struct TextMember {
    const char* key;
    QString ClinicProfile::*member;
};
const TextMember kContactTexts[] = {
    {"legalName", &ClinicProfile::legalName}, {"addressEn", &ClinicProfile::addressEn},
    {"addressAr", &ClinicProfile::addressAr}, {"phone", &ClinicProfile::phone},
    {"email", &ClinicProfile::email},         {"web", &ClinicProfile::web},
};
const TextMember kSignerTexts[] = {
    {"signer", &ClinicProfile::signer},
    {"role", &ClinicProfile::role},
    {"signerAr", &ClinicProfile::signerAr},
    {"roleAr", &ClinicProfile::roleAr},
};

}  // namespace

ClinicProfile ClinicProfile::buildDefaults() {
    ClinicProfile profile;
    profile.legalName = QString::fromUtf8(buildSettings::clinicLegalName);
    profile.addressEn = QString::fromUtf8(buildSettings::clinicAddressEn);
    profile.addressAr = QString::fromUtf8(buildSettings::clinicAddressAr);
    profile.phone = QString::fromUtf8(buildSettings::clinicPhone);
    profile.email = QString::fromUtf8(buildSettings::clinicEmail);
    profile.web = QString::fromUtf8(buildSettings::clinicWeb);
    profile.logo =
        compiledInImage(QStringLiteral(":/images/logo.jpg"), QStringLiteral("image/jpeg"));
    profile.signature =
        compiledInImage(QStringLiteral(":/images/signature.png"), QStringLiteral("image/png"));
    // Signer and role start out as they are in an empty report; signerAr and roleAr keep their
    // member defaults.
    const ReportState blank = ReportState::empty();
    profile.signer = blank.signer;
    profile.role = blank.role;
    return profile;
}

ClinicProfile ClinicProfile::fromJsonBytes(const QByteArray& bytes) {
    std::optional<Json> json = readJson(bytes);
    if (!json || !json->is_object()) {
        throw AppError(QStringLiteral("The clinic profile is not a JSON object"));
    }
    ClinicProfile profile = buildDefaults();
    for (const TextMember& text : kContactTexts) {
        readText(*json, text.key, profile.*text.member);
    }
    readImage(*json, "logo", profile.logo);
    readImage(*json, "signature", profile.signature);
    for (const TextMember& text : kSignerTexts) {
        readText(*json, text.key, profile.*text.member);
    }
    readTranslation(*json, profile.translation);
    // Moved last, since the readers above still take their values from the parsed JSON.
    profile.source_ = std::move(*json);
    return profile;
}

QByteArray ClinicProfile::toJsonBytes() const {
    // Assigning to a key that an ordered_json already has keeps its position, and new keys go to
    // the end, so a loaded file keeps its order.
    Json json = source_;
    for (const TextMember& text : kContactTexts) {
        json[text.key] = toJsonString(this->*text.member);
    }
    json["logo"] = imageJson(logo);
    json["signature"] = imageJson(signature);
    for (const TextMember& text : kSignerTexts) {
        json[text.key] = toJsonString(this->*text.member);
    }
    // Calling value() on anything but an object throws; the assignments above turn even a null
    // into one, so this must come after them.
    json["translation"] = translationJson(json.value("translation", Json()), translation);
    // Indents by two spaces and leaves non-ASCII characters unescaped. Invalid UTF-8 is written as
    // the replacement character, where the default handler would throw.
    return QByteArray::fromStdString(json.dump(2, ' ', false, Json::error_handler_t::replace));
}

// Overwrites all four fields of the report, even with empty values.
void ClinicProfile::signNewReport(ReportState& report) const {
    report.signer = signer;
    report.role = role;
    report.signerAr = signerAr;
    report.roleAr = roleAr;
}

// source_ is left out, so profiles that differ only in JSON keys not handled here compare equal.
bool ClinicProfile::operator==(const ClinicProfile& o) const {
    return legalName == o.legalName && addressEn == o.addressEn && addressAr == o.addressAr &&
           phone == o.phone && email == o.email && web == o.web && logo == o.logo &&
           signature == o.signature && signer == o.signer && role == o.role &&
           signerAr == o.signerAr && roleAr == o.roleAr && translation == o.translation;
}
