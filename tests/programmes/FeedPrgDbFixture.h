/*
 * Stores five recipes in a fresh database copy for each test and offers three tools on top of
 * them: one saves a programme of the broiler recipes, one opens a programme as a user would, one
 * turns its stored rows into text. A test usually stores, opens, edits, saves and commits, then
 * dumps or opens again. The commit matters, because both the dump and the second opening read
 * through transactions of their own.
 */
#pragma once
// A feed programme's module on a copy of the distribution database: three
// stored compound-feed recipes of the demo price list (raws -1, -2, -3 of
// the memory dictionary), a ration and a recipe without a price list to
// be refused, and dumps of the programme's stored rows to compare.
#include "tests/recipes/editing/MultiBlendDbFixture.h"

#include "programmes/MultiBlendDataModule.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/model/RcpRaw.h"

#include <QStringList>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so a failed comparison shows the text of a
// QString in quotes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class TFeedPrgDbFixture : public TMultiBlendDbFixture {
protected:
    static constexpr int kPriceList = 2;

    void SetUp() override
    {
        TMultiBlendDbFixture::SetUp();
        Ctx.Raw.AddQlt(7, 4);
        // The pairs are quality id and value: the 10 given here for quality 7 is what the tests
        // later read from raw -1.
        Ctx.AddRaw(-1, {{18, 88}, {7, 10}});
        Ctx.AddRaw(-2, {{18, 90}, {7, 40}});
        Ctx.AddRaw(-3, {{18, 89}, {7, 20}});
        Ctx.Tran.StartTransaction();
        // The quantities add up to 1000 (100 + 300 + 600). Only the finisher has raw -3 and only
        // the other two have -2, so the programme has three raws while no stored recipe has them
        // all.
        Starter = StoreRecipe(21, QStringLiteral("BR_START"), {{-1, 60}, {-2, 40}}, 100);
        Grower = StoreRecipe(21, QStringLiteral("BR_GROW"), {{-1, 70}, {-2, 30}}, 300);
        Finisher = StoreRecipe(21, QStringLiteral("BR_FIN"), {{-1, 75}, {-3, 25}}, 600);
        Ration = StoreRecipe(24, QStringLiteral("COW"), {{-1, 100}}, 10);
        NoPriceList = StoreRecipe(21, QStringLiteral("NO_LIST"), {{-1, 100}}, 10, 0);
        Ctx.Tran.Commit();
    }

    // Saves through Ctx without starting or committing a transaction: the caller does both around
    // it. Returns the id of the stored recipe.
    int StoreRecipe(int docType, const QString& name, std::initializer_list<std::pair<int, double>> lines, double qnt,
                    int priceList = kPriceList)
    {
        auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(docType);
        rcp->Doc().STRNUM = name;
        for (const auto& [rawID, pct] : lines)
            rcp->AddIngredient(rawID, 0, 0)->SetRawPct(pct);
        rcp->Header().SetHotRawListID(priceList);
        rcp->Header().SetProdQnt(qnt);
        TRcpStorage::Save(*rcp);
        return rcp->RcpID();
    }

    // The module of a programme on its own transaction of the fixture's connection.
    struct TOpen {
        TOpen(TDbRcpContext& ctx, const TMultiBlendHost& host, TFbDatabase* db) : Tran(db), Store(ctx, Tran), DM(host, &Store)
        {
        }
        // The order of these members counts: the store is built on the transaction and the module
        // on the store, and they are destroyed in reverse.
        TFbTransaction Tran;
        TRcpDbStore Store;
        TMultiBlendDM DM;
    };
    // An exception of Load, such as the one for a locked programme, goes through to the caller.
    std::unique_ptr<TOpen> Open(int feedPrgID, TFbDatabase* db = nullptr)
    {
        auto open = std::make_unique<TOpen>(Ctx, Host, db ? db : Db.get());
        open->DM.Load(feedPrgID);
        return open;
    }

    // A programme of the three broiler recipes, saved and committed.
    int StoreProgramme()
    {
        TFbTransaction tran(Db.get());
        TRcpDbStore store(Ctx, tran);
        TMultiBlendDM dm(Host, &store);
        const int id = dm.CreateNewFeedProgram(TMultiBlendDM::fptCompoundFeed, 0, 0);
        dm.SetLockRawList(true);
        for (const int rcpID : {Starter, Grower, Finisher})
            dm.AddStoredRcp(rcpID);
        dm.SetMixName(QStringLiteral("Бройлеры 1000 т"));
        // The one programme limit stored: the tests expect 40 for raw -2 and none for the others.
        dm.SetFeedPrgRawMax(-2, 40);
        dm.Save();
        tran.Commit();
        return id;
    }

    // Every stored row of the programme and of its recipes, in one text.
    QStringList Dump(int feedPrgID, bool withEditMarks = true)
    {
        const QString lines = QStringLiteral("(select RCP_ID from FEED_PRG_RCP where FEED_PRG_ID = %1)").arg(feedPrgID);
        const QString raws =
            QStringLiteral("(select FEED_PRG_RAW_LIST_ID from FEED_PRG_RAW_LIST where FEED_PRG_ID = %1)").arg(feedPrgID);
        const QString header = withEditMarks ? QStringLiteral("*")
                                             : QStringLiteral("FEED_PRG_ID, FEED_PRG_TYPE, FP_GROUP_ID, FEED_PRG_NAME, "
                                                              "HOT_RAW_LIST_ID, FEED_PRG_NUM, FEED_PRG_DATE, DESCRIPTION, "
                                                              "CLIENT_ID, ECONOMIC_TYPE, ENTERPRISE_ID, GUID, BASED_ON");
        // Queries that may give several rows are ordered, so equal contents give equal texts.
        const QStringList queries{
            QStringLiteral("select %1 from FEED_PRG_LIST where FEED_PRG_ID = %2").arg(header).arg(feedPrgID),
            QStringLiteral("select * from FEED_PRG_RCP where FEED_PRG_ID = %1 order by FP_RCP_ID").arg(feedPrgID),
            QStringLiteral("select * from FEED_PRG_RAW_LIST where FEED_PRG_ID = %1 order by FEED_PRG_RAW_LIST_ID").arg(feedPrgID),
            QStringLiteral("select * from FEED_PRG_RAW_QLT where FEED_PRG_RAW_LIST_ID in %1 order by 1, 2").arg(raws),
            QStringLiteral("select * from FEED_PRG_NESTED_INGRS where FEED_PRG_RAW_LIST_ID in %1 order by 1, 2").arg(raws),
            QStringLiteral("select l.RCP_ID, l.QNT, l.ENTERPRISE_ID, d.CLIENT_ID, d.STRNUM from RCPLIST l join DOC_DCT d "
                           "on d.DOC_ID = l.RCP_ID where l.RCP_ID in %1 order by 1").arg(lines),
            QStringLiteral("select RCP_ID, RAW_ID, RAW_PERCENT, RAW_MIN, RAW_MAX from RCPREP where RCP_ID in %1 order by 1, 2")
                .arg(lines),
        };
        QStringList dump;
        // A separate transaction sees committed rows only; what an open module has saved but not
        // committed does not show.
        TFbTransaction tran(Db.get());
        tran.StartTransaction();
        for (const QString& sql : queries)
            for (auto q = ExecFIBSQL(Db.get(), sql, {}, &tran); !q->Eof(); q->Next()) {
                QStringList row;
                // A null is spelt out so that it differs from an empty string.
                for (int i = 0; i < q->FieldCount(); ++i)
                    row << (q->Fields(i).IsNull() ? QStringLiteral("<null>") : q->Fields(i).AsString());
                dump << row.join(QLatin1Char('|'));
            }
        tran.Rollback();
        return dump;
    }

    int Starter = 0, Grower = 0, Finisher = 0, Ration = 0, NoPriceList = 0;
};
