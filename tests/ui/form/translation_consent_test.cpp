/*
 * Types an English signer name, asks for its Arabic translation and checks on a local test server
 * what was sent before and after the user agreed. The clinic profile holds the chosen service and
 * the consents, so a test either writes it directly or changes it through the settings dialog. The
 * server's reply has to be set before the click that may send. Its request list grows through a
 * test, so the counts checked are totals for that test.
 */
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "ui/clinic_settings_dialog.h"
#include "ui/form/arabic_field.h"
#include "ui/form/sign_off_section.h"
#include "ui/form/summary_form_fixture.h"
#include "ui/form/summary_section.h"
#include "ui/progress_ring.h"
#include "ui/toast.h"
#include "ui/translation_consent_dialog.h"

namespace {

using Service = TranslationSettings::Service;

// The own server's JSON reply further down spells out the same words, so the two must change
// together.
const QString kArabic = QStringLiteral("ملخص مترجم");

// The signer's Arabic input and the summary's button, on a clinic that has not agreed yet.
class TranslationConsent : public SummaryFormTest {
protected:
    // Tests start with a service chosen but no consent given, so a request can go out only after
    // the test itself agrees.
    TranslationConsent() { setTranslation(Service::publicWeb, false); }

    // Changes a copy of the profile and puts it back whole. Both consents get the same value, and
    // leaving out `ownUrl` clears an address set earlier. The events are run so that the form has
    // followed the new profile before a test looks at its buttons.
    void setTranslation(Service service, bool agreed, const QString& ownUrl = QString()) {
        ClinicProfile profile = shell.model->clinicProfile();
        profile.translation.service = service;
        profile.translation.ownUrl = ownUrl;
        profile.translation.publicAgreed = agreed;
        profile.translation.ownAgreed = agreed;
        shell.model->setClinicProfile(profile);
        QApplication::processEvents();
    }
    SignOffSection* signOff() const { return section<SignOffSection>(); }
    QToolButton* translateSigner() const { return signOff()->signerArabic()->translateButton(); }
    // The input is cleared first, so a second call replaces the name: "Dr. Lee Park" does not end
    // up behind "Dr. Ana Ruiz".
    void askForSigner(const QString& english) {
        QLineEdit* signer = signOff()->signerInput();
        clear(signer);
        QTest::keyClicks(signer, english);
        QTest::mouseClick(translateSigner(), Qt::LeftButton);
    }
    // The result has to be tested with ASSERT_TRUE before its buttons are used, because it is null
    // when no dialog came.
    TranslationConsentDialog* consentDialog() {
        return shell.waitForDialog<TranslationConsentDialog>();
    }
    // Waits for idle before looking, so a dialog that opens a little after the click is still
    // noticed.
    bool noConsentDialog() {
        runUntilIdle();
        return !shell.shell->findChild<TranslationConsentDialog*>();
    }
    // A request shows the field's progress circle until its answer is in, and the server records
    // it before answering: neither means none was ever sent.
    bool nothingSent() {
        runUntilIdle();
        return !signOff()->signerArabic()->progressRing()->isVisible() &&
               server.requestLines().isEmpty();
    }
    // Gives an empty text while there is no toast, so it can be polled until one appears.
    QString toastText() const { return shell.toast() ? shell.toast()->message() : QString(); }
};

TEST_F(TranslationConsent, OffHidesEveryTranslateButtonAndSendsNothing) {
    EXPECT_TRUE(translateSigner()->isVisible());
    // Consent is given here, so only the choice of service can be what hides the buttons.
    setTranslation(Service::off, true);
    EXPECT_FALSE(translateSigner()->isVisible());
    EXPECT_FALSE(section<SummarySection>()->translateButton()->isVisible());
    setTranslation(Service::publicWeb, true);
    EXPECT_TRUE(translateSigner()->isVisible());
    EXPECT_TRUE(section<SummarySection>()->translateButton()->isVisible());
    EXPECT_TRUE(server.requestLines().isEmpty());
}

TEST_F(TranslationConsent, NothingIsSentUntilTheUserAgreesAndTheAnswerIsRemembered) {
    server.setReply(translation(kArabic));
    askForSigner(QStringLiteral("Dr. Ana Ruiz"));
    TranslationConsentDialog* refused = consentDialog();
    ASSERT_TRUE(refused);
    QStringList texts;
    // The wording is searched for in all labels joined together, so the test does not depend on
    // which label holds which sentence.
    for (const QLabel* label : refused->findChildren<QLabel*>()) {
        texts.append(label->text());
    }
    EXPECT_TRUE(
        texts.join(QLatin1Char('\n'))
            .contains(QStringLiteral(
                "The English text of this field is sent to the public web translation service "
                "(127.0.0.1).")))
        << texts.join(QLatin1Char('\n')).toStdString();
    // The dialog has to quote the very text that would be sent, not just describe it.
    EXPECT_TRUE(
        texts.join(QLatin1Char('\n')).contains(QString::fromUtf8("What is sent: “Dr. Ana Ruiz”")));
    EXPECT_TRUE(nothingSent()) << "sent before the answer";
    QTest::mouseClick(refused->refuseButton(), Qt::LeftButton);
    EXPECT_TRUE(noConsentDialog());
    EXPECT_TRUE(nothingSent());
    // A refusal leaves the consent unset, which is why the next click asks again.
    EXPECT_FALSE(shell.model->clinicProfile().translation.publicAgreed);

    // The name is still in the input after the refusal, so a click on the button is enough.
    QTest::mouseClick(translateSigner(), Qt::LeftButton);
    TranslationConsentDialog* agreed = consentDialog();
    ASSERT_TRUE(agreed);
    QTest::mouseClick(agreed->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return report().signerAr == kArabic; }));
    // Exactly one request: the refused one was not kept back and sent along with this one.
    ASSERT_EQ(server.requestLines().size(), 1);
    // Form encoding writes spaces as plus signs, so "Dr. Ana Ruiz" arrives as "Dr.+Ana+Ruiz".
    EXPECT_TRUE(server.requestLines()[0].contains("q=Dr.+Ana+Ruiz"));
    // Read back from the store rather than from the model, so this fails if the consent was only
    // kept in memory.
    EXPECT_TRUE(shell.clinic.store().load().profile.translation.publicAgreed) << "saved";

    askForSigner(QStringLiteral("Dr. Lee Park"));
    EXPECT_TRUE(noConsentDialog()) << "asked once per service";
    ASSERT_TRUE(waitUntil([&] { return server.requestLines().size() == 2; }));
}

