// A practitioner's day through the real window: fill in a whole report with mouse and keys, export
// it in both languages, quit, start again, reopen it from the library and delete it there.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "app/app_model.h"
#include "pdf/pdf_assets.h"
#include "services/report_library.h"
#include "support/await_future.h"
#include "support/local_http_server.h"
#include "support/pdf_probe.h"
#include "support/scripted_file_dialogs.h"
#include "support/slider_drag.h"
#include "support/temporary_dialog_folders.h"
#include "support/wait_until.h"
#include "ui/app_shell.h"
#include "ui/bootstrap.h"
#include "ui/form/add_item_row.h"
#include "ui/form/arabic_field.h"
#include "ui/form/choice_field.h"
#include "ui/form/custom_item_row.h"
#include "ui/form/dashboard_section.h"
#include "ui/form/date_field.h"
#include "ui/form/dimension_card.h"
#include "ui/form/document_form.h"
#include "ui/form/finding_card.h"
#include "ui/form/findings_section.h"
#include "ui/form/form_panel.h"
#include "ui/form/map_card.h"
#include "ui/form/maps_section.h"
#include "ui/form/patient_section.h"
#include "ui/form/pill.h"
#include "ui/form/region_chips.h"
#include "ui/form/score_slider.h"
#include "ui/form/section_card.h"
#include "ui/form/sign_off_section.h"
#include "ui/form/signature_slot.h"
#include "ui/form/summary_editor.h"
#include "ui/form/summary_section.h"
#include "ui/form/summary_toolbar.h"
#include "ui/form/tick_list_section.h"
#include "ui/form/tick_row.h"
#include "ui/form/treatment_section.h"
#include "ui/library/delete_reports_dialog.h"
#include "ui/library/library_list_model.h"
#include "ui/library/library_list_view.h"
#include "ui/library/library_panel.h"
#include "ui/library/library_row_delegate.h"
#include "ui/library/library_selection_bar.h"
#include "ui/library_column.h"
#include "ui/report_language_dialog.h"
#include "ui/reports_bar.h"
#include "ui/toast.h"
#include "ui/toast_host.h"
#include "ui/toggle_switch.h"
#include "ui/unfinished_report_dialog.h"

namespace {

// The same constants are typed into the form, looked for in the exported PDFs and, in part,
// compared after the restart, so a changed value stays consistent across the steps. The exception
// is kEnglishSummary, which writeBothSummaries types as three separate literals that must add up
// to it.
const QString kName = QStringLiteral("Amal Haddad");
const QString kArabicName = QStringLiteral("أمل حداد");
const QString kCustomFinding = QStringLiteral("Slow alpha peak");
const QString kCustomFindingArabic = QStringLiteral("ذروة ألفا بطيئة");
const QString kArea = QStringLiteral("Sleep hygiene");
const QString kAreaText = QStringLiteral("Regular bedtime and morning light");
const QString kEnglishSummary = QStringLiteral("Alpha is steady at rest.");
const QString kArabicSummary = QStringLiteral("نشاط ألفا مستقر");
const QString kFollowUpAge = QStringLiteral("35");

// Types as a user does: one key event per character, Arabic included.
void type(QWidget* input, const QString& text) {
    // Nothing is cleared first: the text goes in at the cursor. A caller that wants to replace
    // what a field holds has to select it beforehand, as startAFollowUp does with the age.
    input->setFocus();
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, input, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // Lets queued reactions to the keys run before the caller reads the field or the model.
    QApplication::processEvents();
}

// Types on where the window's keyboard is, as a user goes on typing after a click elsewhere.
void typeOn(const QWidget* window, const QString& text) {
    // Unlike type(), this leaves the focus where the last click put it. If a toolbar button had
    // taken the focus, the text would go to the button and the summary check would fail.
    QWidget* focused = window->focusWidget();
    ASSERT_NE(focused, nullptr);
    type(focused, text);
}

// Clicks the middle of the widget. A click that opens a modal dialog or a menu may not return
// until that closes, so whatever answers it has to be queued with a timer before this call.
void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
    QApplication::processEvents();
}

// Picks the first entry of a choice with the keyboard.
QString chooseFirst(ChoiceField* choice) {
    // Returns what the field shows afterwards, so callers can record the choice as their expected
    // value without repeating the wording of the list here.
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Down);
    return choice->currentText();
}

