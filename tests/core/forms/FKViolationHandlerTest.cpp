// What a deletion that the database refused for the rows referring to it
// tells the user: the documents that hold the row, else the general
// message; and how the engine's message names the referring table.

#include "core/database/DataSetHelpers.h"
#include "core/forms/FKViolationHandler.h"
#include "platform/firebird/FbError.h"
#include "tests/core/HelpersDbFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using testing_support::TMessageBoxRecorder;

namespace {
class FKViolationHandler : public HelpersDb {};
} // namespace

TEST_F(FKViolationHandler, ForeignKeyRefusalListsTheDocuments)
{
    TMessageBoxRecorder boxes(TMsgAnswer::Yes);
    TpFIBDataSet& raws = OpenRaws(true);
    raws.Locate(QStringLiteral("RAW_ID"), 2);
    EXPECT_FALSE(DeleteDataSetRecord(&raws, QStringLiteral("RAW_ID"), {}, {}, true, {},
                                     &TfmFKViolationHandler::ShowDependedObjects));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // The dates in the program's short form.
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("УДАЛЯЕМАЯ ЗАПИСЬ ПРИСУТСТВУЕТ В СЛЕДУЮЩИХ РЕЦЕПТАХ:\r\n")
                                         + QStringLiteral("Рецепт№12 от 05.01.2024\r")
                                         + QStringLiteral("Рецепт№13 от 07.02.2024\r"));
    EXPECT_EQ(RawCount(), 6);
    EXPECT_FALSE(raws.Updates().UpdatesPending());
    EXPECT_EQ(raws.FieldValue(QStringLiteral("RAW_ID")).toInt(), 2);
}

TEST_F(FKViolationHandler, DetailWithoutDocumentColumnGivesTheGeneralMessage)
{
    TMessageBoxRecorder boxes(TMsgAnswer::Yes);
    TpFIBDataSet& raws = OpenRaws();
    raws.Locate(QStringLiteral("RAW_ID"), 3);
    const TRecordDeletion deletion = DeleteDataSetRecord(&raws, QStringLiteral("RAW_ID"), {}, {}, true, {},
                                                         &TfmFKViolationHandler::ShowDependedObjects);
    EXPECT_FALSE(deletion);
    // The refusal is the caller's to show.
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(deletion.Refusal.Succeeded());
    ShowOutcome(deletion.Refusal);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("На удаляемый объект ссылаются другие объекты, удаление невозможно"));
    EXPECT_EQ(RawCount(), 6);
}

TEST_F(FKViolationHandler, FKMessageParsing)
{
    // The message of the engine, taken from a real refusal.
    QString msg;
    try {
        Exec(QStringLiteral("delete from RAW_DICT where RAW_ID = 2"));
    } catch (const EFIBInterBaseError& e) {
        EXPECT_EQ(e.SQLCode(), -530);
        msg = e.Message();
    }
    auto names = TfmFKViolationHandler::ParseMessage(msg);
    EXPECT_EQ(names.DetailTable, QStringLiteral("RCPREP"));
    EXPECT_EQ(names.Constraint, QStringLiteral("FK_RCPREP_RAW"));
    // The older form: a "(null)" part with two constraint markers before the table.
    names = TfmFKViolationHandler::ParseMessage(QStringLiteral(
        "Error \"(null)\" at constraint \"X\": violation of FOREIGN KEY constraint \"FK_A\" on table \"RCPREP\" x"));
    EXPECT_EQ(names.Constraint, QStringLiteral("FK_A"));
    EXPECT_EQ(names.DetailTable, QStringLiteral("RCPREP"));
    TMessageBoxRecorder boxes;
    TfmFKViolationHandler::ShowDependedObjects(Db.get(), {}, {}, 2); // empty message: nothing
    EXPECT_TRUE(boxes.Boxes().empty());
}
