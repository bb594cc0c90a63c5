#pragma once

#include <QString>

// The translation in a Google Translate answer: a JSON array whose first element lists the
// translated segments, each an array that starts with the segment's text. The segments' texts are
// joined as they stand (they carry their own spacing). Throws AppError when the body is not JSON,
// has another shape, or holds no text.
QString parseGoogleResponse(const QString& body);
