/*
 * Writes formatted summaries through the editor, then checks them where they end up: in the PDF of
 * each language and in the report reopened from the library. The PDF is read back with the
 * external tool `pdftohtml`, which must be installed; `printedRuns` turns its XML into runs of
 * text with font and colour, and `runsWith` finds the runs of one word. `SummaryFormatting::write`
 * gives each of four words its own style, so a lost or spilled format shows up on a known word.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QXmlStreamReader>

#include "models/report_state.h"
#include "models/rich_text_delta.h"
#include "support/await_future.h"
#include "ui/form/summary_counter.h"
#include "ui/form/summary_editor.h"
#include "ui/form/summary_form_fixture.h"
#include "ui/form/summary_section.h"

namespace {

// One run of text as a PDF viewer reads it back: its font and colour (pdftohtml's XML).
struct PrintedRun {
    QString text;
    // The full font name, which may carry a prefix before the name proper.
    QString font;
    // Written as in the XML, for example "#2e7d5b".
    QString colour;
};

// Saves the PDF to a temporary folder, has it converted and reads the XML from the tool's output.
// A text element names its font by id only, so the font elements are collected on the way and
// looked up. A failure to write or convert is recorded as a test failure and gives an empty list.
QVector<PrintedRun> printedRuns(const QByteArray& pdf) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("report.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
        ADD_FAILURE() << "cannot write the PDF";
        return {};
    }
    // Closing flushes the data, so the tool finds the complete file.
    file.close();
    QProcess tool;
    tool.start(QStringLiteral("pdftohtml"),
               {QStringLiteral("-xml"), QStringLiteral("-fontfullname"), QStringLiteral("-i"),
                QStringLiteral("-stdout"), QStringLiteral("-q"), file.fileName()});
    // The limit is 60 seconds. The call also returns false when the tool could not be started.
    if (!tool.waitForFinished(60000)) {
        ADD_FAILURE() << "pdftohtml did not finish";
        return {};
    }
    QMap<QString, std::pair<QString, QString>> fonts;
    QVector<PrintedRun> runs;
    QXmlStreamReader xml(tool.readAllStandardOutput());
    // `readNextStartElement` returns false at each closing tag as well, not just at the end. The
    // second condition keeps the loop going past those, so that later elements and pages are
    // reached; a parse error ends it.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) {
            continue;
        }
        const QXmlStreamAttributes attrs = xml.attributes();
        if (xml.name() == QLatin1String("fontspec")) {
            fonts[attrs.value(QLatin1String("id")).toString()] = {
                attrs.value(QLatin1String("family")).toString(),
                attrs.value(QLatin1String("color")).toString()};
        } else if (xml.name() == QLatin1String("text")) {
            const auto [font, colour] = fonts.value(attrs.value(QLatin1String("font")).toString());
            // Text inside nested bold or italic tags is included, since by default a child element
            // would be an error. The normalisation turns Arabic presentation forms and ligatures
            // back into plain letters; without it a search for the typed word could fail.
            runs.append({xml.readElementText(QXmlStreamReader::IncludeChildElements)
                             .normalized(QString::NormalizationForm_KC),
                         font, colour});
        }
    }
    return runs;
}

// The printed runs holding `word` (in either reading order, as a viewer may give Arabic).
QVector<PrintedRun> runsWith(const QVector<PrintedRun>& runs, const QString& word) {
    // Reversed character by character, to match a viewer that gives Arabic in the order seen on
    // the page.
    QString reversed = word;
    std::reverse(reversed.begin(), reversed.end());
    QVector<PrintedRun> found;
    for (const PrintedRun& run : runs) {
        if (run.text.contains(word) || run.text.contains(reversed)) {
            found.append(run);
        }
    }
    return found;
}

class SummaryFormatting : public SummaryFormTest {
protected:
    SummarySection* summary() const { return section<SummarySection>(); }

    // Writes a summary the way a practitioner does: typing, the style buttons and the colour menu.
    void write(SummaryEditor* editor, SummaryToolbar* toolbar, const QStringList& words) {
        // `words` needs four entries: plain, bold italic, green, and underlined on a second line.
        // A style button affects what is entered next, so bold and italic are pressed again before
        // the space to keep it plain.
        editor->setFocus();
        enter(editor, words[0] + QLatin1Char(' '));
        QTest::mouseClick(toolbar->boldButton(), Qt::LeftButton);
        QTest::mouseClick(toolbar->italicButton(), Qt::LeftButton);
        enter(editor, words[1]);
        QTest::mouseClick(toolbar->boldButton(), Qt::LeftButton);
        QTest::mouseClick(toolbar->italicButton(), Qt::LeftButton);
        enter(editor, QStringLiteral(" "));
        chooseColour(toolbar, QStringLiteral("#2e7d5b"));
        enter(editor, words[2]);
        // The colour is reset before Return, so the line break carries no colour in the stored
        // text.
        chooseColour(toolbar, QStringLiteral("Automatic"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::mouseClick(toolbar->underlineButton(), Qt::LeftButton);
        enter(editor, words[3]);
    }
    // Both languages go in the same way, as committed text, so one `write` serves both editors.
    static void enter(SummaryEditor* editor, const QString& text) { commit(editor, text); }
};

const QStringList kEnglishWords = {QStringLiteral("Plain"), QStringLiteral("Strongest"),
                                   QStringLiteral("Greenish"), QStringLiteral("Underlined")};
const QStringList kArabicWords = {QStringLiteral("هادئ"), QStringLiteral("صلب"),
                                  QStringLiteral("زمرد"), QStringLiteral("مسطور")};

TEST_F(SummaryFormatting, EditorFormattingPrintsInBothLanguages) {
    write(summary()->englishEditor(), summary()->englishToolbar(), kEnglishWords);
    write(summary()->arabicEditor(), summary()->arabicToolbar(), kArabicWords);
    EXPECT_EQ(report().summary, QStringLiteral("Plain Strongest Greenish\nUnderlined"));
    EXPECT_EQ(
        report().summaryRich,
        QStringLiteral(
            R"([{"insert":"Plain "},{"insert":"Strongest","attributes":{"bold":true,"italic":true}},)"
            R"({"insert":" "},{"insert":"Greenish","attributes":{"color":"#2e7d5b"}},)"
            R"({"insert":"\n"},{"insert":"Underlined","attributes":{"underline":true}},{"insert":"\n"}])"));

    // The bold italic word is expected in a slanted font in English only; the Arabic one is
    // expected in the upright bold.
    const struct {
        ReportLang lang;
        QStringList words;
        QString regular;
        QString strong;
    } languages[] = {
        {ReportLang::en, kEnglishWords, QStringLiteral("Outfit-Regular"),
         QStringLiteral("OutfitOblique-Bold")},
        {ReportLang::ar, kArabicWords, QStringLiteral("Tajawal-Regular"),
         QStringLiteral("Tajawal-Bold")},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.regular.toStdString());
        const QVector<PrintedRun> runs =
            printedRuns(awaitFuture(shell.model->buildFor(language.lang)));
        // Separates a failed conversion from a word missing in the print.
        ASSERT_FALSE(runs.isEmpty());
        const QVector<PrintedRun> plain = runsWith(runs, language.words[0]);
        const QVector<PrintedRun> strong = runsWith(runs, language.words[1]);
        const QVector<PrintedRun> green = runsWith(runs, language.words[2]);
        // Exactly one run each: the word stands nowhere else in the report and was not split, and
        // the indexing below stays in range.
        ASSERT_EQ(plain.size(), 1);
        ASSERT_EQ(strong.size(), 1);
        ASSERT_EQ(green.size(), 1);
        ASSERT_EQ(runsWith(runs, language.words[3]).size(), 1);
        // Only the ending is compared, because a font embedded in part has a tag before its name,
        // as in "ABCDEF+Outfit-Regular".
        EXPECT_TRUE(plain[0].font.endsWith(language.regular)) << plain[0].font.toStdString();
        EXPECT_TRUE(strong[0].font.endsWith(language.strong)) << strong[0].font.toStdString();
        EXPECT_TRUE(green[0].font.endsWith(language.regular)) << green[0].font.toStdString();
        EXPECT_EQ(green[0].colour, QStringLiteral("#2e7d5b"));
        // The green must not spread to the text before it.
        EXPECT_NE(plain[0].colour, QStringLiteral("#2e7d5b"));
    }
}

TEST_F(SummaryFormatting, ReopenedReportShowsTheSameFormatting) {
    write(summary()->englishEditor(), summary()->englishToolbar(), kEnglishWords);
    write(summary()->arabicEditor(), summary()->arabicToolbar(), kArabicWords);
    // A copy and not a reference, because `report()` follows the active tab and this one is about
    // to be closed.
    const ReportState written = report();
    const QString id = activeId();
    awaitFuture(shell.model->closeReport(shell.model->active()));
    // The report must be gone from the open tabs, so that opening it again reads what was stored.
    ASSERT_EQ(shell.model->findDoc(id), nullptr);

    awaitFuture(shell.model->openFromLibrary(id));
    ASSERT_EQ(activeId(), id);
    EXPECT_EQ(report(), written);
    SummaryEditor* english = summary()->englishEditor();
    // The editor's document is turned back into the stored form, so nothing may be lost or added
    // on the way in and out.
    EXPECT_EQ(RichTextDelta::write(*english->document()), *written.summaryRich);
    EXPECT_EQ(RichTextDelta::write(*summary()->arabicEditor()->document()), *written.summaryRichAr);
    // What the editor shows: "Strongest" bold and slanted, "Greenish" green, a second line.
    const QTextBlock first = english->document()->begin();
    QVector<QTextFragment> fragments;
    // Qt gives one fragment for each stretch of equal format: "Plain ", "Strongest", the space and
    // "Greenish". That makes four, with the styled words at 1 and 3.
    for (auto it = first.begin(); !it.atEnd(); ++it) {
        fragments.append(it.fragment());
    }
    ASSERT_EQ(fragments.size(), 4);
    EXPECT_EQ(fragments[1].text(), QStringLiteral("Strongest"));
    EXPECT_EQ(fragments[1].charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(fragments[1].charFormat().fontItalic());
    EXPECT_EQ(fragments[3].charFormat().foreground().color(), QColor(0x2e7d5b));
    EXPECT_TRUE(first.next().begin().fragment().charFormat().fontUnderline());
    // The line break counts as a character: 24 on the first line, 1 for the break and 10 for
    // "Underlined" make 35.
    EXPECT_EQ(summary()->englishCounter()->text(), QStringLiteral("35/1500"));
}

}  // namespace
