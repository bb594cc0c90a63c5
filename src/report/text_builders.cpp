#include "report/text_builders.h"

#include "report/md_run.h"

ParaPtr text(const QString& str, const Sty& sty, TextAlign align, Qt::LayoutDirection dir,
             bool underline) {
    SpanStyle style = sty.style();
    style.underline = underline;
    return std::make_shared<Para>(TextSpans{TextSpan{str, style}}, sty, align, dir);
}

ParaPtr para(const QString& str, const Sty& sty, TextAlign align, Qt::LayoutDirection dir) {
    TextSpans spans;
    for (const MdRun& run : parseMd(str)) {
        spans.push_back({run.text, sty.style(run.bold ? sty.bold : sty.face)});
    }
    return std::make_shared<Para>(std::move(spans), sty, align, dir);
}

ParaPtr spansPara(TextSpans spans, const Sty& sty, TextAlign align, Qt::LayoutDirection dir) {
    return std::make_shared<Para>(std::move(spans), sty, align, dir);
}
