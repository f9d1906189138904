#pragma once
// A recipe's context in memory: the units, nutrients and raw materials of
// the raw materials' memory context, products, settings, counting
// generators and the recipe kinds. Nothing here reaches a database; the
// transaction a recipe needs is one without a database. A fixture whose
// recipes run on a database gives the context that database's queries
// (RcpQueries = &a TRcpDbQueries, recipes/data/RcpDbQueries.h).

#include "tests/support/MemoryRawContext.h"

#include "dictionaries/raw/Prod.h"
#include "platform/firebird/FbTransaction.h"
#include "recipes/model/PremixRcpData.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpQueries.h"
#include "recipes/model/RcpRawQlt.h"

#include <map>
#include <set>
#include <vector>

// The recipe's queries without a database: every read finds nothing. A
// transaction on a database is refused (the fixture forgot the database's
// queries), and so is every write (nothing in memory keeps it).
class TMemoryRcpQueries : public IRcpQueries {
public:
    std::vector<TRcpRawQltRow> LineValues(TFbTransaction* tran, int, bool) override { return Read<std::vector<TRcpRawQltRow>>(tran); }
    void WriteLineValue(const TAbstRcpData&, TFbTransaction*, int, const TRcpRawQltRow&) override { Refuse(); }
    bool ProdTypeCharge(TFbTransaction* tran, int, QString&, double&) override { return Read<bool>(tran); }
    std::optional<int> PremixSourceCount(TFbTransaction* tran, int) override { return Read<std::optional<int>>(tran); }
    std::vector<TPremixLineRow> PremixLines(TFbTransaction* tran, int) override { return Read<std::vector<TPremixLineRow>>(tran); }
    void WritePremixLines(const TAbstRcpData&, const std::vector<TPremixLineValues>&) override { Refuse(); }
    std::optional<int> PriceListCarrier(TFbTransaction* tran, int, int) override { return Read<std::optional<int>>(tran); }
    std::optional<int> LatestPremixCarrier(TFbTransaction* tran, int, int, int, bool) override
    {
        return Read<std::optional<int>>(tran);
    }
    std::vector<TPremixFiller> LatestPremixFillers(TFbTransaction* tran, int, int) override
    {
        return Read<std::vector<TPremixFiller>>(tran);
    }
    std::vector<TSectionRow> Sections(TFbTransaction* tran, int) override { return Read<std::vector<TSectionRow>>(tran); }
    void WriteSection(TFbTransaction*, TStateType state, const TSectionRow&) override
    {
        if (state != stNormal)
            Refuse();
    }
    std::vector<std::pair<int, QVariant>> AnimalOfProduct(TFbTransaction* tran, int) override
    {
        return Read<std::vector<std::pair<int, QVariant>>>(tran);
    }
    bool FeedPrgOfRecipe(TFbTransaction* tran, int, QString& feedName) override
    {
        feedName.clear();
        return Read<bool>(tran);
    }
    bool ReadClient(TFbTransaction* tran, int, TClientInfo&) override { return Read<bool>(tran); }

private:
    template <class T>
    static T Read(TFbTransaction* tran)
    {
        if (tran && tran->DefaultDatabase())
            throw Exception(QStringLiteral("A recipe context in memory reads no database: give it the database's queries"));
        return T{};
    }
    [[noreturn]] static void Refuse() { throw Exception(QStringLiteral("no database in memory")); }
};

class TMemoryRcpContext : public IRcpContext {
public:
    TMemoryRcpContext() : TMemoryRcpContext(Raw) {}
    // The products read in the raw materials' context given (a context
    // with another raw one, perhaps not made yet: they work in this one's).
    explicit TMemoryRcpContext(IRawContext& productRaws) : Products(productRaws, nullptr, &Raw.DbContext)
    {
        RegisterRecipeKinds(KindRegistry);
        // Humidity and dry matter in percent, as every recipe has them.
        Raw.AddQlt(17, 4);
        Raw.AddQlt(18, 4);
    }

    // A raw material with its values as fed (dry matter first: the others follow it).
    TRaw* AddRaw(int id, std::initializer_list<std::pair<int, double>> values, int groupID = 2)
    {
        TRaw* raw = Raw.AddRaw(id, groupID);
        raw->MarkSubObjectsLoaded();
        raw->SetRawShortName(QStringLiteral("R%1").arg(id));
        raw->SetRoundDigits(2);
        for (const auto& [qltID, value] : values)
            raw->RawQltList().GetByID(qltID)->SetValue(value);
        return raw;
    }
    TProd* AddProd(int id, int bstID = 0, int prodTypeID = 0)
    {
        auto prod = std::make_unique<TProd>(Products.Raws());
        prod->SetID(id);
        prod->SetKPROD(QStringLiteral("K%1").arg(id));
        prod->SetBstID(bstID);
        prod->SetProdTypeID(prodTypeID);
        prod->MarkSubObjectsLoaded();
        prod->RawInputNormsIfMade()->SetLoaded(true);
        prod->ProdQltListForBatch().SetLoaded(true);
        return Products.AddLoaded(std::move(prod));
    }
    template <class T>
    std::unique_ptr<T> NewRecipe(int docTypeID, int prodID = 0)
    {
        return TAbstRcpData::CreateNewRecipe<T>(*this, &Tran, prodID, docTypeID);
    }

