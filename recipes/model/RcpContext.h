#pragma once
// What a recipe asks of the running program: the dictionaries (through the
// raw materials' context), the products, row keys from the generators, the
// settings it reads and the queries of what it reads and writes in the
// database beside its own rows (RcpQueries.h). A recipe gets its context
// when it is made; the application supplies one over its own objects
// (TAppRcpContext, recipes/data), tests one in memory.

#include "core/Types.h"

#include <QString>
#include <vector>

class IRawContext;
class TProdDct;
class TRawDct;
class TFermentAddMatrix;
class TRcpKindRegistry;
class TAbstQltTensorList;
class TAbstRcpData;
class TAbstOVPCalculator;
class TOVPTemplates;
class TRacionScriptList;
class TRcpParamsDct;
class TRcpParamScriptList;
class TRaw;
class TFbTransaction;
class IRcpQueries;
class TScriptLibrary;

// The program settings a recipe reads.
struct TRcpSettings {
    // Losses are kept per raw material (else the price sheet's coefficient).
    bool PctLostByRaw = true;
    bool PrintRawInDescendingOrder = false;
    bool PrintRawInExternalIdOrder = false;
    // The name format of nested recipe lines; empty for the built-in one.
    QString RcpRawNameFormat;
    QString ClientSignature;
    // The numbering of recipes: the plant code, the numbering mode, its
    // pattern ("RcpNumFormat", empty: the mode's), and whether the number
    // text is always computed rather than kept as stored.
    QString KHPCodeBy;
    int RcpCodeFormat = 0;
    QString RcpCodeFormatStr;
    bool AlwaysCalculateRcpNum = false;
    bool TakeNestedRcpExternalIDFromProd = false;
    // Prices are rounded to cents, else to whole units.
    bool PrimaryCurrencyHasParts = true;
    // A recipe's lines may come from several price lists (a switch of the
    // recipe's list then moves every line).
    bool MultiplePriceLists = false;
    // The short name of the primary currency ("руб.").
    QString CurrencyShortName;
    // Premixes: the antioxidants follow the iodine salt, the batch is split
    // into equal mixer loads, the weights of the card are rounded to fives,
    // raw prices are typed per tonne (else per kilogram).
    bool PremixAntiOxidant = false;
    bool PremixEqualizeDozes = false;
    bool PremixRoundTechCard05 = false;
    bool PremixRawPricePerTonna = false;
    int PriceRoundDigits() const { return PrimaryCurrencyHasParts ? 2 : 0; }
};

// A price list's row for a raw material, as a recipe line takes it: the
// price in the primary currency, the price in the row's currency, and the
// row's own nutrient values, composition, enzyme effects and dose-response
// tables (Raw).
struct TRcpPriceEntry {
    double Price = 0;
    double CurrencyPrice = 0;
    int CurrencyID = 0;
    TRaw* Raw = nullptr;
};

// The product type's processing: its name and its charge per tonne.
struct TRcpProdTypeProcessing {
    QString Name;
    double Price = 0;
};

// What the selling-price sheet editor is opened with: the sheet's document
// type, the recipe, the template offered, the raw cost the sheet starts
// from, and the sheet it edits.
struct TOVPSheetSetup {
    int DocTypeID = 0;
    TAbstRcpData* Rcp = nullptr;
    int TemplateID = 0;
    double InPrice = 0;
    TAbstOVPCalculator* Calculator = nullptr;
};

// The windows a recipe opens about itself; the forms layer fills it, a
// context without one opens nothing.
class IRcpViews {
public:
    virtual ~IRcpViews() = default;
    virtual void ShowQltBalanceChart(TAbstRcpData& rcp, const QString& caption) = 0;
    // qltChart: the nutrient structure of qltID, else the cost structure.
    virtual void ShowMixedFeedChart(TAbstRcpData& rcp, const QString& caption, bool qltChart, int qltID) = 0;
    // The comment book (1 raw materials, 2 nutrients) at an entry's name.
    virtual void ShowComments(int bookID, const QString& name) = 0;
    // The selling-price sheet editor, modal; it edits the sheet in place.
    // True when the user accepted it; without a window nothing is edited.
    virtual bool EditOVPSheet(const TOVPSheetSetup& setup) { return false; }
    // The loss-coefficient set-up of a raw of the recipe, modal; true when
    // the user accepted it.
    virtual bool EditRawCoeffLoss(TAbstRcpData& rcp, int rawID) { return false; }
};

