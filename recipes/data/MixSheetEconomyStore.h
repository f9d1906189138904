#pragma once
// TMixSheetEconomyStore: the economic worksheet of a recipe (RCPLIST.ECONOMIC,
// by RCP_ID) or a feed programme (FEED_PRG_LIST.ECONOMIC, by FEED_PRG_ID) in
// the database: read into a sheet, written from one, and copied under a new
// owner with its recipe labels naming the owner's recipes.
//
//   TSheetDocument sheet;
//   if (TMixSheetEconomyStore::Load(&sheet, rcpID, emRcp, tran) == TMixSheetEconomyStore::slLoaded) ...
//   TMixSheetEconomyStore::Copy(sourceID, copyID, emRcp, db);

#include "recipes/model/economics/EconomicMix.h"
#include "recipes/model/economics/SheetDocument.h"

class TFbDatabase;
class TFbTransaction;

class TMixSheetEconomyStore {
public:
    TMixSheetEconomyStore() = delete;

    enum TStoredLoad { slLoaded = 0, slNothingStored = -4, slUnreadable = -5 };
    // Replaces the sheet's content by the stored one; the sheet stays as it
    // was when nothing is stored or the stored bytes cannot be read.
    static int Load(TSheetDocument* sheet, int id, TEconomicMix mix, TFbTransaction& tran);
    // Writes the sheet into the row on `tran`, or on a read-committed
    // transaction of its own in `db` (committed) when none is given; false
    // on any error (logged).
    static bool Save(const TSheetDocument* sheet, int id, TEconomicMix mix, TFbDatabase* db, TFbTransaction* tran = nullptr);
    // The stored sheet of `sourceID` for `destID`, its recipe labels naming
    // the destination's recipes (a programme's in their order, a recipe's
    // own id). True when done or when there was nothing to copy; false when
    // the source's sheet cannot be read or writing failed.
    static bool Copy(int sourceID, int destID, TEconomicMix mix, TFbDatabase* db, TFbTransaction* tran = nullptr);
};
