#pragma once

// The report composer: one ReportState and one language in, the bytes of an A4 PDF out.
//
// How the report's sections plug in
// ---------------------------------
// The content of the report comes from one function of the sections module
// (report/report_sections.h):
//
//     std::vector<ReportBlock> buildReportBlocks(const ReportPdf& pdf);
//
// ReportPdf::build calls it exactly once per composition, after the footer has been measured,
// so bodyH() is known. A builder reads everything from `pdf`: the inputs (assets(), state(),
// lang()), the language facts (ar(), dir(), startAlign()), the geometry (bodyW, bodyH()), the
// faces (body() ... display(), fallbackFaces(face)), the style maker typeStyle() and the shared
// styles (paragraphStyle ... emptyValueStyle), the text helpers (tr, dirFor, freeJustify,
// richParagraph) and heightOf() for a box's height at a width. Text boxes come from
// textParagraph()/emphasisParagraph()/spansParagraph() (text_builders.h); the other boxes are
// the general ones of src/layout (Column, Row, Expanded, DecoratedBox, PaddingBox, SizedBox,
// AlignBox, ImageBox, GraphicBox, StackBox). The builder returns the blocks in reading order
// with their nine builder fields set; the engine measures, paginates, shrinks, fills out and
// prints them. buildReportPdf (build_report_pdf.h) wires both together.
//
// Everything a composition creates lives in its ReportPdf; compositions on different threads
// share only the read-only PdfAssets.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "layout/layout_context.h"
#include "layout/millimetres.h"
#include "layout/text_align.h"
#include "layout/type_style.h"
#include "models/report_lang.h"
#include "models/report_state.h"
#include "models/rich_summary.h"
#include "pdf/pdf_assets.h"
#include "report/report_block.h"
#include "report/text_builders.h"

class ReportPdf {
    // Declared first: the shared styles below are made from them.
    PdfAssetsPtr assets_;
    const ReportState& state_;
    ReportLang lang_;

public:
    using BlockBuilder = std::function<std::vector<ReportBlock>(const ReportPdf&)>;
    // The blocks of one page, in order; they point into the composition's block list.
    using Page = std::vector<ReportBlock*>;

    // A4, 210 mm written out to twelve decimals as the report has always been laid out: mm(210)
    // is one unit in the last place wider, which would move the body's right edge in every PDF.
    static constexpr qreal pageW = 595.275590551181;
    static constexpr qreal pageH = mm(297);
    static constexpr qreal padTop = mm(11);
    static constexpr qreal padSide = mm(17);
    static constexpr qreal padBottom = mm(8);
    static constexpr qreal headH = mm(31);
    static constexpr qreal bodyW = pageW - 2 * padSide;  // 176 mm

    ReportPdf(PdfAssetsPtr assets, const ReportState& state, ReportLang lang);
    ~ReportPdf();
    ReportPdf(const ReportPdf&) = delete;
    ReportPdf& operator=(const ReportPdf&) = delete;

    // Composes the report from the blocks `buildBlocks` returns. Runs once per ReportPdf. With
    // `previewDpi`, images are embedded no finer than a raster at that resolution shows them.
    QByteArray build(const BlockBuilder& buildBlocks,
                     std::optional<double> previewDpi = std::nullopt);

    const PdfAssets& assets() const { return *assets_; }
    const ReportState& state() const { return state_; }
    ReportLang lang() const { return lang_; }
    bool ar() const { return lang_ == ReportLang::ar; }
    Qt::LayoutDirection dir() const { return ar() ? Qt::RightToLeft : Qt::LeftToRight; }
    TextAlign startAlign() const { return ar() ? TextAlign::right : TextAlign::left; }
    // Height of the footer, and of the body area of every page.
    qreal footH() const { return footH_; }
    qreal bodyH() const { return bodyH_; }

    // Faces by role in the report's language.
    const Face& body() const;
    const Face& bodyBold() const;
    const Face& bodyItalic() const;
    const Face& bodySemiBold() const;
    const Face& display() const;
    // The fallback faces of a text style in `face`, in order: the report's own four, then the
    // faces of other scripts in the weight and design of `face`.
    QVector<Face> fallbackFaces(const Face& face) const;

    // A text style; `bold` defaults to bodyBold(). Letter spacing is dropped in the Arabic
    // report, where it would break the joining of letters.
    TypeStyle typeStyle(const Face& face, const QColor& color, qreal size,
                        const std::optional<Face>& bold = std::nullopt, qreal lineHeight = 1.5,
                        qreal letterSpacing = 0) const;
    const TypeStyle paragraphStyle;
    const TypeStyle ledeStyle;
    const TypeStyle headingStyle;
    const TypeStyle subheadingStyle;
    const TypeStyle emptyValueStyle;

    // Left-to-right for a text without Arabic letters in the Arabic report, else dir().
    Qt::LayoutDirection dirFor(const QString& text) const;
    // Right for a Latin-only text in the Arabic report, else justify.
    TextAlign freeJustify(const QString& text) const;
    // The Arabic wording of `text` from `table` in the Arabic report, when it has one.
    QString tr(const QString& text, const QHash<QString, QString>& table) const;
    // Whether the first strong letter of `text` is Arabic (digits, punctuation skipped).
    static bool startsRightToLeft(const QString& text);
    // A rich-summary paragraph; its direction comes from the paragraph, not the report.
    ParagraphPtr richParagraph(const RichParagraph& paragraph) const;
    // The face and two fallback faces of a rich-summary span.
    std::pair<Face, QVector<Face>> spanFace(bool bold, bool italic, bool arabic) const;

    // Height of `box` laid out at most `width` wide.
    qreal heightOf(const BoxPtr& box, qreal width = bodyW) const;
    LayoutContext& layoutContext() const { return *layoutContext_; }

    // Layout engine, in the order build runs it.
    BoxPtr pageHeader() const;
    BoxPtr pageFooter(int page, int pages) const;
    std::vector<Page> paginate(std::vector<ReportBlock>& blocks);
    void reflow(Page& page) const;
    qreal pageBottom(const Page& page) const;
    void fitBlock(ReportBlock& block, qreal avail);
    void breathe(std::vector<Page>& pages);

    // For tests of the engine: sets bodyH as build does, from the footer's height.
    void measureFooter();

private:
    void measureBlocks(std::vector<ReportBlock>& blocks);
    void measureBlock(ReportBlock& block) const;
    // Moves a block that overflows its page to a new one, with the headings it keeps with.
    void moveToNewPage(ReportBlock& block, std::vector<Page>& pages) const;
    // Cuts a block taller than the body where its page ends; the rest becomes a new block that
    // starts the next page. None when nothing of it fits there or it cannot be cut.
    ReportBlock* continueOnNextPage(ReportBlock& block);
    QByteArray printPages(const std::vector<Page>& pages, std::optional<double> previewDpi) const;
    FramePtr fitLayout(ReportBlock& block, qreal width);

    std::unique_ptr<LayoutContext> layoutContext_;
    // Layouts of fit blocks by width: the shrinking tries the same widths again while pages are
    // filled out, and printing uses the one it settled on.
    std::map<std::pair<const ReportBlock*, qreal>, FramePtr> fitFrames_;
    // The continuations of blocks cut across pages; a deque keeps their addresses stable.
    std::deque<ReportBlock> continued_;
    qreal footH_ = 0;
    qreal bodyH_ = 0;
    bool built_ = false;
};
