#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVector>
#include <nlohmann/json.hpp>
#include <optional>

#include "models/band_state.h"
#include "models/content.h"
#include "models/custom_item.h"
#include "models/dim_state.h"
#include "models/link_states.h"
#include "models/map_slot.h"
#include "models/missing_field.h"
#include "models/report_baseline.h"
#include "models/sig_image.h"

// The whole content of one QEEG report. Texts are kept exactly as typed and only the queries trim
// them; the report file's own keys appear only where the file is read and written.
struct ReportState {
    static constexpr int kKeyFindingCount = 10;
    static constexpr int kFocusAreaCount = 11;
    static constexpr int kRecommendationCount = 6;
    static constexpr int kBenefitCount = 9;
    static constexpr int kBandCount = 5;
    static constexpr int kDimensionCount = 6;

    QString name;
    QString age;
    QString gender;
    QString handedness;
    QString eyes;
    QString date;
    QString assessment;
    QString nameAr;
    // Ticks of the catalogue lists, by index, and the practitioner's own items of each list.
    QVector<bool> keyFindings = QVector<bool>(kKeyFindingCount, false);
    QVector<bool> focusAreas = QVector<bool>(kFocusAreaCount, false);
    QVector<CustomItem> customKeyFindings;
    QVector<CustomItem> customFocusAreas;
    QVector<CustomItem> customRecommendations;
    QVector<CustomItem> customBenefits;
    QVector<MapSlot> maps;
    QVector<BandState> bands = QVector<BandState>(kBandCount);
    LinkStates links;
    QVector<DimState> dims = QVector<DimState>(kDimensionCount);
    QVector<bool> recommendations = QVector<bool>(kRecommendationCount, false);
    QString summary;
    std::optional<QString> summaryRich;
    QString summaryAr;
    std::optional<QString> summaryRichAr;
    QVector<bool> benefits = QVector<bool>(kBenefitCount, false);
    QString sessions;
    std::optional<QString> customSessions;
    // Index of the chosen kApproaches entry; none until one is chosen.
    std::optional<int> approach;
    QString signer;
    QString role;
    QString signerAr;
    QString roleAr;
    std::optional<SigImage> signature;
    // The earlier assessment this one is compared with, when one is chosen.
    std::optional<ReportBaseline> baseline;
    // Members of a report file that this program does not know (written by a newer one), kept so
    // that rewriting the report loses nothing; written after the known ones.
    nlohmann::ordered_json unknownMembers = nlohmann::ordered_json::object();

    // A new report: default signer and role, four empty map slots.
    static ReportState blank();
    // As blank() but without map slots; the base a stored report is read into.
    static ReportState empty();
    // The follow-up assessment of the same client: a blank report that carries over the patient
    // (name, Arabic name, age, gender, handedness, eyes) and the sign-off (signer, role, their
    // Arabic texts, signature) of `earlier`, assessed as "Follow-up QEEG" on `today`, and is
    // compared with `earlier`, stored under `earlierId`.
    static ReportState followUpOf(const ReportState& earlier, const QString& earlierId,
                                  const QDate& today);

    // Reads a report value leniently (absent members take their defaults). Throws AppError for a
    // value that is not a report, a "patient" that is not an object, a non-text custom item text
    // or a non-number image size.
    static ReportState fromJson(const nlohmann::ordered_json& value);
    nlohmann::ordered_json toJson() const;

    // The report file: compact UTF-8 JSON with members in file order.
    QByteArray toJsonBytes() const;
    // Throws AppError("not a QEEG report file") for bytes that are not JSON or not a report.
    static ReportState fromJsonBytes(const QByteArray& bytes);
    // An object with a non-null "patient" member.
    static bool isReport(const nlohmann::ordered_json& value);

    // Ticked catalogue entries in catalogue order, then the checked custom items.
    QVector<QString> chosenKeyFindings() const;
    QVector<QString> chosenFocusAreas() const;
    QVector<QString> chosenBenefits() const;
    QVector<Recommendation> chosenRecommendations() const;

    // The kRegions entries whose flag is set, in table order.
    static QVector<Region> pickedRegions(const QVector<bool>& flags);

    bool bandComplete(int index) const;
    bool linkComplete(const QString& key) const;
    QVector<MissingField> missingFields() const;

    bool operator==(const ReportState& o) const;
    bool operator!=(const ReportState& o) const { return !(*this == o); }
};

// Six random characters of a-z0-9 followed by the low base-36 digits of the current time.
QString newReportId();
// The trimmed patient name, or "Untitled report".
QString reportName(const ReportState& state);
