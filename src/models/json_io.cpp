#include "models/json_io.h"

namespace {

// Report files nest five levels deep; anything far beyond that is not ours.
constexpr int kMaxDepth = 128;

struct TooDeep {};

}  // namespace

std::optional<nlohmann::ordered_json> readJson(const QByteArray& bytes) {
    using Json = nlohmann::ordered_json;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) {
            throw TooDeep{};
        }
        return true;
    };
    try {
        Json value = Json::parse(bytes.begin(), bytes.end(), limitDepth, false);
        if (value.is_discarded()) {
            return std::nullopt;
        }
        return value;
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

const nlohmann::ordered_json* jsonMember(const nlohmann::ordered_json& value, const char* key) {
    if (!value.is_object()) {
        return nullptr;
    }
    const auto found = value.find(key);
    return found == value.end() ? nullptr : &*found;
}
