#include "models/map_image.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "models/app_error.h"
#include "models/json_io.h"

namespace {

using Json = nlohmann::ordered_json;

// A stored pixel size: absent or null is 0, a number is truncated toward zero (and clamped, so
// an absurd value cannot overflow), anything else is an error.
int readSize(const Json& image, const char* key) {
    const Json* value = jsonMember(image, key);
    if (value == nullptr || value->is_null()) {
        return 0;
    }
    if (!value->is_number()) {
        throw AppError(
            QStringLiteral("a map image's \"%1\" is not a number").arg(QString::fromUtf8(key)));
    }
    const double number = std::trunc(value->get<double>());
    const double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(number, -limit, limit));
}

}  // namespace

QByteArray MapImage::bytes() const {
    const int comma = url.indexOf(QLatin1Char(','));
    return QByteArray::fromBase64(url.mid(comma + 1).toLatin1());
}

std::optional<MapImage> MapImage::fromJson(const Json& value) {
    const Json* url = jsonMember(value, "url");
    if (url == nullptr || !url->is_string()) {
        return std::nullopt;
    }
    return MapImage{fromJsonString(*url), readSize(value, "w"), readSize(value, "h")};
}

Json MapImage::toJson() const {
    Json image = Json::object();
    image["url"] = toJsonString(url);
    image["w"] = width;
    image["h"] = height;
    return image;
}
