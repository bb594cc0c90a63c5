#pragma once

#include <QSizeF>

#include "report/section_kit.h"

// The sign-off: the signature image over a rule with the signer's name and role, at the start
// side of the page.
class SignatureBlock {
public:
    static constexpr qreal kWidth = 198.42519685039372;     // 70 mm
    static constexpr qreal kMaxHeight = 85.03937007874016;  // 30 mm

    explicit SignatureBlock(const SectionKit& kit) : kit_(kit) {}

    BoxPtr _signature() const;

    // The printed size of a signature of `pixels` (any orientation applied): 70 mm wide unless
    // that makes it taller than 30 mm.
    static QSizeF printedSize(QSize pixels);

private:
    SectionKit kit_;
};
