#include "services/library_folder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "library_test_files.h"

using namespace library_test;

namespace {

struct TitleCase {
    const char* what;
    QByteArray head;
    QString title;
};

TEST(LibraryFolderTitle, ReadsThePatientNameFromTheFileHead) {
    const QByteArray padding(4100, ' ');
    const QByteArray cutArabic = QByteArray(4096 - 40, ' ');
    const QList<TitleCase> cases = {
        {"plain", R"({"v":1,"patient":{"name":"Jane Doe","age":"3"}})", "Jane Doe"},
        {"trimmed", R"({"v":1,"patient":{"name":"  Jane  "}})", "Jane"},
        {"escaped quote", R"({"patient":{"name":"Jane \"JJ\" Doe"}})", "Jane \"JJ\" Doe"},
        {"unicode escape", R"({"patient":{"name":"\u0627\u062d\u0645\u062f"}})",
         QString::fromUtf8("احمد")},
        {"raw utf-8", QString::fromUtf8(R"({"patient":{"name":"ليلى"}})").toUtf8(),
         QString::fromUtf8("ليلى")},
        {"hand formatted", "{\n  \"v\": 1,\n  \"patient\" : {\n    \"name\" :\t\"Jo\"\n  }\n}",
         "Jo"},
        {"only spaces", R"({"patient":{"name":"   "}})", "Untitled report"},
        {"empty", R"({"patient":{"name":""}})", "Untitled report"},
        {"name not first", R"({"patient":{"age":"3","name":"Jane"}})", "Untitled report"},
        {"no patient", R"({"v":1})", "Untitled report"},
        {"lone surrogate", R"({"patient":{"name":"\ud800"}})", "Untitled report"},
        {"not json at all", "\x89PNG\r\n", "Untitled report"},
        {"name after 4096 bytes", "{" + padding + R"("patient":{"name":"Late"}})",
         "Untitled report"},
        {"name cut at 4096 bytes",
         "{" + cutArabic +
             QString::fromUtf8(R"("patient":{"name":"ليلى ليلى ليلى ليلى ليلى"}})").toUtf8(),
         "Untitled report"},
        {"empty file", "", "Untitled report"},
    };
    QTemporaryDir temp;
    for (const TitleCase& c : cases) {
        const QString path = temp.path() + "/t.qeeg.json";
        writeBytes(path, c.head);
        EXPECT_EQ(LibraryFolder::titleOf(path), c.title) << c.what;
    }
    EXPECT_EQ(LibraryFolder::titleOf(temp.path() + "/missing.qeeg.json"), "Untitled report");
}

TEST(LibraryFolderIds, OnlyLowercaseLettersAndDigitsNameFiles) {
    EXPECT_TRUE(LibraryFolder::isReportId(newReportId()));
    for (const QString id : {"abc123", "0", "zz"}) {
        EXPECT_TRUE(LibraryFolder::isReportId(id)) << id.toStdString();
    }
    for (const QString id :
         {"", "..", "../x", "a/b", "a\\b", "Abc", "a b", "a.b", "a-b", "\u0661\u0662", "abc\n"}) {
        EXPECT_FALSE(LibraryFolder::isReportId(id)) << id.toStdString();
    }
}

}  // namespace
