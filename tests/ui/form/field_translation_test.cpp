/*
 * Runs the translation of a form field from click to stored report, once for the summary editor
 * and once for the signer's Arabic input. Each test types English text, clicks the translate
 * button and then waits on the report state or the progress circle, because the answer comes in
 * through the event loop. The fixture's helpers branch on the test parameter, so one test body
 * serves both fields. Typing and clicking go to the active document, while the helpers that take a
 * document id also reach the form of a background tab.
 */
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "models/report_state.h"
#include "support/await_future.h"
#include "ui/form/arabic_field.h"
#include "ui/form/sign_off_section.h"
#include "ui/form/summary_editor.h"
#include "ui/form/summary_form_fixture.h"
#include "ui/form/summary_section.h"
#include "ui/progress_ring.h"
#include "ui/toast.h"

namespace {

// The server's reply and the expectations share this text, so a match shows that the reply itself
// reached the field.
const QString kArabic = QStringLiteral("ملخص مترجم");

// The two kinds of translated field: the Arabic summary editor and an Arabic input (the signer's).
enum class Target { summary, arabicField };

// The helpers that touch a field ask summaryTarget(), so a further kind of field needs a branch in
// each of them as well as a value in the instantiation at the end.
class FieldTranslationTest : public SummaryFormTest, public testing::WithParamInterface<Target> {
protected:
    bool summaryTarget() const { return GetParam() == Target::summary; }
    SummarySection* summary(const QString& id) const {
        return shell.shell->formPanel()->formOf(id)->section<SummarySection>();
    }
    SignOffSection* signOff(const QString& id) const {
        return shell.shell->formPanel()->formOf(id)->section<SignOffSection>();
    }

    // Types the English source of the active document's field.
    void setEnglish(const QString& text) {
        const QString id = activeId();
        if (summaryTarget()) {
            SummaryEditor* editor = summary(id)->englishEditor();
            // Clearing first makes the keystrokes the whole source text instead of an addition to
            // what the field held.
            clear(editor);
            QTest::keyClicks(editor, text);
        } else {
            QLineEdit* signer = signOff(id)->signerInput();
            clear(signer);
            QTest::keyClicks(signer, text);
        }
    }
    void clickTranslate() {
        const QString id = activeId();
        if (summaryTarget()) {
            QTest::mouseClick(summary(id)->translateButton(), Qt::LeftButton);
        } else {
            QTest::mouseClick(signOff(id)->signerArabic()->translateButton(), Qt::LeftButton);
        }
    }
    // The translate button and the progress circle of the field in the document `id`.
    QWidget* button(const QString& id) const {
        // The cast makes the conditional a QWidget*, to which the other branch converts. Pointers
        // to two widget classes that do not derive from one another have no common type of their
        // own.
        return summaryTarget() ? static_cast<QWidget*>(summary(id)->translateButton())
                               : signOff(id)->signerArabic()->translateButton();
    }
    QWidget* ring(const QString& id) const {
        return summaryTarget() ? static_cast<QWidget*>(summary(id)->progressRing())
                               : signOff(id)->signerArabic()->progressRing();
    }
    QString shownArabic(const QString& id) const {
        return summaryTarget() ? summary(id)->arabicEditor()->toPlainText()
                               : signOff(id)->signerArabic()->text();
    }
    QString storedArabic(const ReportState& report) const {
        return summaryTarget() ? report.summaryAr : report.signerAr;
    }
    // Both halves must hold: the circle has taken the button's place. isVisible() is also false
    // when an ancestor is hidden, so for a form that is not on screen this returns false even
    // while a request runs.
    bool translating(const QString& id) const {
        return ring(id)->isVisible() && !button(id)->isVisible();
    }
    QString toastText() const { return shell.toast() ? shell.toast()->message() : QString(); }
    // Reads the report back from its file, not from the model, so it shows what a save really
    // wrote. A fatal assertion cannot be used in a function that returns a value, so a missing
    // file records a failure and yields a blank report.
    ReportState stored(const QString& id) const {
        QFile file(shell.reportsFolder() + QStringLiteral("/Library/") + id +
                   QStringLiteral(".qeeg.json"));
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no stored report " << id.toStdString();
            return ReportState::blank();
        }
        return ReportState::fromJsonBytes(file.readAll());
    }
};

TEST_P(FieldTranslationTest, ResultFillsTheArabicField) {
    // The delay keeps the request open long enough for the check right after the click to see the
    // progress circle.
    server.setReply(translation(kArabic, std::chrono::milliseconds(300)));
    setEnglish(QStringLiteral("A short summary"));
    const QString id = activeId();
    EXPECT_FALSE(translating(id));
    clickTranslate();
    EXPECT_TRUE(translating(id));
    // Only the stored text is waited for. The shown text and the circle are checked straight
    // afterwards, so they must have changed by the time the stored text is seen.
    ASSERT_TRUE(waitUntil([&] { return storedArabic(report()) == kArabic; }));
    EXPECT_EQ(shownArabic(id), kArabic);
    EXPECT_FALSE(translating(id));
    ASSERT_EQ(server.requestLines().size(), 1);
    // The query is form-encoded, which turns each space into a plus sign.
    EXPECT_TRUE(server.requestLines().first().contains("q=A+short+summary"));
    if (summaryTarget()) {
        // The expected value is one insert with the translation and one with the line end that
        // carries the right-to-left attribute. In the raw string \n stays a backslash and an n,
        // which is the JSON escape.
        EXPECT_EQ(report().summaryRichAr,
                  QStringLiteral(R"([{"insert":")") + kArabic +
                      QStringLiteral(R"("},{"insert":"\n","attributes":{"direction":"rtl"}}])"));
        // The caret has to stand at the start of the filled-in text, not behind its last
        // character.
        EXPECT_EQ(summary(id)->arabicEditor()->textCursor().position(), 0);
    }
}

