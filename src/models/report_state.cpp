/*
 * Turns a report into JSON and back, and derives from its state the chosen texts, the missing
 * fields and the start of a follow-up. The visit functions name the file's members once; a
 * MemberReader walks them to fill a state made by empty(), and a MemberWriter walks them to build
 * the JSON. Top-level members that no visit names are carried in unknownMembers and written back
 * at the end. Reading is lenient about most malformed values, but throws AppError when the value
 * as a whole, its patient or a map image's size has the wrong type.
 */
#include "models/report_state.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <set>
#include <string>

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
    // A number stored where text is expected is kept this way: 42 becomes "42" and true becomes
    // "true".
    return QString::fromStdString(value->dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Stricter than readText: a number or an object gives none instead of its JSON form. An empty
// string still counts as set.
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
    // The smaller of both sizes, so a short array leaves the remaining ticks false and surplus
    // elements are ignored. With count 4, [true, 1] gives true, false, false, false, since 1 is
    // not a boolean.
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

// Elements that are not objects are dropped, so the result can be shorter than the stored list; an
// absent or malformed list gives no items.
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

QVector<MapSlot> readMaps(const Json& report, const char* key) {
    QVector<MapSlot> maps;
    const Json* list = jsonMember(report, key);
    if (list == nullptr || !list->is_array()) {
        return maps;
    }
    for (const Json& element : *list) {
        if (element.is_object()) {
            const Json* img = jsonMember(element, "img");
            // A null "img" has no "url", so MapImage::fromJson returns none and the slot keeps its
            // label and name. The uid is not given here and so comes fresh from newItemUid(). An
            // image size of the wrong type throws and ends the reading of the whole report.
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
    // Points into `report`, so it is valid only while that JSON tree is alive and unchanged.
    return &(*list)[index];
}

// A finding whose level is kept only when it is one of the allowed texts.
template <typename Levels>
BandState readBandState(const Json* source, const Levels& allowed) {
    // Each part falls back on its own: an unlisted level leaves the default one of BandState, and
    // the regions are still read.
    BandState state;
    if (source == nullptr || !source->is_object()) {
        return state;
    }
    const Json* level = jsonMember(*source, "lvl");
    if (level != nullptr && level->is_string()) {
        const QString text = fromJsonString(*level);
        if (std::find(allowed.begin(), allowed.end(), text) != allowed.end()) {
            state.level = text;
        }
    }
    state.regions = readFlags(*source, "regions", BandState::kRegionCount);
    return state;
}

DimState readDimState(const Json* source) {
    DimState state;
    if (source != nullptr && source->is_object()) {
        // Going through readText lets the score be stored as text or as a number: "7" and 7 both
        // reach scoreFromText as "7". An absent or null score arrives there as the default score
        // in text form.
        state.score = DimState::scoreFromText(
            readText(*source, "score", QString::number(DimState::kDefaultScore)));
        state.evidence = readText(*source, "evid");
        state.evidenceAr = readText(*source, "evidAr");
    }
    return state;
}

std::optional<SigImage> readSignature(const Json& report, const char* key) {
    const Json* signature = jsonMember(report, key);
    // A signature stored as null is no object, so the lookup of "url" gives nullptr and the result
    // is none. Once url is set, signature is known to be set too, which the dereference below
    // relies on.
    const Json* url = signature ? jsonMember(*signature, "url") : nullptr;
    if (url == nullptr || !url->is_string()) {
        return std::nullopt;
    }
    return SigImage{fromJsonString(*url), readText(*signature, "name")};
}

const Json& readPatient(const Json& report) {
    // Static because a reference is returned and MemberReader holds on to it; a local object would
    // be gone by the time the members are read. From this empty object every patient text reads as
    // "".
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
    object["lvl"] = toJsonString(state.level);
    object["regions"] = flagsJson(state.regions);
    return object;
}

Json dimStateJson(const DimState& dim) {
    Json object = Json::object();
    // Written as text, 7 as "7", which is the form readDimState hands to scoreFromText.
    object["score"] = toJsonString(QString::number(dim.score));
    object["evid"] = toJsonString(dim.evidence);
    // An absent "evidAr" reads back as "", so leaving out the empty text loses nothing.
    if (!dim.evidenceAr.isEmpty()) {
        object["evidAr"] = toJsonString(dim.evidenceAr);
    }
    return object;
}

Json mapSlotJson(const MapSlot& slot) {
    Json object = Json::object();
    object["label"] = toJsonString(slot.label);
    object["name"] = toJsonString(slot.name);
    // The key is written even without an image; readMaps turns the null back into none.
    object["img"] = slot.image ? slot.image->toJson() : Json(nullptr);
    return object;
}

// Keeps the order of `items`. The bands and dims carry no key of their own in the file, and the
// reader finds them again by index through arrayElement, so a changed order would give values to
// the wrong entry.
template <typename Item, typename ToJson>
Json listJson(const QVector<Item>& items, ToJson toJson) {
    Json list = Json::array();
    for (const Item& item : items) {
        list.push_back(toJson(item));
    }
    return list;
}

// Whether a text member is written when it is empty.
enum class Written { always, unlessEmpty };
// How an optional text that is not set is written: left out, or as null.
enum class Unset { omitted, null };

// The report file's members, in file order, each with the member of ReportState it holds. The
// reader and the writer both walk these lists, so each key is named in one place.
template <typename State, typename Visitor>
void visitPatientMembers(State& s, Visitor& v) {
    v.text("name", s.name);
    // Left out when empty, which is harmless for reading because readText gives "" for an absent
    // member.
    v.text("nameAr", s.nameAr, Written::unlessEmpty);
    v.text("age", s.age);
    v.text("gender", s.gender);
    v.text("hand", s.handedness);
    v.text("eyes", s.eyes);
    v.text("date", s.date);
    v.text("assess", s.assessment);
}

// State is deduced as ReportState for the reader and as const ReportState for the writer and the
// key collector, so one list serves both directions. A new kind of member used here needs a method
// of the same name in KeyCollector, MemberReader and MemberWriter. The order of the calls is the
// order in the file, since ordered_json keeps insertion order.
template <typename State, typename Visitor>
void visitReportMembers(State& s, Visitor& v) {
    v.flags("kf", s.keyFindings);
    v.flags("fa", s.focusAreas);
    v.customItems("customKF", s.customKeyFindings);
    v.customItems("customFA", s.customFocusAreas);
    v.customItems("customRC", s.customRecommendations);
    v.customItems("customBN", s.customBenefits);
    v.maps("maps", s.maps);
    v.bands("bands", s.bands);
    v.links("links", s.links);
    v.dims("dims", s.dims);
    v.flags("rc", s.recommendations);
    v.text("summary", s.summary);
    v.optionalText("summaryRich", s.summaryRich, Unset::omitted);
    v.text("summaryAr", s.summaryAr, Written::unlessEmpty);
    v.optionalText("summaryRichAr", s.summaryRichAr, Unset::omitted);
    v.flags("bn", s.benefits);
    v.text("sessions", s.sessions);
    // Written as null when not set, unlike the rich summaries, which are left out;
    // readOptionalText gives none for both forms.
    v.optionalText("customSessions", s.customSessions, Unset::null);
    v.approach("approach", s.approach);
    v.text("signer", s.signer);
    v.text("role", s.role);
    v.text("signerAr", s.signerAr, Written::unlessEmpty);
    v.text("roleAr", s.roleAr, Written::unlessEmpty);
    v.signature("signature", s.signature);
    v.baseline("baseline", s.baseline);
}

template <typename Baseline, typename Visitor>
void visitBaselineMembers(Baseline& b, Visitor& v) {
    v.text("id", b.reportId);
    v.text("date", b.date);
    v.text("assess", b.assessment);
    // Holds the scores without any evidence texts, under the same "dims" key and in the same
    // element form as in the report itself.
    v.scores("dims", b.scores);
    v.bands("bands", b.bands);
    v.links("links", b.links);
    v.text("notes", b.notes, Written::unlessEmpty);
    v.text("notesAr", b.notesAr, Written::unlessEmpty);
}

// The keys of the members a visit names, whatever their values.
class KeyCollector {
public:
    // These two are written by toJson outside visitReportMembers, so the visit cannot supply them.
    // Without them here, fromJson would store the patient a second time in unknownMembers.
    std::set<std::string> keys{"v", "patient"};

    // The pack swallows whatever a visit passes after the key, such as the value, Written or
    // Unset. There is no scores method because this class is never sent through
    // visitBaselineMembers.
    template <typename... Values>
    void text(const char* key, Values&&...) {
        keys.insert(key);
    }
    template <typename... Values>
    void optionalText(const char* key, Values&&...) {
        keys.insert(key);
    }
    template <typename... Values>
    void flags(const char* key, Values&&...) {
        keys.insert(key);
    }
    template <typename... Values>
    void customItems(const char* key, Values&&...) {
        keys.insert(key);
    }
    template <typename... Values>
    void maps(const char* key, Values&&...) {
        keys.insert(key);
    }
    template <typename... Values>
    void bands(const char* key, Values&&...) {
        keys.insert(key);
    }
    template <typename... Values>
    void links(const char* key, Values&&...) {
        keys.insert(key);
    }
    template <typename... Values>
    void dims(const char* key, Values&&...) {
        keys.insert(key);
    }
    template <typename... Values>
    void approach(const char* key, Values&&...) {
        keys.insert(key);
    }
    template <typename... Values>
    void signature(const char* key, Values&&...) {
        keys.insert(key);
    }
    template <typename... Values>
    void baseline(const char* key, Values&&...) {
        keys.insert(key);
    }
};

// Whether `key` is a member of the report object this program reads.
bool isKnownReportKey(const std::string& key) {
    // Built once, on the first call. The values of the default state do not matter, since the
    // collector keeps just the keys; this way the set follows visitReportMembers without a second
    // list to maintain.
    static const std::set<std::string> known = [] {
        const ReportState none;
        KeyCollector collector;
        visitReportMembers(none, collector);
        return collector.keys;
    }();
    return known.count(key) > 0;
}

// Reads members leniently: the helpers above say what an absent or malformed member becomes.
class MemberReader {
public:
    explicit MemberReader(const Json& object) : object_(object) {}

    // Written and Unset guide the writer and are ignored here; they are accepted so that the same
    // visit fits both classes. An absent member overwrites the text with "", so the signer and
    // role set by empty() do not survive a file that lacks them.
    void text(const char* key, QString& text, Written = Written::always) {
        text = readText(object_, key);
    }
    void optionalText(const char* key, std::optional<QString>& text, Unset) {
        text = readOptionalText(object_, key);
    }
    void flags(const char* key, QVector<bool>& flags) {
        // The present length decides how many ticks are read, so the vector must already have its
        // full size before the visit. The same holds for bands, dims and scores below, which fill
        // existing entries and never add any.
        flags = readFlags(object_, key, flags.size());
    }
    void customItems(const char* key, QVector<CustomItem>& items) {
        items = readCustomItems(object_, key);
    }
    void maps(const char* key, QVector<MapSlot>& maps) { maps = readMaps(object_, key); }
    void bands(const char* key, QVector<BandState>& bands) {
        for (int i = 0; i < bands.size(); ++i) {
            bands[i] = readBandState(arrayElement(object_, key, i), kBandLevels);
        }
    }
    void links(const char* key, LinkStates& links) {
        const Json* source = jsonMember(object_, key);
        // Walks the catalogue and not the file, so foreign keys in the stored object are passed
        // over and an absent kind becomes a default state. Each kind is checked against its own
        // options, and links[] throws AppError if a catalogue key has no entry in LinkStates.
        for (const Connectivity& kind : kLinkKinds) {
            const Json* state =
                source ? jsonMember(*source, kind.key.toUtf8().constData()) : nullptr;
            links[kind.key] = readBandState(state, kind.options);
        }
    }
    void dims(const char* key, QVector<DimState>& dims) {
        for (int i = 0; i < dims.size(); ++i) {
            dims[i] = readDimState(arrayElement(object_, key, i));
        }
    }
    // Decimal text; anything else means no approach is chosen.
    void approach(const char* key, std::optional<int>& approach) {
        bool ok = false;
        // Accepts 2 as well as "2", because readText turns both into "2". An absent member gives
        // "", which toInt refuses, so the approach becomes none.
        const int index = readText(object_, key).toInt(&ok, 10);
        approach = ok ? std::optional<int>(index) : std::nullopt;
    }
    void signature(const char* key, std::optional<SigImage>& signature) {
        signature = readSignature(object_, key);
    }
    void scores(const char* key, QVector<int>& scores) {
        for (int i = 0; i < scores.size(); ++i) {
            // Uses readDimState so that a baseline score follows the same fallback rules as a
            // score of the report; a missing element gives the default score.
            scores[i] = readDimState(arrayElement(object_, key, i)).score;
        }
    }
    // Only an object is a baseline; anything else means none.
    void baseline(const char* key, std::optional<ReportBaseline>& baseline) {
        const Json* source = jsonMember(object_, key);
        if (source == nullptr || !source->is_object()) {
            baseline.reset();
            return;
        }
        // Starts from a fresh default baseline, whose scores and bands already have their full
        // length, as the visit below requires. Nothing of an earlier baseline is left over. The
        // nesting ends here, since visitBaselineMembers names no baseline.
        baseline.emplace();
        MemberReader reader(*source);
        visitBaselineMembers(*baseline, reader);
    }

private:
    // Not owned: the object must outlive the reader.
    const Json& object_;
};

// Builds one JSON object from the members a visit names. A writer is used once: construct it, send
// it through the visit, then call take().
class MemberWriter {
public:
    // Members already in `object` stay in front of those added later, which is how toJson gets "v"
    // and "patient" to the head of the file.
    explicit MemberWriter(Json object = Json::object()) : object_(std::move(object)) {}

    // Moves the object out, so this has to be the last call on a writer.
    Json take() { return std::move(object_); }

    void text(const char* key, const QString& text, Written written = Written::always) {
        if (written == Written::always || !text.isEmpty()) {
            object_[key] = toJsonString(text);
        }
    }
    void optionalText(const char* key, const std::optional<QString>& text, Unset unset) {
        // A set but empty text is written as "", which keeps it distinct from one that is not set
        // when the file is read again.
        if (text) {
            object_[key] = toJsonString(*text);
        } else if (unset == Unset::null) {
            object_[key] = nullptr;
        }
    }
    void flags(const char* key, const QVector<bool>& flags) { object_[key] = flagsJson(flags); }
    void customItems(const char* key, const QVector<CustomItem>& items) {
        object_[key] = customItemsJson(items);
    }
    void maps(const char* key, const QVector<MapSlot>& maps) {
        object_[key] = listJson(maps, mapSlotJson);
    }
    void bands(const char* key, const QVector<BandState>& bands) {
        object_[key] = listJson(bands, bandStateJson);
    }
    void links(const char* key, const LinkStates& links) {
        // An object keyed by kind, not an array as for the bands, so the reader finds each state
        // by name whatever the order.
        Json object = Json::object();
        for (const LinkStates::Entry& entry : links) {
            object[entry.key.toStdString()] = bandStateJson(entry.state);
        }
        object_[key] = std::move(object);
    }
    void dims(const char* key, const QVector<DimState>& dims) {
        object_[key] = listJson(dims, dimStateJson);
    }
    void approach(const char* key, const std::optional<int>& approach) {
        // No approach is written as "", which the reader's toInt refuses and so turns back into
        // none.
        text(key, approach ? QString::number(*approach) : QString());
    }
    void signature(const char* key, const std::optional<SigImage>& signature) {
        if (!signature) {
            object_[key] = nullptr;
            return;
        }
        Json object = Json::object();
        object["url"] = toJsonString(signature->url);
        object["name"] = toJsonString(signature->name);
        object_[key] = std::move(object);
    }
    void scores(const char* key, const QVector<int>& scores) {
        Json list = Json::array();
        for (const int score : scores) {
            // Each score is wrapped in an object of its own, so [7, 4] becomes
            // [{"score":"7"},{"score":"4"}], the shape readDimState expects.
            Json object = Json::object();
            object["score"] = toJsonString(QString::number(score));
            list.push_back(std::move(object));
        }
        object_[key] = std::move(list);
    }
    void baseline(const char* key, const std::optional<ReportBaseline>& baseline) {
        // Without a baseline the member is left out altogether, where a missing signature is
        // written as null.
        if (baseline) {
            MemberWriter writer;
            visitBaselineMembers(*baseline, writer);
            object_[key] = writer.take();
        }
    }
    // Members written by a newer program, after the known ones; never over a known one.
    void unknownMembers(const Json& members) {
        for (const auto& member : members.items()) {
            if (!object_.contains(member.key())) {
                object_[member.key()] = member.value();
            }
        }
    }

private:
    Json object_;
};

// Lists the ticked catalogue texts in catalogue order, then the ticked custom ones in their own
// order. With ticks true, false, true and one checked custom item "X", the result is catalogue
// entries 0 and 2, then "X". The loop stops at the shorter of the two lists, so a differing number
// of ticks cannot read past either end.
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

// The common start of blank() and fromJson. It adds no map slots, because those of a loaded report
// come from its file.
ReportState ReportState::empty() {
    ReportState state;
    state.signer = QString::fromUtf8(buildSettings::defaultSignerName);
    state.role = QStringLiteral("Founder | Neurofeedback Practitioner");
    return state;
}

ReportState ReportState::blank() {
    ReportState state = empty();
    // One slot for each default label, without a picked image and each with a uid of its own.
    for (const QString& label : kDefaultMapLabels) {
        state.maps.append({label, QString(), std::nullopt});
    }
    return state;
}

// Starts a new report for the same client: the patient details and the sign-off are carried over,
// while findings, maps and summaries begin blank. The earlier values go into the baseline, as a
// copy without notes.
ReportState ReportState::followUpOf(const ReportState& earlier, const QString& earlierId,
                                    const QDate& today) {
    ReportState next = blank();
    next.name = earlier.name;
    next.nameAr = earlier.nameAr;
    next.age = earlier.age;
    next.gender = earlier.gender;
    next.handedness = earlier.handedness;
    next.eyes = earlier.eyes;
    next.signer = earlier.signer;
    next.role = earlier.role;
    next.signerAr = earlier.signerAr;
    next.roleAr = earlier.roleAr;
    next.signature = earlier.signature;
    next.assessment = QStringLiteral("Follow-up QEEG");
    // Stored year first, the form RecordingLabel::printedDate splits and turns round for printing.
    next.date = today.toString(QStringLiteral("yyyy-MM-dd"));
    next.baseline = ReportBaseline::of(earlierId, earlier);
    return next;
}

// A light test that looks for a "patient" other than null. A patient of the wrong type passes here
// and is rejected later by readPatient.
bool ReportState::isReport(const Json& value) {
    const Json* patient = jsonMember(value, "patient");
    return patient != nullptr && !patient->is_null();
}

ReportState ReportState::fromJson(const Json& j) {
    if (!j.is_object()) {
        throw AppError(kNotAReport);
    }
    // The two readers below fill different members of this one state: first those nested in
    // "patient", then those at the top level. An object without a patient is accepted here and
    // gives empty patient texts; fromJsonBytes is the stricter way in.
    ReportState state = empty();
    MemberReader patientReader(readPatient(j));
    visitPatientMembers(state, patientReader);
    MemberReader reportReader(j);
    visitReportMembers(state, reportReader);
    // Members this program does not recognise are kept with their values, so that opening and
    // saving a file does not lose them.
    for (const auto& member : j.items()) {
        if (!isKnownReportKey(member.key())) {
            state.unknownMembers[member.key()] = member.value();
        }
    }
    return state;
}

Json ReportState::toJson() const {
    Json j = Json::object();
    j["v"] = 1;
    // The patient is a nested object and needs its own writer, which is emptied by take() before
    // the report's writer is made.
    MemberWriter patientWriter;
    visitPatientMembers(*this, patientWriter);
    j["patient"] = patientWriter.take();
    MemberWriter reportWriter(std::move(j));
    visitReportMembers(*this, reportWriter);
    reportWriter.unknownMembers(unknownMembers);
    return reportWriter.take();
}

QByteArray ReportState::toJsonBytes() const {
    // With its default handler dump throws on invalid UTF-8; here such bytes are replaced, so
    // saving still goes through.
    return QByteArray::fromStdString(toJson().dump(-1, ' ', false, Json::error_handler_t::replace));
}

ReportState ReportState::fromJsonBytes(const QByteArray& bytes) {
    const std::optional<Json> value = readJson(bytes);
    // isReport is asked before fromJson, which would accept an unrelated JSON object and return a
    // nearly empty report.
    if (!value || !isReport(*value)) {
        throw AppError(kNotAReport);
    }
    return fromJson(*value);
}

QVector<QString> ReportState::chosenKeyFindings() const {
    return chosen(keyFindings, kKeyFindings, customKeyFindings);
}

QVector<QString> ReportState::chosenFocusAreas() const {
    return chosen(focusAreas, kFocusAreas, customFocusAreas);
}

QVector<QString> ReportState::chosenBenefits() const {
    return chosen(benefits, kBenefits, customBenefits);
}

// Follows the same order and bounds as chosen(), but yields whole recommendations: a custom item
// supplies its note along with its text.
QVector<Recommendation> ReportState::chosenRecommendations() const {
    QVector<Recommendation> recs;
    for (int i = 0; i < int(kRecommendations.size()) && i < recommendations.size(); ++i) {
        if (recommendations[i]) {
            recs.append(kRecommendations[i]);
        }
    }
    for (const CustomItem& item : customRecommendations) {
        if (item.checked) {
            recs.append({item.text, item.note});
        }
    }
    return recs;
}

// Tick i stands for kRegions[i]; ticks beyond the catalogue are ignored, and a short list simply
// picks fewer regions.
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
    // This one level is complete without a region. With any other level at least one region must
    // be ticked, and an empty level is never complete.
    if (band.level == kBandLevels[2]) {
        return true;
    }
    return !band.level.isEmpty() && anyFlag(band.regions);
}

// Has no level that does without regions, unlike bandComplete. An unknown key throws AppError from
// links[].
bool ReportState::linkComplete(const QString& key) const {
    const BandState& link = links[key];
    return !link.level.isEmpty() && anyFlag(link.regions);
}

QVector<MissingField> ReportState::missingFields() const {
    QVector<MissingField> missing;
    // Adds an entry when its first argument is true, so each call states the failing condition.
    // Every check runs, and the result lists the gaps in the order of the calls below.
    const auto check = [&missing](bool failed, const QString& section, const QString& label) {
        if (failed) {
            missing.append({section, label});
        }
    };
    const QString patient = QStringLiteral("Patient information");
    // Texts that may hold stray spaces are trimmed first, so "  " counts as missing; gender,
    // handedness, eyes and assessment are tested as they are.
    check(name.trimmed().isEmpty(), patient, QStringLiteral("Name"));
    check(age.trimmed().isEmpty(), patient, QStringLiteral("Age"));
    check(gender.isEmpty(), patient, QStringLiteral("Gender"));
    check(handedness.isEmpty(), patient, QStringLiteral("Handedness"));
    check(eyes.isEmpty(), patient, QStringLiteral("Eyes"));
    check(date.trimmed().isEmpty(), patient, QStringLiteral("Date"));
    check(assessment.isEmpty(), patient, QStringLiteral("Assessment"));
    // Asks for the chosen texts and not the ticks, so a checked custom item alone is enough.
    check(chosenKeyFindings().isEmpty(), QStringLiteral("Key Findings"),
          QStringLiteral("No findings selected"));
    check(chosenFocusAreas().isEmpty(), QStringLiteral("Primary Areas of Focus"),
          QStringLiteral("No areas selected"));
    // One slot with an image satisfies this check; the other slots may stay empty.
    const bool anyMap = std::any_of(maps.begin(), maps.end(),
                                    [](const MapSlot& slot) { return slot.image.has_value(); });
    check(!anyMap, QStringLiteral("Brain maps"), QStringLiteral("No maps attached"));
    for (int i = 0; i < kBandCount; ++i) {
        check(!bandComplete(i), QStringLiteral("Understanding Your Brain"), kBands[i].name);
    }
    for (const Connectivity& kind : kLinkKinds) {
        check(!linkComplete(kind.key), QStringLiteral("Connectivity, Asymmetry & Phase Lag"),
              kind.title);
    }
    check(chosenRecommendations().isEmpty(), QStringLiteral("Personalised Recommendations"),
          QStringLiteral("No recommendations selected"));
    check(summary.trimmed().isEmpty(), QStringLiteral("Summary"),
          QStringLiteral("Summary is empty"));
    check(chosenBenefits().isEmpty(), QStringLiteral("Potential Benefits"),
          QStringLiteral("No benefits selected"));
    check(sessions.isEmpty(), QStringLiteral("Treatment"), QStringLiteral("Programme length"));
    check(!approach.has_value(), QStringLiteral("Treatment"), QStringLiteral("Training approach"));
    check(signer.trimmed().isEmpty(), QStringLiteral("Sign-off"),
          QStringLiteral("Name under signature"));
    return missing;
}

// Written out by hand and not tied to the visit lists: a new member has to be added here as well,
// or two reports that differ in it would compare equal. Map slots compare without their uid, so a
// report read back from its file can equal the one that was saved.
bool ReportState::operator==(const ReportState& o) const {
    return name == o.name && age == o.age && gender == o.gender && handedness == o.handedness &&
           eyes == o.eyes && date == o.date && assessment == o.assessment && nameAr == o.nameAr &&
           keyFindings == o.keyFindings && focusAreas == o.focusAreas &&
           customKeyFindings == o.customKeyFindings && customFocusAreas == o.customFocusAreas &&
           customRecommendations == o.customRecommendations && customBenefits == o.customBenefits &&
           maps == o.maps && bands == o.bands && links == o.links && dims == o.dims &&
           recommendations == o.recommendations && summary == o.summary &&
           summaryRich == o.summaryRich && summaryAr == o.summaryAr &&
           summaryRichAr == o.summaryRichAr && benefits == o.benefits && sessions == o.sessions &&
           customSessions == o.customSessions && approach == o.approach && signer == o.signer &&
           role == o.role && signerAr == o.signerAr && roleAr == o.roleAr &&
           signature == o.signature && baseline == o.baseline && unknownMembers == o.unknownMembers;
}

QString newReportId() {
    static const QString kAlphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    QString id;
    for (int i = 0; i < 6; ++i) {
        id += kAlphabet.at(QRandomGenerator::global()->bounded(kAlphabet.size()));
    }
    // Six random characters followed by the time in milliseconds in base 36, less its first four
    // digits. Present-day times have eight such digits, so four remain and the id is 10 characters
    // long. Those four repeat after 36^4 = 1679616 ms, about 28 minutes, so the random part has to
    // tell ids apart over longer spans; nothing here checks for a duplicate.
    return id + QString::number(QDateTime::currentMSecsSinceEpoch(), 36).mid(4);
}

// A name made of spaces counts as none and gets the placeholder; the state itself keeps the
// untrimmed text.
QString reportName(const ReportState& state) {
    const QString trimmed = state.name.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("Untitled report") : trimmed;
}
