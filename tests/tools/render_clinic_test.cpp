/*
 * Runs the command-line renderer as a separate process and reads the clinic's name back from the
 * text of the PDF it wrote. renderSample() gives each run a throwaway output folder and a settings
 * folder chosen by the test, and returns exit code, error text and PDF text together. The tests
 * then vary where the clinic profile comes from: built in, named on the command line, saved in the
 * settings, or unreadable.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "services/clinic_profile_store.h"
#include "support/fixtures.h"
#include "support/pdf_probe.h"

namespace {

struct Rendered {
    // Stays -1 for a run that timed out, so such a run cannot pass for a successful one.
    int exitCode = -1;
    QString errors;
    QString text;
};

// Runs varnelo-render on the sample report with its settings under `configHome`.
Rendered renderSample(const QStringList& options, const QString& configHome) {
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("out.pdf"));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the tool at the test's own settings, so a profile saved on the developer's machine
    // cannot change the result.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    process.setProcessEnvironment(env);
    process.start(
        QStringLiteral(VARNELO_RENDER_PATH),
        options + QStringList{fixturePath(QStringLiteral("reports/complete.qeeg.json")), pdf});
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    QFile file(pdf);
    // The text is taken here because the temporary folder goes with this function; a run that left
    // no PDF gives an empty text.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            file.open(QIODevice::ReadOnly) ? pdfProbe::text(file.readAll()) : QString()};
}

ClinicProfile clinicNamed(const QString& name) {
    ClinicProfile profile = ClinicProfile::buildDefaults();
    profile.legalName = name;
    return profile;
}

TEST(ClinicProfileRender, ComposesWithTheGivenOrTheSavedProfile) {
    QTemporaryDir config;
    const QString buildClinic = ClinicProfile::buildDefaults().legalName;
    // Has to run before the save further down, since the runs share one settings folder and this
    // one expects it to hold no profile.
    const Rendered fresh = renderSample({}, config.path());
    ASSERT_EQ(fresh.exitCode, 0) << fresh.errors.toStdString();
    EXPECT_TRUE(fresh.text.contains(buildClinic));

    const QString given = config.filePath(QStringLiteral("harbour.json"));
    ClinicProfileStore::writeFile(given, clinicNamed(QStringLiteral("Harbour Brain Clinic Ltd")));
    const Rendered withGiven = renderSample({QStringLiteral("--clinic"), given}, config.path());
    ASSERT_EQ(withGiven.exitCode, 0) << withGiven.errors.toStdString();
    EXPECT_TRUE(withGiven.text.contains(QStringLiteral("Harbour Brain Clinic Ltd")));
    // Shows that the given profile replaces the built-in name instead of printing beside it.
    EXPECT_FALSE(withGiven.text.contains(buildClinic));

    // The program saves under <config>/<organisation>/Varnelo.
    ClinicProfileStore(config.path() + QStringLiteral("/Keldmere/Varnelo"))
        .save(clinicNamed(QStringLiteral("Saved Clinic Ltd")));
    // Takes the same arguments as the first run, so only the saved profile can account for the
    // different name.
    const Rendered withSaved = renderSample({}, config.path());
    ASSERT_EQ(withSaved.exitCode, 0) << withSaved.errors.toStdString();
    EXPECT_TRUE(withSaved.text.contains(QStringLiteral("Saved Clinic Ltd")));
}

TEST(ClinicProfileRender, AnUnreadableProfileFileStopsTheRunWithItsReason) {
    QTemporaryDir config;
    const QString broken = config.filePath(QStringLiteral("broken.json"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Well-formed JSON, but an array: it gets past the parser and is refused for its shape.
    file.write("[1, 2]");
    file.close();
    const Rendered run = renderSample({QStringLiteral("--clinic"), broken}, config.path());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("The clinic profile is not a JSON object")))
        << run.errors.toStdString();
    const Rendered missing = renderSample(
        {QStringLiteral("--clinic"), config.filePath(QStringLiteral("none.json"))}, config.path());
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_TRUE(missing.errors.contains(QStringLiteral("none.json")))
        << missing.errors.toStdString();
}

}  // namespace
