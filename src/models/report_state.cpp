#include "models/report_state.h"

#include <QDateTime>
#include <QRandomGenerator>

#include "build_settings.h"
#include "models/app_error.h"
#include "models/json_io.h"

namespace {

using Json = nlohmann::ordered_json;

const QString kNotAReport = QStringLiteral("not a QEEG report file");

// A member as text: texts as they are, other values in their JSON form, the fallback when the
// member is absent or null.
QString readText(const Json& object, const char* key, const QString& fallback = {}) {
    const Json* value = jsonMember(object, key);
    if (value == nullptr || value->is_null()) {
        return fallback;
    }
    if (value->is_string()) {
        return fromJsonString(*value);
    }
    return QString::fromStdString(value->dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::optional<QString> readOptionalText(const Json& object, const char* key) {
    const Json* value = jsonMember(object, key);
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return fromJsonString(*value);
}

// Exactly `count` ticks; only a JSON true counts as ticked.
QVector<bool> readFlags(const Json* value, int count) {
    QVector<bool> flags(count, false);
    if (value == nullptr || !value->is_array()) {
        return flags;
    }
    const int available = std::min<std::size_t>(value->size(), count);
    for (int i = 0; i < available; ++i) {
        const Json& element = (*value)[i];
        flags[i] = element.is_boolean() && element.get<bool>();
    }
    return flags;
}

QVector<bool> readFlags(const Json& object, const char* key, int count) {
    return readFlags(jsonMember(object, key), count);
}

QVector<CustomItem> readCustomItems(const Json& report, const char* key) {
    QVector<CustomItem> items;
    const Json* list = jsonMember(report, key);
    if (list == nullptr || !list->is_array()) {
        return items;
    }
    for (const Json& element : *list) {
        if (element.is_object()) {
            items.append(CustomItem::fromJson(element));
        }
    }
    return items;
}

QVector<MapSlot> readMaps(const Json& report) {
    QVector<MapSlot> maps;
    const Json* list = jsonMember(report, "maps");
    if (list == nullptr || !list->is_array()) {
        return maps;
    }
    for (const Json& element : *list) {
        if (element.is_object()) {
            const Json* img = jsonMember(element, "img");
            maps.append({readText(element, "label"), readText(element, "name"),
                         img ? MapImage::fromJson(*img) : std::nullopt});
        }
    }
    return maps;
}

// Element `index` of the array member `key`, or nullptr.
const Json* arrayElement(const Json& report, const char* key, int index) {
    const Json* list = jsonMember(report, key);
    if (list == nullptr || !list->is_array() || list->size() <= std::size_t(index)) {
        return nullptr;
    }
    return &(*list)[index];
}

// A finding whose level is kept only when it is one of the allowed texts.
template <typename Levels>
BandState readBandState(const Json* source, const Levels& allowed) {
    BandState state;
    if (source == nullptr || !source->is_object()) {
        return state;
    }
    const Json* lvl = jsonMember(*source, "lvl");
    if (lvl != nullptr && lvl->is_string()) {
        const QString text = fromJsonString(*lvl);
        if (std::find(allowed.begin(), allowed.end(), text) != allowed.end()) {
            state.lvl = text;
        }
    }
    state.regions = readFlags(*source, "regions", BandState::kRegionCount);
    return state;
}

DimState readDimState(const Json* source) {
    DimState state;
    if (source != nullptr && source->is_object()) {
        state.score = readText(*source, "score", QStringLiteral("5"));
        state.evid = readText(*source, "evid");
        state.evidAr = readText(*source, "evidAr");
    }
    return state;
}

std::optional<SigImage> readSignature(const Json& report) {
    const Json* signature = jsonMember(report, "signature");
    const Json* url = signature ? jsonMember(*signature, "url") : nullptr;
    if (url == nullptr || !url->is_string()) {
        return std::nullopt;
    }
    return SigImage{fromJsonString(*url), readText(*signature, "name")};
}

const Json& readPatient(const Json& report) {
    static const Json kNoPatient = Json::object();
    const Json* patient = jsonMember(report, "patient");
    if (patient == nullptr || patient->is_null()) {
        return kNoPatient;
    }
    if (!patient->is_object()) {
        throw AppError(QStringLiteral("the report's \"patient\" is not an object"));
    }
    return *patient;
}

Json flagsJson(const QVector<bool>& flags) {
    return Json(std::vector<bool>(flags.begin(), flags.end()));
}

Json customItemsJson(const QVector<CustomItem>& items) {
    Json list = Json::array();
    for (const CustomItem& item : items) {
        list.push_back(item.toJson());
    }
    return list;
}

Json bandStateJson(const BandState& state) {
    Json object = Json::object();
    object["lvl"] = toJsonString(state.lvl);
    object["regions"] = flagsJson(state.regions);
    return object;
}

void putIfNotEmpty(Json& object, const char* key, const QString& text) {
    if (!text.isEmpty()) {
        object[key] = toJsonString(text);
    }
}

template <typename Catalogue>
QVector<QString> chosen(const QVector<bool>& flags, const Catalogue& catalogue,
                        const QVector<CustomItem>& customs) {
    QVector<QString> texts;
    for (int i = 0; i < int(catalogue.size()) && i < flags.size(); ++i) {
        if (flags[i]) {
            texts.append(catalogue[i]);
        }
    }
    for (const CustomItem& item : customs) {
        if (item.checked) {
            texts.append(item.text);
        }
    }
    return texts;
}

bool anyFlag(const QVector<bool>& flags) {
    return flags.contains(true);
}

}  // namespace

ReportState ReportState::empty() {
    ReportState state;
    state.signer = QString::fromUtf8(buildSettings::defaultSignerName);
    state.role = QStringLiteral("Founder | Neurofeedback Practitioner");
    return state;
}

ReportState ReportState::blank() {
    ReportState state = empty();
    for (const QString& label : kDefaultMapLabels) {
        state.maps.append({label, QString(), std::nullopt});
    }
    return state;
}

ReportState ReportState::followUpOf(const ReportState& earlier, const QDate& today) {
    ReportState next = blank();
    next.name = earlier.name;
    next.nameAr = earlier.nameAr;
    next.age = earlier.age;
    next.gender = earlier.gender;
    next.hand = earlier.hand;
    next.eyes = earlier.eyes;
    next.signer = earlier.signer;
    next.role = earlier.role;
    next.signerAr = earlier.signerAr;
    next.roleAr = earlier.roleAr;
    next.signature = earlier.signature;
    next.assess = QStringLiteral("Follow-up QEEG");
    next.date = today.toString(QStringLiteral("yyyy-MM-dd"));
    return next;
}

bool ReportState::isReport(const Json& value) {
    const Json* patient = jsonMember(value, "patient");
    return patient != nullptr && !patient->is_null();
}

ReportState ReportState::fromJson(const Json& j) {
    if (!j.is_object()) {
        throw AppError(kNotAReport);
    }
    ReportState s = empty();
    const Json& patient = readPatient(j);
    s.name = readText(patient, "name");
    s.nameAr = readText(patient, "nameAr");
    s.age = readText(patient, "age");
    s.gender = readText(patient, "gender");
    s.hand = readText(patient, "hand");
    s.eyes = readText(patient, "eyes");
    s.date = readText(patient, "date");
    s.assess = readText(patient, "assess");
    s.kf = readFlags(j, "kf", kKeyFindingCount);
    s.fa = readFlags(j, "fa", kFocusAreaCount);
    s.customKF = readCustomItems(j, "customKF");
    s.customFA = readCustomItems(j, "customFA");
    s.customRC = readCustomItems(j, "customRC");
    s.customBN = readCustomItems(j, "customBN");
    s.maps = readMaps(j);
    for (int i = 0; i < kBandCount; ++i) {
        s.bands[i] = readBandState(arrayElement(j, "bands", i), kBandLevels);
    }
    const Json* links = jsonMember(j, "links");
    for (const Connectivity& kind : kLinkKinds) {
        const Json* source = links ? jsonMember(*links, kind.key.toUtf8().constData()) : nullptr;
        s.links[kind.key] = readBandState(source, kind.options);
    }
    for (int i = 0; i < kDimensionCount; ++i) {
        s.dims[i] = readDimState(arrayElement(j, "dims", i));
    }
    s.rc = readFlags(j, "rc", kRecommendationCount);
    s.summary = readText(j, "summary");
    s.summaryRich = readOptionalText(j, "summaryRich");
    s.summaryAr = readText(j, "summaryAr");
    s.summaryRichAr = readOptionalText(j, "summaryRichAr");
    s.bn = readFlags(j, "bn", kBenefitCount);
    s.customSessions = readOptionalText(j, "customSessions");
    s.sessions = readText(j, "sessions");
    s.approach = readText(j, "approach");
    s.signer = readText(j, "signer");
    s.role = readText(j, "role");
    s.signerAr = readText(j, "signerAr");
    s.roleAr = readText(j, "roleAr");
    s.signature = readSignature(j);
    return s;
}

Json ReportState::toJson() const {
    Json j = Json::object();
    j["v"] = 1;
    Json patient = Json::object();
    patient["name"] = toJsonString(name);
    putIfNotEmpty(patient, "nameAr", nameAr);
    patient["age"] = toJsonString(age);
    patient["gender"] = toJsonString(gender);
    patient["hand"] = toJsonString(hand);
    patient["eyes"] = toJsonString(eyes);
    patient["date"] = toJsonString(date);
    patient["assess"] = toJsonString(assess);
    j["patient"] = std::move(patient);
    j["kf"] = flagsJson(kf);
    j["fa"] = flagsJson(fa);
    j["customKF"] = customItemsJson(customKF);
    j["customFA"] = customItemsJson(customFA);
    j["customRC"] = customItemsJson(customRC);
    j["customBN"] = customItemsJson(customBN);
    Json mapList = Json::array();
    for (const MapSlot& slot : maps) {
        Json object = Json::object();
        object["label"] = toJsonString(slot.label);
        object["name"] = toJsonString(slot.name);
        object["img"] = slot.img ? slot.img->toJson() : Json(nullptr);
        mapList.push_back(std::move(object));
    }
    j["maps"] = std::move(mapList);
    Json bandList = Json::array();
    for (const BandState& band : bands) {
        bandList.push_back(bandStateJson(band));
    }
    j["bands"] = std::move(bandList);
    Json linkObject = Json::object();
    for (const LinkStates::Entry& entry : links) {
        linkObject[entry.key.toStdString()] = bandStateJson(entry.state);
    }
    j["links"] = std::move(linkObject);
    Json dimList = Json::array();
    for (const DimState& dim : dims) {
        Json object = Json::object();
        object["score"] = toJsonString(dim.score);
        object["evid"] = toJsonString(dim.evid);
        putIfNotEmpty(object, "evidAr", dim.evidAr);
        dimList.push_back(std::move(object));
    }
    j["dims"] = std::move(dimList);
    j["rc"] = flagsJson(rc);
    j["summary"] = toJsonString(summary);
    if (summaryRich) {
        j["summaryRich"] = toJsonString(*summaryRich);
    }
    putIfNotEmpty(j, "summaryAr", summaryAr);
    if (summaryRichAr) {
        j["summaryRichAr"] = toJsonString(*summaryRichAr);
    }
    j["bn"] = flagsJson(bn);
    j["sessions"] = toJsonString(sessions);
    j["customSessions"] = customSessions ? toJsonString(*customSessions) : Json(nullptr);
    j["approach"] = toJsonString(approach);
    j["signer"] = toJsonString(signer);
    j["role"] = toJsonString(role);
    putIfNotEmpty(j, "signerAr", signerAr);
    putIfNotEmpty(j, "roleAr", roleAr);
    if (signature) {
        Json object = Json::object();
        object["url"] = toJsonString(signature->url);
        object["name"] = toJsonString(signature->name);
        j["signature"] = std::move(object);
    } else {
        j["signature"] = nullptr;
    }
    return j;
}

QByteArray ReportState::toJsonBytes() const {
    return QByteArray::fromStdString(toJson().dump(-1, ' ', false, Json::error_handler_t::replace));
}

ReportState ReportState::fromJsonBytes(const QByteArray& bytes) {
    const std::optional<Json> value = readJson(bytes);
    if (!value || !isReport(*value)) {
        throw AppError(kNotAReport);
    }
    return fromJson(*value);
}

QVector<QString> ReportState::chosenKf() const {
    return chosen(kf, kKeyFindings, customKF);
}

QVector<QString> ReportState::chosenFa() const {
    return chosen(fa, kFocusAreas, customFA);
}

QVector<QString> ReportState::chosenBn() const {
    return chosen(bn, kBenefits, customBN);
}

QVector<Recommendation> ReportState::chosenRecs() const {
    QVector<Recommendation> recs;
    for (int i = 0; i < int(kRecommendations.size()) && i < rc.size(); ++i) {
        if (rc[i]) {
            recs.append(kRecommendations[i]);
        }
    }
    for (const CustomItem& item : customRC) {
        if (item.checked) {
            recs.append({item.text, item.note});
        }
    }
    return recs;
}

QVector<Region> ReportState::pickedRegions(const QVector<bool>& flags) {
    QVector<Region> regions;
    for (int i = 0; i < int(kRegions.size()) && i < flags.size(); ++i) {
        if (flags[i]) {
            regions.append(kRegions[i]);
        }
    }
    return regions;
}

bool ReportState::bandComplete(int index) const {
    const BandState& band = bands.at(index);
    if (band.lvl == kBandLevels[2]) {
        return true;
    }
    return !band.lvl.isEmpty() && anyFlag(band.regions);
}

bool ReportState::linkComplete(const QString& key) const {
    const BandState& link = links[key];
    return !link.lvl.isEmpty() && anyFlag(link.regions);
}

QVector<MissingField> ReportState::missingFields() const {
    QVector<MissingField> missing;
    const auto check = [&missing](bool failed, const QString& section, const QString& label) {
        if (failed) {
            missing.append({section, label});
        }
    };
    const QString patient = QStringLiteral("Patient information");
    check(name.trimmed().isEmpty(), patient, QStringLiteral("Name"));
    check(age.trimmed().isEmpty(), patient, QStringLiteral("Age"));
    check(gender.isEmpty(), patient, QStringLiteral("Gender"));
    check(hand.isEmpty(), patient, QStringLiteral("Handedness"));
    check(eyes.isEmpty(), patient, QStringLiteral("Eyes"));
    check(date.trimmed().isEmpty(), patient, QStringLiteral("Date"));
    check(assess.isEmpty(), patient, QStringLiteral("Assessment"));
    check(chosenKf().isEmpty(), QStringLiteral("Key Findings"),
          QStringLiteral("No findings selected"));
    check(chosenFa().isEmpty(), QStringLiteral("Primary Areas of Focus"),
          QStringLiteral("No areas selected"));
    const bool anyMap = std::any_of(maps.begin(), maps.end(),
                                    [](const MapSlot& slot) { return slot.img.has_value(); });
    check(!anyMap, QStringLiteral("Brain maps"), QStringLiteral("No maps attached"));
    for (int i = 0; i < kBandCount; ++i) {
        check(!bandComplete(i), QStringLiteral("Understanding Your Brain"), kBands[i].name);
    }
    for (const Connectivity& kind : kLinkKinds) {
        check(!linkComplete(kind.key), QStringLiteral("Connectivity, Asymmetry & Phase Lag"),
              kind.title);
    }
    check(chosenRecs().isEmpty(), QStringLiteral("Personalised Recommendations"),
          QStringLiteral("No recommendations selected"));
    check(summary.trimmed().isEmpty(), QStringLiteral("Summary"),
          QStringLiteral("Summary is empty"));
    check(chosenBn().isEmpty(), QStringLiteral("Potential Benefits"),
          QStringLiteral("No benefits selected"));
    check(sessions.isEmpty(), QStringLiteral("Treatment"), QStringLiteral("Programme length"));
    check(approach.isEmpty(), QStringLiteral("Treatment"), QStringLiteral("Training approach"));
    check(signer.trimmed().isEmpty(), QStringLiteral("Sign-off"),
          QStringLiteral("Name under signature"));
    return missing;
}

bool ReportState::operator==(const ReportState& o) const {
    return name == o.name && age == o.age && gender == o.gender && hand == o.hand &&
           eyes == o.eyes && date == o.date && assess == o.assess && nameAr == o.nameAr &&
           kf == o.kf && fa == o.fa && customKF == o.customKF && customFA == o.customFA &&
           customRC == o.customRC && customBN == o.customBN && maps == o.maps && bands == o.bands &&
           links == o.links && dims == o.dims && rc == o.rc && summary == o.summary &&
           summaryRich == o.summaryRich && summaryAr == o.summaryAr &&
           summaryRichAr == o.summaryRichAr && bn == o.bn && sessions == o.sessions &&
           customSessions == o.customSessions && approach == o.approach && signer == o.signer &&
           role == o.role && signerAr == o.signerAr && roleAr == o.roleAr &&
           signature == o.signature;
}

QString newReportId() {
    static const QString kAlphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    QString id;
    for (int i = 0; i < 6; ++i) {
        id += kAlphabet.at(QRandomGenerator::global()->bounded(kAlphabet.size()));
    }
    return id + QString::number(QDateTime::currentMSecsSinceEpoch(), 36).mid(4);
}

QString reportName(const ReportState& state) {
    const QString trimmed = state.name.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("Untitled report") : trimmed;
}