TEST_F(TranslationConsent, OwnServerGetsTheKeyFromTheKeyStoreWhichNeverReachesTheDisk) {
    // An unusual text, so that finding it in a file can only mean the key was written there.
    const QString key = QStringLiteral("lt-secret-8c1f");
    server.setReply({200, QString::fromUtf8(R"({"translatedText": "ملخص مترجم"})").toUtf8()});
    QTest::keyClick(shell.shell.get(), Qt::Key_Comma, Qt::ControlModifier);
    ClinicSettingsDialog* settings = shell.waitForDialog<ClinicSettingsDialog>();
    ASSERT_TRUE(settings);
    QTest::mouseClick(settings->serviceButton(Service::ownServer), Qt::LeftButton);
    QTest::keyClicks(settings->ownServerField(), server.baseUrl().toString());
    QTest::keyClicks(settings->apiKeyField(), key);
    QTest::mouseClick(settings->saveButton(), Qt::LeftButton);
    // The dialog must be gone before the key store is read and the form behind it is used.
    ASSERT_TRUE(waitUntil([&] { return !shell.shell->findChild<ClinicSettingsDialog*>(); }));
    EXPECT_EQ(shell.keys.secrets.value(KeyStore::translationKeyName()), key);

    askForSigner(QStringLiteral("Dr. Ana Ruiz"));
    TranslationConsentDialog* consent = consentDialog();
    ASSERT_TRUE(consent) << "agreeing to the public service says nothing about this one";
    QTest::mouseClick(consent->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return report().signerAr == kArabic; }));
    ASSERT_EQ(server.requestLines().size(), 1);
    // The match is on the whole request line, so it also shows that the key is not part of the
    // address. The key travels in the body, which is checked next.
    EXPECT_EQ(server.requestLines()[0], "POST /translate HTTP/1.1");
    EXPECT_TRUE(server.requestBodies()[0].contains(key.toUtf8()));

    // Hidden files and subfolders are included, since a key left in one of those would be on the
    // disk just the same.
    QDirIterator files(shell.dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int searched = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        // A file that cannot be read ends the test instead of counting as one without the key.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(key.toUtf8())) << file.fileName().toStdString();
        ++searched;
    }
    // Without this the search would also pass on an empty folder.
    EXPECT_GT(searched, 1) << "the profile and the library were written";
    EXPECT_TRUE(QFile::exists(shell.clinic.store().path()));
}

TEST_F(TranslationConsent, AWithdrawnConsentIsAskedForAgain) {
    setTranslation(Service::publicWeb, true);
    QTest::keyClick(shell.shell.get(), Qt::Key_Comma, Qt::ControlModifier);
    ClinicSettingsDialog* settings = shell.waitForDialog<ClinicSettingsDialog>();
    ASSERT_TRUE(settings);
    ASSERT_TRUE(settings->withdrawButton()->isVisible());
    QTest::mouseClick(settings->withdrawButton(), Qt::LeftButton);
    // The button goes as soon as it is clicked, while the stored consent is checked only after
    // saving.
    EXPECT_FALSE(settings->withdrawButton()->isVisible());
    QTest::mouseClick(settings->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !shell.shell->findChild<ClinicSettingsDialog*>(); }));
    EXPECT_FALSE(shell.clinic.store().load().profile.translation.publicAgreed);

    askForSigner(QStringLiteral("Dr. Ana Ruiz"));
    ASSERT_TRUE(consentDialog());
    // The dialog is still open and unanswered at this point.
    EXPECT_TRUE(nothingSent());
}

TEST_F(TranslationConsent, AnOwnServersErrorGivesAToastWithAPlainReason) {
    // Consent is already given, so no dialog comes between the click and the server's error.
    setTranslation(Service::ownServer, true, server.baseUrl().toString());
    // The server's own word, "Slowdown", must not reach the user: the toast expected below
    // explains the status 429 instead.
    server.setReply({429, R"({"error": "Slowdown"})"});
    askForSigner(QStringLiteral("Dr. Ana Ruiz"));
    ASSERT_TRUE(waitUntil([&] { return !toastText().isEmpty(); }));
    EXPECT_EQ(toastText(),
              QStringLiteral("Translation failed: The translation server is busy (429). Wait a "
                             "minute and try again."));
    // A failed translation leaves the Arabic name empty.
    EXPECT_EQ(report().signerAr, QString());
}

}  // namespace
