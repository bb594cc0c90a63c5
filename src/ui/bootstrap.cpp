/*
 * Brings the program up in stages: a waiting page is shown while the assets load on a worker
 * thread, then either the workspace or an error page replaces it. start() creates the model first
 * and then the shell on top of it, and afterwards fetches the translation key and opens the files
 * that were requested meanwhile. Both outcomes end with settled().
 */
#include "ui/bootstrap.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <utility>

#include "app/app_model.h"
#include "models/app_error.h"
#include "pdf/pdf_assets.h"
#include "services/clinic_profile_files.h"
#include "services/image_picker.h"
#include "services/report_files.h"
#include "services/system_key_store.h"
#include "services/translation_service.h"
#include "ui/app_shell.h"
#include "ui/form/calendar_date_picker.h"
#include "ui/progress_ring.h"
#include "ui/report_file_opener.h"
#include "ui/toast_host.h"
#include "ui/tokens.h"

namespace {

QWidget* waitingScreen() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addStretch();
    column->addWidget(new ProgressRing(36), 0, Qt::AlignCenter);
    column->addStretch();
    return page;
}

}  // namespace

Bootstrap::Bootstrap(AssetLoader loader, QString reportsFolder, FileDialogs& dialogs,
                     DialogFolders& folders, QUrl translation, QWidget* parent,
                     const QString& settingsFolder)
    : QStackedWidget(parent),
      reportsFolder_(std::move(reportsFolder)),
      files_(std::make_unique<ReportFiles>(dialogs, folders, reportsFolder_)),
      images_(std::make_unique<ImagePicker>(dialogs, folders)),
      dates_(std::make_unique<CalendarDatePicker>(this)),
      clinic_(std::make_unique<ClinicProfileFiles>(
          ClinicProfileStore(settingsFolder.isEmpty() ? ClinicProfileStore::standardFolder()
                                                      : settingsFolder),
          dialogs, folders)),
      keys_(std::make_unique<SystemKeyStore>()),
      translator_(new TranslationService(std::move(translation),
                                         TranslationService::kDefaultTimeout, this)),
      failure_(new QLabel) {
    setObjectName(QStringLiteral("bootstrap"));
    setAttribute(Qt::WA_StyledBackground);
    failure_->setAlignment(Qt::AlignCenter);
    failure_->setWordWrap(true);
    failure_->setTextFormat(Qt::PlainText);
    failure_->setStyleSheet(QStringLiteral("color: %1; font-size: 15px; padding: 24px;")
                                .arg(tokens::css(tokens::kInk)));
    // The first page added becomes the current one, so the ring shows until start() or fail()
    // switches.
    addWidget(waitingScreen());
    addWidget(failure_);

    // The continuations name `this` as context, so they run on its thread and may touch widgets.
    // An AppError is dealt with by the first handler and does not reach the second.
    QtConcurrent::run(std::move(loader))
        .then(this,
              [this](std::shared_ptr<const PdfAssets> assets) {
                  // Qt runs this at once when the loader finished first, which would bring the
                  // workspace up inside this constructor, before files named at start reach it.
                  QMetaObject::invokeMethod(
                      this, [this, assets = std::move(assets)] { start(assets); },
                      Qt::QueuedConnection);
              })
        .onFailed(this, [this](const AppError& error) { fail(error.message()); })
        .onFailed(this,
                  [this](const std::exception& error) { fail(QString::fromUtf8(error.what())); });
}

// This body runs before the members are destroyed, so the shell and the model go while the file,
// image, date and key helpers they were given still exist. Left to Qt's parent-child cleanup, the
// shell would outlive those helpers.
Bootstrap::~Bootstrap() {
    // The shell observes the model, so it goes first.
    delete shell_;
    delete model_;
}

bool Bootstrap::failed() const {
    return currentWidget() == failure_;
}

void Bootstrap::start(std::shared_ptr<const PdfAssets> assets) {
    const ClinicProfileStore::Loaded clinic = clinic_->store().load();
    // start() runs from a queued call, outside the future chain, so the handlers attached in the
    // constructor would not see this error.
    try {
        model_ = new AppModel(assets->forClinic(clinic.profile), reportsFolder_);
    } catch (const AppError& error) {
        fail(error.message());
        return;
    }
    shell_ = new AppShell(model_, *files_,
                          FormServices{images_.get(), dates_.get(), translator_, nullptr,
                                       clinic_.get(), keys_.get()});
    addWidget(shell_);
    setCurrentWidget(shell_);
    showClinicName();
    connect(model_, &AppModel::clinicProfileChanged, this, &Bootstrap::showClinicName);
    // The key arrives later than the shell, whose constructor has already configured the
    // translator from the clinic profile. Passing settings() back changes the key and leaves the
    // destination alone.
    keys_->read(KeyStore::translationKeyName()).then(this, [this](const QString& key) {
        translator_->configure(translator_->settings(), key);
    });
    if (clinic.setAsideAs) {
        showToast(shell_,
                  QStringLiteral("The clinic settings could not be read; they were kept as %1 and "
                                 "the program's defaults are used.")
                      .arg(QFileInfo(*clinic.setAsideAs).fileName()),
                  ToastKind::error);
    }
    opener_ = new ReportFileOpener(model_, *files_, shell_);
    // The exchange empties the waiting list as it hands it over, so no path is opened twice. From
    // here on openFiles() goes directly to the opener.
    opener_->open(std::exchange(waitingFiles_, {}));
    emit settled();
}

void Bootstrap::showClinicName() {
    // A legal name made up of spaces counts as empty and gives the plain title.
    const QString clinic = model_->clinicProfile().legalName.trimmed();
    const QString title =
        clinic.isEmpty() ? QStringLiteral("Varnelo") : clinic + QStringLiteral(" — Varnelo");
    // The platform adds the display name to window titles that lack it.
    QGuiApplication::setApplicationDisplayName(title);
    window()->setWindowTitle(title);
}

void Bootstrap::fail(const QString& error) {
    failure_->setText(QStringLiteral("Failed to start: ") + error);
    setCurrentWidget(failure_);
    emit settled();
}

// Paths that come before the workspace is ready are queued for start(); after a failed start they
// are dropped, as nothing will open them.
void Bootstrap::openFiles(const QStringList& paths) {
    if (opener_) {
        opener_->open(paths);
    } else if (!failed()) {
        waitingFiles_ += paths;
    }
}

QFuture<void> Bootstrap::shutdown() {
    // Without a model there is nothing to dispose of, so the caller gets a future that is already
    // finished.
    if (!model_) {
        return QtFuture::makeReadyFuture();
    }
    return model_->dispose();
}
