#pragma once

#include <QSizeF>

#include "layout/millimetres.h"
#include "report/section_kit.h"

// The sign-off: the signature image over a rule with the signer's name and role, at the start
// side of the page.
class SignatureBlock {
public:
    static constexpr qreal kWidth = mm(70);
    static constexpr qreal kMaxHeight = mm(30);

    explicit SignatureBlock(const SectionKit& kit) : kit_(kit) {}

    BoxPtr signature() const;

    // The printed size of a signature of `pixels` (any orientation applied): 70 mm wide unless
    // that makes it taller than 30 mm.
    static QSizeF printedSize(QSize pixels);

private:
    SectionKit kit_;
};
