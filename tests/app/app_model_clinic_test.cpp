/*
 * Checks how a change of clinic profile reaches the reports that are open and the preview. The
 * first test gives the model one profile, opens edited, imported and untouched reports, then swaps
 * the profile and compares who signs each. The second removes the logo and expects a new image of
 * the first page without waiting for the debounce.
 */
#include <QSignalSpy>

#include "model_fixture.h"

namespace {

using ClinicProfileModelTest = ModelTest;

ClinicProfile signedBy(const QString& signer, const QString& role) {
    ClinicProfile profile = ClinicProfile::buildDefaults();
    profile.signer = signer;
    profile.role = role;
    // The suffix keeps the Arabic signer different from the Latin one, so a mix-up of the two
    // fields would fail the comparison.
    profile.signerAr = signer + QString::fromUtf8(" (ع)");
    profile.roleAr = QString::fromUtf8("مديرة");
    return profile;
}

TEST_F(ClinicProfileModelTest, NewReportsTakeTheProfilesSignerAndStoredOnesKeepTheirs) {
    const ClinicProfile clinic =
        signedBy(QStringLiteral("Dr. Ana Ruiz"), QStringLiteral("Clinical Director"));
    // Built by hand, because the model must start with assets that carry this clinic's profile.
    auto model = std::make_unique<AppModel>(testAssets()->forClinic(clinic), reportsFolder());
    EXPECT_EQ(model->state().signer, QStringLiteral("Dr. Ana Ruiz"));
    EXPECT_EQ(model->state().role, QStringLiteral("Clinical Director"));
    EXPECT_EQ(model->state().signerAr, clinic.signerAr);
    EXPECT_EQ(model->state().roleAr, clinic.roleAr);

    // An edited report, and one imported with its own signer, keep what they hold.
    model->editActive([](ReportState& s) { s.name = QStringLiteral("Edited"); });
    ReportState imported = namedReport(QStringLiteral("Imported"));
    imported.signer = QStringLiteral("Dr. Someone Else");
    model->newReport(imported);
    // The tabs before it are edited or imported, so this blank one is appended as the third and is
    // the one still free to follow the profile.
    model->newReport();
    const QString blankId = model->activeDoc().id;

    QSignalSpy changed(model.get(), &AppModel::clinicProfileChanged);
    model->setClinicProfile(
        signedBy(QStringLiteral("Dr. Lee Park"), QStringLiteral("Practitioner")));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model->clinicProfile().signer, QStringLiteral("Dr. Lee Park"));
    const QStringList signers = {model->docs()[0]->state.signer, model->docs()[1]->state.signer,
                                 model->findDoc(blankId)->state.signer};
    EXPECT_EQ(signers,
              QStringList({QStringLiteral("Dr. Ana Ruiz"), QStringLiteral("Dr. Someone Else"),
                           QStringLiteral("Dr. Lee Park")}));
    EXPECT_FALSE(model->findDoc(blankId)->everEdited) << "following the profile is no edit";

    // Editing the third tab makes the next newReport open a fourth instead of replacing it, so the
    // signer checked below comes from a report created after the change.
    model->editActive([](ReportState& s) { s.name = QStringLiteral("Third"); });
    model->newReport();
    EXPECT_EQ(model->state().signer, QStringLiteral("Dr. Lee Park"));
    EXPECT_EQ(model->state().role, QStringLiteral("Practitioner"));
    // Work still in the global thread pool ends before the model is destroyed.
    QThreadPool::globalInstance()->waitForDone();
}

TEST_F(ClinicProfileModelTest, ThePreviewFollowsAProfileChangeAtOnce) {
    auto model = makeModel();
    ModelProbe probe(*model);
    passDebounce();
    ASSERT_TRUE(probe.waitRenderEnds(1));
    // Kept for comparison: QImage's operator compares contents, so the later check needs pixels
    // that really differ.
    const QImage before = model->pages()[0]->image;

    ClinicProfile noLogo = model->clinicProfile();
    noLogo.logo.reset();
    model->setClinicProfile(noLogo);
    EXPECT_TRUE(model->rendering()) << "no debounce for a profile change";
    ASSERT_TRUE(probe.waitRenderEnds(2));
    EXPECT_NE(model->pages()[0]->image, before);
    EXPECT_TRUE(model->assets().logo.isNull());
}

}  // namespace
