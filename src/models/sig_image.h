#pragma once

#include <QString>

// The signature image: a "data:image/png;base64," URL and the picked file's name.
struct SigImage {
    QString url;
    QString name;

    bool operator==(const SigImage& o) const { return url == o.url && name == o.name; }
    bool operator!=(const SigImage& o) const { return !(*this == o); }
};
