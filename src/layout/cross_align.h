#pragma once

// Placement of a Row's or Column's children across its main axis. `start` is the left edge of a
// Column and the top edge of a Row; `end` the right and bottom edges. Boxes know nothing of text
// direction: the builders choose `end` (or reverse a row) for right-to-left text.
// `stretch` lays every child out exactly as wide (Column) or as tall (Row) as the box.
enum class CrossAlign { start, end, center, stretch };
