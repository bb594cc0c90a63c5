/*
 * Edits a draft of the clinic profile through widgets that are kept in step with it in both
 * directions. Signals of the widgets write into the draft, and the show functions copy the draft
 * back, so code that changes the draft itself must call the matching one afterwards. The API key
 * is the exception: it lives in its field and goes to the translator and the key store on saving.
 * Picking a picture, testing the connection and writing the key finish later, in continuations
 * tied to a widget that has to be alive then.
 */
#include "ui/clinic_settings_dialog.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

#include "app/app_model.h"
#include "layout/millimetres.h"
#include "models/app_error.h"
#include "services/clinic_profile_files.h"
#include "services/image_picker.h"
#include "services/key_store.h"
#include "ui/clinic_image_field.h"
#include "ui/toast_host.h"
#include "ui/tokens.h"

namespace {

using Service = TranslationSettings::Service;

// The logo's room in the page header, 52 x 26 mm, in screen pixels at 96 dpi.
constexpr qreal kLogoW = mm(52);
constexpr qreal kLogoH = mm(26);
// Lengths are in points, and 96 / 72 turns them into screen pixels: 52 mm are about 147.4 points,
// hence 197 pixels, and 26 mm become 98.
const QSize kLogoPrintSize(qRound(kLogoW * 96 / 72), qRound(kLogoH * 96 / 72));
const QSize kSignaturePrintSize(qRound(mm(60) * 96 / 72), qRound(mm(15) * 96 / 72));

// Asks the reader for the size alone, which spares decoding the pixels. A picture that cannot be
// read gives an invalid size, which the caller has to expect.
QSize pixelSizeOf(const ClinicImage& image) {
    QByteArray bytes =
        QByteArray::fromBase64(image.url.mid(image.url.indexOf(QLatin1Char(',')) + 1).toLatin1());
    // The buffer works on `bytes` through a pointer, so the array must outlive it. QImageReader
    // opens the buffer by itself.
    QBuffer buffer(&bytes);
    return QImageReader(&buffer).size();
}

// The print-quality note of a logo at the size the header prints it; empty when it prints well.
QString logoQualityNote(const std::optional<ClinicImage>& logo) {
    const QSize pixels = logo ? pixelSizeOf(*logo) : QSize();
    // Covers a missing logo as well as an unreadable one, and keeps a height of zero out of the
    // division below.
    if (pixels.isEmpty()) {
        return {};
    }
    // The logo is fitted into its room, so a shape wider than 2:1 is limited by the width and any
    // other by the height. A logo of 200 × 200 pixels prints 26 mm wide, about 1.02 inches, which
    // makes 195 dpi and gives the milder note.
    const qreal printedW = std::min(kLogoW, kLogoH * pixels.width() / pixels.height());
    const double dpi = pixels.width() / (printedW / 72);
    const long rounded = std::lround(dpi);
    // The limits are compared with the unrounded value, so 139.6 dpi is shown as "about 140" and
    // still gets the stronger warning.
    if (dpi < 140) {
        return QStringLiteral(
                   "Prints at about %1 dpi — it will look pixelated. Export this logo at "
                   "a higher resolution if you can.")
            .arg(rounded);
    }
    if (dpi < 220) {
        return QStringLiteral("Prints at about %1 dpi — a little soft on paper.").arg(rounded);
    }
    return {};
}

QLabel* partTitle(const QString& text) {
    auto* title = new QLabel(text);
    title->setStyleSheet(QStringLiteral("font-weight: 600; font-size: 14px; color: %1;")
                             .arg(tokens::css(tokens::kInk)));
    return title;
}

// A part's title, on a row of its own across the form.
void addPartTitle(QFormLayout* form, const QString& title, bool first = false) {
    // The gap separates a part from the one before it, so the first part goes without.
    if (!first) {
        form->addItem(new QSpacerItem(0, 10));
    }
    form->addRow(partTitle(title));
}

}  // namespace

