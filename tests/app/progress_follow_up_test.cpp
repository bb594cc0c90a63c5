/*
 * Checks that a follow-up report carries its own copy of the earlier report's values, and that
 * comparing with another report replaces those values but not the notes. Each test first stores
 * the complete sample through storeEarlier(), then links a second report to it by id. Results are
 * compared as whole states, so an unexpected change in another field also fails the test.
 */
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "models/app_error.h"
#include "support/pdf_probe.h"

namespace {

class ProgressFollowUp : public ModelTest {
protected:
    // The complete sample stored in the library as the earlier report; returns its id.
    QString storeEarlier(AppModel& model) {
        // The new report becomes the active one, which is why its id can be read from activeDoc()
        // and saveNow() stores it without an edit.
        model.newReport(fixtureReport(QStringLiteral("complete.qeeg.json")));
        const QString id = model.activeDoc().id;
        awaitFuture(model.saveNow());
        EXPECT_TRUE(stored(id));
        return id;
    }
};

// The follow-up holds a copy of what it is compared with: the earlier report going changes
// neither the follow-up, nor its stored file, nor its PDF.
TEST_F(ProgressFollowUp, DeletingTheEarlierReportChangesNothingInTheFollowUp) {
    auto model = makeModel();
    const QString earlierId = storeEarlier(*model);
    awaitFuture(model->newFollowUp(earlierId));
    const QString followUpId = model->activeDoc().id;
    ASSERT_NE(followUpId, earlierId);
    ASSERT_TRUE(model->state().baseline.has_value());
    EXPECT_EQ(model->state().baseline->reportId, earlierId);
    EXPECT_EQ(model->state().baseline->scores, QVector<int>({3, 4, 6, 4, 5, 8}));
    // Against the baseline's 3, 4 and 8 these scores become 5, 7 and 6: two rise and one falls.
    model->editActive([](ReportState& report) {
        report.dims[0].score = 5;
        report.dims[3].score = 7;
        report.dims[5].score = 6;
    });
    awaitFuture(model->saveNow());
    // State and printed text are kept from before the deletion, to be compared with the same
    // values after it.
    const ReportState followUp = model->state();
    const QString printed = pdfProbe::text(awaitFuture(model->buildFor(ReportLang::en)));
    ASSERT_TRUE(printed.contains(QStringLiteral("Progress since 14/03/2026")));

    awaitFuture(model->deleteFromLibrary({earlierId}));
    ASSERT_FALSE(stored(earlierId));
    ASSERT_EQ(model->activeDoc().id, followUpId);
    EXPECT_EQ(model->state(), followUp);
    EXPECT_EQ(storedReport(followUpId), followUp);
    EXPECT_EQ(pdfProbe::text(awaitFuture(model->buildFor(ReportLang::en))), printed);
}

TEST_F(ProgressFollowUp, CompareWithReadsAStoredReportAndKeepsTheNotes) {
    auto model = makeModel();
    const QString earlierId = storeEarlier(*model);
    // With its tab closed, the earlier report can be had only from its stored file.
    awaitFuture(model->closeReport(model->active()));
    model->newReport();
    model->editActive([](ReportState& report) {
        report.name = QStringLiteral("Layla Haddad");
        // Starts with a baseline that holds notes only; compareWith() has to fill in the id and
        // date around them.
        report.baseline = ReportBaseline();
        report.baseline->notes = QStringLiteral("Calmer at school");
    });
    awaitFuture(model->compareWith(model->activeDoc().id, earlierId));
    ASSERT_TRUE(model->state().baseline.has_value());
    EXPECT_EQ(model->state().baseline->reportId, earlierId);
    EXPECT_EQ(model->state().baseline->date, QStringLiteral("2026-03-14"));
    EXPECT_EQ(model->state().baseline->notes, QStringLiteral("Calmer at school"));

    // A report that cannot be read leaves the comparison as it was.
    const ReportState before = model->state();
    EXPECT_FALSE(
        awaitError<AppError>(model->compareWith(model->activeDoc().id, QStringLiteral("gone1")))
            .isEmpty());
    EXPECT_EQ(model->state(), before);
}

}  // namespace
