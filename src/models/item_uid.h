#pragma once

#include <QtGlobal>

// A fresh identity for a list item of a report (a map slot, a custom item). It lives only while
// the program runs: copies of an item keep it, the report file does not store it, and comparisons
// of reports ignore it. It lets a form row stay with its item when others are added or removed.
quint64 newItemUid();
