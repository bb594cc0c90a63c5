/*
 * Tests undo and redo, which are kept for each document. Edits go through `editActive` with an
 * optional key that decides whether neighbouring edits merge into one step. Undoing goes through
 * the same edit path, so it marks the document unsaved and is written by the autosave. The last
 * test checks the limit on steps and that they share the maps.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUndoStack>

#include "app/model_fixture.h"

namespace {

class AppModelHistoryTest : public ModelTest {};

// Consecutive edits with the same `key` merge into one step; with the empty default each call is a
// step of its own.
void setName(AppModel& model, const QString& name, const QString& key = QString()) {
    model.editActive([&name](ReportState& state) { state.name = name; }, key);
}

TEST_F(AppModelHistoryTest, UndoAndRedoWalkTheStepsAndMergeTypingInOneField) {
    auto model = makeModel();
    QSignalSpy history(model.get(), &AppModel::historyChanged);
    EXPECT_FALSE(model->canUndo());
    for (const QString& typed :
         {QStringLiteral("A"), QStringLiteral("Ad"), QStringLiteral("Ada")}) {
        setName(*model, typed, QStringLiteral("name field"));
    }
    model->editActive([](ReportState& state) { state.age = QStringLiteral("36"); });
    // The key is the same as before, but the age edit lies between, so this starts a new step. The
    // history now holds three: the name \"Ada\", the age, and \"Ada L\".
    setName(*model, QStringLiteral("Ada L"), QStringLiteral("name field"));
    EXPECT_TRUE(model->canUndo());
    EXPECT_FALSE(model->canRedo());
    EXPECT_GE(history.count(), 1);

    model->undo();  // " L"
    EXPECT_EQ(model->state().name, QStringLiteral("Ada"));
    model->undo();  // the age
    EXPECT_EQ(model->state().age, QStringLiteral(""));
    model->undo();  // "A", "Ad", "Ada" as one step
    EXPECT_EQ(model->state(), ReportState::blank());
    EXPECT_FALSE(model->canUndo());

    // Two of the three undone steps come back, which leaves \"Ada L\" to be redone.
    model->redo();
    model->redo();
    EXPECT_EQ(model->state().name, QStringLiteral("Ada"));
    EXPECT_EQ(model->state().age, QStringLiteral("36"));
    EXPECT_TRUE(model->canRedo());
    setName(*model, QStringLiteral("Grace"));  // a new edit drops what could be redone
    EXPECT_FALSE(model->canRedo());
}

TEST_F(AppModelHistoryTest, EachDocumentHasItsOwnHistory) {
    auto model = makeModel();
    setName(*model, QStringLiteral("Ada"));
    model->newReport();
    EXPECT_FALSE(model->canUndo());
    setName(*model, QStringLiteral("Ben"));
    // Undo acts on the active document, so the first tab is activated before its name is taken
    // back.
    model->switchTo(0);
    model->undo();
    EXPECT_EQ(model->docs()[0]->state.name, QStringLiteral(""));
    EXPECT_EQ(model->docs()[1]->state.name, QStringLiteral("Ben"));
}

TEST_F(AppModelHistoryTest, AnUndoIsAnEditThatIsSaved) {
    auto model = makeModel();
    setName(*model, QStringLiteral("Ada"));
    setName(*model, QStringLiteral("Ada Lovelace"));
    // Saved first, so that the unsaved mark checked below can come from the undo alone.
    awaitFuture(model->saveNow());
    ASSERT_FALSE(model->activeDoc().dirty);
    QSignalSpy edited(model.get(), &AppModel::reportEdited);

    model->undo();
    EXPECT_EQ(edited.count(), 1);
    EXPECT_TRUE(model->activeDoc().dirty);
    EXPECT_EQ(model->activeDoc().title, QStringLiteral("Ada"));
    passTime(ModelTiming().autosaveDelayMs);
    EXPECT_FALSE(model->activeDoc().dirty);
    EXPECT_EQ(storedReport(model->activeDoc().id).name, QStringLiteral("Ada"));
}

TEST_F(AppModelHistoryTest, AnEditThatChangesNothingIsNoStepAndNoEdit) {
    auto model = makeModel();
    QSignalSpy edited(model.get(), &AppModel::reportEdited);
    // The callback runs but leaves the state equal to what it was.
    model->editActive([](ReportState& state) { state.gender = state.gender; });
    EXPECT_EQ(edited.count(), 0);
    EXPECT_FALSE(model->canUndo());
    EXPECT_FALSE(model->activeDoc().everEdited);
}

TEST_F(AppModelHistoryTest, TheHistoryIsBoundedAndSharesImages) {
    auto model = makeModel();
    model->newReport(reportWithLargeMap());
    // Twenty edits more than the limit, each without a key and with a new name, so none merge and
    // the oldest steps must go.
    for (int i = 0; i < AppModel::kUndoSteps + 20; ++i) {
        setName(*model, QStringLiteral("Name %1").arg(i));
    }
    const QUndoStack* stack = model->history(model->activeDoc().id);
    // QVector-style sharing: a container that is not detached has its data in use by another copy
    // as well.
    EXPECT_EQ(stack->count(), AppModel::kUndoSteps);
    // The steps share the maps (and their images) with the document instead of copying them.
    EXPECT_FALSE(model->state().maps.isDetached());
}

}  // namespace
