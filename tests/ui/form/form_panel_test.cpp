/*
 * Checks the form column as a whole: the counts in the section headers, which sections are open,
 * one form per document, and a layout that stays inside the column. The first tests act through
 * clicks and keystrokes and compare the form with the model and the preview. The later ones load a
 * full sample report and measure widgets in viewport coordinates. Layout and scrolling settle in
 * the event loop, so events are processed between a change and its measurement.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>

#include "models/report_state.h"
#include "support/await_future.h"
#include "support/pdf_probe.h"
#include "support/wait_until.h"
#include "ui/document_tab.h"
#include "ui/document_tabs.h"
#include "ui/elided_label.h"
#include "ui/form/arabic_field.h"
#include "ui/form/document_form.h"
#include "ui/form/form_fixture.h"
#include "ui/form/map_card.h"
#include "ui/form/maps_section.h"
#include "ui/form/open_form_fixture.h"
#include "ui/form/patient_section.h"
#include "ui/form/pill.h"
#include "ui/form/section_header_count.h"
#include "ui/form/sign_off_section.h"
#include "ui/form/signature_slot.h"
#include "ui/form/treatment_section.h"
#include "ui/reports_bar.h"
#include "ui/toggle_switch.h"
#include "ui/tokens.h"

namespace {

const QString kOrange = tokens::css(tokens::kWarning);

// Gives one entry per card in the order of the form, with a dash where no count is shown.
// isHidden() asks only about the label itself, so the result does not depend on whether the label
// is scrolled into view or its window is shown.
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
        QStringList(
            {QStringLiteral("7 to fill"), QStringLiteral("1 to fill"), QStringLiteral("1 to fill"),
             QStringLiteral("1 to fill"), QStringLiteral("5 to fill"), QStringLiteral("3 to fill"),
             QStringLiteral("–"), QStringLiteral("1 to fill"), QStringLiteral("1 to fill"),
             QStringLiteral("1 to fill"), QStringLiteral("2 to fill"), QStringLiteral("–")}));
    // The colour is checked apart from the text, and only where there is a count to colour.
    for (const SectionCard* card : f.form()->cards()) {
        if (!card->countLabel()->isHidden()) {
            EXPECT_TRUE(card->countLabel()->styleSheet().contains(kOrange))
                << card->title().toStdString();
        }
    }
    EXPECT_TRUE(f.card(QStringLiteral("Patient information"))->isOpen());
}

TEST(SectionHeaderCount, CountsTickedOfTotalWithCustomItemsAndCompleteSections) {
    ReportState report = ReportState::blank();
    report.keyFindings[0] = report.keyFindings[3] = report.keyFindings[7] = true;
    report.customKeyFindings = {CustomItem{QStringLiteral("Own"), {}, true, {}, {}},
                                CustomItem{QStringLiteral("Other"), {}, false, {}, {}}};
    // A normal level needs no region, so setting the level alone completes all five bands.
    for (BandState& band : report.bands) {
        band.level = QStringLiteral("Within normal limits");
    }
    report.maps[2].image = MapImage{QStringLiteral("data:image/png;base64,"), 10, 10};
    const QVector<SectionHeaderCount> counts = SectionHeaderCount::of(report);
    // Three ticked catalogue rows and one ticked own item make 4. The total of 12 is the ten
    // catalogue rows plus both own items, ticked or not.
    EXPECT_EQ(counts[1], (SectionHeaderCount{QStringLiteral("4/12"), std::nullopt}));
    // An attached image is counted wherever it sits: here only the third map has one.
    EXPECT_EQ(counts[3], (SectionHeaderCount{QStringLiteral("1 attached"), std::nullopt}));
    EXPECT_EQ(counts[4], (SectionHeaderCount{QStringLiteral("5/5 filled"), tokens::kSuccess}));
    EXPECT_EQ(counts[6], SectionHeaderCount{});  // the dashboard never counts
}

TEST(FormPanel, OneSectionOpensAtATimeUnlessAllOpen) {
    FormFixture f;
    f.open(QStringLiteral("Summary"));
    EXPECT_TRUE(f.card(QStringLiteral("Summary"))->isOpen());
    EXPECT_FALSE(f.card(QStringLiteral("Patient information"))->isOpen());

    // A click on the header of the open section closes it and opens no other, so no section is
    // left open.
    QTest::mouseClick(f.card(QStringLiteral("Summary"))->header(), Qt::LeftButton, {},
                      QPoint(20, 10));
    for (const SectionCard* card : f.form()->cards()) {
        EXPECT_FALSE(card->isOpen()) << card->title().toStdString();
    }

    ToggleSwitch* allOpen = f.panel()->reportsBar()->allOpenSwitch();
    QTest::mouseClick(allOpen, Qt::LeftButton);
    ASSERT_TRUE(f.panel()->allOpen());
    // While all are held open, a click on a header must not close its section.
    QTest::mouseClick(f.card(QStringLiteral("Treatment"))->header(), Qt::LeftButton, {},
                      QPoint(20, 10));
    for (const SectionCard* card : f.form()->cards()) {
        EXPECT_TRUE(card->isOpen()) << card->title().toStdString();
    }

    QTest::mouseClick(allOpen, Qt::LeftButton);
    EXPECT_FALSE(f.panel()->allOpen());
    // Switching back leaves the patient section open alone, neither the state from before, when
    // all were closed, nor the section clicked last.
    EXPECT_TRUE(f.card(QStringLiteral("Patient information"))->isOpen());
    EXPECT_FALSE(f.card(QStringLiteral("Treatment"))->isOpen());
}

TEST(FormPanel, EachDocumentKeepsItsTypedTextAndShowsItsFormFromTheTop) {
    FormFixture f;
    f.type(f.section<PatientSection>()->nameInput(), QStringLiteral("Ada"));
    // Kept to show later that switching back brings the same form object, not a new one filled
    // from the report.
    DocumentForm* adaForm = f.form();
    QTest::mouseClick(f.panel()->reportsBar()->newReportButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(f.form(), adaForm);
    f.type(f.section<PatientSection>()->nameInput(), QStringLiteral("Ben"));
    // The second form is left scrolled to its end, so the value 0 at the end of the test can only
    // come from the switch back to it.
    f.form()->verticalScrollBar()->setValue(f.form()->verticalScrollBar()->maximum());

    f.model->switchTo(0);
    QApplication::processEvents();
    EXPECT_EQ(f.form(), adaForm);
    EXPECT_EQ(f.section<PatientSection>()->nameInput()->text(), QStringLiteral("Ada"));
    f.model->switchTo(1);
    QApplication::processEvents();
    EXPECT_EQ(f.section<PatientSection>()->nameInput()->text(), QStringLiteral("Ben"));
    EXPECT_EQ(f.form()->verticalScrollBar()->value(), 0);
}

TEST(FormPanel, AKeystrokeThatChangesACountKeepsCaretSelectionAndFocus) {
    FormFixture f;
    QLineEdit* name = f.section<PatientSection>()->nameInput();
    f.type(name, QStringLiteral("Ada Lovelace"));
    // Selects three characters from position 4, "Lov". The five typed characters replace them, so
    // the caret ends at 4 + 5 = 9. A form that set the text anew on each change would lose the
    // caret or the selection after the first letter.
    name->setSelection(4, 3);
    QTest::keyClicks(name, QStringLiteral("Byron"));  // replaces "Lov"
    EXPECT_EQ(f.report().name, QStringLiteral("Ada Byronelace"));
    EXPECT_EQ(name->cursorPosition(), 9);
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(f.card(QStringLiteral("Patient information"))->countLabel()->text(),
              QStringLiteral("6 to fill"));

    // Emptying the field brings the count back from 6 to 7 and the required mark with it, again
    // without taking the focus.
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(f.card(QStringLiteral("Patient information"))->countLabel()->text(),
              QStringLiteral("7 to fill"));
    EXPECT_TRUE(name->property("required").toBool());
}

TEST(FormPanel, TypingThePatientNameRetitlesTheTabMarksItUnsavedAndReachesThePreview) {
    FormFixture f;
    f.waitForPreview();
    // The cache key identifies the content of an image, so a page drawn anew has another key. It
    // is read after the first preview is complete, otherwise there would be no page to compare
    // with.
    const qint64 before = f.model->pages().first()->image.cacheKey();
    f.type(f.section<PatientSection>()->nameInput(), QStringLiteral("Grace Hopper"));

    DocumentTab* tab = f.shell->documentTabs()->tabs().first();
    EXPECT_EQ(tab->title()->fullText(), QStringLiteral("Grace Hopper"));
    EXPECT_TRUE(f.model->activeDoc().dirty);
    f.waitForPreview();
    // Waits until rendering is over, the first page exists and its image is not the old one.
    // Without the last condition the page from before the typing could end the wait.
    ASSERT_TRUE(waitUntil([&] {
        return !f.model->rendering() && f.model->pages().first() &&
               f.model->pages().first()->image.cacheKey() != before;
    }));
    // The preview pages are pictures, so the name is looked up in the text of a PDF built from the
    // same model.
    const QByteArray pdf = awaitFuture(f.model->buildFor(ReportLang::en));
    EXPECT_TRUE(pdfProbe::text(pdf).contains(QStringLiteral("Grace Hopper")));
}

// The complete report with every section open fits the column at the window widths where the
// form is narrowest (library docked) and widest: nothing is cut off at the right.
TEST(FormPanel, TheWholeFormFitsItsColumn) {
    OpenFormFixture f;
    f.show(OpenFormFixture::sample(QStringLiteral("complete")));
    // One form is resized in place, so each width starts from the layout of the one before. Going
    // to 1800 last also shows that the form grows again after the narrowest width.
    for (const int width : {1400, 1100, 1800}) {
        f.resize(width);
        QApplication::processEvents();
        const DocumentForm* form = f.form();
        EXPECT_LE(form->widget()->width(), form->viewport()->width()) << width;
        EXPECT_EQ(form->horizontalScrollBar()->maximum(), 0) << width;
    }
}

// A report picture as the form stores it: a PNG data URL of `width` x `height` pixels.
QString pictureUrl(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x2d, 0x7f, 0xd3));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name from which the format could be taken, so it has to be given.
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// Where `widget` ends on the right, in the form's viewport.
int rightEdgeIn(const DocumentForm* form, const QWidget* widget) {
    // The point lies one pixel past the widget's last column, so a widget that ends flush with the
    // viewport gives exactly its width. That is why the callers compare with "less or equal".
    return widget->mapTo(form->viewport(), QPoint(widget->width(), 0)).x();
}

TEST(FormPanel, WidePicturesAndLongNamesStayInsideTheColumn) {
    OpenFormFixture f;
    ReportState report = OpenFormFixture::sample(QStringLiteral("complete"));
    // Sixty characters without a space, so the name cannot be made narrower by wrapping between
    // words.
    const QString longName = QString(56, QLatin1Char('m')) + QStringLiteral(".png");
    report.maps[0].image = MapImage{pictureUrl(2100, 900), 2100, 900};
    report.maps[0].name = longName;
    report.maps[1].image = MapImage{pictureUrl(1600, 900), 1600, 900};
    report.maps[1].name = longName;
    // Wider than 6:1: at its 58 px height such a signature asks for more than the column.
    report.signature = SigImage{pictureUrl(1600, 200), longName};
    // Seventy digits in a row, with the only place to wrap between words in front of "sessions".
    report.customSessions = QStringLiteral("1234567890").repeated(7) + QStringLiteral(" sessions");
    report.sessions = *report.customSessions;
    f.show(report);
    MapsSection* maps = f.section<MapsSection>();
    SignatureSlot* signature = f.section<SignOffSection>()->signatureSlot();
    // The pictures appear some time after the report is shown. Measured earlier, the cards would
    // not yet have to make room for them.
    ASSERT_TRUE(waitUntil([&] {
        return !maps->cards()[0]->picture()->pixmap().isNull() &&
               !maps->cards()[1]->picture()->pixmap().isNull() &&
               !signature->picture()->pixmap().isNull();
    }));
    // Each level of the nested layouts takes the new sizes in an event-loop pass of its own.
    runUntilIdle();

    const DocumentForm* form = f.form();
    const int column = form->viewport()->width();
    EXPECT_EQ(form->widget()->width(), column);
    // The form can be as wide as the column while its content needs more and is cut off. The
    // minimum width reveals that case.
    EXPECT_LE(form->widget()->minimumSizeHint().width(), column);
    // Each widget is paired with a name, which tells in a failure message which edge went too far.
    QList<std::pair<const char*, const QWidget*>> edges = {
        {"first map's remove button", maps->cards()[0]->removeButton()},
        {"second map's remove button", maps->cards()[1]->removeButton()},
        {"second map's picture", maps->cards()[1]->picture()},
        {"Add another map", maps->addButton()},
        {"signature's remove button", signature->removeButton()},
        {"signature caption", signature->caption()},
        {"sign-off", signature},
    };
    for (const Pill* pill : f.section<TreatmentSection>()->findChildren<Pill*>()) {
        // Hidden pills are left out because they take no space in the layout and would fail the
        // visibility check below.
        if (pill->isVisible()) {
            edges.append({"pill", pill});
        }
    }
    for (const auto& [what, widget] : edges) {
        EXPECT_TRUE(widget->isVisible()) << what;
        EXPECT_LE(rightEdgeIn(form, widget), column) << what;
    }
}

// After a click on its header, the opened section is seen from its header on, however much the
// section that closed above it took: from a header at the foot of the view, and from one near its
// top, which the closing section above would carry out of sight.
TEST(FormPanel, AnOpenedSectionShowsItsHeader) {
    const struct {
        const char* start;
        bool atTop;
    } starts[] = {{"header at the foot", false}, {"header at the top", true}};
    for (const auto& start : starts) {
        for (const QString& title :
             {QStringLiteral("Brain maps"), QStringLiteral("Understanding Your Brain"),
              QStringLiteral("Connectivity, Asymmetry & Phase Lag")}) {
            SCOPED_TRACE(start.start);
            SCOPED_TRACE(title.toStdString());
            // A new fixture for each case keeps the section opened in the last round from
            // affecting this one.
            FormFixture f;
            f.resize(1400, 760);
            // The section above has to be open, so that opening the target closes it and moves
            // everything below it up.
            f.open(QStringLiteral("Patient information"));
            DocumentForm* form = f.form();
            SectionCard* target = f.card(title);
            // The practitioner has scrolled down to the header.
            const int headerTop = target->mapTo(form->widget(), QPoint(0, 0)).y();
            // The header is placed 4 pixels inside the view. At the top the content scrolls to 4
            // above the header. At the foot, a header at 900 with a height of 40 in a view of 600
            // gives 900 + 40 - 600 + 4 = 344, so it ends at 596 of 600.
            form->verticalScrollBar()->setValue(start.atTop
                                                    ? headerTop - 4
                                                    : headerTop + target->header()->height() -
                                                          form->viewport()->height() + 4);
            QApplication::processEvents();
            QTest::mouseClick(target->header(), Qt::LeftButton, {}, QPoint(20, 10));
            QApplication::processEvents();
            ASSERT_TRUE(target->isOpen());
            const QRect header(target->header()->mapTo(form->viewport(), QPoint(0, 0)),
                               target->header()->size());
            // The whole header has to be in view, not just a part of it.
            EXPECT_TRUE(form->viewport()->rect().contains(header))
                << header.top() << " in " << form->viewport()->height();
        }
    }
}

// Arabic is typed from the right, next to the translate button at the leading edge.
TEST(FormPanel, ArabicInputsStartAtTheirRightEdge) {
    OpenFormFixture f;
    f.show(OpenFormFixture::sample(QStringLiteral("complete")));
    ArabicField* field = f.section<PatientSection>()->arabicNameInput();
    // An empty field would make the caret check below say nothing about Arabic text.
    ASSERT_FALSE(field->text().isEmpty());
    // Position 0 is the start of the text, which for Arabic lies on the right.
    field->setCursorPosition(0);
    const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_GT(caret.center().x(), field->width() / 2);
    // The caret also has to stay left of the translate button, so the text does not run beneath
    // it.
    EXPECT_LT(caret.center().x(), field->translateButton()->geometry().left());
}

}  // namespace