// Every service is declared here without a body, so that a context that
// leaves one out does not compile: the application's (TAppRcpContext) and
// the tests' in memory answer each of them.
class IRcpContext {
public:
    virtual ~IRcpContext() = default;
    // Nutrients, units, animal kinds, currencies.
    virtual IRawContext& Raws() = 0;
    // The application's raw materials and products, none when absent.
    virtual TRawDct* RawDct() = 0;
    virtual TProdDct* ProdDct() = 0;
    virtual const TRcpSettings& Settings() = 0;
    // The next value of a generator (positive, as it comes).
    virtual int GenID(const QString& generator, int step) = 0;
    // The price list the user last worked with for a recipe kind (in the
    // archive of that kind), 0 for none or for a list deleted since.
    virtual int LastActiveHotRawList(TRcpType rcpType) = 0;
    // The enzyme additivity matrix of the settings, none without.
    virtual TFermentAddMatrix* DefaultFermentMatrix() = 0;
    // The program's enzyme additivity matrix of that id, none when unknown.
    virtual TFermentAddMatrix* FermentMatrix(int matrixID) = 0;
    // The phytase dose-response tables of a version, none for an unknown one.
    virtual TAbstQltTensorList* PhytaseTensorList(int versionID) = 0;
    // The selling-price templates of the program, none without.
    virtual TOVPTemplates* OVPTemplates() = 0;
    // The name of a build-up value by its key, from the program's naming
    // dictionary; false when there is none of that key.
    virtual bool OVPNaming(int namingID, QString& name) = 0;
    // The windows a recipe opens about itself; none: it opens nothing.
    virtual IRcpViews* Views() = 0;
    // The requirement scripts of rations; none: rations get no limits from scripts.
    virtual TRacionScriptList* RacionScripts() = 0;
    // The ration parameters and the scripts of the computed ones; none:
    // a ration's parameters are only its chosen values.
    virtual TRcpParamsDct* RcpParams() = 0;
    virtual TRcpParamScriptList* RcpParamScripts() = 0;
    // What the selling-price formulas see besides the standard library (the
    // program's functions); none: the standard library alone.
    virtual const TScriptLibrary* ScriptLibrary() { return nullptr; }
    // An operation of several price-list look-ups (TPriceListOperation)
    // brings the price lists up to date once, at its start: another
    // workstation may have changed them. A look-up outside one checks itself.
    virtual void BeginPriceListOperation() = 0;
    virtual void EndPriceListOperation() = 0;
    // The name of a price list; false when the price lists do not know it.
    virtual bool PriceListName(int listID, QString& name) = 0;
    // The client a price list is made for (0 and empty for none); false when
    // the price lists do not know the list.
    virtual bool PriceListClient(int listID, int& clientID, QString& clientName) = 0;
    // The row of a raw material in a price list; false when the list does
    // not price it (or is unknown).
    virtual bool PriceListEntry(int listID, int rawID, TRcpPriceEntry& entry) = 0;
    // The rows of a price list in the list's own order, each a raw with the
    // row's own flags (a filler, values entered by hand); none for an unknown list.
    virtual std::vector<TRaw*> PriceListRaws(int listID) = 0;
    // Whether a recipe status exists, read in `tran`; true without a database.
    virtual bool RcpStatusExists(TFbTransaction* tran, int statusID) = 0;
    // The processing of a product type (PRODTYPES), read in `tran`; false
    // when there is no such type.
    virtual bool ProdTypeProcessing(TFbTransaction* tran, int prodTypeID, TRcpProdTypeProcessing& processing) = 0;
    // Writes an entry of the program's event log in `tran`.
    virtual void WriteEventLog(const QString& message, const QString& context, int logMessageType, TFbTransaction* tran) = 0;
    // The recipe kinds and their print modules, none before they are registered.
    virtual const TRcpKindRegistry* Kinds() = 0;
    // What the recipe reads and writes in the database beside its own rows
    // (the application's: TRcpDbQueries, recipes/data).
    virtual IRcpQueries& Queries() = 0;
};

// The price-list look-ups of one operation, made on price lists brought up
// to date once when it starts.
class TPriceListOperation {
public:
    explicit TPriceListOperation(IRcpContext& context) : FContext(context) { FContext.BeginPriceListOperation(); }
    ~TPriceListOperation() { FContext.EndPriceListOperation(); }
    TPriceListOperation(const TPriceListOperation&) = delete;
    TPriceListOperation& operator=(const TPriceListOperation&) = delete;

private:
    IRcpContext& FContext;
};
