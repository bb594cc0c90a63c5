/*
 * Guards the stored report fixtures that other tests build on. Each fixture file is read and
 * written again to prove it is in the writer's own form; the blank one must equal a new report,
 * and the complete one must fill every required field, with decodable pictures and text in both
 * languages. If the file format changes, these tests show that the fixtures have to be written
 * anew.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <algorithm>

#include "models/report_state.h"
#include "models/rich_summary.h"
#include "qt_printers.h"
#include "support/fixtures.h"

using namespace Qt::StringLiterals;

namespace {

QByteArray reportBytes(const QString& name) {
    return fixtureBytes(u"reports/"_s + name);
}

// Uses EXPECT, since a fatal ASSERT cannot be used in a function that returns a value. Undecodable
// data gives a null image, which the callers detect by its size or isNull. The zero sizes are
// placeholders, as the decoded size comes from the PNG itself.
QImage decodePng(const QString& dataUrl) {
    EXPECT_TRUE(dataUrl.startsWith(u"data:image/png;base64,"_s));
    return QImage::fromData(MapImage{dataUrl, 0, 0}.bytes(), "PNG");
}

// The range leaves out Arabic-Indic digits, which start at U+0660, so a text of digits alone does
// not count as Arabic.
bool isArabicLetter(QChar c) {
    return c.unicode() >= 0x0621 && c.unicode() <= 0x064A;
}

TEST(ReportFixtures, EveryFixtureReadsAndIsStoredInCanonicalForm) {
    const QStringList names =
        QDir(fixturePath(u"reports"_s)).entryList({u"*.qeeg.json"_s}, QDir::Files);
    // Without this lower bound, a wrong directory would give an empty list and the loop would pass
    // without checking a file.
    ASSERT_GE(names.size(), 2);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = reportBytes(name);
        ReportState state;
        ASSERT_NO_THROW(state = ReportState::fromJsonBytes(bytes));
        EXPECT_EQ(state.toJsonBytes(), bytes);
    }
}

TEST(ReportFixtures, BlankFixtureIsANewReport) {
    ReportState fixture = ReportState::fromJsonBytes(reportBytes(u"blank.qeeg.json"_s));
    ReportState blank = ReportState::blank();
    // The default signer is a build setting; the fixture keeps the one it was made with.
    fixture.signer = blank.signer;
    EXPECT_TRUE(fixture == blank);
}

TEST(ReportFixtures, CompleteFixtureIsCompleteInBothLanguages) {
    const QByteArray bytes = reportBytes(u"complete.qeeg.json"_s);
    EXPECT_LT(bytes.size(), 1500 * 1000);
    const ReportState s = ReportState::fromJsonBytes(bytes);
    EXPECT_TRUE(s.missingFields().isEmpty());
    ASSERT_EQ(s.maps.size(), 4);
    for (const MapSlot& slot : s.maps) {
        ASSERT_TRUE(slot.image.has_value());
        const QImage image = decodePng(slot.image->url);
        // The size recorded in the report has to match the real picture, not just be present.
        EXPECT_EQ(image.size(), QSize(slot.image->width, slot.image->height));
        EXPECT_EQ(image.size(), QSize(400, 300));
        EXPECT_FALSE(slot.name.isEmpty());
    }
    ASSERT_TRUE(s.signature.has_value());
    EXPECT_FALSE(decodePng(s.signature->url).isNull());
    for (const auto* list :
         {&s.customKeyFindings, &s.customFocusAreas, &s.customRecommendations, &s.customBenefits}) {
        ASSERT_FALSE(list->isEmpty());
        EXPECT_FALSE(list->first().textAr.isEmpty());
    }
    for (const QString& arabic :
         {s.nameAr, s.summaryAr, s.signerAr, s.roleAr, s.dims[0].evidenceAr}) {
        EXPECT_TRUE(std::any_of(arabic.begin(), arabic.end(), isArabicLetter))
            << arabic.toStdString();
    }
    const QVector<RichParagraph> english = parseQuillDelta(*s.summaryRich);
    const QVector<RichParagraph> arabic = parseQuillDelta(*s.summaryRichAr);
    ASSERT_EQ(english.size(), 3);
    // The rich summary and the plain one are stored separately, so this checks that they carry the
    // same text, with one line break between paragraphs.
    EXPECT_EQ(english[0].plain() + u"\n"_s + english[1].plain() + u"\n"_s + english[2].plain(),
              s.summary);
    EXPECT_TRUE(english[0].spans[1].bold);
    EXPECT_TRUE(english[0].spans[3].italic);
    EXPECT_TRUE(english[1].spans[1].underline);
    EXPECT_EQ(english[2].spans[0].color, std::optional<quint32>(0x6846C8));
    ASSERT_EQ(arabic.size(), 3);
    EXPECT_TRUE(arabic[0].rtl && arabic[1].rtl && arabic[2].rtl);
}

}  // namespace
