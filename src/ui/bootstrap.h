#pragma once

#include <QFuture>
#include <QStackedWidget>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

class AppModel;
class AppShell;
class CalendarDatePicker;
class ClinicProfileFiles;
class DialogFolders;
class FileDialogs;
class ImagePicker;
class KeyStore;
class QLabel;
class ReportFileOpener;
class ReportFiles;
class TranslationService;
struct PdfAssets;

// The start screen: a progress ring while the report assets load on a worker thread, then the
// workspace with the one model; or the failure text when the assets (or the model) cannot be
// made. There is no retry: the program must be restarted.
class Bootstrap : public QStackedWidget {
    Q_OBJECT
public:
    using AssetLoader = std::function<std::shared_ptr<const PdfAssets>()>;

    // `reportsFolder` holds the library and is where report-file dialogs first open; `folders`
    // remembers where the user chose files since; `translation` is the scheme and host of the
    // translation service; `settingsFolder` holds the clinic profile (empty: the program's
    // configuration folder).
    Bootstrap(AssetLoader loader, QString reportsFolder, FileDialogs& dialogs,
              DialogFolders& folders, QUrl translation, QWidget* parent = nullptr,
              const QString& settingsFolder = QString());
    ~Bootstrap() override;

    AppModel* model() const { return model_; }
    AppShell* shell() const { return shell_; }
    bool failed() const;
    QLabel* failureText() const { return failure_; }

    // Opens the report files as new documents, in this order, once the workspace is shown; none
    // when the program failed to start.
    void openFiles(const QStringList& paths);

    // At quit: lets the model write every unsaved document. Finishes at once without a model.
    QFuture<void> shutdown();

signals:
    // The workspace or the failure screen is shown.
    void settled();

private:
    void start(std::shared_ptr<const PdfAssets> assets);
    void fail(const QString& error);
    // The window title names the clinic of the profile.
    void showClinicName();

    QString reportsFolder_;
    std::unique_ptr<ReportFiles> files_;
    std::unique_ptr<ImagePicker> images_;
    std::unique_ptr<CalendarDatePicker> dates_;
    std::unique_ptr<ClinicProfileFiles> clinic_;
    std::unique_ptr<KeyStore> keys_;
    TranslationService* translator_;
    AppModel* model_ = nullptr;
    AppShell* shell_ = nullptr;
    ReportFileOpener* opener_ = nullptr;
    // Files named before the workspace was up.
    QStringList waitingFiles_;
    QLabel* failure_;
};
