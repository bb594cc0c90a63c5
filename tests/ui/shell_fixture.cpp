/*
 * Builds the test workspace in the order its parts depend on each other: the model, then the file
 * operations, then the shell that is given both.
 */
#include "ui/shell_fixture.h"

#include <QApplication>

#include "support/test_assets.h"
#include "ui/preview_canvas.h"

ShellFixture::ShellFixture(int width, int height, const QUrl& translation, Clock clock)
    : translator(translation, std::chrono::milliseconds(5000)) {
    // A practitioner who agreed to the public translation service long ago.
    ClinicProfile agreed = testAssets()->clinic;
    agreed.translation.publicAgreed = true;
    model = std::make_unique<AppModel>(testAssets()->forClinic(agreed), reportsFolder(),
                                       ModelTiming(), std::move(clock), timers.source());
    files = std::make_unique<ReportFiles>(dialogs, *folders, reportsFolder());
    shell = std::make_unique<AppShell>(
        model.get(), *files, FormServices{&images, &dates, &translator, nullptr, &clinic, &keys});
    shell->resize(width, height);
    shell->show();
    QApplication::processEvents();
}

void ShellFixture::resize(int width, int height) {
    shell->resize(width, height);
    QApplication::processEvents();
    QApplication::processEvents();
}

void ShellFixture::waitForPreview() {
    // The debounce runs on the fake timers, so real waiting would not start the render; they have
    // to move first.
    timers.advance(ModelTiming().renderDebounceMs);
    waitUntil([this] {
        // Pages may be listed before they are drawn, so the first one must also be non-null.
        return !model->rendering() && !model->pages().isEmpty() && model->pages().first();
    });
}

Toast* ShellFixture::toast() const {
    ToastHost* host = ToastHost::of(shell.get());
    return host ? host->current() : nullptr;
}