// `services.clinic` and `services.images` are dereferenced here and kept as references, so both
// must be set and outlive the dialog. The translator and the key store may be null, and the code
// that uses them checks for that. The draft is a copy of the model's profile, which is why
// dropping the dialog undoes all edits to it.
ClinicSettingsDialog::ClinicSettingsDialog(AppModel* model, const FormServices& services,
                                           QWidget* parent)
    : DialogFrame(QStringLiteral("Clinic settings"),
                  QStringLiteral("How your clinic appears on every report, and where translations "
                                 "go. Reports already stored keep their signer."),
                  parent),
      model_(model),
      services_(services),
      files_(*services.clinic),
      images_(*services.images),
      draft_(model->clinicProfile()),
      logo_(new ClinicImageField(kLogoPrintSize, QStringLiteral("No logo — the header stays "
                                                                "empty"))),
      signature_(new ClinicImageField(kSignaturePrintSize,
                                      QStringLiteral("No default signature — reports without "
                                                     "their own print the signer box empty"))),
      off_(new QRadioButton(QStringLiteral("Off"))),
      public_(new QRadioButton(QStringLiteral("Public web service"))),
      own_(new QRadioButton(QStringLiteral("Own server"))),
      ownUrl_(new QLineEdit),
      apiKey_(new QLineEdit),
      test_(new QPushButton(QStringLiteral("Test connection"))),
      testResult_(new QLabel),
      probe_(services.translator ? services.translator->publicEndpoint()
                                 : TranslationService::configuredEndpoint(),
             std::chrono::seconds(10)),
      consent_(new QLabel),
      withdraw_(new QPushButton(QStringLiteral("Withdraw consent"))),
      error_(new QLabel),
      export_(new QPushButton(QStringLiteral("Export profile…"))),
      import_(new QPushButton(QStringLiteral("Import profile…"))),
      cancel_(new QPushButton(QStringLiteral("Cancel"))),
      save_(new QPushButton(QStringLiteral("Save"))) {
    setObjectName(QStringLiteral("clinicSettingsDialog"));
    auto* parts = new QWidget;
    auto* form = new QFormLayout(parts);
    form->setContentsMargins(0, 0, 8, 0);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    addContactRows(form);
    addSignOffRows(form);
    addTranslationRows(form);
    auto* scroll = new QScrollArea;
    scroll->setWidget(parts);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // With a resizable widget the form follows the width of the viewport, so it is scrolled only
    // up and down.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumSize(640, 560);
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: %1;").arg(tokens::css(tokens::kError)));
    error_->hide();
    // The error line and the buttons stay outside the scroll area, so they remain in view wherever
    // the form is scrolled to.
    content()->addWidget(scroll, 1);
    content()->addWidget(error_);
    content()->addLayout(buildButtons());
    // Comes last because it walks through the fields registered by the add functions above and
    // sets the state of the translation widgets.
    showDraft();
}

QRadioButton* ClinicSettingsDialog::serviceButton(Service service) const {
    return service == Service::off ? off_ : service == Service::publicWeb ? public_ : own_;
}

// Creates a text field bound to one text of the profile. The key enters both hashes, which is how
// showDraft() finds the profile member that belongs to a field, so it must be unique: a second use
// would replace the first entry and leave that field unfilled.
QLineEdit* ClinicSettingsDialog::addField(const QString& key, const QString& label,
                                          QString ClinicProfile::*member, QFormLayout* form,
                                          bool rightToLeft) {
    auto* edit = new QLineEdit;
    edit->setObjectName(key);
    edit->setMaxLength(ClinicProfile::kMaxTextLength);
    if (rightToLeft) {
        edit->setLayoutDirection(Qt::RightToLeft);
    }
    form->addRow(label, edit);
    fields_.insert(key, edit);
    members_.insert(key, member);
    // textEdited comes only from the user's typing, unlike textChanged, so the setText() calls in
    // showDraft() do not write back into the draft.
    connect(edit, &QLineEdit::textEdited, this,
            [this, member](const QString& text) { draft_.*member = text; });
    return edit;
}