    IRawContext& Raws() override { return Raw; }
    TRawDct* RawDct() override { return &Raw.Raws; }
    TProdDct* ProdDct() override { return &Products; }
    const TRcpSettings& Settings() override { return RcpSettings; }
    int GenID(const QString&, int step) override { return NextID += step; }
    const TRcpKindRegistry* Kinds() override { return &KindRegistry; }
    IRcpQueries& Queries() override { return RcpQueries ? *RcpQueries : NoDatabase; }
    int LastActiveHotRawList(TRcpType) override { return LastPriceList; }
    TRacionScriptList* RacionScripts() override { return RacionScriptList; }
    TRcpParamsDct* RcpParams() override { return RcpParamsDct; }
    TRcpParamScriptList* RcpParamScripts() override { return RcpParamScriptList; }
    TFermentAddMatrix* DefaultFermentMatrix() override { return Matrix; }
    TFermentAddMatrix* FermentMatrix(int matrixID) override
    {
        const auto it = Matrices.find(matrixID);
        return it == Matrices.end() ? nullptr : it->second;
    }
    TAbstQltTensorList* PhytaseTensorList(int) override { return Phytase; }
    TOVPTemplates* OVPTemplates() override { return Templates; }
    IRcpViews* Views() override { return RcpViews; }
    void BeginPriceListOperation() override { ++PriceListOperations; }
    void EndPriceListOperation() override {}
    bool PriceListName(int listID, QString& name) override
    {
        const auto it = PriceLists.find(listID);
        if (it == PriceLists.end())
            return false;
        name = it->second.Name;
        return true;
    }
    bool PriceListClient(int listID, int& clientID, QString& clientName) override
    {
        const auto it = PriceLists.find(listID);
        if (it == PriceLists.end())
            return false;
        clientID = it->second.ClientID;
        clientName = it->second.ClientName;
        return true;
    }
    bool PriceListEntry(int listID, int rawID, TRcpPriceEntry& entry) override
    {
        const auto list = PriceLists.find(listID);
        if (list == PriceLists.end())
            return false;
        const auto row = list->second.Rows.find(rawID);
        if (row == list->second.Rows.end())
            return false;
        entry = row->second;
        return true;
    }
    std::vector<TRaw*> PriceListRaws(int listID) override
    {
        const auto list = PriceLists.find(listID);
        if (list == PriceLists.end())
            return {};
        std::vector<TRaw*> raws;
        for (const auto& [rawID, row] : list->second.Rows)
            raws.push_back(row.Raw);
        return raws;
    }
    bool RcpStatusExists(TFbTransaction*, int statusID) override { return Statuses.empty() || Statuses.count(statusID) != 0; }
    bool ProdTypeProcessing(TFbTransaction*, int prodTypeID, TRcpProdTypeProcessing& processing) override
    {
        const auto it = ProdTypes.find(prodTypeID);
        if (it == ProdTypes.end())
            return false;
        processing = it->second;
        return true;
    }
    void WriteEventLog(const QString& message, const QString& context, int type, TFbTransaction*) override
    {
        EventLog.push_back({message, context, type});
    }
    bool OVPNaming(int namingID, QString& name) override
    {
        const auto it = Namings.find(namingID);
        if (it == Namings.end())
            return false;
        name = it->second;
        return true;
    }

    TMemoryRawContext Raw;
    TProdDct Products;
    TRcpSettings RcpSettings;
    TRcpKindRegistry KindRegistry;
    TFbTransaction Tran;
    // The queries of the recipes on a database; none: TMemoryRcpQueries.
    IRcpQueries* RcpQueries = nullptr;
    TMemoryRcpQueries NoDatabase;
    int NextID = 1000;
    // The price list a new recipe starts on (0: none).
    int LastPriceList = 0;
    // The rations' requirement scripts (none by default).
    TRacionScriptList* RacionScriptList = nullptr;
    // The ration parameters and their scripts (none by default).
    TRcpParamsDct* RcpParamsDct = nullptr;
    TRcpParamScriptList* RcpParamScriptList = nullptr;
    // What a test gives its recipes (none by default).
    TFermentAddMatrix* Matrix = nullptr;
    // The program's matrices by id (owned by a test).
    std::map<int, TFermentAddMatrix*> Matrices;
    TAbstQltTensorList* Phytase = nullptr;
    TOVPTemplates* Templates = nullptr;
    // The windows a recipe opens (none by default).
    IRcpViews* RcpViews = nullptr;
    // How many operations of price-list look-ups began.
    int PriceListOperations = 0;
    std::map<int, QString> Namings;
    // Price lists by id: a name, a client and the rows by raw id, which is
    // also the list's order (their raws owned by a test).
    struct TPriceList {
        QString Name;
        int ClientID = 0;
        QString ClientName;
        std::map<int, TRcpPriceEntry> Rows;
    };
    std::map<int, TPriceList> PriceLists;
    // The known statuses (empty: every one).
    std::set<int> Statuses;
    std::map<int, TRcpProdTypeProcessing> ProdTypes;
    struct TLogEntry {
        QString Message, Context;
        int Type = 0;
    };
    std::vector<TLogEntry> EventLog;
};
