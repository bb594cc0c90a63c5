/*
 * Checks when a laid-out text is reused, by comparing pointers: equal pointers mean the same
 * QTextLayout object, different ones a new layout. The fixture owns one cache and hands it to a
 * new LayoutContext per call, so reuse can come only through that cache. Tests keep the first
 * layout alive, so a new one cannot appear at its address and pass for it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "layout/layout_context.h"
#include "layout/paragraph.h"
#include "layout_faces.h"

namespace {

// A paragraph laid out in a composition of its own that shares `cache` with the others.
struct SharedCacheFixture {
    std::shared_ptr<TextLayoutCache> cache = std::make_shared<TextLayoutCache>();

    struct Input {
        QString text = QStringLiteral("Sleep onset improved");
        QColor color = Qt::black;
        qreal size = 10.2;
        qreal width = 200;
        TextAlign align = TextAlign::left;
        Qt::LayoutDirection dir = Qt::LeftToRight;
    };

    std::shared_ptr<const QTextLayout> layOut(const Input& input, LayoutContext& ctx) const {
        TypeStyle style = LayoutFaces::paragraphStyle();
        style.color = input.color;
        style.size = input.size;
        const Paragraph paragraph({TextSpan{input.text, style.spanStyle()}}, style, input.align,
                                  input.dir);
        const FramePtr frame = paragraph.layout(ctx, BoxConstraints::tightWidth(input.width));
        return std::get<TextItem>(frame->items().at(0)).layout;
    }
    // The context ends with this call; the returned pointer keeps the layout alive beyond it.
    std::shared_ptr<const QTextLayout> layOut(const Input& input) const {
        LayoutContext ctx(cache);
        return layOut(input, ctx);
    }
};

TEST(TextLayoutCache, ATextIsShapedAgainOnlyWhenSomethingThatShapesItChanged) {
    SharedCacheFixture f;
    const auto first = f.layOut({});
    EXPECT_EQ(f.layOut({}), first) << "the same text in the next composition";

    using Input = SharedCacheFixture::Input;
    const struct {
        const char* change;
        std::function<void(Input&)> apply;
    } changes[] = {
        {"text", [](Input& i) { i.text += QLatin1Char('.'); }},
        {"colour", [](Input& i) { i.color = Qt::red; }},
        {"size", [](Input& i) { i.size = 11; }},
        {"width", [](Input& i) { i.width = 120; }},
        {"alignment", [](Input& i) { i.align = TextAlign::right; }},
        {"direction", [](Input& i) { i.dir = Qt::RightToLeft; }},
    };
    for (const auto& c : changes) {
        // Starts from the defaults each time, so exactly one property differs from the first text.
        Input changed;
        c.apply(changed);
        EXPECT_NE(f.layOut(changed), first) << c.change;
    }
    EXPECT_EQ(f.layOut({}), first) << "the first text is still kept";
}

TEST(TextLayoutCache, WithoutACacheEveryCompositionShapesAfresh) {
    SharedCacheFixture f;
    LayoutContext one;
    LayoutContext two;
    // Both contexts are built without the fixture's cache, and both layouts live until the
    // comparison is done.
    EXPECT_NE(f.layOut({}, one), f.layOut({}, two));
}

TEST(TextLayoutCache, ATextTwoCompositionsInARowDidNotUseIsDropped) {
    SharedCacheFixture f;
    const auto first = f.layOut({});
    f.cache->compositionEnded();
    EXPECT_EQ(f.layOut({}), first) << "used by the composition just before";
    f.cache->compositionEnded();
    // The call above ended the composition that reused the text. These two end compositions that
    // laid out nothing, which makes two in a row without it.
    f.cache->compositionEnded();
    f.cache->compositionEnded();
    EXPECT_NE(f.layOut({}), first);
}

}  // namespace
