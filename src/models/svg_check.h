#pragma once

#include <QByteArray>

// Whether an SVG image is self-contained. An SVG can name other files (an image's href), and its
// renderer would read them from the disk while the report is composed: a report file could pull
// any picture from the machine into a PDF that goes to a client, or wait forever on a FIFO. Only
// references inside the document ("#id") and inline data ("data:") are allowed, and no entity
// declarations.
class SvgCheck {
public:
    static bool selfContained(const QByteArray& data);
};
