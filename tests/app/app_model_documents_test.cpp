/*
 * Tests the list of open reports: how tabs are opened, replaced, switched, closed and titled, and
 * which signals each action sends. The tests drive a model through its public calls and compare
 * ids, since a replaced tab leaves the count unchanged. Time is advanced by hand through the
 * fixture, so debounce and autosave run when a test says so.
 */
#include <QSignalSpy>

#include "model_fixture.h"
#include "support/library_behind_model.h"

namespace {

using AppModelDocumentsTest = ModelTest;

QStringList ids(const AppModel& model) {
    QStringList ids;
    for (const auto& doc : model.docs()) {
        ids.append(doc->id);
    }
    return ids;
}

// Opens `count` edited documents; the last one is active.
void openEdited(AppModel& model, int count) {
    for (int i = 0; i < count; ++i) {
        // The model already has a blank tab that takes the first edit, so a count of 3 calls
        // newReport twice and leaves three tabs.
        if (i > 0) {
            model.newReport();
        }
        model.editActive(
            [i](ReportState& state) { state.name = QStringLiteral("Patient %1").arg(i); });
    }
}

TEST_F(AppModelDocumentsTest, StartsWithOneUntouchedBlankDocument) {
    auto model = makeModel();
    ASSERT_EQ(model->docs().size(), 1);
    const ReportDoc& doc = model->activeDoc();
    EXPECT_EQ(model->active(), 0);
    EXPECT_EQ(doc.title, QStringLiteral("Untitled report"));
    EXPECT_EQ(doc.state, ReportState::blank());
    EXPECT_FALSE(doc.dirty);
    EXPECT_FALSE(doc.everEdited);
    // The id differs from run to run, so its length is compared with that of another new id.
    EXPECT_EQ(doc.id.size(), newReportId().size());
    EXPECT_EQ(model->previewLang(), ReportLang::en);
}

TEST_F(AppModelDocumentsTest, AnEditMarksTheActiveDocumentAndTitlesItFromThePatientName) {
    struct Case {
        QString name;
        QString title;
    };
    // The cases run in order on one model, and each must give a name unlike the one before,
    // because an edit that changes nothing sends no signal. An empty name and one of white space
    // share a title but are different states.
    const Case cases[] = {{QStringLiteral("  Ada  "), QStringLiteral("Ada")},
                          {QString(), QStringLiteral("Untitled report")},
                          {QStringLiteral(" \t"), QStringLiteral("Untitled report")}};
    auto model = makeModel();
    for (const Case& c : cases) {
        // A new spy for each case, so the count of 1 belongs to this edit alone.
        QSignalSpy edited(model.get(), &AppModel::reportEdited);
        model->editActive([&c](ReportState& state) { state.name = c.name; });
        EXPECT_EQ(model->activeDoc().title, c.title) << c.name.toStdString();
        EXPECT_TRUE(model->activeDoc().dirty);
        EXPECT_TRUE(model->activeDoc().everEdited);
        ASSERT_EQ(edited.count(), 1);
        EXPECT_EQ(edited[0][0].toString(), model->activeDoc().id);
        EXPECT_EQ(model->status(), QStringLiteral("Saving…"));
    }
}

TEST_F(AppModelDocumentsTest, SwitchToTheActiveOrAnOutOfRangeIndexChangesNothing) {
    auto model = makeModel();
    openEdited(*model, 3);
    model->switchTo(1);
    ModelProbe probe(*model);
    // The render started by the switch is waited out here, so that the later check of `rendering`
    // speaks for the three calls in the loop.
    ASSERT_TRUE(probe.waitRenderEnds(0));
    QSignalSpy changed(model.get(), &AppModel::documentsChanged);
    // With three tabs open, 1 is the active one, -1 lies before the first and 3 is one past the
    // last.
    for (int index : {1, -1, 3}) {
        model->switchTo(index);
        EXPECT_EQ(model->active(), 1) << index;
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(model->rendering());

    model->switchTo(2);
    EXPECT_EQ(model->active(), 2);
    EXPECT_TRUE(model->rendering());  // rendered at once, not after the debounce
}

TEST_F(AppModelDocumentsTest, NewReportReplacesAnUntouchedTabAndAppendsAfterAnEdit) {
    auto model = makeModel();
    const QString untouched = model->activeDoc().id;
    model->newReport();
    ASSERT_EQ(model->docs().size(), 1);
    EXPECT_NE(model->activeDoc().id, untouched);

    // An edit of a field other than the name is enough to keep the tab.
    model->editActive([](ReportState& state) { state.age = QStringLiteral("9"); });
    model->newReport();
    EXPECT_EQ(model->docs().size(), 2);
    EXPECT_EQ(model->active(), 1);
    EXPECT_FALSE(model->activeDoc().everEdited);
}

TEST_F(AppModelDocumentsTest, AnImportedReportIsEditedButCleanAndTitledFromItsPatient) {
    auto model = makeModel();
    model->newReport(namedReport(QStringLiteral(" Omar ")));
    // The untouched blank tab was replaced, so the count is still 1.
    ASSERT_EQ(model->docs().size(), 1);
    const ReportDoc& doc = model->activeDoc();
    EXPECT_EQ(doc.title, QStringLiteral("Omar"));
    // Trimming applies to the title; the state keeps the spaces as they were imported.
    EXPECT_EQ(doc.state.name, QStringLiteral(" Omar "));
    EXPECT_TRUE(doc.everEdited);
    EXPECT_FALSE(doc.dirty);
    EXPECT_EQ(model->status(), QStringLiteral("Saving…"));

    // An imported tab is kept when the next report opens.
    model->newReport();
    EXPECT_EQ(model->docs().size(), 2);
}

TEST_F(AppModelDocumentsTest, ClosingTabsKeepsTheRightTabActive) {
    struct Case {
        const char* what;
        int active;
        int closed;
        int expectedActive;  // index into the ids before closing
    };
    // Closing tab 0 while 2 is active moves the active document to index 1, but it is still number
    // 2 in the old list. When the active tab itself is closed, its right neighbour takes over, or
    // the left one if it was the last.
    const Case cases[] = {{"an earlier tab", 2, 0, 2},
                          {"the active last tab", 2, 2, 1},
                          {"the active middle tab", 1, 1, 2},
                          {"a later tab", 0, 2, 0}};
    for (const Case& c : cases) {
        auto model = makeModel();
        openEdited(*model, 3);
        model->switchTo(c.active);
        // The ids are taken before closing, since the indexes of later tabs shift down by one.
        const QStringList before = ids(*model);
        awaitFuture(model->closeReport(c.closed));
        QStringList after = before;
        after.removeAt(c.closed);
        EXPECT_EQ(ids(*model), after) << c.what;
        EXPECT_EQ(model->activeDoc().id, before[c.expectedActive]) << c.what;
    }
}

TEST_F(AppModelDocumentsTest, ClosingTheOnlyTabLeavesANewBlankTab) {
    auto model = makeModel();
    const QString first = model->activeDoc().id;
    awaitFuture(model->closeReport(0));
    ASSERT_EQ(model->docs().size(), 1);
    // The count is 1 before and after, so the new id is what shows that the tab was replaced.
    EXPECT_NE(model->activeDoc().id, first);
    EXPECT_EQ(model->activeDoc().title, QStringLiteral("Untitled report"));
    EXPECT_FALSE(model->activeDoc().everEdited);

    awaitFuture(model->closeReport(5));  // out of range: nothing
    EXPECT_EQ(model->docs().size(), 1);
}

TEST_F(AppModelDocumentsTest, SettingThePreviewLanguageToTheCurrentOneDoesNothing) {
    auto model = makeModel();
    QSignalSpy changed(model.get(), &AppModel::previewLangChanged);
    model->setPreviewLang(ReportLang::en);
    EXPECT_EQ(changed.count(), 0);

    model->setPreviewLang(ReportLang::ar);
    EXPECT_EQ(model->previewLang(), ReportLang::ar);
    // Checked without advancing the clock: a language change renders without the debounce.
    EXPECT_TRUE(model->rendering());
}

TEST_F(AppModelDocumentsTest, AnEditOfABackgroundTabSignalsOnlyThatDocument) {
    const ModelTiming timing;
    auto model = makeModel();
    openEdited(*model, 2);
    const auto background = model->docs()[0];
    // Saving first makes the background document clean, so the edit below turns it from saved to
    // unsaved and gives the one documentChanged that is expected.
    awaitFuture(model->saveNow());
    ASSERT_FALSE(background->dirty);
    // The preview of the last edit starts once its debounce has passed.
    passDebounce();
    ModelProbe probe(*model);
    ASSERT_TRUE(probe.waitRenderEnds(0));

    QSignalSpy edited(model.get(), &AppModel::reportEdited);
    QSignalSpy document(model.get(), &AppModel::documentChanged);
    QSignalSpy documents(model.get(), &AppModel::documentsChanged);
    QSignalSpy pages(model.get(), &AppModel::pagesChanged);
    QSignalSpy history(model.get(), &AppModel::historyChanged);
    model->edit(background->id, [](ReportState& state) { state.nameAr = QStringLiteral("عمر"); });
    EXPECT_EQ(background->state.nameAr, QStringLiteral("عمر"));
    EXPECT_TRUE(background->dirty);
    EXPECT_EQ(model->active(), 1);
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited[0][0].toString(), background->id);
    ASSERT_EQ(document.count(), 1);  // it became unsaved
    EXPECT_EQ(document[0][0].toString(), background->id);
    EXPECT_EQ(documents.count(), 0);
    EXPECT_EQ(history.count(), 0);  // the active tab's undo and redo stay as they are
    EXPECT_EQ(model->status(), QStringLiteral("Saving…"));
    // Long enough for a debounced render to start, had the edit scheduled one.
    timers.advance(timing.renderDebounceMs);
    runUntilIdle();
    EXPECT_EQ(pages.count(), 0);  // the active preview does not render for a background edit

    model->edit(QStringLiteral("notopen"),
                [](ReportState& state) { state.age = QStringLiteral("1"); });
    EXPECT_EQ(edited.count(), 1);  // a closed tab: nothing
    EXPECT_EQ(model->docs().size(), 2);

    // The autosave writes the background document though another tab is active.
    passTime(timing.autosaveDelayMs);
    EXPECT_FALSE(background->dirty);
    // Read from the library and not from the model, so the check covers what was written.
    EXPECT_EQ(awaitFuture(libraryBehind(*model).read(background->id)).nameAr,
              QStringLiteral("عمر"));

    // An edit of the active document renders its preview; the tabs still do not change.
    model->editActive([](ReportState& state) { state.age = QStringLiteral("41"); });
    EXPECT_EQ(edited.last()[0].toString(), model->activeDoc().id);
    passDebounce();
    EXPECT_TRUE(probe.waitRenderEnds(1));
    // The spy has been counting since before the background edit, so this covers the autosave and
    // both edits.
    EXPECT_EQ(documents.count(), 0);
}

}  // namespace
