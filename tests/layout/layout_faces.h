#pragma once

#include <QString>

#include "layout/type_style.h"

// The program's Latin and Arabic faces, loaded straight from the font files, so that the layout
// is tested without the report or the PDF around it.
class LayoutFaces {
public:
    static const Face& latin();
    static const Face& latinBold();
    static const Face& arabic();

    // Running text as reports set it: 10.2 points, Arabic from the Arabic face.
    static TypeStyle paragraphStyle();

    // A face from a file of the program's fonts folder.
    static Face load(const QString& fileName);
};