// Writes a plain one-colour image and hands back its path, so that the call can stand where a path
// is expected. The file type follows from the suffix, and the folder must already exist because
// saving does not create it.
QString picture(const QString& path, QColor colour, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
    return path;
}

// The words of a text as a PDF reader extracts them: compatibility forms folded, letters, marks
// and digits only (direction marks and punctuation land where extraction puts them).
QStringList letterWords(const QString& text) {
    // Splitting on whatever is not a letter, mark or digit turns "Alpha is steady at rest." into
    // five words without the full stop. Both sides of a comparison must go through this function,
    // or folded letters would be compared with unfolded ones.
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{M}\\p{N}]+"));
    return text.normalized(QString::NormalizationForm_KC).split(separators, Qt::SkipEmptyParts);
}

// Every file under `folder` but the skipped ones, with a hash of its bytes.
QMap<QString, QByteArray> filesUnder(const QString& folder, const QStringList& skipped) {
    // Keyed by path with a hash as the value, so comparing two of these maps shows a file that was
    // added, removed or changed. Hidden files are not listed by this filter.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Matches the bare file name, so a skipped name is left out in whichever subfolder it
        // occurs.
        if (skipped.contains(QFileInfo(path).fileName())) {
            continue;
        }
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(path, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
    }
    return files;
}

