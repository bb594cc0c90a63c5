#pragma once

#include <QString>
#include <optional>

// How sharp a brain-map image will look on paper, judged from its pixel width alone.
enum class PrintQuality { good, fair, poor };

// Dots per inch at which an image `w` pixels wide prints in the report: natural size at 96 pixels
// per inch, enlarged at most 2.5 times and capped near the body width. 0 for a width of 0 or less.
double printedDpiOf(int w);

PrintQuality printQualityOf(int w);

// The form's hint under a map image, or none when the image prints well.
std::optional<QString> printQualityNote(int w);
