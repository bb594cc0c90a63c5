#include "layout/layout_context.h"

// A paint device that only answers metrics: 72 dots per inch, so one layout unit is one point,
// exactly as on the PDF page the layouts are printed on.
class LayoutContext::PointDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
            case PdmHeight:
                return 100000;
            case PdmWidthMM:
            case PdmHeightMM:
                return 100000 * 254 / 720;
            case PdmNumColors:
                return 0x7fffffff;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 72;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
        }
        return 0;
    }
};

LayoutContext::LayoutContext(std::shared_ptr<TextLayoutCache> textCache)
    : device_(std::make_unique<PointDevice>()), textCache_(std::move(textCache)) {}

LayoutContext::~LayoutContext() = default;

void LayoutContext::compositionEnded() {
    if (textCache_) {
        textCache_->compositionEnded();
    }
}

QPaintDevice* LayoutContext::device() const {
    return device_.get();
}

QFont LayoutContext::font(const Face& face, qreal size, qreal letterSpacing) {
    const FontKey key{face.family, int(face.weight), int(face.style), size, letterSpacing};
    auto it = fonts_.constFind(key);
    if (it != fonts_.constEnd()) {
        return *it;
    }
    QFont font(face.family);
    font.setWeight(face.weight);
    font.setStyle(face.style);
    font.setPointSizeF(size * kTextScale);
    font.setKerning(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Each run names exactly one face (the composer picks faces per character itself), so Qt
    // must neither merge in other fonts nor fall back to system fonts.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    if (letterSpacing != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing * kTextScale);
    }
    fonts_.insert(key, font);
    return font;
}

QTextCharFormat LayoutContext::runFormat(const Face& face, qreal size, qreal letterSpacing,
                                         const QColor& color, bool underline) {
    const RunFormatKey key{{face.family, int(face.weight), int(face.style), size, letterSpacing},
                           color.rgba(),
                           underline};
    auto it = runFormats_.constFind(key);
    if (it != runFormats_.constEnd()) {
        return *it;
    }
    QTextCharFormat format;
    format.setFont(font(face, size, letterSpacing), QTextCharFormat::FontPropertiesAll);
    format.setForeground(color);
    format.setFontUnderline(underline);
    runFormats_.insert(key, format);
    return format;
}
