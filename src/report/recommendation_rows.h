#pragma once

#include <QVector>

#include "models/content.h"
#include "report/section_kit.h"

// The personalised recommendations: numbered rows of title and text.
class RecommendationRows {
public:
    explicit RecommendationRows(const SectionKit& kit) : kit_(kit) {}

    // The ticked catalogue recommendations, then the checked custom ones, in the report's
    // language.
    QVector<Recommendation> chosen() const;

    // Row `index` (counting from 0), numbered from 01.
    BoxPtr rowBox(int index, const QString& title, const QString& text) const;

private:
    SectionKit kit_;
};
