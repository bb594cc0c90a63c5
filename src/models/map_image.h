#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// A picked brain-map image: a PNG held as a "data:image/png;base64," URL with its pixel size.
struct MapImage {
    QString url;
    int width = 0;
    int height = 0;

    // The decoded image file: the Base64 text after the first "," of the URL.
    QByteArray bytes() const;

    // None unless the value is an object with a text "url"; throws AppError on a non-number size.
    static std::optional<MapImage> fromJson(const nlohmann::ordered_json& value);
    nlohmann::ordered_json toJson() const;

    bool operator==(const MapImage& o) const {
        return url == o.url && width == o.width && height == o.height;
    }
    bool operator!=(const MapImage& o) const { return !(*this == o); }
};
