/*
 * Checks two static rules of LibraryFolder: which title it shows for a report file, and which
 * strings it accepts as report ids. Each title case is written to a temporary file and read back
 * through titleOf, which falls back to "Untitled report" when it can't find a usable name near the
 * start of the file. The id cases need no files.
 */
#include "services/library_folder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "library_test_files.h"

using namespace Qt::StringLiterals;

using namespace library_test;

namespace {

struct TitleCase {
    const char* what;
    QByteArray head;
    QString title;
};

TEST(LibraryFolderTitle, ReadsThePatientNameFromTheFileHead) {
    // With the opening brace, 4100 spaces put the patient key at offset 4101, wholly beyond the
    // 4096 bytes that count as the head.
    const QByteArray padding(4100, ' ');
    // Places the cut inside the name. One brace, 4056 spaces and the 19 bytes up to the name's
    // opening quote make the name start at offset 4076; its 44 UTF-8 bytes put the closing quote
    // at 4120. A name without its end in the head is not shown in part.
    const QByteArray cutArabic = QByteArray(4096 - 40, ' ');
    const QList<TitleCase> cases = {
        {"plain", R"({"v":1,"patient":{"name":"Jane Doe","age":"3"}})", u"Jane Doe"_s},
        {"trimmed", R"({"v":1,"patient":{"name":"  Jane  "}})", u"Jane"_s},
        {"escaped quote", R"({"patient":{"name":"Jane \"JJ\" Doe"}})", u"Jane \"JJ\" Doe"_s},
        {"unicode escape", R"({"patient":{"name":"\u0627\u062d\u0645\u062f"}})",
         QString::fromUtf8("احمد")},
        {"raw utf-8", QString::fromUtf8(R"({"patient":{"name":"ليلى"}})").toUtf8(),
         QString::fromUtf8("ليلى")},
        {"hand formatted", "{\n  \"v\": 1,\n  \"patient\" : {\n    \"name\" :\t\"Jo\"\n  }\n}",
         u"Jo"_s},
        {"only spaces", R"({"patient":{"name":"   "}})", u"Untitled report"_s},
        {"empty", R"({"patient":{"name":""}})", u"Untitled report"_s},
        {"name not first", R"({"patient":{"age":"3","name":"Jane"}})", u"Untitled report"_s},
        {"no patient", R"({"v":1})", u"Untitled report"_s},
        {"lone surrogate", R"({"patient":{"name":"\ud800"}})", u"Untitled report"_s},
        {"not json at all", "\x89PNG\r\n", u"Untitled report"_s},
        {"name after 4096 bytes", "{" + padding + R"("patient":{"name":"Late"}})",
         u"Untitled report"_s},
        {"name cut at 4096 bytes",
         "{" + cutArabic +
             QString::fromUtf8(R"("patient":{"name":"ليلى ليلى ليلى ليلى ليلى"}})").toUtf8(),
         u"Untitled report"_s},
        {"empty file", "", u"Untitled report"_s},
    };
    QTemporaryDir temp;
    for (const TitleCase& c : cases) {
        const QString path = temp.path() + u"/t.qeeg.json"_s;
        // The same path serves each case; writeBytes truncates, so no bytes of a longer earlier
        // case remain.
        writeBytes(path, c.head);
        EXPECT_EQ(LibraryFolder::titleOf(path), c.title) << c.what;
    }
    EXPECT_EQ(LibraryFolder::titleOf(temp.path() + u"/missing.qeeg.json"_s), u"Untitled report"_s);
}

TEST(LibraryFolderIds, OnlyLowercaseLettersAndDigitsNameFiles) {
    EXPECT_TRUE(LibraryFolder::isReportId(newReportId()));
    for (const QString& id : {u"abc123"_s, u"0"_s, u"zz"_s}) {
        EXPECT_TRUE(LibraryFolder::isReportId(id)) << id.toStdString();
    }
    // Separators and dots would let an id point outside the library folder. The Arabic-Indic
    // digits catch a check that accepts any Unicode digit, and the trailing newline catches a
    // pattern whose end anchor also matches before a final line break.
    for (const QString& id : {u""_s, u".."_s, u"../x"_s, u"a/b"_s, u"a\\b"_s, u"Abc"_s, u"a b"_s,
                              u"a.b"_s, u"a-b"_s, u"\u0661\u0662"_s, u"abc\n"_s}) {
        EXPECT_FALSE(LibraryFolder::isReportId(id)) << id.toStdString();
    }
}

}  // namespace
