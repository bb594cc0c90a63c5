#pragma once

#include <QHash>
#include <optional>

#include "models/clinic_profile.h"
#include "services/file_kind.h"
#include "services/translation_service.h"
#include "ui/dialog_frame.h"
#include "ui/form/form_services.h"

class AppModel;
class ClinicImageField;
class ClinicProfileFiles;
class ImagePicker;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct PickedImage;

// "Clinic settings": everything a clinic is, edited on a copy of the model's profile. Nothing
// changes outside until "Save", which writes the profile file once and hands the profile to the
// model (the preview follows at once); "Cancel" leaves everything as it was. "Export profile…"
// and "Import profile…" carry the profile to the clinic's other computers; an import fills the
// dialog and is kept only by "Save".
class ClinicSettingsDialog : public DialogFrame {
    Q_OBJECT
public:
    // A picked logo or signature beyond this size (as PNG data URL) is refused.
    static constexpr int kMaxImageUrlLength = 8 * 1024 * 1024;

    // Uses the images, clinic files, translator and key store of `services`.
    ClinicSettingsDialog(AppModel* model, const FormServices& services, QWidget* parent);

    // The profile as the dialog holds it now.
    const ClinicProfile& draft() const { return draft_; }
    // The text field of a profile key ("legalName", "addressAr", "signer", ...).
    QLineEdit* field(const QString& key) const { return fields_.value(key); }
    ClinicImageField* logoField() const { return logo_; }
    ClinicImageField* signatureField() const { return signature_; }
    QRadioButton* serviceButton(TranslationSettings::Service service) const;
    QLineEdit* ownServerField() const { return ownUrl_; }
    QLineEdit* apiKeyField() const { return apiKey_; }
    QPushButton* testButton() const { return test_; }
    QLabel* testResult() const { return testResult_; }
    QPushButton* withdrawButton() const { return withdraw_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* importButton() const { return import_; }
    // The dialog's own error line (save, import, export and picture errors).
    QLabel* errorLine() const { return error_; }

private:
    // The three parts share one form, so their labels line up.
    void addContactRows(QFormLayout* form);
    void addSignOffRows(QFormLayout* form);
    void addTranslationRows(QFormLayout* form);
    QLayout* buildButtons();
    QLineEdit* addField(const QString& key, const QString& label, QString ClinicProfile::*member,
                        QFormLayout* form, bool rightToLeft = false);
    void pickImage(FileKind kind, std::optional<ClinicImage> ClinicProfile::*member);
    void takePicked(const PickedImage& picked, std::optional<ClinicImage> ClinicProfile::*member);
    void showDraft();
    void showImages();
    void showTranslation();
    void saveAndClose();
    void keepApiKey();
    void testConnection();
    void exportProfile();
    void importProfile();
    void showError(const QString& message);

    AppModel* model_;
    FormServices services_;
    ClinicProfileFiles& files_;
    ImagePicker& images_;
    ClinicProfile draft_;
    QHash<QString, QLineEdit*> fields_;
    QHash<QString, QString ClinicProfile::*> members_;
    ClinicImageField* logo_;
    ClinicImageField* signature_;
    QRadioButton* off_;
    QRadioButton* public_;
    QRadioButton* own_;
    QLineEdit* ownUrl_;
    QLineEdit* apiKey_;
    QPushButton* test_;
    QLabel* testResult_;
    // Translates the test word with the settings in the dialog, not the saved ones.
    TranslationService probe_;
    QLabel* consent_;
    QPushButton* withdraw_;
    QLabel* error_;
    QPushButton* export_;
    QPushButton* import_;
    QPushButton* cancel_;
    QPushButton* save_;
    bool picking_ = false;
};
