#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

#include "layout/layout_context.h"
#include "layout/millimetres.h"
#include "layout/text_align.h"
#include "layout/type_style.h"
#include "models/report_lang.h"
#include "models/report_state.h"
#include "models/rich_summary.h"
#include "pdf/pdf_assets.h"
#include "report/text_builders.h"

// What the section builders read while one report is composed: the inputs (assets(), state(),
// lang()), the language facts (isArabic(), direction(), startAlign()), the page geometry, the
// faces and shared type styles of the report's language, and the text helpers. Text boxes come
// from textParagraph()/emphasisParagraph()/spansParagraph() (text_builders.h); the other boxes
// are the general ones of src/layout. ReportComposer measures and paginates what they build.
class ReportContext {
    // Declared first: the shared styles below are made from them.
    PdfAssetsPtr assets_;
    const ReportState& state_;
    ReportLang lang_;

public:
    // A4, 210 mm written out to twelve decimals as the report has always been laid out: mm(210)
    // is one unit in the last place wider, which would move the body's right edge in every PDF.
    static constexpr qreal pageWidth = 595.275590551181;
    static constexpr qreal pageHeight = mm(297);
    static constexpr qreal paddingTop = mm(11);
    static constexpr qreal paddingSide = mm(17);
    static constexpr qreal paddingBottom = mm(8);
    static constexpr qreal headerHeight = mm(31);
    static constexpr qreal bodyWidth = pageWidth - 2 * paddingSide;  // 176 mm

    ReportContext(const ReportContext&) = delete;
    ReportContext& operator=(const ReportContext&) = delete;

    const PdfAssets& assets() const { return *assets_; }
    const ReportState& state() const { return state_; }
    ReportLang lang() const { return lang_; }
    bool isArabic() const { return lang_ == ReportLang::ar; }
    Qt::LayoutDirection direction() const { return isArabic() ? Qt::RightToLeft : Qt::LeftToRight; }
    TextAlign startAlign() const { return isArabic() ? TextAlign::right : TextAlign::left; }
    // Height of the footer, and of the body area of every page; known once the composer has
    // measured the footer, before any section is built.
    qreal footerHeight() const { return footerHeight_; }
    qreal bodyHeight() const { return bodyHeight_; }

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

    // Left-to-right for a text without Arabic letters in the Arabic report, else direction().
    Qt::LayoutDirection directionFor(const QString& text) const;
    // Right for a Latin-only text in the Arabic report, else justify.
    TextAlign freeJustify(const QString& text) const;
    // The Arabic wording of `text` from `table` in the Arabic report, when it has one.
    QString localized(const QString& text, const QHash<QString, QString>& table) const;
    // Whether the first strong letter of `text` is Arabic (digits, punctuation skipped).
    static bool startsRightToLeft(const QString& text);
    // A rich-summary paragraph; its direction comes from the paragraph, not the report.
    ParagraphPtr richParagraph(const RichParagraph& paragraph) const;
    // The face and two fallback faces of a rich-summary span.
    std::pair<Face, QVector<Face>> spanFace(bool bold, bool italic, bool arabic) const;

    // Height of `box` laid out at most `width` wide.
    qreal heightOf(const BoxPtr& box, qreal width = bodyWidth) const;
    LayoutContext& layoutContext() const { return *layoutContext_; }

protected:
    ReportContext(PdfAssetsPtr assets, const ReportState& state, ReportLang lang,
                  std::shared_ptr<TextLayoutCache> textCache);
    ~ReportContext();

    std::unique_ptr<LayoutContext> layoutContext_;
    qreal footerHeight_ = 0;
    qreal bodyHeight_ = 0;
};
