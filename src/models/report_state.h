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
#include "models/sig_image.h"

// The whole content of one QEEG report. Field names are the keys of the report file; texts are
// kept exactly as typed and only the queries trim them.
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
    QString hand;
    QString eyes;
    QString date;
    QString assess;
    QString nameAr;
    QVector<bool> kf = QVector<bool>(kKeyFindingCount, false);
    QVector<bool> fa = QVector<bool>(kFocusAreaCount, false);
    QVector<CustomItem> customKF;
    QVector<CustomItem> customFA;
    QVector<CustomItem> customRC;
    QVector<CustomItem> customBN;
    QVector<MapSlot> maps;
    QVector<BandState> bands = QVector<BandState>(kBandCount);
    LinkStates links;
    QVector<DimState> dims = QVector<DimState>(kDimensionCount);
    QVector<bool> rc = QVector<bool>(kRecommendationCount, false);
    QString summary;
    std::optional<QString> summaryRich;
    QString summaryAr;
    std::optional<QString> summaryRichAr;
    QVector<bool> bn = QVector<bool>(kBenefitCount, false);
    QString sessions;
    std::optional<QString> customSessions;
    // Index of the chosen kApproaches entry as decimal text, or "".
    QString approach;
    QString signer;
    QString role;
    QString signerAr;
    QString roleAr;
    std::optional<SigImage> signature;

    // A new report: default signer and role, four empty map slots.
    static ReportState blank();
    // As blank() but without map slots; the base a stored report is read into.
    static ReportState empty();
    // The follow-up assessment of the same client: a blank report that carries over the patient
    // (name, Arabic name, age, gender, handedness, eyes) and the sign-off (signer, role, their
    // Arabic texts, signature) of `earlier`, assessed as "Follow-up QEEG" on `today`.
    static ReportState followUpOf(const ReportState& earlier, const QDate& today);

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
    QVector<QString> chosenKf() const;
    QVector<QString> chosenFa() const;
    QVector<QString> chosenBn() const;
    QVector<Recommendation> chosenRecs() const;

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
