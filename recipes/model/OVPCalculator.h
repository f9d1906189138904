#pragma once
// Selling-price build-up sheets. A sheet is an ordered list of rows; each
// row adds an amount, a percentage, a share of the costs or the value of an
// expression to a running total, or rounds the total. The first row takes
// the raw cost, the value of the last row is the selling price (Upsize);
// run backwards, a target price gives the raw cost that would reach it
// (Downsize), which is how the optimiser limits the raw cost.
//
// A recipe owns the sheet of its document type and, except a premix, one
// of the concentrate (23); templates (OVPTemplates.h) are sheets without a
// recipe. Where the rows are kept is the business of a storage
// (IOVPSheetStorage) the data layer provides.
//
//   TOVPCalculator sheet(21, &rcp);
//   sheet.AddItem(oatValue)->SetArgument(1000);
//   sheet.AddItem(oatPercent)->SetArgument(10);
//   double price = sheet.Upsize(rcp.RawCost()); // 1100 with a SubTotal last
//   double cost = sheet.Downsize(1100);          // 1000

#include "platform/base/Exceptions.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TAbstOVPCalculator;
class TAbstRcpData;
class IRcpContext;
class TScriptEngine;

// A backward calculation that has no result (a percentage of 100 to undo).
PABULON_EXCEPTION_CLASS(EOVPCalcError, Exception)

enum TOVPAlgType {
    oatValue = 1,
    oatPercent = 2,
    oatSubTotal = 3,
    oatPercentFromExpenses = 4,
    oatDiscount = 5,
    oatPercentByDivision = 6,
    oatExpression = 7,
};

// Row properties (bits of Flag). NotPrintable keeps a row out of print.
namespace OVPFlags {
constexpr int NonMovable = 1;
constexpr int NonDeleteable = 2;
constexpr int PctLost = 4;
constexpr int PriceWOVAT = 8;
constexpr int NotPrintable = 16;
constexpr int Zatr = 32;
constexpr int SuppZatr = 64;
constexpr int CreditPercent = 128;
constexpr int Service = 256;
constexpr int SelfPrice = 512;
constexpr int Packing = 1024;
constexpr int Marga = 2048;
constexpr int VAT = 4096;
constexpr int RawCost = 8192;
constexpr int CreditPctByRaw = 16384;
constexpr int PrintableInCommPropos = 32768;
} // namespace OVPFlags

// A row as storage keeps it.
struct TOVPItemRow {
    int RowID = 0;
    int SequenceID = 0;
    int AlgTypeID = oatPercent;
    int Flag = 0;
    int RoundDigits = 2;
    int NamingID = 0;
    QString Naming;
    QString Expression;
    double Argument = 0;
    double Value = 0;
};

class TOVPItem {
public:
    // A row named "НОВЫЙ ПОКАЗАТЕЛЬ", a percentage, 2 decimals, no key.
    explicit TOVPItem(TAbstOVPCalculator* calculator);

    TAbstOVPCalculator* Calculator() const { return FCalculator; }
    int RowID() const { return FRowID; }
    void SetRowID(int value) { FRowID = value; }
    bool Changed() const { return FChanged; }
    void SetChanged(bool value) { FChanged = value; }

    // The setters of what the calculation reads mark the row changed and,
    // outside a refresh of the sheet, calculate it again.
    int AlgTypeID() const { return FAlgTypeID; }
    void SetAlgTypeID(int value);
    double Argument() const { return FArgument; }
    void SetArgument(double value);
    const QString& Expression() const { return FExpression; }
    void SetExpression(const QString& value);
    int RoundDigits() const { return FRoundDigits; }
    void SetRoundDigits(int value);
    int SequenceID() const { return FSequenceID; }
    void SetSequenceID(int value);
    // Never recalculates.
    int Flag() const { return FFlag; }
    void SetFlag(int value);
    void TogglePrintable();
    // What the row added and the total after it in the last calculation (rounded).
    double Value() const { return FValue; }
    void SetValue(double value);
    double Result() const { return FResult; }
    void SetResult(double value);
    // The row's value before rounding.
    double PrintableValue() const { return FPrintableValue; }
    void SetPrintableValue(double value) { FPrintableValue = value; }
    // The name of the naming dictionary when it has NamingID, else the row's own.
    QString Naming() const;
    void SetNaming(const QString& value) { FNaming = value; }
    int NamingID() const { return FNamingID; }
    void SetNamingID(int value) { FNamingID = value; }
    // Why the row's expression failed in the last calculation, empty when it did not.
    const QString& ErrorText() const { return FErrorText; }

