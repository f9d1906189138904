#pragma once
// What the tests of the editing module share: documents in memory, a spy
// on what the views over a table are told, and a fixture with three raws
// and recipes stored in memory.
#include "tests/support/MemoryNestedSource.h"
#include "tests/support/MemoryRcpContext.h"

#include "platform/base/Format.h"
#include "platform/dataset/DataSetTableModel.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/model/RacionRcpData.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace multiblend_test {

// A cell of a table's display row.
inline QVariant Cell(TMemTableEh& t, int row, const QString& field)
{
    const TDataSet::TRecordScope scope(t, row);
    return t.FieldByName(field).Value();
}

// The display row of a nutrient, -1 when none shows it.
inline int RowOfQlt(TMemTableEh& t, int qltID)
{
    for (int r = 0; r < t.Rows().DisplayRowCount(); ++r)
        if (Cell(t, r, QStringLiteral("QLT_ID")).toInt() == qltID)
            return r;
    return -1;
}

// Writes the value into the cell as a grid's editor does (a check box by
// its check state); false when the edit was refused, with the refusal's
// text in `error`.
inline bool TypeIntoCell(TDataSource& source, int row, const QString& field, const QVariant& value,
                         QString* error = nullptr)
{
    TDataSetTableModel model(&source);
    model.AutoPost = true;
    QString refusal;
    model.OnEditError = [&refusal](const std::exception& e) {
        const auto* own = dynamic_cast<const Exception*>(&e);
        refusal = own ? own->Message() : QString::fromUtf8(e.what());
    };
    const int column = model.ColumnOfField(field);
    EXPECT_GE(column, 0) << field.toStdString();
    const bool check = source.DataSet()->FieldByName(field).DataType() == ftBoolean;
    const bool done = check ? model.setData(model.index(row, column), value.toBool() ? Qt::Checked : Qt::Unchecked,
                                            Qt::CheckStateRole)
                            : model.setData(model.index(row, column), value, Qt::EditRole);
    if (error)
        *error = refusal;
    return done;
}

// Documents in memory: a load hands out an exact copy of the stored
// recipe; a save can be made to fail.
class TMemoryStore : public IMultiBlendStore {
public:
    std::unique_ptr<TAbstRcpData> Load(int rcpID, bool) override
    {
        const auto it = Stored.find(rcpID);
        if (it == Stored.end())
            throw ERcpStorageErrorStub(QStringLiteral("Recipe ID=%1 not found").arg(rcpID));
        return it->second->Duplicate();
    }
    void Save(TAbstRcpData& rcp) override
    {
        if (FailSave)
            throw Exception(QStringLiteral("deadlock"));
        Saved.push_back(rcp.RcpID());
    }
    void CommitRetaining() override { ++Commits; }
    TFbTransaction* Transaction() override { return Tran; }
    void RollbackRetaining() override { ++Rollbacks; }
    INestedRecipeSource* NestedRecipes() override { return &Nested; }

    PABULON_EXCEPTION_CLASS(ERcpStorageErrorStub, Exception)
    std::map<int, std::unique_ptr<TAbstRcpData>> Stored;
    std::vector<int> Saved;
    bool FailSave = false;
    // The transaction new recipes are made on (none by default).
    TFbTransaction* Tran = nullptr;
    // The archive's recipes to nest.
    TMemoryNestedSource Nested;
    int Commits = 0;
    int Rollbacks = 0;
};

struct TLogEntry {
    QString Message;
    int Type;
};

// What a view over one table is told.
struct TViewSpy {
    explicit TViewSpy(TDataSource& source)
        : Model(&source), Resets(&Model, &QAbstractItemModel::modelReset),
          Changed(&Model, &QAbstractItemModel::dataChanged), Inserted(&Model, &QAbstractItemModel::rowsInserted),
          Removed(&Model, &QAbstractItemModel::rowsRemoved)
    {
    }
    void Clear()
    {
        Resets.clear();
        Changed.clear();
        Inserted.clear();
        Removed.clear();
    }
    // The rows of the dataChanged announcements, each one row only.
    std::vector<int> ChangedRows() const
    {
        std::vector<int> rows;
        for (const QList<QVariant>& args : Changed) {
            const auto from = args[0].value<QModelIndex>(), to = args[1].value<QModelIndex>();
            EXPECT_EQ(from.row(), to.row()) << "a row-exact announcement";
            rows.push_back(from.row());
        }
        return rows;
    }
    TDataSetTableModel Model;
    QSignalSpy Resets, Changed, Inserted, Removed;
};

class TMultiBlendFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ctx.Raw.AddQlt(7, 4, 2, 2);
        Ctx.Raw.AddQlt(9, 4, 2, 2);
        Ctx.Raw.AddQlt(40, 4, 5, 3)->SetIsTraceElement(true);
        Ctx.AddRaw(-1, {{18, 88}, {7, 10}, {9, 3}, {40, 1}});
        Ctx.AddRaw(-2, {{18, 90}, {7, 40}, {9, 5}});
        Ctx.AddRaw(-3, {{18, 86}, {7, 12}, {9, 2}});
        Host.Rcp = &Ctx;
        Host.WriteLog = [this](const QString& message, const QString&, int type, bool) { Log.push_back({message, type}); };
        Host.PrivilegeAccess = [this](const QString&) { return UserAccess; };
        Host.PriceListAccess = [this](int) { return ListAccess; };
    }

    // A stored compound feed of the raws with their shares and prices,
    // nutrients 7 and 9 shown, calculated.
    int StoreRecipe(std::initializer_list<std::tuple<int, double, double>> lines)
    {
        auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        for (const auto& [rawID, pct, price] : lines) {
            TRcpRaw* line = rcp->AddIngredient(rawID, 0, 0);
            line->SetRawPct(pct);
            line->SetRawPrice(price);
        }
        rcp->AddQltConstraint(7)->SetQltMin(16);
        rcp->AddQltConstraint(9);
        rcp->Doc().STRNUM = QStringLiteral("N%1").arg(rcp->RcpID());
        rcp->Calc().SetCalcState(rcsRcpOptimal, true);
        const int id = rcp->RcpID();
        Store.Stored[id] = std::move(rcp);
        return id;
    }
    std::unique_ptr<TAbstMultiBlendDM> NewDM()
    {
        return std::make_unique<TAbstMultiBlendDM>(Host, &Store, true);
    }
    // A module of n stored recipes, each of raws -1 (60 % at 200) and -2 (40 % at 500).
    std::unique_ptr<TAbstMultiBlendDM> ModuleOf(int n)
    {
        std::vector<int> ids;
        for (int i = 0; i < n; ++i)
            ids.push_back(StoreRecipe({{-1, 60, 200}, {-2, 40, 500}}));
        auto dm = NewDM();
        dm->LoadRecipes(ids);
        return dm;
    }
    // A module of one stored ration of raw -1 at 5 %.
    std::unique_ptr<TAbstMultiBlendDM> RationModule()
    {
        auto ration = Ctx.NewRecipe<TRacionRcpData>(24);
        ration->AddIngredient(-1, 0, 0)->SetRawPct(5);
        const int id = ration->RcpID();
        Store.Stored[id] = std::move(ration);
        auto dm = NewDM();
        dm->Load(id);
        return dm;
    }
    static int RowOfRaw(TAbstMultiBlendDM& dm, int rawID, int concRcpID = 0)
    {
        TMemTableEh& t = dm.Grids().mdsMultiBlendData;
        for (int r = 0; r < t.Rows().DisplayRowCount(); ++r) {
            const TDataSet::TRecordScope scope(t, r);
            if (t.FieldByName("RAW_ID").AsInteger() == rawID && t.FieldByName("CONC_RCPID").AsInteger() == concRcpID)
                return r;
        }
        return -1;
    }
    static QString Col(int rcpID, const char* suffix) { return QStringLiteral("RCP%1_%2").arg(rcpID).arg(suffix); }

    TMemoryRcpContext Ctx;
    TMemoryStore Store;
    TMultiBlendHost Host;
    std::vector<TLogEntry> Log;
    std::optional<TAccessType> UserAccess = atAllAccess;
    std::optional<TAccessType> ListAccess = atAllAccess;
};

} // namespace multiblend_test