void ClinicSettingsDialog::addContactRows(QFormLayout* form) {
    addPartTitle(form, QStringLiteral("Clinic"), true);
    addField(QStringLiteral("legalName"), QStringLiteral("Legal name"), &ClinicProfile::legalName,
             form);
    addField(QStringLiteral("addressEn"), QStringLiteral("Address"), &ClinicProfile::addressEn,
             form);
    addField(QStringLiteral("addressAr"), QStringLiteral("Address in Arabic"),
             &ClinicProfile::addressAr, form, true);
    addField(QStringLiteral("phone"), QStringLiteral("Phone"), &ClinicProfile::phone, form);
    addField(QStringLiteral("email"), QStringLiteral("E-mail"), &ClinicProfile::email, form);
    addField(QStringLiteral("web"), QStringLiteral("Web address"), &ClinicProfile::web, form);
    form->addRow(QStringLiteral("Logo"), logo_);
    connect(logo_, &ClinicImageField::chooseRequested, this,
            [this] { pickImage(FileKind::mapImage, &ClinicProfile::logo); });
    // Clears the picture in the draft only; the stored profile keeps it until saving.
    connect(logo_, &ClinicImageField::removeRequested, this, [this] {
        draft_.logo.reset();
        showImages();
    });
}

void ClinicSettingsDialog::addSignOffRows(QFormLayout* form) {
    addPartTitle(form, QStringLiteral("Sign-off of new reports"));
    addField(QStringLiteral("signer"), QStringLiteral("Name under signature"),
             &ClinicProfile::signer, form);
    addField(QStringLiteral("signerAr"), QStringLiteral("Name in Arabic"), &ClinicProfile::signerAr,
             form, true);
    addField(QStringLiteral("role"), QStringLiteral("Role"), &ClinicProfile::role, form);
    addField(QStringLiteral("roleAr"), QStringLiteral("Role in Arabic"), &ClinicProfile::roleAr,
             form, true);
    form->addRow(QStringLiteral("Default signature"), signature_);
    connect(signature_, &ClinicImageField::chooseRequested, this,
            [this] { pickImage(FileKind::signatureImage, &ClinicProfile::signature); });
    connect(signature_, &ClinicImageField::removeRequested, this, [this] {
        draft_.signature.reset();
        showImages();
    });
}

void ClinicSettingsDialog::addTranslationRows(QFormLayout* form) {
    addPartTitle(form, QStringLiteral("Translation"));
    auto* group = new QButtonGroup(this);
    auto* choices = new QVBoxLayout;
    for (const auto& [button, service] :
         {std::pair{off_, Service::off}, std::pair{public_, Service::publicWeb},
          std::pair{own_, Service::ownServer}}) {
        group->addButton(button);
        choices->addWidget(button);
        // Switching services emits toggled twice, once for the button going off and once for the
        // one going on; only the latter names the new choice. showTranslation() then checks a
        // button that is already checked, which emits nothing, so the two do not call each other
        // endlessly.
        connect(button, &QRadioButton::toggled, this, [this, service = service](bool on) {
            if (on) {
                draft_.translation.service = service;
                showTranslation();
            }
        });
    }
    form->addRow(QStringLiteral("Send texts to"), choices);
    ownUrl_->setObjectName(QStringLiteral("ownServerUrl"));
    ownUrl_->setPlaceholderText(QStringLiteral("https://translate.example.org"));
    ownUrl_->setMaxLength(ClinicProfile::kMaxTextLength);
    form->addRow(QStringLiteral("Server address"), ownUrl_);
    apiKey_->setObjectName(QStringLiteral("apiKey"));
    apiKey_->setEchoMode(QLineEdit::Password);
    apiKey_->setPlaceholderText(QStringLiteral("Optional; kept in the system's key store"));
    // The key is taken from the translator and not from the draft. showDraft() leaves this field
    // alone, so an imported profile does not replace a key typed here.
    apiKey_->setText(services_.translator ? services_.translator->apiKey() : QString());
    form->addRow(QStringLiteral("API key"), apiKey_);
    testResult_->setWordWrap(true);
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(test_);
    testRow->addWidget(testResult_, 1);
    form->addRow(QString(), testRow);
    connect(test_, &QPushButton::clicked, this, &ClinicSettingsDialog::testConnection);
    connect(ownUrl_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // A new address is another service: the user agrees to it anew.
        draft_.translation.ownUrl = text.trimmed();
        draft_.translation.ownAgreed = false;
        showTranslation();
    });
    consent_->setWordWrap(true);
    auto* consentRow = new QHBoxLayout;
    consentRow->addWidget(consent_, 1);
    consentRow->addWidget(withdraw_);
    form->addRow(QStringLiteral("Consent"), consentRow);
    // Withdraws consent for the service selected now, and only in the draft: after "Cancel" the
    // earlier consent still stands.
    connect(withdraw_, &QPushButton::clicked, this, [this] {
        draft_.translation.setAgreed(draft_.translation.service, false);
        showTranslation();
    });
}