    bool Printable() const { return (FFlag & OVPFlags::NotPrintable) == 0; }
    bool PrintableInCommPropos() const { return (FFlag & OVPFlags::PrintableInCommPropos) != 0; }
    bool NonDeleteable() const { return (FFlag & OVPFlags::NonDeleteable) != 0; }
    bool NonMovable() const { return (FFlag & OVPFlags::NonMovable) != 0; }
    bool IsPctLost() const { return (FFlag & OVPFlags::PctLost) != 0; }

    // Reads a stored row; the row stays unchanged.
    void Load(const TOVPItemRow& row);
    TOVPItemRow Row() const;
    // Takes the other row's content (its name as read), gets a key when it
    // has none and is marked changed.
    void Assign(const TOVPItem& source);

private:
    friend class TAbstOVPCalculator;
    void Recalculate();

    TAbstOVPCalculator* FCalculator;
    bool FChanged = false;
    int FRowID = 0;
    int FAlgTypeID = oatPercent;
    int FFlag = 0;
    int FSequenceID = 0;
    int FRoundDigits = 2;
    QString FNaming;
    double FArgument = 0;
    double FValue = 0;
    QString FExpression;
    double FResult = 0;
    double FPrintableValue = 0;
    int FNamingID = 0;
    QString FErrorText;
};

// Where sheets keep their rows.
class IOVPSheetStorage {
public:
    virtual ~IOVPSheetStorage() = default;
    // The sheet's rows by sequence.
    virtual std::vector<TOVPItemRow> LoadRows(const TAbstOVPCalculator& sheet) = 0;
    // Deletes the sheet's stored rows whose keys are not in `keep` (all of
    // them for an empty `keep`).
    virtual void DeleteRowsExcept(const TAbstOVPCalculator& sheet, const std::vector<int>& keep) = 0;
    virtual void SaveRow(const TAbstOVPCalculator& sheet, const TOVPItem& row) = 0;
};

class TAbstOVPCalculator {
public:
    // A sheet of a document type; `context` gives the price digits, the
    // loss setting, the names and the row keys (none: 2 digits, no keys).
    TAbstOVPCalculator(int docTypeID, IRcpContext* context, TAbstRcpData* ownerRcp);
    virtual ~TAbstOVPCalculator();
    TAbstOVPCalculator(const TAbstOVPCalculator&) = delete;
    TAbstOVPCalculator& operator=(const TAbstOVPCalculator&) = delete;

    int DocTypeID() const { return FDocTypeID; }
    TAbstRcpData* OwnerRcp() const { return FOwnerRcp; }
    IRcpContext* Context() const { return FContext; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TOVPItem* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }
    int IndexOf(const TOVPItem* item) const;

    // The header or any row changed.
    bool Changed() const;
    void SetChanged(bool value) { FChanged = value; }
    double StartPrice() const { return FStartPrice; }
    double FinalPrice() const { return FFinalPrice; }
    double VAT10() const { return 0; }
    double VAT18() const { return 0; }
    double VAT() const { return 0; }
    // The errors of the last forward calculation, one per line.
    const QStringList& ErrorMessage() const { return FErrorMessage; }
    bool HasErrors() const { return !FErrorMessage.isEmpty(); }

