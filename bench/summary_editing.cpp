// The summary editor on the GUI thread: a keystroke in a long, formatted English summary and a
// long paste, each until the report holds the new summary (cut to the limit, Delta encoded, plain
// text, counter) and the form has followed the edit, as every keystroke does in the program.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "app/app_model.h"
#include "models/rich_text_delta.h"
#include "support/bench_assets.h"
#include "support/sample_report.h"
#include "ui/form/document_form.h"
#include "ui/form/form_style.h"
#include "ui/form/picture_worker.h"
#include "ui/form/summary_editor.h"
#include "ui/form/summary_section.h"
#include "ui/form/translation_tracker.h"

namespace {

// About 1400 characters of summary in runs of plain, bold, italic, underlined and coloured text
// over several lines.
QString mixedSummaryDelta() {
    // Each entry is the tail of a JSON op with its leading comma, so the empty first one yields a
    // run without attributes.
    const char* styles[] = {"", R"(,"attributes":{"bold":true})",
                            R"(,"attributes":{"italic":true})",
                            R"(,"attributes":{"underline":true,"color":"#2e7d5b"})",
                            R"(,"attributes":{"bold":true,"color":"#a8206b"})"};
    QString delta = QStringLiteral("[");
    int length = 0;
    for (int run = 0; length < 1400; ++run) {
        // Nine runs add 200 characters, eight of 23 and a line end of 16, so the loop stops at
        // exactly 1400 after 63 runs. As 5 and 9 share no factor, the line ends move through the
        // styles instead of falling on the same one.
        const QString text = run % 9 == 8 ? QStringLiteral("line ends here.\\n")
                                          : QStringLiteral("elevated frontal theta ");
        delta += QStringLiteral(R"({"insert":"%1"%2},)").arg(text, QLatin1String(styles[run % 5]));
        // A newline is written here as its two-character JSON escape but is one character once
        // parsed, so one is taken off: 17 counts as 16.
        length += text.size() - (text.endsWith(QLatin1String("\\n")) ? 1 : 0);
    }
    // Every run above ends in a comma, so this last op is also what makes the array valid JSON.
    return delta + QStringLiteral(R"({"insert":"\n"}])");
}

// The form of one document, refreshed on its edits as the form panel does.
struct SummaryForm {
    // Members are destroyed in reverse order: the folder must outlive the model that saves into
    // it, and the tracker and picture worker must outlive the form that is given their addresses.
    QTemporaryDir folder;
    std::unique_ptr<AppModel> model;
    TranslationTracker tracker;
    PictureWorker pictures;
    std::unique_ptr<DocumentForm> form;
    SummaryEditor* editor = nullptr;

    SummaryForm() {
        model = std::make_unique<AppModel>(benchAssets(),
                                           folder.path() + QStringLiteral("/QEEG Reports"),
                                           ModelTiming{120, 600000});
        ReportState state = sampleReportWithLargeMaps();
        state.summaryRich = mixedSummaryDelta();
        model->newReport(state);
        const QString id = model->activeDoc().id;
        form = std::make_unique<DocumentForm>(FormContext(
            model.get(), id, FormServices{nullptr, nullptr, nullptr, &pictures}, &tracker));
        form->setStyleSheet(FormStyle::sheet());
        // The form is the context object, so the connection ends with it and refresh() is not
        // called on a destroyed form.
        QObject::connect(model.get(), &AppModel::reportEdited, form.get(),
                         [this](const QString&) { form->refresh(); });
        form->resize(430, 900);
        form->show();
        editor = form->section<SummarySection>()->englishEditor();
        editor->setFocus();
        // Handles the events that showing the form has posted, so the first timed key press does
        // not pay for them.
        QApplication::processEvents();
    }
    // The form goes first because it was built on a raw pointer to the model. The model is then
    // flushed while its folder still exists.
    ~SummaryForm() {
        form.reset();
        const QFuture<void> flushed = model->dispose();
        // Waits by running the event loop in turns of at most 50 ms, so that work the flush needs
        // on this thread can proceed. A failed future also counts as finished, which ends the loop
        // too.
        while (!flushed.isFinished()) {
            QEventLoop loop;
            QTimer::singleShot(50, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }

    // sendEvent delivers directly and returns once the editor has handled the event, so a timed
    // call includes everything the editor does synchronously.
    void key(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(editor, &release);
    }
};

void BM_SummaryKeystroke(benchmark::State& state) {
    SummaryForm summary;
    summary.key(Qt::Key_End, Qt::ControlModifier);
    const int length = RichTextDelta::plainText(*summary.editor->document()).size();
    bool typed = false;
    for (auto _ : state) {
        // Typing and erasing in turn keeps the summary at its length.
        if (typed) {
            summary.key(Qt::Key_Backspace);
        } else {
            summary.key(Qt::Key_A, {}, QStringLiteral("a"));
        }
        typed = !typed;
    }
    state.counters["summary_chars"] = length;
    // After an odd number of iterations the last "a" is still there, hence the extra 1. No events
    // are processed after the loop, so the report must already hold the edit.
    if (summary.model->state().summary.size() != length + (typed ? 1 : 0)) {
        state.SkipWithError("the keystrokes did not reach the report");
    }
}
BENCHMARK(BM_SummaryKeystroke)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SummaryPasteBeyondLimit(benchmark::State& state) {
    SummaryForm summary;
    // Both texts are 20,000 characters, one a single unbroken word and the other 4,000 short ones.
    // Alternating them makes each paste replace different text.
    const QString pastes[] = {QString(20000, QLatin1Char('x')),
                              QStringLiteral("word ").repeated(4000)};
    int next = 0;
    for (auto _ : state) {
        // Filling the clipboard and selecting everything stay outside the timing; the selection
        // makes the paste replace the old summary rather than add to it.
        state.PauseTiming();
        QApplication::clipboard()->setText(pastes[next]);
        summary.key(Qt::Key_A, Qt::ControlModifier);
        state.ResumeTiming();
        summary.key(Qt::Key_V, Qt::ControlModifier);
        next = 1 - next;
    }
    if (summary.model->state().summary.size() != SummaryEditor::kLimit) {
        state.SkipWithError("the paste was not cut to the limit");
    }
}
BENCHMARK(BM_SummaryPasteBeyondLimit)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
