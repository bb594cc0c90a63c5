#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>

#include "models/report_state.h"
#include "support/await_future.h"
#include "support/pdf_probe.h"
#include "ui/document_tab.h"
#include "ui/document_tabs.h"
#include "ui/elided_label.h"
#include "ui/form/arabic_field.h"
#include "ui/form/document_form.h"
#include "ui/form/form_fixture.h"
#include "ui/form/open_form_fixture.h"
#include "ui/form/patient_section.h"
#include "ui/form/section_header_count.h"
#include "ui/reports_bar.h"
#include "ui/toggle_switch.h"
#include "ui/tokens.h"

namespace {

const QString kOrange = tokens::css(tokens::kWarning);

QStringList headerCounts(const DocumentForm& form) {
    QStringList counts;
    for (const SectionCard* card : form.cards()) {
        counts << (card->countLabel()->isHidden() ? QStringLiteral("–")
                                                  : card->countLabel()->text());
    }
    return counts;
}

TEST(FormPanel, ABlankReportShowsWhatIsLeftToFillInOrange) {
    FormFixture f;
    EXPECT_EQ(
        headerCounts(*f.form()),
        QStringList({"7 to fill", "1 to fill", "1 to fill", "1 to fill", "5 to fill", "3 to fill",
                     "–", "1 to fill", "1 to fill", "1 to fill", "2 to fill", "–"}));
    for (const SectionCard* card : f.form()->cards()) {
        if (!card->countLabel()->isHidden()) {
            EXPECT_TRUE(card->countLabel()->styleSheet().contains(kOrange))
                << card->title().toStdString();
        }
    }
    EXPECT_TRUE(f.card("Patient information")->isOpen());
}

TEST(SectionHeaderCount, CountsTickedOfTotalWithCustomItemsAndCompleteSections) {
    ReportState report = ReportState::blank();
    report.kf[0] = report.kf[3] = report.kf[7] = true;
    report.customKF = {CustomItem{QStringLiteral("Own"), {}, true, {}, {}},
                       CustomItem{QStringLiteral("Other"), {}, false, {}, {}}};
    for (BandState& band : report.bands) {
        band.lvl = QStringLiteral("Within normal limits");
    }
    report.maps[2].img = MapImage{QStringLiteral("data:image/png;base64,"), 10, 10};
    const QVector<SectionHeaderCount> counts = SectionHeaderCount::of(report);
    EXPECT_EQ(counts[1], (SectionHeaderCount{QStringLiteral("4/12"), std::nullopt}));
    EXPECT_EQ(counts[3], (SectionHeaderCount{QStringLiteral("1 attached"), std::nullopt}));
    EXPECT_EQ(counts[4], (SectionHeaderCount{QStringLiteral("5/5 filled"), tokens::kSuccess}));
    EXPECT_EQ(counts[6], SectionHeaderCount{});  // the dashboard never counts
}

TEST(FormPanel, OneSectionOpensAtATimeUnlessAllOpen) {
    FormFixture f;
    f.open("Summary");
    EXPECT_TRUE(f.card("Summary")->isOpen());
    EXPECT_FALSE(f.card("Patient information")->isOpen());

    QTest::mouseClick(f.card("Summary")->header(), Qt::LeftButton, {}, QPoint(20, 10));
    for (const SectionCard* card : f.form()->cards()) {
        EXPECT_FALSE(card->isOpen()) << card->title().toStdString();
    }

    ToggleSwitch* allOpen = f.panel()->reportsBar()->allOpenSwitch();
    QTest::mouseClick(allOpen, Qt::LeftButton);
    ASSERT_TRUE(f.panel()->allOpen());
    QTest::mouseClick(f.card("Treatment")->header(), Qt::LeftButton, {}, QPoint(20, 10));
    for (const SectionCard* card : f.form()->cards()) {
        EXPECT_TRUE(card->isOpen()) << card->title().toStdString();
    }

    QTest::mouseClick(allOpen, Qt::LeftButton);
    EXPECT_FALSE(f.panel()->allOpen());
    EXPECT_TRUE(f.card("Patient information")->isOpen());
    EXPECT_FALSE(f.card("Treatment")->isOpen());
}

TEST(FormPanel, EachDocumentKeepsItsTypedTextAndShowsItsFormFromTheTop) {
    FormFixture f;
    f.type(f.section<PatientSection>()->nameInput(), QStringLiteral("Ada"));
    DocumentForm* adaForm = f.form();
    QTest::mouseClick(f.panel()->reportsBar()->newReportButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(f.form(), adaForm);
    f.type(f.section<PatientSection>()->nameInput(), QStringLiteral("Ben"));
    f.form()->verticalScrollBar()->setValue(f.form()->verticalScrollBar()->maximum());

    f.model->switchTo(0);
    QApplication::processEvents();
    EXPECT_EQ(f.form(), adaForm);
    EXPECT_EQ(f.section<PatientSection>()->nameInput()->text(), "Ada");
    f.model->switchTo(1);
    QApplication::processEvents();
    EXPECT_EQ(f.section<PatientSection>()->nameInput()->text(), "Ben");
    EXPECT_EQ(f.form()->verticalScrollBar()->value(), 0);
}

TEST(FormPanel, AKeystrokeThatChangesACountKeepsCaretSelectionAndFocus) {
    FormFixture f;
    QLineEdit* name = f.section<PatientSection>()->nameInput();
    f.type(name, QStringLiteral("Ada Lovelace"));
    name->setSelection(4, 3);
    QTest::keyClicks(name, QStringLiteral("Byron"));  // replaces "Lov"
    EXPECT_EQ(f.report().name, "Ada Byronelace");
    EXPECT_EQ(name->cursorPosition(), 9);
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(f.card("Patient information")->countLabel()->text(), "6 to fill");

    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(f.card("Patient information")->countLabel()->text(), "7 to fill");
    EXPECT_TRUE(name->property("required").toBool());
}

TEST(FormPanel, TypingThePatientNameRetitlesTheTabMarksItUnsavedAndReachesThePreview) {
    FormFixture f;
    f.waitForPreview();
    const qint64 before = f.model->pages().first()->image.cacheKey();
    f.type(f.section<PatientSection>()->nameInput(), QStringLiteral("Grace Hopper"));

    DocumentTab* tab = f.shell->documentTabs()->tabs().first();
    EXPECT_EQ(tab->title()->fullText(), "Grace Hopper");
    EXPECT_TRUE(f.model->activeDoc().dirty);
    ASSERT_TRUE(waitUntil([&] {
        return !f.model->rendering() && f.model->pages().first() &&
               f.model->pages().first()->image.cacheKey() != before;
    }));
    const QByteArray pdf = awaitFuture(f.model->buildFor(ReportLang::en));
    EXPECT_TRUE(pdfProbe::text(pdf).contains("Grace Hopper"));
}

// The complete report with every section open fits the column at the window widths where the
// form is narrowest (library docked) and widest: nothing is cut off at the right.
TEST(FormPanel, TheWholeFormFitsItsColumn) {
    OpenFormFixture f;
    f.show(OpenFormFixture::sample(QStringLiteral("complete")));
    for (const int width : {1400, 1100, 1800}) {
        f.resize(width);
        QApplication::processEvents();
        const DocumentForm* form = f.form();
        EXPECT_LE(form->widget()->width(), form->viewport()->width()) << width;
        EXPECT_EQ(form->horizontalScrollBar()->maximum(), 0) << width;
    }
}

// Arabic is typed from the right, next to the translate button at the leading edge.
TEST(FormPanel, ArabicInputsStartAtTheirRightEdge) {
    OpenFormFixture f;
    f.show(OpenFormFixture::sample(QStringLiteral("complete")));
    ArabicField* field = f.section<PatientSection>()->arabicNameInput();
    ASSERT_FALSE(field->text().isEmpty());
    field->setCursorPosition(0);
    const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_GT(caret.center().x(), field->width() / 2);
    EXPECT_LT(caret.center().x(), field->translateButton()->geometry().left());
}

}  // namespace
