#pragma once

#include "layout/millimetres.h"
#include "report/section_kit.h"

// The practitioner's summary: the rich text in the report's language when there is one, else
// the plain English text split into paragraphs at empty lines.
class SummaryBlock {
public:
    static constexpr qreal kParagraphGap = mm(3);

    explicit SummaryBlock(const SectionKit& kit) : kit_(kit) {}

    BoxPtr build() const;

private:
    BoxPtr rich(const QString& delta) const;
    BoxPtr plain() const;

    SectionKit kit_;
};
