/*
 * Checks which font families really draw the interface's text, using the runs that Qt's shaping
 * produces and not the family a font asks for. Latin has to come out in Outfit and Arabic in
 * Tajawal, in plain fonts, in widgets and in the form's Arabic fields. Each test puts up a
 * ThemeScope first and takes its fonts from what is created under it.
 */
#include "ui/theme.h"

#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QLineEdit>
#include <QRawFont>
#include <QTextLayout>

#include "theme_scope.h"
#include "ui/form/arabic_field.h"
#include "ui/form/form_fixture.h"
#include "ui/form/patient_section.h"
#include "ui/form/sign_off_section.h"
#include "ui/form/summary_editor.h"
#include "ui/form/summary_section.h"
#include "ui/language_toggle.h"
#include "ui/selectable_button.h"

namespace {

// The families that set `text` in `font`, run by run, as Qt shapes it on screen.
QStringList familiesSetting(const QString& text, const QFont& font) {
    // The text has to be laid out before glyphRuns returns anything, hence the single line made
    // here.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // The raw font is the face chosen after fallback, so a missing script shows up as some
        // other family.
        families.append(run.rawFont().familyName());
    }
    return families;
}

// `where` names the case in the failure message, as the fonts alone would not tell which one
// failed.
struct FontCase {
    const char* where;
    QFont font;
};

TEST(InterfaceFont, SetsLatinInOutfitAndArabicInTajawalEverywhere) {
    // Declared first so that the widgets below are created with the theme in place and are
    // destroyed before the plain look returns.
    ThemeScope theme;
    LanguageToggle toggle;
    toggle.setLanguage(ReportLang::ar);
    QLineEdit rightToLeft;
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    rightToLeft.setPlaceholderText(QString::fromUtf8("الاسم بالعربية"));
    QFont bold = Theme::interfaceFont();
    bold.setWeight(QFont::Bold);
    const FontCase cases[] = {
        {"the interface font", Theme::interfaceFont()},
        {"the interface font, bold", bold},
        {"the selected Arabic segment", toggle.button(ReportLang::ar)->font()},
        {"the English segment", toggle.button(ReportLang::en)->font()},
        {"a right-to-left input", rightToLeft.font()},
    };
    for (const FontCase& c : cases) {
        EXPECT_EQ(familiesSetting(QStringLiteral("Export"), c.font),
                  QStringList{QStringLiteral("Outfit")})
            << c.where;
        EXPECT_EQ(familiesSetting(QString::fromUtf8("العربية"), c.font),
                  QStringList{QStringLiteral("Tajawal")})
            << c.where;
        // In a mixed text each script keeps its face.
        const QStringList mixed = familiesSetting(QString::fromUtf8("تقرير QEEG جديد"), c.font);
        // The two counts have to add up to the number of runs, which rules out a third family, for
        // instance one brought in for the spaces.
        EXPECT_TRUE(mixed.contains(QStringLiteral("Outfit")) &&
                    mixed.contains(QStringLiteral("Tajawal")) &&
                    mixed.size() == mixed.count(QStringLiteral("Outfit")) +
                                        mixed.count(QStringLiteral("Tajawal")))
            << c.where << ": " << mixed.join(QStringLiteral(", ")).toStdString();
    }
}

TEST(InterfaceFont, TheFormsArabicInputsSetArabicInTajawal) {
    ThemeScope theme;
    FormFixture f;
    f.panel()->setAllOpen(true);
    QApplication::processEvents();
    ArabicField* name = f.section<PatientSection>()->arabicNameInput();
    // The editor's font is read from its document, since that default is what unformatted text in
    // it is drawn with.
    const FontCase cases[] = {
        {"the Arabic name", name->font()},
        {"the signer's Arabic name", f.section<SignOffSection>()->signerArabic()->font()},
        {"the Arabic summary",
         f.section<SummarySection>()->arabicEditor()->document()->defaultFont()},
    };
    for (const FontCase& c : cases) {
        EXPECT_EQ(familiesSetting(QString::fromUtf8("ليلى"), c.font),
                  QStringList{QStringLiteral("Tajawal")})
            << c.where;
        // Latin typed into an Arabic field still has to use the Latin face.
        EXPECT_EQ(familiesSetting(QStringLiteral("EEG"), c.font),
                  QStringList{QStringLiteral("Outfit")})
            << c.where;
    }
}

}  // namespace
