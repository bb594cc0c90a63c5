#pragma once

#include <QColor>
#include <QPixmap>

// The small round marks that go with a state colour: a tick (complete), an exclamation mark
// (something missing or wrong) and an "i" (information).
class StateMark {
public:
    enum class Kind { check, error, info };

    static QPixmap pixmap(Kind kind, const QColor& color, int size, qreal devicePixelRatio);
};