QLayout* ClinicSettingsDialog::buildButtons() {
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(export_);
    row->addWidget(import_);
    row->addStretch(1);
    row->addWidget(cancel_);
    row->addWidget(save_);
    save_->setProperty("variant", QStringLiteral("filled"));
    // As the default button it is also pressed by Enter in a text field.
    save_->setDefault(true);
    connect(export_, &QPushButton::clicked, this, &ClinicSettingsDialog::exportProfile);
    connect(import_, &QPushButton::clicked, this, &ClinicSettingsDialog::importProfile);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(save_, &QPushButton::clicked, this, &ClinicSettingsDialog::saveAndClose);
    return row;
}

// Lets the user pick a picture for the given profile member. Logo and signature share one flag, so
// a second request is ignored while the first is still open. The continuations have the dialog as
// context: they run in its thread and are dropped if it is destroyed first.
void ClinicSettingsDialog::pickImage(FileKind kind,
                                     std::optional<ClinicImage> ClinicProfile::*member) {
    if (picking_) {
        return;
    }
    picking_ = true;
    // The logo loses its white margin like a map; a signature is kept as drawn.
    images_.pickImage(kind, kind == FileKind::mapImage)
        .then(this,
              [this, member](const std::optional<PickedImage>& picked) {
                  // Cleared on success and in the failure handler alike; if it stayed set, both
                  // "Choose…" buttons would do nothing from then on. An empty result leaves the
                  // present picture as it is.
                  picking_ = false;
                  if (picked) {
                      takePicked(*picked, member);
                  }
              })
        .onFailed(this, [this](const AppError& error) {
            picking_ = false;
            showError(QStringLiteral("That file could not be opened: ") + error.message());
        });
}

void ClinicSettingsDialog::takePicked(const PickedImage& picked,
                                      std::optional<ClinicImage> ClinicProfile::*member) {
    // The limit counts characters of the data URL, not bytes of the picture. Base64 spends four
    // characters on three bytes, so 8 × 1024 × 1024 characters hold just under 6 MiB. A refused
    // picture leaves the earlier one in the draft.
    if (picked.url.size() > kMaxImageUrlLength) {
        showError(QStringLiteral("That picture is too large for the clinic profile (%1 × %2 "
                                 "pixels). Choose a smaller one.")
                      .arg(picked.width)
                      .arg(picked.height));
        return;
    }
    error_->hide();
    draft_.*member = ClinicImage{picked.url, picked.name};
    showImages();
}

// Copies the whole draft into the widgets, as needed at the start and after an import. Both hashes
// are filled with the same keys in addField(), so each lookup finds its member, and the order of
// the hash does not matter.
void ClinicSettingsDialog::showDraft() {
    for (auto it = fields_.constBegin(); it != fields_.constEnd(); ++it) {
        it.value()->setText(draft_.*members_.value(it.key()));
    }
    ownUrl_->setText(draft_.translation.ownUrl);
    showImages();
    showTranslation();
}

// Only the logo gets a note on print quality; for the signature the default empty note hides that
// line.
void ClinicSettingsDialog::showImages() {
    logo_->show(draft_.logo, logoQualityNote(draft_.logo));
    signature_->show(draft_.signature);
}

