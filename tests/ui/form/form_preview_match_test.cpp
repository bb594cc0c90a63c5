// The complete sample report as the form shows it and as the composer prints it: everything the
// form shows as chosen is in the report's text.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>

#include "report/build_report_pdf.h"
#include "support/pdf_probe.h"
#include "support/test_assets.h"
#include "ui/form/custom_item_row.h"
#include "ui/form/dashboard_section.h"
#include "ui/form/dimension_card.h"
#include "ui/form/open_form_fixture.h"
#include "ui/form/pill.h"
#include "ui/form/tick_list_section.h"
#include "ui/form/tick_row.h"
#include "ui/form/treatment_section.h"

namespace {

// Text as a reader compares it: compatibility forms folded (ligatures), whitespace runs as one
// space.
QString comparable(const QString& text) {
    // Normalising comes first because it also turns a no-break space into a plain one, which the
    // pattern then folds. With line breaks folded as well, a phrase that the PDF wraps onto a
    // second line still matches.
    return text.normalized(QString::NormalizationForm_KC)
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "))
        .trimmed();
}

// The texts of the ticked rows of a tick list, catalogue rows first.
QStringList tickedRows(const TickListSection* list) {
    QStringList texts;
    for (const TickRow* row : list->catalogueRows()) {
        if (row->isTicked()) {
            texts.append(row->shownText());
        }
    }
    for (const CustomItemRow* row : list->customRows()) {
        // An own item wraps a tick row, so its tick and its text are read from that inner row.
        if (row->tickRow()->isTicked()) {
            texts.append(row->tickRow()->shownText());
        }
    }
    return texts;
}

QStringList selectedPills(const QVector<Pill*>& pills) {
    QStringList labels;
    for (const Pill* pill : pills) {
        // Visibility is asked relative to the parent, so a pill counts even when its section is
        // closed, while one hidden by itself does not, even if it is selected.
        if (pill->isVisibleTo(pill->parentWidget()) && pill->isSelected()) {
            labels.append(pill->label());
        }
    }
    return labels;
}

TEST(FormPreviewMatch, EverythingChosenInTheFormIsInTheComposedReport) {
    OpenFormFixture f;
    f.show(OpenFormFixture::sample(QStringLiteral("complete")));
    // The PDF is built from the report that the form holds, so both sides of the comparison come
    // from one state.
    const QString printed =
        comparable(pdfProbe::text(buildReportPdf(testAssets(), f.report(), ReportLang::en)));
    ASSERT_FALSE(printed.isEmpty());

    for (const char* title : {"Key Findings", "Primary Areas of Focus",
                              "Personalised Recommendations", "Potential Benefits"}) {
        const QStringList rows = tickedRows(f.body<TickListSection>(QString::fromUtf8(title)));
        // Without this check, a list with no ticked rows would pass the loop below without
        // comparing anything.
        EXPECT_FALSE(rows.isEmpty()) << title;
        for (const QString& row : rows) {
            // A recommendation prints its title and its text apart.
            for (const QString& part : row.split(QStringLiteral(" — "))) {
                EXPECT_TRUE(printed.contains(comparable(part)))
                    << title << ": " << part.toStdString();
            }
        }
    }
    for (const DimensionCard* card :
         f.body<DashboardSection>(QStringLiteral("Performance Dashboard"))->cards()) {
        // The form shows a score like "7/10" and the report prints "7 /10", so only the part
        // before the slash is taken and the printed ending is added.
        const QString score = card->scoreLabel()->text().section(QLatin1Char('/'), 0, 0);
        // The report prints the tier in capitals, and the search is case-sensitive.
        const QString tier = card->tierLabel()->text().toUpper();
        EXPECT_TRUE(printed.contains(score + QStringLiteral(" /10")))
            << card->scoreLabel()->text().toStdString();
        EXPECT_TRUE(printed.contains(tier)) << tier.toStdString();
    }
    auto* treatment = f.body<TreatmentSection>(QStringLiteral("Treatment"));
    QVector<Pill*> lengths = treatment->lengthPills();
    // The custom and the stored length have pills outside lengthPills(). Adding them makes a wrong
    // selection there show up in the exact comparison below.
    lengths << treatment->customLengthPill() << treatment->storedLengthPill();
    const QStringList pills = selectedPills(lengths) + selectedPills(treatment->approachPills());
    // The lengths were put in front of the approaches, so the order is fixed. Comparing the whole
    // list also rules out a second chosen length.
    EXPECT_EQ(pills, (QStringList{QStringLiteral("25 Sessions"),
                                  QStringLiteral("Calming & Stabilising")}));
    for (const QString& pill : pills) {
        EXPECT_TRUE(printed.contains(pill)) << pill.toStdString();
    }
}

}  // namespace