// The fixture holds the window and what the steps hand to one another. The expected values, the
// copied report and its id live here and not in the window, so they survive the restart in the
// middle of the test.
class WholeDay : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        savedHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        // Qt prefers this variable to the .config folder under HOME. Without setting it, a value
        // from the surrounding environment would lead the settings out of the temporary home.
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
        QDir(home.path()).mkpath(QStringLiteral("Pictures"));
        QDir(home.path()).mkpath(QStringLiteral("Exports"));
    }
    void TearDown() override {
        // The window goes before HOME is put back, so that anything it still does while closing
        // down happens in the temporary home.
        window.reset();
        qputenv("HOME", savedHome);
        qunsetenv("XDG_CONFIG_HOME");
    }

    // Both runs of the program get this same folder, which is how the second one finds the reports
    // of the first.
    QString reportsFolder() const {
        return home.filePath(QStringLiteral("Documents/QEEG Reports"));
    }

    void start() {
        // A new run reads the folders the last one remembered.
        folders = temporaryDialogFolders(home.path());
        // The window is given the folders object just replaced above, so an earlier window must be
        // gone by the time this runs again; quit() sees to that.
        window = std::make_unique<Bootstrap>(&PdfAssets::load, reportsFolder(), dialogs, *folders,
                                             translation.baseUrl());
        window->resize(1400, 900);
        window->show();
        // The shell comes into being some time after show(), and model() and form() are of use
        // only from then on. The order of the checks follows the start: shell built, no failure,
        // window exposed, library ready to be asked for rows.
        ASSERT_TRUE(waitUntil([this] { return window->shell() != nullptr; }));
        ASSERT_FALSE(window->failed());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(waitUntil([this] { return model()->library().isReady(); }));
    }
    // Closes the window as the user does and lets the last writes finish, as the program does
    // at quit.
    void quit() {
        window->close();
        awaitFuture(window->shutdown());
        // Destroyed only after the shutdown future has finished, because the next start reads the
        // same folder and must find the report complete.
        window.reset();
    }

    // These accessors ask the window anew on each call, so they follow a restart. They may be used
    // only between start() and quit(), since they dereference the window unchecked.
    AppModel* model() const { return window->model(); }
    AppShell* shell() const { return window->shell(); }
    // The current form changes with the active report. A pointer to a section taken before
    // switching reports belongs to the earlier form, which is why steps fetch their sections
    // again.
    DocumentForm* form() const { return shell()->formPanel()->currentForm(); }
    template <typename Section>
    Section* body(const QString& title) const {
        // Finds a section by its card's visible title, for section types that occur under several
        // titles. The title must match a card, and the cast gives null if that card's body has
        // another type.
        return qobject_cast<Section*>(form()->card(title)->body());
    }
    LibraryPanel* library() const { return shell()->libraryColumn()->panel(); }
    Toast* toast() const {
        // Null both when the shell has no toast host and when no toast is showing, so callers test
        // the pointer before they read it.
        ToastHost* host = ToastHost::of(shell());
        return host ? host->current() : nullptr;
    }

    // --- The steps of the day --------------------------------------------------------------

    void openEverySection() {
        // The switch toggles, so this relies on it being off after a start. The later steps click
        // on widgets inside the sections.
        click(shell()->formPanel()->reportsBar()->allOpenSwitch());
        ASSERT_TRUE(shell()->formPanel()->allOpen());
    }

    void fillPatient() {
        auto* patient = form()->section<PatientSection>();
        type(patient->nameInput(), kName);
        type(patient->arabicNameInput(), kArabicName);
        type(patient->ageInput(), QStringLiteral("34a"));  // the letter is refused
        expected.gender = chooseFirst(patient->genderChoice());
        expected.handedness = chooseFirst(patient->handChoice());
        expected.eyes = chooseFirst(patient->eyesChoice());
        expected.assessment = chooseFirst(patient->assessmentChoice());
        // The calendar opens on today; the day before is picked with the keys.
        const QDate yesterday = QDate::currentDate().addDays(-1);
        // Queued before the date field is clicked, because the modal calendar may hold that click
        // until it closes. The callback waits for the dialog to appear and then works it from
        // inside the running event loop.
        QTimer::singleShot(0, [] {
            ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() != nullptr; }));
            auto* calendar = QApplication::activeModalWidget()->findChild<QCalendarWidget*>();
            ASSERT_NE(calendar, nullptr);
            auto* days = calendar->findChild<QAbstractItemView*>();
            ASSERT_NE(days, nullptr);
            days->setFocus();
            // One step left from today is yesterday, and Return confirms it. On the first of March
            // this moves to the last day of February, the same day that addDays(-1) gives.
            QTest::keyClick(days, Qt::Key_Left);
            QTest::keyClick(days, Qt::Key_Return);
        });
        click(patient->dateInput());
        // Worked out from the clock and not read back from the field, so the check below compares
        // two independent values.
        expected.date = yesterday.toString(QStringLiteral("yyyy-MM-dd"));
        EXPECT_EQ(patient->dateInput()->text(), expected.date);
        EXPECT_EQ(patient->ageInput()->text(), QStringLiteral("34"));
    }

    void attachTwoMaps() {
        auto* maps = form()->section<MapsSection>();
        ASSERT_EQ(maps->cards().size(), 4);
        // Removed from the end: taking card 2 first would leave three cards, and index 3 would no
        // longer exist.
        click(maps->cards()[3]->removeButton());
        click(maps->cards()[2]->removeButton());
        ASSERT_EQ(maps->cards().size(), 2);
        const QStringList files = {
            picture(home.filePath(QStringLiteral("Pictures/eyes-open.png")), QColor(0x2e6fa8),
                    QSize(1600, 1200)),
            picture(home.filePath(QStringLiteral("Pictures/eyes-closed.png")), QColor(0xa83e2e),
                    QSize(1200, 900))};
        for (int i = 0; i < 2; ++i) {
            // The scripted answer must be in place before the click that asks for a file.
            dialogs.pick(files[i]);
            click(maps->cards()[i]->pickButton());
            // The picture reaches the model some time after the click. Waiting here keeps the two
            // picks apart and ensures that each picture has landed in its own slot.
            ASSERT_TRUE(waitUntil([&] { return model()->state().maps[i].image.has_value(); }));
        }
        // The slot already has a label and the typed text is added behind it. The full label is
        // then read from the field, so the default wording is not fixed here, while the ending is
        // checked on its own.
        type(maps->cards()[1]->labelInput(), QStringLiteral(" (after training)"));
        expected.maps = {MapSlot{}, MapSlot{}};
        expected.maps[1].label = maps->cards()[1]->labelInput()->text();
        EXPECT_TRUE(expected.maps[1].label.endsWith(QStringLiteral(" (after training)")));
    }

    void setBandsAndConnectivity() {
        auto* bands = body<FindingsSection>(QStringLiteral("Understanding Your Brain"));
        for (int i = 0; i < bands->cards().size(); ++i) {
            FindingCard* card = bands->cards()[i];
            chooseFirst(card->levelChoice());
            // Card i gets region i, so the third card has chip 2 ticked. With a different region
            // on each card, bands that were swapped in storage would show up in
            // compareWithWhatWasTyped.
            click(card->regionChips()->chip(i));
        }
        auto* links = body<FindingsSection>(QStringLiteral("Connectivity, Asymmetry & Phase Lag"));
        for (int i = 0; i < links->cards().size(); ++i) {
            chooseFirst(links->cards()[i]->levelChoice());
            // Every second chip here: cards 0, 1 and 2 would tick chips 0, 2 and 4. These regions
            // have no check of their own later and are covered by the comparison of the whole
            // report.
            click(links->cards()[i]->regionChips()->chip(2 * i));
        }
    }

    void tickListsAndAddOwnItems() {
        auto* findings = body<TickListSection>(QStringLiteral("Key Findings"));
        // Rows 0 and 3 are the two true entries that compareWithWhatWasTyped expects in
        // keyFindings; change both places together.
        click(findings->catalogueRows()[0]);
        click(findings->catalogueRows()[3]);
        type(findings->addRow()->textInput(), kCustomFinding);
        // This item is added with the Return key and the recommendation below with the button, so
        // both ways of adding are used.
        QTest::keyClick(findings->addRow()->textInput(), Qt::Key_Return);
        ASSERT_EQ(findings->customRows().size(), 1);
        type(findings->customRows()[0]->arabicText(), kCustomFindingArabic);

        click(body<TickListSection>(QStringLiteral("Primary Areas of Focus"))->catalogueRows()[1]);
        click(body<TickListSection>(QStringLiteral("Potential Benefits"))->catalogueRows()[2]);

        auto* recommendations =
            body<TickListSection>(QStringLiteral("Personalised Recommendations"));
        click(recommendations->catalogueRows()[0]);
        type(recommendations->addRow()->textInput(), kArea);
        type(recommendations->addRow()->noteInput(), kAreaText);
        click(recommendations->addRow()->addButton());
        ASSERT_EQ(recommendations->customRows().size(), 1);
        type(recommendations->customRows()[0]->arabicText(), QStringLiteral("نظافة النوم"));
        type(recommendations->customRows()[0]->arabicNote(), QStringLiteral("موعد نوم منتظم"));
    }

    void scoreTheDashboard() {
        auto* dashboard = form()->section<DashboardSection>();
        for (int i = 0; i < dashboard->cards().size(); ++i) {
            ScoreSlider* slider = dashboard->cards()[i]->slider();
            slider->setFocus();
            // Each card gets its own score, 2 for the first, 3 for the second and so on, so that
            // mixed-up dimensions are noticed. The highest, 2 plus the last index, has to stay
            // within the slider's range.
            sliderDrag::drag(slider, slider->value(), 2 + i);
            ASSERT_EQ(model()->state().dims[i].score, 2 + i);
        }
        type(dashboard->cards()[0]->evidenceInput(), QStringLiteral("Frontal theta raised"));
        type(dashboard->cards()[0]->arabicEvidence(), QStringLiteral("ثيتا جبهية مرتفعة"));
    }

    // "Alpha is " plain, "steady" in bold, the rest plain again; the Arabic summary in bold.
    // Bold is clicked mid-sentence and typing goes on without a click back into the editor.
    void writeBothSummaries() {
        auto* summary = form()->section<SummarySection>();
        SummaryEditor* english = summary->englishEditor();
        // Scrolls the toolbar into view before its button is clicked with the mouse.
        form()->ensureWidgetVisible(summary->englishToolbar());
        type(english, QStringLiteral("Alpha is "));
        // Nothing is selected, so the click sets the format for what is typed next, and the second
        // click ends it again.
        click(summary->englishToolbar()->boldButton());
        typeOn(english->window(), QStringLiteral("steady"));
        click(summary->englishToolbar()->boldButton());
        typeOn(english->window(), QStringLiteral(" at rest."));
        SummaryEditor* arabic = summary->arabicEditor();
        form()->ensureWidgetVisible(summary->arabicToolbar());
        arabic->setFocus();
        click(summary->arabicToolbar()->boldButton());
        typeOn(arabic->window(), kArabicSummary);
        // The three typed pieces must join to the exact plain text, spaces included. The formatted
        // version is held separately and may be missing, in which case the empty default makes the
        // next check fail without reading an empty optional.
        EXPECT_EQ(model()->state().summary, kEnglishSummary);
        EXPECT_TRUE(
            model()->state().summaryRich.value_or(QString()).contains(QStringLiteral("bold")));
    }

    void chooseTreatmentAndSign() {
        auto* treatment = form()->section<TreatmentSection>();
        // The position of the approach pill is what the model stores: pill 2 here is the value 2
        // compared after reopening.
        click(treatment->lengthPills()[1]);
        click(treatment->approachPills()[2]);
        auto* signOff = form()->section<SignOffSection>();
        dialogs.pick(picture(home.filePath(QStringLiteral("Pictures/signature.png")),
                             QColor(0x1b2a4a), QSize(420, 140)));
        // Aims at the middle of the picture area within the slot, which need not be the middle of
        // the slot itself.
        QTest::mouseClick(signOff->signatureSlot(), Qt::LeftButton, {},
                          signOff->signatureSlot()->picture()->geometry().center());
        ASSERT_TRUE(waitUntil([&] { return model()->state().signature.has_value(); }));
        type(signOff->signerArabic(), QStringLiteral("د. رنا صالح"));
    }

    // Exports the report in `lang` through the export flow; the PDF's text.
    QString exportIn(ReportLang lang, const QString& fileName) {
        // Returns an empty string when a dialog or the success toast does not come, so the
        // caller's searches fail as well. The failures are added with ADD_FAILURE because ASSERT
        // macros cannot be used in a function that returns a value.
        const QString target = home.filePath(QStringLiteral("Exports/") + fileName);
        dialogs.pick(target);
        click(shell()->formPanel()->exportButton());
        ReportLanguageDialog* language = nullptr;
        // The condition also acts while it waits: if the dialog about unfinished reports appears,
        // it records a failure with the labels shown and clicks on, so the rest of the export is
        // still exercised. The dialogs are looked up on each round because they may not exist yet.
        const bool asked = waitUntil([&] {
            if (auto* unfinished = shell()->findChild<UnfinishedReportDialog*>();
                unfinished && unfinished->isVisible()) {
                QStringList shown;
                for (const QLabel* label : unfinished->findChildren<QLabel*>()) {
                    shown << label->text();
                }
                ADD_FAILURE() << "the finished report was called unfinished: "
                              << shown.join(QStringLiteral(" | ")).toStdString();
                click(unfinished->exportAnywayButton());
            }
            language = shell()->findChild<ReportLanguageDialog*>();
            return language && language->isVisible();
        });
        if (!asked) {
            ADD_FAILURE() << "no language dialog";
            return QString();
        }
        click(language->button(lang));
        // Allows up to a minute for the export. The PDF is read only after the success toast.
        if (!waitUntil([&] { return toast() && toast()->kind() == ToastKind::success; }, 60000)) {
            ADD_FAILURE() << "no success toast: "
                          << (toast() ? toast()->message() : QStringLiteral("")).toStdString();
            return QString();
        }
        QFile pdf(target);
        EXPECT_TRUE(pdf.open(QIODevice::ReadOnly));
        return pdfProbe::text(pdf.readAll());
    }

    void exportBothLanguages() {
        // The English text is searched for whole phrases. "steady" is the word set in bold, so it
        // stands for the formatted part of the summary.
        const QString english = exportIn(ReportLang::en, QStringLiteral("report.pdf"));
        for (const QString& entered : {kName, kCustomFinding, kArea, QStringLiteral("steady"),
                                       QStringLiteral("Frontal theta raised")}) {
            EXPECT_TRUE(english.contains(entered)) << "English PDF lacks " << entered.toStdString();
        }
        const QStringList arabic =
            letterWords(exportIn(ReportLang::ar, QStringLiteral("report-ar.pdf")));
        // The second PDF was proposed where the first went.
        EXPECT_EQ(dialogs.shown().last().startFolder, home.filePath(QStringLiteral("Exports")));
        // Compared word by word and not as phrases, so the order in which the reader extracts the
        // Arabic words does not matter. Each word must match a whole extracted word.
        for (const QString& entered : {kArabicName, kCustomFindingArabic, kArabicSummary}) {
            for (const QString& word : letterWords(entered)) {
                EXPECT_TRUE(arabic.contains(word)) << "Arabic PDF lacks " << word.toStdString();
            }
        }
    }

    // A second report of the day: the follow-up of this one, from the reports bar's menu.
    void startAFollowUp() {
        // The id and a full copy of the report are taken while it is still the active one; after
        // the menu action the model's state is that of the follow-up.
        reportId = model()->activeDoc().id;
        typed = model()->state();
        ReportsBar* bar = shell()->formPanel()->reportsBar();
        QAction* followUp = nullptr;
        for (QAction* action : bar->fileMenu()->actions()) {
            // The action is found by its visible text, so renaming the menu entry means changing
            // it here too.
            if (action->text() == QStringLiteral("New follow-up report")) {
                followUp = action;
            }
        }
        ASSERT_NE(followUp, nullptr);
        // An open menu can hold the click that opened it, so the choice is queued first. The menu
        // is the timer's context object, and the callback is dropped if the menu is destroyed
        // before it runs.
        QTimer::singleShot(0, bar->fileMenu(), [menu = bar->fileMenu(), followUp] {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(followUp).center());
        });
        click(bar->fileMenuButton());
        ASSERT_TRUE(waitUntil([&] { return model()->activeDoc().id != reportId; }));
        const ReportState& next = model()->state();
        EXPECT_EQ(next.name, kName);
        EXPECT_EQ(next.assessment, QStringLiteral("Follow-up QEEG"));
        EXPECT_EQ(next.signature, typed.signature);
        EXPECT_TRUE(next.summary.isEmpty());
        auto* patient = form()->section<PatientSection>();
        // Selected first so that typing replaces an age carried over from the first report;
        // otherwise 35 would be added to 34.
        patient->ageInput()->selectAll();
        type(patient->ageInput(), kFollowUpAge);
        followUpId = model()->activeDoc().id;
    }

    void reopenFromTheLibrary() {
        // An id the library does not list has a negative row, which gives an invalid index and
        // stops the step at the check below.
        const QModelIndex row =
            library()->listModel()->index(library()->listModel()->rowOf(reportId));
        ASSERT_TRUE(row.isValid());
        // Scrolled first because the row's rectangle depends on the scroll position. It is in
        // viewport coordinates, so the click goes to the viewport and not to the list view.
        library()->listView()->scrollTo(row);
        const QRect rect = library()->listView()->visualRect(row);
        QTest::mouseClick(library()->listView()->viewport(), Qt::LeftButton, {},
                          QPoint(rect.center().x() + 20, rect.center().y()));
        ASSERT_TRUE(waitUntil([&] { return model()->activeDoc().id == reportId; }));
    }

    void compareWithWhatWasTyped() {
        const ReportState& reopened = model()->state();
        // The single checks name the field that differs. The comparison of the whole report
        // further down covers what has none here, such as the focus areas, the benefits and the
        // programme length.
        EXPECT_EQ(reopened.name, kName);
        EXPECT_EQ(reopened.nameAr, kArabicName);
        EXPECT_EQ(reopened.age, QStringLiteral("34"));
        EXPECT_EQ(reopened.gender, expected.gender);
        EXPECT_EQ(reopened.handedness, expected.handedness);
        EXPECT_EQ(reopened.eyes, expected.eyes);
        EXPECT_EQ(reopened.assessment, expected.assessment);
        EXPECT_EQ(reopened.date, expected.date);
        EXPECT_EQ(reopened.keyFindings, QVector<bool>({true, false, false, true, false, false,
                                                       false, false, false, false}));
        ASSERT_EQ(reopened.customKeyFindings.size(), 1);
        EXPECT_EQ(reopened.customKeyFindings[0].text, kCustomFinding);
        EXPECT_EQ(reopened.customKeyFindings[0].textAr, kCustomFindingArabic);
        ASSERT_EQ(reopened.customRecommendations.size(), 1);
        EXPECT_EQ(reopened.customRecommendations[0].note, kAreaText);
        ASSERT_EQ(reopened.maps.size(), 2);
        // The width of the picture drawn in attachTwoMaps, so the stored image must keep its size.
        EXPECT_EQ(reopened.maps[0].image->width, 1600);
        EXPECT_EQ(reopened.maps[1].label, expected.maps[1].label);
        for (int i = 0; i < ReportState::kBandCount; ++i) {
            EXPECT_TRUE(reopened.bands[i].regions[i]) << "band " << i;
            EXPECT_FALSE(reopened.bands[i].level.isEmpty()) << "band " << i;
        }
        for (int i = 0; i < ReportState::kDimensionCount; ++i) {
            EXPECT_EQ(reopened.dims[i].score, 2 + i);
        }
        EXPECT_EQ(reopened.summary, kEnglishSummary);
        EXPECT_EQ(reopened.summaryAr, kArabicSummary);
        EXPECT_EQ(reopened.approach, 2);
        EXPECT_TRUE(reopened.signature.has_value());
        // And every field at once, formatting and images included.
        EXPECT_EQ(reopened, typed);
        // The form shows it again, formatting included.
        auto* summary = form()->section<SummarySection>();
        EXPECT_EQ(summary->englishEditor()->toPlainText(), kEnglishSummary);
        EXPECT_EQ(form()->section<PatientSection>()->nameInput()->text(), kName);
    }

    void deleteFromTheLibrary() {
        const QString file =
            reportsFolder() + QStringLiteral("/Library/") + reportId + QStringLiteral(".qeeg.json");
        ASSERT_TRUE(QFile::exists(file));
        // Deleting a report may touch its own file and the index. All other listed files must keep
        // their exact bytes.
        const QStringList changing = {QFileInfo(file).fileName(), QStringLiteral("index.json")};
        const auto others = filesUnder(reportsFolder(), changing);
        // Without this check, two empty maps would compare equal and the comparison at the end
        // would prove nothing.
        ASSERT_FALSE(others.isEmpty()) << "the follow-up report should be stored too";

        // Selecting is switched on before the tick box is clicked; the row's rectangle is taken
        // after that, and the delegate works out from it where the box lies.
        click(library()->selectButton());
        const QModelIndex row =
            library()->listModel()->index(library()->listModel()->rowOf(reportId));
        library()->listView()->scrollTo(row);
        QTest::mouseClick(
            library()->listView()->viewport(), Qt::LeftButton, {},
            LibraryRowDelegate::tickBoxRect(library()->listView()->visualRect(row)).center());
        click(library()->selectionBar()->deleteButton());
        DeleteReportsDialog* confirm = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            confirm = shell()->findChild<DeleteReportsDialog*>();
            return confirm && confirm->isVisible();
        }));
        click(confirm->deleteButton());
        // The file and the list row may disappear at different moments, so each is waited for
        // before the remaining files are compared.
        ASSERT_TRUE(waitUntil([&] { return !QFile::exists(file); }));
        ASSERT_TRUE(waitUntil([&] { return library()->listModel()->rowOf(reportId) < 0; }));
        EXPECT_EQ(filesUnder(reportsFolder(), changing), others);
        // The one entry left is the follow-up report.
        EXPECT_EQ(model()->library().entries().size(), 1);
    }

    QTemporaryDir home;
    QByteArray savedHome;
    // The window gets this server's address for translations, so the test does not depend on an
    // outside service.
    LocalHttpServer translation;
    ScriptedFileDialogs dialogs;
    std::unique_ptr<DialogFolders> folders;
    // Declared after the objects it is given, so it would also be destroyed before them if
    // TearDown had not already released it.
    std::unique_ptr<Bootstrap> window;
    ReportState expected;  // the choices as the form showed them
    ReportState typed;     // the report as it stood before quitting
    QString reportId;
    QString followUpId;
};