// Sets everything that depends on the chosen service or on consent. It leaves the text of the
// address field alone, because it also runs on each edit there and setting the text would move the
// cursor.
void ClinicSettingsDialog::showTranslation() {
    const TranslationSettings& t = draft_.translation;
    // When this changes the selection, as after an import, the toggled handler calls this function
    // once more from inside. That is harmless: the handler stores the service that the draft
    // already has, and `t` refers to the draft itself.
    serviceButton(t.service)->setChecked(true);
    ownUrl_->setEnabled(t.service == Service::ownServer);
    apiKey_->setEnabled(t.service == Service::ownServer);
    test_->setEnabled(t.service != Service::off);
    const bool sends = t.service != Service::off;
    const bool agreed = t.agreedTo(t.service);
    consent_->setText(!sends ? QStringLiteral("Nothing leaves this computer; the translate buttons "
                                              "are hidden.")
                      : agreed
                          ? QStringLiteral("You agreed to send texts to this service.")
                          : QStringLiteral("You will be asked before the first text is sent."));
    // The button appears only when there is consent to take back, so not for "Off" or before the
    // user has agreed.
    withdraw_->setVisible(sends && agreed);
}

// Writing the file comes first because it can fail: the dialog then stays open with the draft
// intact, and neither the translator nor the model has been touched. Only after a successful write
// do the key and the profile take effect.
void ClinicSettingsDialog::saveAndClose() {
    try {
        files_.store().save(draft_);
    } catch (const AppError& error) {
        showError(QStringLiteral("The clinic settings could not be saved: ") + error.message());
        return;
    }
    keepApiKey();
    model_->setClinicProfile(draft_);
    accept();
}

void ClinicSettingsDialog::keepApiKey() {
    TranslationService* translator = services_.translator;
    const QString key = apiKey_->text().trimmed();
    // An unchanged key costs no write to the key store. Both sides are compared after trimming the
    // field, so added spaces around the same key do not count as a change.
    if (!translator || key == translator->apiKey()) {
        return;
    }
    // Passes the translator's present settings back to it, so that this call changes nothing but
    // the key.
    translator->configure(translator->settings(), key);
    if (!services_.keys) {
        return;
    }
    // The dialog closes right after the write is started, so a failure is reported on the parent
    // window. The QPointer turns null if that window is destroyed meanwhile, where a plain pointer
    // would dangle.
    const QPointer<QWidget> window = parentWidget();
    services_.keys->write(KeyStore::translationKeyName(), key)
        .onFailed(parentWidget(), [window](const AppError& error) {
            // The key still works until the program ends.
            showToast(window, error.message(), ToastKind::error);
        });
}

// Tries the service as the dialog describes it now, unsaved edits included. The test runs on a
// service object of its own, so the translator used elsewhere keeps its settings whatever is tried
// here.
void ClinicSettingsDialog::testConnection() {
    probe_.configure(draft_.translation, apiKey_->text().trimmed());
    testResult_->setText(QStringLiteral("Sending “Good morning”…"));
    // Blocks a second click while an answer is pending; the success and failure handlers both
    // enable the button again.
    test_->setEnabled(false);
    probe_.translateToArabic(QStringLiteral("Good morning"))
        .then(
            this,
            [this](const QString& arabic) {
                test_->setEnabled(true);
                testResult_->setText(QStringLiteral("It works: “Good morning” → “%1”").arg(arabic));
            })
        .onFailed(this, [this](const AppError& error) {
            test_->setEnabled(true);
            testResult_->setText(QStringLiteral("Translation failed: ") + error.message());
        });
}

// Exports the draft, so edits not yet saved go into the file too. An error from an earlier action
// is cleared unless this one fails as well.
void ClinicSettingsDialog::exportProfile() {
    try {
        files_.exportProfile(draft_);
        error_->hide();
    } catch (const AppError& error) {
        showError(QStringLiteral("Export failed: ") + error.message());
    }
}

void ClinicSettingsDialog::importProfile() {
    try {
        // No value means that nothing was imported, and the draft and the error line stay as they
        // are. An exception also leaves the draft untouched, since it is replaced only once a
        // whole profile has arrived.
        if (std::optional<ClinicProfile> imported = files_.importProfile()) {
            draft_ = std::move(*imported);
            error_->hide();
            showDraft();
        }
    } catch (const AppError& error) {
        showError(QStringLiteral("That file could not be opened: ") + error.message());
    }
}

// The message stays until a later picture, export or import succeeds and hides it.
void ClinicSettingsDialog::showError(const QString& message) {
    error_->setText(message);
    error_->show();
}