TEST_P(FieldTranslationTest, EmptyEnglishShowsTheInformationToastOnly) {
    // Three spaces count as empty: the source is judged without its surrounding white space.
    setEnglish(QStringLiteral("   "));
    clickTranslate();
    EXPECT_EQ(toastText(), QStringLiteral("Nothing to translate — the English field is empty."));
    // A request shows the progress circle until its answer is in, and the server records it
    // before answering: neither means none was ever sent.
    runUntilIdle();
    EXPECT_FALSE(translating(activeId()));
    EXPECT_TRUE(server.requestLines().isEmpty());
    EXPECT_EQ(storedArabic(report()), QString());
}

TEST_P(FieldTranslationTest, FailureShowsTheErrorToastAndKeepsTheText) {
    server.setReply({503, "busy", std::chrono::milliseconds(200)});
    setEnglish(QStringLiteral("Some text"));
    const QString id = activeId();
    clickTranslate();
    EXPECT_TRUE(translating(id));
    // A failure leaves the Arabic text as it was, so the wait watches the progress circle instead
    // of the stored text.
    ASSERT_TRUE(waitUntil([&] { return !translating(id); }));
    EXPECT_EQ(toastText(), QStringLiteral("Translation failed: Google Translate failed (503) — "
                                          "check the internet connection"));
    EXPECT_EQ(storedArabic(report()), QString());
    EXPECT_EQ(shownArabic(id), QString());

    // No server at all: the transport's own error follows the prefix.
    server.close();
    clickTranslate();
    ASSERT_TRUE(waitUntil([&] { return !translating(id); }));
    EXPECT_TRUE(toastText().startsWith(QStringLiteral("Translation failed: ")))
        << toastText().toStdString();
    EXPECT_GT(toastText().size(), QStringLiteral("Translation failed: ").size());
}

TEST_P(FieldTranslationTest, ResultForABackgroundTabIsWrittenThereAndSaved) {
    // The longer delay leaves time to open a second report before the answer arrives.
    server.setReply(translation(kArabic, std::chrono::milliseconds(400)));
    setEnglish(QStringLiteral("Background text"));
    const QString first = activeId();
    clickTranslate();
    shell.model->newReport();
    // Lets the new report's form come on screen, without which the visibility checks on it would
    // say nothing.
    QApplication::processEvents();
    const QString second = activeId();
    ASSERT_NE(first, second);
    // The field is tracked by key: it shows the circle in every open document.
    EXPECT_TRUE(translating(second));

    ASSERT_TRUE(
        waitUntil([&] { return storedArabic(shell.model->findDoc(first)->state) == kArabic; }));
    EXPECT_EQ(activeId(), second);
    // report() now means the second document, so this shows that the result did not land in the
    // tab that happened to be active.
    EXPECT_EQ(storedArabic(report()), QString());
    EXPECT_EQ(shownArabic(first), kArabic);
    EXPECT_TRUE(shell.model->findDoc(first)->dirty);
    EXPECT_FALSE(translating(second));

    // Waiting for the save makes sure that the dirty flag is settled and the file is written
    // before stored() reads it.
    awaitFuture(shell.model->saveNow());
    EXPECT_FALSE(shell.model->findDoc(first)->dirty);
    EXPECT_EQ(storedArabic(stored(first)), kArabic);
}

TEST_P(FieldTranslationTest, ResultForAClosedTabIsDropped) {
    server.setReply(translation(kArabic, std::chrono::milliseconds(400)));
    setEnglish(QStringLiteral("Closed text"));
    const QString first = activeId();
    clickTranslate();
    // The document is closed while its request is still open. Closing the only tab leaves another
    // report in its place, which is why there is an active id next and one document at the end.
    awaitFuture(shell.model->closeReport(0));
    ASSERT_EQ(shell.model->findDoc(first), nullptr);
    const QString second = activeId();
    EXPECT_TRUE(translating(second));

    // The circle must go away although the document that asked for the translation is gone.
    ASSERT_TRUE(waitUntil([&] { return !translating(second); }));
    // One more pass gives a late write the chance to show up before the checks that nothing was
    // written.
    QApplication::processEvents();
    EXPECT_EQ(storedArabic(report()), QString());
    EXPECT_EQ(shownArabic(second), QString());
    EXPECT_EQ(shell.shell->formPanel()->formOf(first), nullptr);
    // The copy written when the tab closed stays as it was.
    EXPECT_EQ(storedArabic(stored(first)), QString());
    EXPECT_EQ(shell.model->docs().size(), 1);
}

// With the empty prefix the tests are named like
// FieldTranslationTest.ResultFillsTheArabicField/SummaryEditor. GoogleTest accepts only letters,
// digits and underscores in the names returned here, and they must differ from each other.
INSTANTIATE_TEST_SUITE_P(, FieldTranslationTest,
                         testing::Values(Target::summary, Target::arabicField),
                         [](const testing::TestParamInfo<Target>& testInfo) {
                             return testInfo.param == Target::summary ? "SummaryEditor"
                                                                      : "ArabicField";
                         });

}  // namespace
