#pragma once

#include <Qt>
#include <memory>

#include "layout/paragraph.h"

using ParagraphPtr = std::shared_ptr<const Paragraph>;

// One run in `style`, taken literally (no "**" processing).
ParagraphPtr textParagraph(const QString& str, const TypeStyle& style, TextAlign align,
                           Qt::LayoutDirection dir, bool underline = false);
// A text whose "**" pairs mark runs in `style.bold`; the rest is in `style.face`.
ParagraphPtr emphasisParagraph(const QString& str, const TypeStyle& style, TextAlign align,
                               Qt::LayoutDirection dir);
// Runs prepared by the caller; `style` sets the line pitch.
ParagraphPtr spansParagraph(TextSpans spans, const TypeStyle& style, TextAlign align,
                            Qt::LayoutDirection dir);