TEST_F(WholeDay, WriteExportQuitReopenAndDelete) {
    // The order is part of the test: each step builds on what the earlier ones left in the window,
    // on disk or in the fixture. start() appears twice, with quit() before the second.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"start", [this] { start(); }},
        {"open every section", [this] { openEverySection(); }},
        {"patient", [this] { fillPatient(); }},
        {"maps", [this] { attachTwoMaps(); }},
        {"bands and connectivity", [this] { setBandsAndConnectivity(); }},
        {"tick lists and own items", [this] { tickListsAndAddOwnItems(); }},
        {"dashboard", [this] { scoreTheDashboard(); }},
        {"summaries", [this] { writeBothSummaries(); }},
        {"treatment and sign-off", [this] { chooseTreatmentAndSign(); }},
        {"export both languages", [this] { exportBothLanguages(); }},
        {"follow-up report", [this] { startAFollowUp(); }},
        {"quit", [this] { quit(); }},
        {"start again", [this] { start(); }},
        {"reopen from the library", [this] { reopenFromTheLibrary(); }},
        {"compare with what was typed", [this] { compareWithWhatWasTyped(); }},
        {"delete from the library", [this] { deleteFromTheLibrary(); }},
    };
    for (const auto& [name, run] : steps) {
        // Puts the step's name into each failure message raised while it runs.
        SCOPED_TRACE(std::string("step: ") + name);
        run();
        // A failed ASSERT leaves only the function it stands in, so the loop has to ask for it and
        // stop here; later steps would work on a state that was never reached. A failed EXPECT
        // lets the day go on.
        if (HasFatalFailure()) {
            return;
        }
    }
}

}  // namespace
