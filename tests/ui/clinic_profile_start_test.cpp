/*
 * Starts the program on a settings folder whose profile file was written beforehand, then checks
 * what the window, the model and the toast make of it. The fixture's start() must run first in a
 * test, since it writes the file, creates the window and waits for the shell that toastText()
 * looks up. One test covers a readable profile and a later rename, the other a file that does not
 * parse.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/app_model.h"
#include "services/clinic_profile_store.h"
#include "support/scripted_file_dialogs.h"
#include "support/temporary_dialog_folders.h"
#include "support/test_assets.h"
#include "ui/app_shell.h"
#include "ui/bootstrap.h"
#include "ui/toast.h"
#include "ui/toast_host.h"

namespace {

// The program started on a settings folder holding `profileBytes` as its profile file.
class ClinicProfileStart : public testing::Test {
protected:
    // A failed ASSERT here returns from this helper only; the test body that called it carries on.
    void start(const QByteArray& profileBytes) {
        // Opening a file for writing does not create its parent folder, so the folder has to exist
        // first.
        QDir().mkpath(settings());
        QFile file(ClinicProfileStore(settings()).path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(profileBytes);
        file.close();
        window = std::make_unique<Bootstrap>([] { return testAssets(); }, dir.path(), dialogs,
                                             *folders, QUrl(QStringLiteral("http://127.0.0.1:9")),
                                             nullptr, settings());
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->shell() != nullptr; }, 10000));
    }
    QString settings() const { return dir.filePath(QStringLiteral("config")); }
    QString toastText() const {
        const Toast* toast = ToastHost::of(window->shell())->current();
        // No toast gives a null string, which QString compares as equal to an empty one.
        return toast ? toast->message() : QString();
    }

    QTemporaryDir dir;
    ScriptedFileDialogs dialogs;
    std::unique_ptr<DialogFolders> folders = temporaryDialogFolders(dir.path());
    // Declared last so that it is destroyed first, while the dialogs and folders it was given by
    // reference still exist.
    std::unique_ptr<Bootstrap> window;
};

TEST_F(ClinicProfileStart, TheSavedProfileNamesTheWindowAndSignsNewReports) {
    start(R"({"legalName": "Harbour Brain Clinic Ltd", "signer": "Dr. Ana Ruiz"})");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Harbour Brain Clinic Ltd — Varnelo"));
    EXPECT_EQ(window->model()->state().signer, QStringLiteral("Dr. Ana Ruiz"));
    EXPECT_EQ(toastText(), QString());

    ClinicProfile renamed = window->model()->clinicProfile();
    renamed.legalName = QStringLiteral("Harbour Clinic");
    window->model()->setClinicProfile(renamed);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Harbour Clinic — Varnelo"));
}

TEST_F(ClinicProfileStart, AnUnreadableProfileIsSetAsideWithOneToastAndTheDefaultsUsed) {
    // The JSON stops right after the colon, so it cannot be parsed.
    start("{\"legalName\": ");
    EXPECT_EQ(window->model()->clinicProfile(), ClinicProfile::buildDefaults());
    EXPECT_EQ(
        toastText(),
        QStringLiteral("The clinic settings could not be read; they were kept as "
                       "clinic-profile.unreadable.json and the program's defaults are used."));
    QFile aside(settings() + QStringLiteral("/clinic-profile.unreadable.json"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    // The kept copy must match the original byte for byte, broken ending included.
    EXPECT_EQ(aside.readAll(), "{\"legalName\": ");
}

}  // namespace
