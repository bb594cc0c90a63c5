#pragma once

#include <QImage>

// One painted page of the live preview: opaque (white paper), QImage::Format_RGB32, at
// AppModel::previewDpi(). Implicitly shared, so copying pages around is cheap.
struct PreviewPage {
    QImage image;
};
