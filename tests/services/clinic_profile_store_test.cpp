/*
 * Checks how a clinic profile is kept as a JSON file: saved and loaded again, replaced by the
 * build defaults when the file is absent or unusable, and rewritten without losing what the
 * program does not know. Each test makes its own temporary folder, puts a file at store.path()
 * through save or as raw bytes, and looks at what load returns or at the JSON on disk. load
 * recovers from a bad file by moving it away and reporting the new path in setAsideAs, while
 * readFile throws an AppError.
 */
#include "services/clinic_profile_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "library_test_files.h"
#include "models/app_error.h"
#include "models/report_state.h"
#include "support/clinic_profiles.h"

using namespace library_test;
using Json = nlohmann::ordered_json;

namespace {

const QString kPng = QStringLiteral("data:image/png;base64,iVBORw0KGgo=");

// Differs from the fixture clinic in both images, the signer texts in two scripts and the
// translation settings, so a field that save or load forgot would show up as an inequality. The
// logo is removed to cover a profile with one image and not the other.
ClinicProfile changedProfile() {
    ClinicProfile profile = harbourClinic();
    profile.logo.reset();
    profile.signature = ClinicImage{kPng, QStringLiteral("sig.png")};
    profile.signer = QStringLiteral("Dr. Ana Ruiz");
    profile.role = QStringLiteral("Clinical Director");
    profile.signerAr = QString::fromUtf8("د. آنا رويز");
    profile.roleAr = QString::fromUtf8("المديرة السريرية");
    profile.translation.service = TranslationSettings::Service::ownServer;
    profile.translation.ownUrl = QStringLiteral("http://127.0.0.1:5000");
    profile.translation.ownAgreed = true;
    return profile;
}

// Parses into an ordered_json, which keeps keys in file order; the test of key order depends on
// that. Invalid JSON throws and so fails the calling test.
Json fileJson(const QString& path) {
    const QByteArray bytes = readBytes(path);
    return Json::parse(bytes.begin(), bytes.end());
}

TEST(ClinicProfileStore, RoundTripsEveryFieldThroughItsFile) {
    QTemporaryDir temp;
    // The config folder does not exist yet, so the store has to create it, and its permissions are
    // checked below along with those of the file.
    const ClinicProfileStore store(temp.path() + QStringLiteral("/config"));
    const ClinicProfile profile = changedProfile();
    store.save(profile);

    const ClinicProfileStore::Loaded loaded = store.load();
    EXPECT_EQ(loaded.profile, profile);
    EXPECT_FALSE(loaded.setAsideAs);
    EXPECT_TRUE(fileJson(store.path())["logo"].is_null());
    // The mask test yields nonzero if even one of these bits is set, so the file and its folder
    // must both be closed to group and others.
    const auto others = QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    EXPECT_FALSE(QFile::permissions(store.path()) & others) << "the profile file is private";
    EXPECT_FALSE(QFile::permissions(temp.path() + QStringLiteral("/config")) & others);
}

TEST(ClinicProfileStore, MissingFileMeansTheBuildDefaults) {
    QTemporaryDir temp;
    const ClinicProfileStore store(temp.path());
    const ClinicProfileStore::Loaded loaded = store.load();
    EXPECT_EQ(loaded.profile, ClinicProfile::buildDefaults());
    EXPECT_FALSE(loaded.setAsideAs);
    // Loading must leave the disk as it was: the defaults are returned, not written.
    EXPECT_FALSE(QFile::exists(store.path()));
    EXPECT_EQ(loaded.profile.translation.service, TranslationSettings::Service::publicWeb);
    // The public service is the default choice, but the user's agreement to it is not assumed.
    EXPECT_FALSE(loaded.profile.translation.publicAgreed);
}

TEST(ClinicProfileStore, UnreadableFileIsSetAsideAndTheDefaultsUsed) {
    // The first three are not a JSON object. The last two are, but an image field holds something
    // other than an image, and that rejects the whole file, whereas a text field of the wrong type
    // merely falls back to its default.
    const QList<QPair<const char*, QByteArray>> cases = {
        {"not json", "legalName = Clinic"},
        {"cut short", R"({"legalName": "Clin)"},
        {"an array", R"(["legalName"])"},
        {"logo not an image", R"({"logo": {"url": "https://example.com/logo.png"}})"},
        {"signature a text", R"({"signature": "sig.png"})"},
    };
    QTemporaryDir temp;
    const ClinicProfileStore store(temp.path());
    QStringList asideNames;
    for (const auto& [what, bytes] : cases) {
        // The same path is written again in each round, which works as a test because the round
        // before has moved its file away.
        writeBytes(store.path(), bytes);
        const ClinicProfileStore::Loaded loaded = store.load();
        EXPECT_EQ(loaded.profile, ClinicProfile::buildDefaults()) << what;
        ASSERT_TRUE(loaded.setAsideAs) << what;
        // The user's bytes must survive unchanged under the new name, so that a file damaged by
        // hand can still be repaired.
        EXPECT_EQ(readBytes(*loaded.setAsideAs), bytes) << what;
        EXPECT_FALSE(QFile::exists(store.path())) << what;
        asideNames.append(*loaded.setAsideAs);
    }
    asideNames.removeDuplicates();
    // Five bad files must leave five different names; a fixed name would let each one overwrite
    // the last.
    EXPECT_EQ(asideNames.size(), cases.size()) << "an earlier unreadable file was replaced";
}

TEST(ClinicProfileStore, UnknownKeysAndTheirOrderSurviveARewrite) {
    QTemporaryDir temp;
    const ClinicProfileStore store(temp.path());
    // "branch" and "timeout" are unknown to the profile, one at the top level and one nested, and
    // "phone" stands last, out of any likely field order.
    writeBytes(store.path(), R"({"legalName": "Old Name", "branch": {"code": 7},
        "translation": {"service": "public", "timeout": 9}, "phone": "1"})");
    ClinicProfile profile = store.load().profile;
    profile.legalName = QStringLiteral("New Name");
    store.save(profile);

    const Json saved = fileJson(store.path());
    EXPECT_EQ(saved["branch"], Json({{"code", 7}}));
    EXPECT_EQ(saved["translation"]["timeout"], 9);
    EXPECT_EQ(saved["legalName"], "New Name");
    std::vector<std::string> firstKeys;
    // Only the four keys of the original file are compared, so whatever save adds after them is
    // left open.
    for (auto it = saved.begin(); firstKeys.size() < 4; ++it) {
        firstKeys.push_back(it.key());
    }
    EXPECT_EQ(firstKeys, (std::vector<std::string>{"legalName", "branch", "translation", "phone"}));
}

TEST(ClinicProfileStore, AbsentKeysTakeTheBuildDefaultsAndNullMeansNoImage) {
    QTemporaryDir temp;
    const ClinicProfileStore store(temp.path());
    // Three cases in one file: a null image means none, a number where a text belongs is ignored,
    // and keys left out keep their defaults.
    writeBytes(store.path(), R"({"phone": "+44 1", "signature": null, "signer": 5})");
    const ClinicProfile profile = store.load().profile;
    ClinicProfile expected = ClinicProfile::buildDefaults();
    expected.phone = QStringLiteral("+44 1");
    expected.signature.reset();
    EXPECT_EQ(profile, expected);
    EXPECT_EQ(profile.signer, ReportState::blank().signer) << "a text of another type";
}

TEST(ClinicProfileStore, OverlongTextsAreCutAtTheFieldLimit) {
    QTemporaryDir temp;
    const ClinicProfileStore store(temp.path());
    const std::string longName(10000, 'N');
    // The text is 10000 letters long and is shortened to the limit; the file is still accepted.
    writeBytes(store.path(), QByteArray::fromStdString(Json{{"legalName", longName}}.dump()));
    EXPECT_EQ(store.load().profile.legalName,
              QString(ClinicProfile::kMaxTextLength, QLatin1Char('N')));
}

TEST(ClinicProfileStore, ReadFileNamesWhatIsWrong) {
    QTemporaryDir temp;
    const QString path = temp.path() + QStringLiteral("/shared.json");
    // Nothing has been written yet. load would answer an absent file with the defaults, but
    // readFile treats it as an error.
    EXPECT_THROW(ClinicProfileStore::readFile(path), AppError);
    writeBytes(path, "[]");
    try {
        ClinicProfileStore::readFile(path);
        // Reached only if readFile returns; without it the test would pass when nothing is thrown.
        ADD_FAILURE() << "no error";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("The clinic profile is not a JSON object"));
    }
}

}  // namespace
