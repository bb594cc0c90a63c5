#pragma once

#include <Qt>
#include <memory>

#include "layout/para.h"

using ParaPtr = std::shared_ptr<const Para>;

// One run in `sty`, taken literally (no "**" processing).
ParaPtr text(const QString& str, const Sty& sty, TextAlign align, Qt::LayoutDirection dir,
             bool underline = false);
// A text whose "**" pairs mark runs in `sty.bold`; the rest is in `sty.face`.
ParaPtr para(const QString& str, const Sty& sty, TextAlign align, Qt::LayoutDirection dir);
// Runs prepared by the caller; `sty` sets the line pitch.
ParaPtr spansPara(TextSpans spans, const Sty& sty, TextAlign align, Qt::LayoutDirection dir);
