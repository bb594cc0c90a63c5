#pragma once

#include <QString>

// An image of the clinic profile (logo, default signature): a PNG or JPEG data URL and the name
// of the file it was picked from.
struct ClinicImage {
    QString url;
    QString name;

    bool operator==(const ClinicImage& o) const { return url == o.url && name == o.name; }
    bool operator!=(const ClinicImage& o) const { return !(*this == o); }
};
