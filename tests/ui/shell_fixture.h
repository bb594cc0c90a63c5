#pragma once

#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/app_model.h"
#include "services/clinic_profile_files.h"
#include "services/image_picker.h"
#include "services/report_files.h"
#include "services/translation_service.h"
#include "support/fake_key_store.h"
#include "support/fake_timers.h"
#include "support/run_until_idle.h"
#include "support/scripted_date_picker.h"
#include "support/scripted_file_dialogs.h"
#include "support/temporary_dialog_folders.h"
#include "support/wait_until.h"
#include "ui/app_shell.h"
#include "ui/toast_host.h"

// A real workspace on the offscreen screen: the real assets, a model whose library lives in a
// temporary folder, the real file operations answered by scripted dialogs, and a translation
// service at `translation` (by default a loopback port where nothing answers), and the model's
// `clock` (pinned by tests that show dates). The preview's debounce, the autosave and the toasts
// wait for `timers`, which move only when the test moves them.
class ShellFixture {
public:
    explicit ShellFixture(int width = 1400, int height = 900,
                          const QUrl& translation = QUrl(QStringLiteral("http://127.0.0.1:9")),
                          Clock clock = Clock());

    QString reportsFolder() const { return dir.path() + QStringLiteral("/QEEG Reports"); }
    QString path(const QString& name) const { return dir.filePath(name); }

    void resize(int width, int height = 900);
    // Lets the preview's debounce pass and runs the event loop until the render it started, or
    // the one running, has published its pages.
    void waitForPreview();
    // The toast on screen, or null.
    Toast* toast() const;
    // The modal dialog of type T that the shell opened, waiting for it to appear.
    template <typename T>
    T* waitForDialog() {
        T* found = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] { return (found = shell->findChild<T*>()) && found->isVisible(); }, 5000);
        return shown ? found : nullptr;
    }

    QTemporaryDir dir;
    FakeTimers timers;
    ScriptedFileDialogs dialogs;
    std::unique_ptr<DialogFolders> folders = temporaryDialogFolders(dir.path());
    ScriptedDatePicker dates;
    ImagePicker images{dialogs, *folders};
    // The clinic profile is saved under "config" of the temporary folder.
    ClinicProfileFiles clinic{ClinicProfileStore(dir.filePath(QStringLiteral("config"))), dialogs,
                              *folders};
    TranslationService translator;
    FakeKeyStore keys;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<ReportFiles> files;
    std::unique_ptr<AppShell> shell;
};
