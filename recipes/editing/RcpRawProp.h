#pragma once
// TdmRcpRawProp: where the priced lines of one recipe take their prices
// from - the price list, the price per tonne in the main currency and in the
// line's currency, the currency - and the recipe's own exchange rates. Its
// two in-memory tables feed the price-source window; every change goes
// straight into the recipe's lines (the caller reloads the prices from the
// price lists afterwards).
//
//   TdmRcpRawProp dm(rcp);
//   dm.Init(TdmRcpRawProp::LinesOf(rcp), currentRawID);
//   dm.ChangePriceListAllRaw(listID);

#include "platform/dataset/MemTable.h"

#include <QString>
#include <functional>
#include <map>

class TAbstRcpData;
class TField;
class TRcpRaw;

class TdmRcpRawProp {
public:
    // The lines of a recipe by their key (the raw id: lines not stored yet
    // have no row id).
    using TRawDct = std::map<int, TRcpRaw*>;

    explicit TdmRcpRawProp(QString priceFormat = QStringLiteral("#,##0.00"));

    static TRawDct LinesOf(TAbstRcpData& rcp);
    // The price lists, prices, currencies or rates of two states of a
    // recipe differ.
    static bool PriceSourcesDiffer(const TAbstRcpData& a, const TAbstRcpData& b);

    // Fills both tables from the lines (not owned) and puts the cursor on
    // the line of `currentID` (0 or an unknown id: the first row).
    void Init(const TRawDct& lines, int currentID);
    TAbstRcpData* Rcp() const { return FRcp; }

    // Every listed line takes the price list; the cursor stays on its row.
    void ChangePriceListAllRaw(int priceListID);
    // One line takes the price list (not a nested recipe, not when it has it).
    void ChangePriceListForRaw(TRcpRaw* line, int priceListID);
    // The recipe's rates become the currency dictionary's, each applied to
    // the lines again; the rates table stays on its currency.
    void LoadCurrencyFromDict();
    // The recipe's rate of a currency, its lines repriced, the line rows
    // refilled (nothing while the tables are being filled).
    void ChangeCurrencyRate(int currencyID, double rate);

    int CurrRcpRawID() const;
    TRcpRaw* CurrRcpRaw() const;
    TRcpRaw* GetRcpRawByID(int id) const;
    // Something of the recipe was changed through this module.
    bool Changed() const { return FChanged; }
    // The rows are being filled from the lines (not edited by the user).
    bool Filling() const { return FFillingDS; }

    // The name shown for a price list: client, "/", list; empty when the
    // price lists do not know it.
    QString PriceListName(int priceListID) const;

    TMemTableEh mdsRcpRawProp{QStringLiteral("mdsRcpRawProp")};
    TMemTableEh mdsRcpCurrencyRates{QStringLiteral("mdsRcpCurrencyRates")};

private:
    void CreateFields();
    void FillRawProp(int currentID);
    void FillCurrencyRates();
    // The row of a line from the line (the cursor on it).
    void RefillRow(const TRcpRaw& line);
    void RefillAllRows();
    QVariantList RowOf(const TRcpRaw& line) const;
    // A typed price: the program's number, empty is 0; else refused.
    void PriceSetText(TField* field, const QString& text);
    void CurrencyValidate(TField* field);
    void RateValidate(TField* field);

    QString FPriceFormat;
    TRawDct FRawDct;
    TAbstRcpData* FRcp = nullptr;
    bool FFillingDS = true;
    bool FChanged = false;
};
