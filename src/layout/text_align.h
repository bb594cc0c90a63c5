#pragma once

// Horizontal alignment of a paragraph. `left` and `right` are absolute; `start` and `end` follow
// the paragraph's direction; `justify` spreads every line but the last, which sits at the start.
enum class TextAlign { left, right, center, justify, start, end };
