/*
 * Checks the outer shape strictly but the segments leniently: an entry that does not start with a
 * string is skipped, and parsing fails only when no entry qualifies.
 */
#include "services/translation_response.h"

#include <nlohmann/json.hpp>

#include "models/app_error.h"

QString parseGoogleResponse(const QString& body) {
    nlohmann::json answer;
    try {
        answer = nlohmann::json::parse(body.toStdString());
    } catch (const nlohmann::json::parse_error& error) {
        throw AppError(QString::fromUtf8(error.what()));
    }
    // The emptiness test must precede front(), which is undefined on an empty array.
    if (!answer.is_array() || answer.empty() || !answer.front().is_array()) {
        throw AppError(QStringLiteral("Unexpected response from Google Translate"));
    }
    QString joined;
    bool found = false;
    // A first element of [["A ","x"],[null,"y"],["B","z"]] gives "A B".
    for (const nlohmann::json& segment : answer.front()) {
        if (segment.is_array() && !segment.empty() && segment.front().is_string()) {
            joined += QString::fromStdString(segment.front().get<std::string>());
            found = true;
        }
    }
    if (!found) {
        throw AppError(QStringLiteral("Google Translate returned no text"));
    }
    return joined;
}
