#pragma once

#include <QString>

// An image chosen by the user, re-encoded as PNG for embedding in a report.
struct PickedImage {
    // "data:image/png;base64," followed by the PNG bytes in Base64.
    QString url;
    // Pixel size of the encoded image.
    int width = 0;
    int height = 0;
    // The picked file's name, the last component of its path.
    QString name;
};
