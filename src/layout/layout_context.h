#pragma once

#include <QFont>
#include <QHash>
#include <QPaintDevice>
#include <QTextCharFormat>
#include <memory>

#include "layout/face.h"
#include "layout/text_layout_cache.h"

// The measuring context of one composition: a 72 dpi device (one unit = one point, as on the
// PDF page) and the fonts of the text styles in use. Every layout, for measuring and for
// printing, goes through it, so measured heights equal printed heights. One per composition and
// thread; not shared.
class LayoutContext {
public:
    // Qt rounds a font's size to whole device pixels, which on a 72 dpi device would print a
    // 10.2-point style at 10 points. Fonts are therefore made this many times larger than they
    // print (the styles' sizes have one decimal), and text layouts work in units of
    // 1/kTextScale point (see TextItem).
    static constexpr qreal kTextScale = 10;

    // With `textCache`, texts shaped by earlier compositions are taken from it and new ones go
    // into it.
    explicit LayoutContext(std::shared_ptr<TextLayoutCache> textCache = nullptr);
    ~LayoutContext();
    LayoutContext(const LayoutContext&) = delete;
    LayoutContext& operator=(const LayoutContext&) = delete;

    // The device that QTextLayout resolves fonts against.
    QPaintDevice* device() const;
    // The font of one face at a size with a letter spacing (in points), scaled by kTextScale,
    // cached. It never falls back to
    // another font: runs are split by face before they reach Qt (see FaceRuns).
    QFont font(const Face& face, qreal size, qreal letterSpacing = 0);

    // The format of a run of text in one face, cached. Qt keeps the font it resolves, and the
    // font engine found for it, with the format: runs that share a format share that work.
    QTextCharFormat runFormat(const Face& face, qreal size, qreal letterSpacing,
                              const QColor& color, bool underline);
    // The shaped text the cache keeps under key(), else the one shape() makes, then kept. Without
    // a cache, shape() alone: the key is not even made.
    template <typename Key, typename Shape>
    ShapedLinesPtr shaped(Key key, Shape shape) {
        if (!textCache_) {
            return shape();
        }
        const QByteArray made = key();
        if (ShapedLinesPtr found = textCache_->find(made)) {
            return found;
        }
        ShapedLinesPtr lines = shape();
        textCache_->keep(made, lines);
        return lines;
    }
    // Tells the cache that this composition has ended.
    void compositionEnded();

private:
    class PointDevice;
    std::unique_ptr<PointDevice> device_;
    struct FontKey {
        QString family;
        int weight;
        int style;
        qreal size;
        qreal letterSpacing;
        bool operator==(const FontKey& o) const {
            return family == o.family && weight == o.weight && style == o.style && size == o.size &&
                   letterSpacing == o.letterSpacing;
        }
    };
    struct RunFormatKey {
        FontKey font;
        QRgb color;
        bool underline;
        bool operator==(const RunFormatKey& o) const {
            return font == o.font && color == o.color && underline == o.underline;
        }
    };
    friend size_t qHash(const FontKey& key, size_t seed) {
        return qHashMulti(seed, key.family, key.weight, key.style, key.size, key.letterSpacing);
    }
    friend size_t qHash(const RunFormatKey& key, size_t seed) {
        return qHashMulti(qHash(key.font, seed), key.color, key.underline);
    }

    QHash<FontKey, QFont> fonts_;
    QHash<RunFormatKey, QTextCharFormat> runFormats_;
    std::shared_ptr<TextLayoutCache> textCache_;
};
