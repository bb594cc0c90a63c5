#pragma once

#include <optional>

#include "layout/box.h"
#include "layout/frame_image.h"

// An image fitted proportionally (contain: wholly inside, aspect ratio kept) and centred in its
// box. The box is `width` x `height` when given, else it fills the constraints' bounded maxima,
// else it takes the image's size at 96 pixels per inch.
class ImageBox : public Box {
public:
    explicit ImageBox(FrameImagePtr image, std::optional<qreal> width = std::nullopt,
                      std::optional<qreal> height = std::nullopt);

    FramePtr layout(LayoutContext& ctx, const BoxConstraints& constraints) const override;

private:
    FrameImagePtr image_;
    std::optional<qreal> width_;
    std::optional<qreal> height_;
};
