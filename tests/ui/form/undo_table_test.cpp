/*
 * Runs one undo and redo check over a table of edits, from typing a name to picking a picture. For
 * each entry the test brings the form to a starting state, records the report and what the form
 * shows, makes the edit and records both again. It then presses the undo and redo keys and
 * compares with the two records. A new kind of edit needs only a new entry, provided that its edit
 * function returns after the report has changed.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>
#include <functional>

#include "models/rich_text_delta.h"
#include "support/slider_drag.h"
#include "ui/form/add_item_row.h"
#include "ui/form/arabic_field.h"
#include "ui/form/choice_field.h"
#include "ui/form/custom_item_row.h"
#include "ui/form/dashboard_section.h"
#include "ui/form/date_field.h"
#include "ui/form/dimension_card.h"
#include "ui/form/finding_card.h"
#include "ui/form/findings_section.h"
#include "ui/form/map_card.h"
#include "ui/form/maps_section.h"
#include "ui/form/open_form_fixture.h"
#include "ui/form/patient_section.h"
#include "ui/form/pill.h"
#include "ui/form/region_chips.h"
#include "ui/form/score_slider.h"
#include "ui/form/sign_off_section.h"
#include "ui/form/signature_slot.h"
#include "ui/form/summary_editor.h"
#include "ui/form/summary_form_fixture.h"
#include "ui/form/summary_section.h"
#include "ui/form/summary_toolbar.h"
#include "ui/form/tick_list_section.h"
#include "ui/form/tick_row.h"
#include "ui/form/treatment_section.h"

namespace {

// Declared ahead because the table's functions take the fixture, while the fixture is itself
// parameterised by the table's type.
class UndoTable;

// One kind of edit made as a user makes it, and what the form shows of the field it changes.
struct EditKind {
    const char* name;
    std::function<void(UndoTable&)> prepare;  // the state the edit starts from, if any
    std::function<void(UndoTable&)> edit;     // returns once the edit has reached the report
    // Gives a text in every case, so that names, counts and on/off states can be compared by the
    // same test.
    std::function<QString(UndoTable&)> shown;
};

// GoogleTest calls this to print the parameter in its messages. Without it the entry would appear
// as raw bytes.
void PrintTo(const EditKind& kind, std::ostream* out) {
    *out << kind.name;
}

// The table's functions stand outside the class, so the inherited helpers they need are made
// public here.
class UndoTable : public SummaryFormTest, public testing::WithParamInterface<EditKind> {
public:
    using SummaryFormTest::report;
    using SummaryFormTest::section;
    using SummaryFormTest::selectAll;
    using SummaryFormTest::server;
    using SummaryFormTest::shell;
    using SummaryFormTest::translation;

    // These accessors look their widget up on each call. An entry therefore reads the widget the
    // form has now, even if an edit, undo or redo has replaced the earlier one.
    PatientSection* patient() const { return section<PatientSection>(); }
    FindingCard* alpha() const { return section<FindingsSection>()->cards()[2]; }
    TickListSection* findings() const {
        // Found by the card's title, not by type. The cast gives null if the card's body is of
        // another class.
        return qobject_cast<TickListSection*>(form()->card(QStringLiteral("Key Findings"))->body());
    }
    MapsSection* maps() const { return section<MapsSection>(); }
    DimensionCard* dimension() const { return section<DashboardSection>()->cards()[1]; }
    SummaryEditor* summary() const { return section<SummarySection>()->englishEditor(); }
    TreatmentSection* treatment() const { return section<TreatmentSection>(); }
    SignatureSlot* signature() const { return section<SignOffSection>()->signatureSlot(); }

    // Writes a real image file in the test's own folder and gives its path, for the file dialog to
    // return.
    QString picture(const QString& name) {
        QImage image(900, 700, QImage::Format_RGB32);
        image.fill(QColor(0x2e, 0x6f, 0xa8));
        const QString file = shell.path(name);
        EXPECT_TRUE(image.save(file));
        return file;
    }
    // For edits that finish some time after the click. A timeout marks the test as failed but
    // returns only from this helper, so the calling edit function still runs on.
    void waitForEdit(const std::function<bool(const ReportState&)>& done) {
        ASSERT_TRUE(waitUntil([&] { return done(report()); }));
    }
    // A document gets its history with its first edit.
    int historyIndex() const {
        const QUndoStack* history = shell.model->history(activeId());
        // No history counts as step 0, so a first edit that takes the index to 1 is one step like
        // any other.
        return history ? history->index() : 0;
    }

    // The history keys go to the focused widget, as the user's do.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* focus = QApplication::focusWidget();
        // Ends only this helper, not the test, so the test makes sure that some widget has the
        // focus before it calls this.
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
        QApplication::processEvents();
    }
};

// Turns a state into text for the `shown` functions.
QString onOff(bool on) {
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. An empty {} in second place means that the edit starts from the form as opened.
const EditKind kEditKinds[] = {
    {"TypingAName",
     {},
     [](UndoTable& t) { FormFixture::type(t.patient()->nameInput(), QStringLiteral("Ada L")); },
     [](UndoTable& t) { return t.patient()->nameInput()->text(); }},
    {"TypingArabic",
     {},
     [](UndoTable& t) { FormFixture::type(t.patient()->arabicNameInput(), QStringLiteral("أدا")); },
     [](UndoTable& t) { return t.patient()->arabicNameInput()->text(); }},
    {"ADateFromThePicker",
     {},
     [](UndoTable& t) {
         // The date is handed over before the click, because the click is what asks for it.
         t.shell.dates.pick(QDate(2025, 6, 30));
         QTest::mouseClick(t.patient()->dateInput(), Qt::LeftButton);
     },
     [](UndoTable& t) { return t.patient()->dateInput()->text(); }},
    {"AChoice",
     {},
     [](UndoTable& t) {
         // The Down key is handled by the focused choice, which moves on to another entry.
         t.patient()->genderChoice()->setFocus();
         QTest::keyClick(t.patient()->genderChoice(), Qt::Key_Down);
     },
     [](UndoTable& t) { return t.patient()->genderChoice()->currentText(); }},
    {"ARegionChip",
     {},
     [](UndoTable& t) { QTest::mouseClick(t.alpha()->regionChips()->chip(3), Qt::LeftButton); },
     [](UndoTable& t) { return onOff(t.alpha()->regionChips()->chip(3)->isChecked()); }},
    {"ATick",
     {},
     [](UndoTable& t) { QTest::mouseClick(t.findings()->catalogueRows()[4], Qt::LeftButton); },
     [](UndoTable& t) { return onOff(t.findings()->catalogueRows()[4]->isTicked()); }},
    {"ASliderDrag",
     {},
     [](UndoTable& t) {
         // The drag goes from 5 to 9 and may pass the values between, yet the whole of it has to
         // be one step.
         t.dimension()->slider()->setFocus();
         sliderDrag::drag(t.dimension()->slider(), 5, 9);
     },
     [](UndoTable& t) { return t.dimension()->scoreLabel()->text(); }},
    {"AddingACustomItem",
     {},
     [](UndoTable& t) {
         typeAndEnter(t.findings()->addRow()->textInput(), QStringLiteral("Slow alpha peak"));
     },
     [](UndoTable& t) { return QString::number(t.findings()->customRows().size()); }},
    {"RemovingACustomItem",
     [](UndoTable& t) {
         // Adding the item is done before the step is recorded, so only its removal counts as the
         // edit. It also makes sure that there is a first row to remove.
         typeAndEnter(t.findings()->addRow()->textInput(), QStringLiteral("Slow alpha peak"));
     },
     [](UndoTable& t) {
         QTest::mouseClick(t.findings()->customRows()[0]->removeButton(), Qt::LeftButton);
         QApplication::processEvents();
     },
     [](UndoTable& t) { return QString::number(t.findings()->customRows().size()); }},
    {"AddingAMapCard",
     {},
     [](UndoTable& t) {
         QTest::mouseClick(t.maps()->addButton(), Qt::LeftButton);
         QApplication::processEvents();
     },
     [](UndoTable& t) { return QString::number(t.maps()->cards().size()); }},
    {"PickingAMap",
     {},
     [](UndoTable& t) {
         // The dialog's answer must be ready before the button asks for it.
         t.shell.dialogs.pick(t.picture(QStringLiteral("map.png")));
         QTest::mouseClick(t.maps()->cards()[0]->pickButton(), Qt::LeftButton);
         // The picture reaches the report after the click has returned. Without the wait the
         // report could still look unedited when it is compared.
         t.waitForEdit([](const ReportState& r) { return r.maps[0].image.has_value(); });
     },
     [](UndoTable& t) { return t.maps()->cards()[0]->pickButton()->text(); }},
    {"PickingTheSignature",
     {},
     [](UndoTable& t) {
         t.shell.dialogs.pick(t.picture(QStringLiteral("signature.png")));
         // geometry() is measured in the picture's parent, so this point is right as long as the
         // picture sits directly in the slot.
         QTest::mouseClick(t.signature(), Qt::LeftButton, {},
                           t.signature()->picture()->geometry().center());
         // As with the map, the edit is complete only when the report holds the image.
         t.waitForEdit([](const ReportState& r) { return r.signature.has_value(); });
     },
     [](UndoTable& t) { return t.signature()->caption()->text(); }},
    {"ATranslationResult",
     [](UndoTable& t) {
         // Both the reply and the English name have to be there before the button is clicked.
         // Typing the name is a step of its own, taken before the one being tested.
         t.server.setReply(UndoTable::translation(QStringLiteral("أدا")));
         FormFixture::type(t.patient()->nameInput(), QStringLiteral("Ada"));
     },
     [](UndoTable& t) {
         QTest::mouseClick(t.patient()->arabicNameInput()->translateButton(), Qt::LeftButton);
         // Waits for the answer to be written to the report, not just for the request to be sent.
         t.waitForEdit([](const ReportState& r) { return !r.nameAr.isEmpty(); });
     },
     [](UndoTable& t) { return t.patient()->arabicNameInput()->text(); }},
    {"TypingASummary",
     {},
     [](UndoTable& t) { FormFixture::type(t.summary(), QStringLiteral("Calm focus.")); },
     [](UndoTable& t) { return RichTextDelta::write(*t.summary()->document()); }},
    {"FormattingASummary",
     [](UndoTable& t) {
         // Bold needs a selection to work on. The words themselves stay the same, so the entry
         // compares the document with its formatting.
         FormFixture::type(t.summary(), QStringLiteral("Calm focus."));
         UndoTable::selectAll(t.summary());
     },
     [](UndoTable& t) {
         QTest::mouseClick(t.section<SummarySection>()->englishToolbar()->boldButton(),
                           Qt::LeftButton);
     },
     [](UndoTable& t) { return RichTextDelta::write(*t.summary()->document()); }},
    {"AProgrammeLength",
     {},
     [](UndoTable& t) { QTest::mouseClick(t.treatment()->lengthPills()[2], Qt::LeftButton); },
     [](UndoTable& t) { return onOff(t.treatment()->lengthPills()[2]->isSelected()); }},
    {"AnApproach",
     {},
     [](UndoTable& t) { QTest::mouseClick(t.treatment()->approachPills()[0], Qt::LeftButton); },
     [](UndoTable& t) { return onOff(t.treatment()->approachPills()[0]->isSelected()); }},
};

// Each kind of edit is one step: the undo key gives back the report and the form as they were,
// the redo key the edited ones.
TEST_P(UndoTable, UndoAndRedoGiveBackTheReportAndWhatTheFormShows) {
    const EditKind& kind = GetParam();
    // An empty function tests false here; calling it would throw.
    if (kind.prepare) {
        kind.prepare(*this);
        QApplication::processEvents();
    }
    // A copy, like the one taken after the edit, so later changes to the report do not alter it.
    const ReportState before = report();
    const QString shownBefore = kind.shown(*this);
    const int step = historyIndex();

    kind.edit(*this);
    QApplication::processEvents();
    const ReportState after = report();
    const QString shownAfter = kind.shown(*this);
    // This and the next check stop the test, because with no visible change the comparisons after
    // undo would pass without proving anything.
    ASSERT_NE(after, before) << "the edit did not reach the report";
    ASSERT_NE(shownAfter, shownBefore) << "the form does not show the edit";
    // Typing "Ada L" is five key strokes, for example, but has to raise the index by just one.
    EXPECT_EQ(historyIndex(), step + 1) << "the edit is not exactly one step";

    // Some edits may leave no widget focused, and the history keys need one to go to. The age
    // input serves because no entry edits it.
    if (!QApplication::focusWidget()) {
        patient()->ageInput()->setFocus();
    }
    // Kept to check that undo does not take the focus away from where the user was working.
    QWidget* focused = QApplication::focusWidget();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(report(), before);
    EXPECT_EQ(kind.shown(*this), shownBefore);
    EXPECT_EQ(QApplication::focusWidget(), focused);

    // Redo is the undo key with Shift added.
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(report(), after);
    EXPECT_EQ(kind.shown(*this), shownAfter);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfEdit, UndoTable, testing::ValuesIn(kEditKinds),
                         [](const testing::TestParamInfo<EditKind>& testInfo) {
                             // Names each test after its entry, so a failure tells which edit
                             // broke instead of giving an index.
                             return std::string(testInfo.param.name);
                         });

}  // namespace
