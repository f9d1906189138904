#pragma once
// What the recipe reads and writes in the database beside the rows the
// recipe storage writes (recipes/data): a line's nutrient values, the
// premix's columns of its lines and the raws that carry its nutrients, a
// ration's feeding sections and the animal its product brings, a product
// type's processing charge, the feed programme a recipe belongs to and the
// client's card. The recipe holds no SQL: it asks its context's queries
// (IRcpContext::Queries), which the application answers from the database
// (TRcpDbQueries, recipes/data/RcpDbQueries.h) and a test from memory.
//
// Every call runs in the transaction it is given, the recipe's. A read on
// a transaction without a database finds nothing.
//
//   for (const TSectionRow& row : Context().Queries().Sections(Tran(), RcpID())) ...
//   Context().Queries().WriteSection(Tran(), stUpdated, row);

#include "core/Types.h"
#include "dictionaries/raw/RawQlt.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

class TAbstRcpData;
class TClientInfo;
class TFbTransaction;

// A line's stored value of a nutrient (RCP_RAW_QLT; of a programme's line
// FEED_PRG_RAW_QLT): the value without enzyme effects, its value on dry
// matter, unit and formula flag, and its native and premix parts.
struct TRcpRawQltRow {
    int QltID = 0;
    TRawQltRow Value;
    double ValueNative = 0;
    double ValuePremix = 0;
};

// A premix line's own columns (PRMX_RAW_LIST) as stored; the numbers as
// read, NULL as a null variant.
struct TPremixLineRow {
    int RcpRepID = 0;
    int RawID = 0;
    bool IsFiller = false;
    QVariant InFeed;
    QVariant RawRatio;
};

// What a premix line writes into its row of PRMX_RAW_LIST.
struct TPremixLineValues {
    int RcpRepID = 0;
    bool IsFiller = false;
    double InFeed = 0;
    double RawRatio = 0;
};

// A feeding section of a ration (SECTIONS); the head number as read.
struct TSectionRow {
    int ID = 0;
    int RacionID = 0;
    QString Name;
    QVariant HeadNumber;
};

// A filler of a stored premix: its raw and its ratio.
struct TPremixFiller {
    int RawID = 0;
    double RawRatio = 0;
};

class IRcpQueries {
public:
    virtual ~IRcpQueries() = default;

    // ---- The nutrient values of a line, by the line's storage id (a
    // programme's line: its row of the programme).
    virtual std::vector<TRcpRawQltRow> LineValues(TFbTransaction* tran, int storageID, bool ofFeedPrg) = 0;
    // Writes (updates or inserts) a value of the line `rcpRepID` of `rcp`
    // in `tran` (none: the default transaction of the recipe's database).
    virtual void WriteLineValue(const TAbstRcpData& rcp, TFbTransaction* tran, int rcpRepID, const TRcpRawQltRow& row) = 0;

    // ---- Product types: the processing's name and its charge per tonne;
    // false without such a type.
    virtual bool ProdTypeCharge(TFbTransaction* tran, int prodTypeID, QString& name, double& charge) = 0;

    // ---- Premixes
    // How many raw materials of the dictionary are premix sources of the
    // nutrient; none without a database.
    virtual std::optional<int> PremixSourceCount(TFbTransaction* tran, int qltID) = 0;
    // The premix columns of the recipe's lines.
    virtual std::vector<TPremixLineRow> PremixLines(TFbTransaction* tran, int rcpID) = 0;
    // Writes the premix columns of lines of `rcp` in its transaction, the
    // statement prepared once for all of them.
    virtual void WritePremixLines(const TAbstRcpData& rcp, const std::vector<TPremixLineValues>& lines) = 0;
    // The raw of the price list that carries the nutrient, the one used
    // most recently in a premix first; none when the list has none.
    virtual std::optional<int> PriceListCarrier(TFbTransaction* tran, int qltID, int hotRawListID) = 0;
    // The raw that carried the nutrient in the latest other premix on the
    // price list (`skipBlocked`: not a blocked raw); none when there is none.
    virtual std::optional<int> LatestPremixCarrier(TFbTransaction* tran, int qltID, int rcpID, int hotRawListID,
                                                   bool skipBlocked) = 0;
    // The fillers of the latest other premix on the price list.
    virtual std::vector<TPremixFiller> LatestPremixFillers(TFbTransaction* tran, int rcpID, int hotRawListID) = 0;

    // ---- Rations
    // The ration's feeding sections, by name.
    virtual std::vector<TSectionRow> Sections(TFbTransaction* tran, int racionID) = 0;
    // Writes the change `state` says of a section (nothing for stNormal).
    virtual void WriteSection(TFbTransaction* tran, TStateType state, const TSectionRow& section) = 0;
    // The animal's body weight (1), gain (2) and milk yield (8) stored with
    // a product: (parameter id, value), NULL as a null variant.
    virtual std::vector<std::pair<int, QVariant>> AnimalOfProduct(TFbTransaction* tran, int prodID) = 0;

    // ---- The feed programme the recipe belongs to: its name as shown
    // ("<name> № <number>" in double quotes); false when it belongs to none.
    virtual bool FeedPrgOfRecipe(TFbTransaction* tran, int rcpID, QString& feedName) = 0;
    // The client's card; false without a database.
    virtual bool ReadClient(TFbTransaction* tran, int clientID, TClientInfo& client) = 0;
};
