#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QTextLayout>
#include <memory>

#include "layout/box_constraints.h"

// A text shaped and broken into lines: the QTextLayout and what its box needs to know of it.
// Immutable once made; frames share its layout for painting.
struct ShapedLines {
    BoxConstraints constraints;
    std::shared_ptr<const QTextLayout> layout;  // null for an empty text
    qreal width = 0;
    int count = 0;
    // Ascent of the first line in layout units, kept so that a later composition never reads a
    // layout that a preview may be painting.
    qreal firstAscent = 0;
};

using ShapedLinesPtr = std::shared_ptr<const ShapedLines>;

// Texts shaped by earlier compositions of one document, kept by everything that shapes them
// (characters, faces, sizes, colours, alignment, direction, width), so that a composition after
// an edit shapes only the texts that edit changed. Compositions on several threads may share
// one. A text that two compositions in a row did not use is dropped.
class TextLayoutCache {
public:
    ShapedLinesPtr find(const QByteArray& key);
    void keep(const QByteArray& key, ShapedLinesPtr lines);
    // Called when a composition ends: drops what neither it nor the one before used.
    void compositionEnded();

private:
    struct Entry {
        ShapedLinesPtr lines;
        int lastUsed = 0;
    };

    QMutex mutex_;
    QHash<QByteArray, Entry> entries_;
    int composition_ = 0;
};