    // Flag rows.
    double PriceWOVAT() const { return FlagValue(OVPFlags::PriceWOVAT); }
    double Zatr() const { return FlagValue(OVPFlags::Zatr); }
    double SelfPrice() const { return FlagValue(OVPFlags::SelfPrice); }
    double Profitability() const { return FlagValue(OVPFlags::Marga); }
    double CreditPercent() const { return FlagValue(OVPFlags::CreditPercent); }
    double PctLost() const;
    double CoeffLost() const { return PctLost() * 0.01 + 1; }
    bool PackingPresent() const;
    bool CreditPercentPresent() const;

    // The forward calculation: the price (rounded to the price digits)
    // goes into the first row unless it is -1; returns the last row's value.
    double Upsize(double price);
    // The backward calculation: the raw cost that gives `price`.
    // EOVPCalcError where a percentage row cannot be undone.
    double Downsize(double price) const;
    static double AddPercentToPrice(double value, double pct, bool calcByDivision, int digits);
    static double RoundFinalPrice(double price, int digits);

    void BeginRefresh() { ++FRefreshInProgress; }
    void EndRefresh() { --FRefreshInProgress; }
    bool RefreshInProgress() const { return FRefreshInProgress > 0; }

    TOVPItem* GetByID(int rowID) const;
    TOVPItem* GetByNamingID(int namingID) const;
    // Letter case ignored.
    TOVPItem* GetByNaming(const QString& naming) const;
    TOVPItem* FindByFlag(int flagValue) const;

    // A new row (changed, with a key) after `current`, at the top when
    // `current` is not a row of the sheet.
    TOVPItem* InsertNewItem(const TOVPItem* current, int namingID, const QString& naming);
    // A new row of a kind at the end (for code that builds a sheet).
    TOVPItem* AddItem(int algTypeID, int roundDigits = 2, const QString& naming = QString());
    void RemoveItem(TOVPItem* item);
    // Swaps a row with its neighbour unless either is NonMovable.
    void ChangeSequenceOrder(TOVPItem* item, bool goDown);
    // Copies of the other sheet's rows under new keys (an exact copy of a
    // recipe: under theirs), marked changed.
    void Assign(const TAbstOVPCalculator& source, bool keepKeys = false);
    // A copy of the program's template of this document type, when there is one.
    void AssignFromTemplate();

    // Appends the stored rows (the sheet is expected to be empty).
    void Load(IOVPSheetStorage& storage);
    // Deletes the stored rows no longer in the sheet (all of them when it
    // has none) and writes the changed ones; they are unchanged afterwards.
    virtual void Save(IOVPSheetStorage& storage);
    // The two halves of Save: the writes, and the marks once they are
    // committed (a caller whose writes may be taken back marks later).
    void WriteChanges(IOVPSheetStorage& storage) const;
    void MarkSaved();

    // A key for a new row.
    virtual int NewRowID() const = 0;

protected:
    void Renumber();

private:
    friend class TOVPItem;
    double FlagValue(int flag) const;
    // The value of an expression row; false (and an error line) on failure.
    bool Evaluate(TOVPItem& item, double& result);
    double PriceRoundDigits() const;
    bool PctLostByRaw() const;
    void AddError(TOVPItem& item, const QString& text);

    int FDocTypeID;
    IRcpContext* FContext;
    TAbstRcpData* FOwnerRcp;
    std::vector<std::unique_ptr<TOVPItem>> FItems;
    TOVPItem* FCurrItem = nullptr;
    std::unique_ptr<TScriptEngine> FfsExpr;
    double FStartPrice = 0;
    double FFinalPrice = 0;
    int FRefreshInProgress = 0;
    QStringList FErrorMessage;
    bool FChanged = false;
    bool FCurrFailed = false;
};

// The sheet of a recipe (row keys from RCP_OVP_GEN).
class TOVPCalculator : public TAbstOVPCalculator {
public:
    TOVPCalculator(int docTypeID, TAbstRcpData* rcp);
    int NewRowID() const override;
};
