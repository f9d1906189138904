#pragma once
// Recipe documents in the database. A recipe is read whole into an object
// of its document type's kind, or not at all; it is written in its own
// transaction, all of it or nothing; its document row is locked in that
// transaction while it is open for editing, so that a second workstation
// is refused at once and may open it for reading only.
//
//   TFbTransaction tran(db);  tran.StartTransaction();
//   auto rcp = TRcpStorage::Load(ctx, &tran, rcpID, true);   // ERcpLocked when taken
//   rcp->RawList().Items(0)->SetRawPct(40);
//   TRcpStorage::Save(*rcp);                                  // only what changed
//   tran.Commit();                                            // ends the lock as well

#include "platform/base/Exceptions.h"

#include <QString>
#include <memory>
#include <set>
#include <vector>

class IRcpContext;
class IRcpStoredRow;
class TRcpNumbering;
class TAbstRcpData;
class TFbDatabase;
class TFbTransaction;

// A recipe that is missing, of an unknown document type or status, or whose
// rows contradict each other; nothing was loaded.
PABULON_EXCEPTION_CLASS(ERcpStorageError, Exception)
// The document is open for editing on another workstation (the message
// names its number); nothing was loaded for editing.
PABULON_EXCEPTION_CLASS(ERcpLocked, ERcpStorageError)

// The values of a recipe's RCPLIST row that the loader takes only within
// their ranges (the modes and states the program knows, a finite quantity
// of at least 0, a finite price). An import checks a recipe it is about to
// write with the same reader.
struct TStoredRcpHeader {
    int CalcMode = 0;
    int CalcState = 0;
    int EconomicType = 0;
    int HumidityNormalisation = 0;
    double Qnt = 0;
    double ProdPrice = 0;
};

class TRcpStorage {
public:
    // The ranged values of a RCPLIST row (columns CALC_MODE, CALC_STATE,
    // ECONOMIC_TYPE, PROD_HUMIDITY_NORM, QNT, PROD_PRICE); ERcpDamaged
    // names the field of a value outside its range.
    static TStoredRcpHeader ReadRangedHeader(const IRcpStoredRow& rcplist);
    // Whether a DOC_TYPE_ID is that of one of the recipe kinds the program keeps.
    static bool IsRcpDocType(int docTypeID);
    // The stored recipe `rcpID` in `tran` (started when it is not), as an
    // object of its document type's kind. With `needLock` its document row
    // is locked in `tran` first.
    static std::unique_ptr<TAbstRcpData> Load(IRcpContext& context, TFbTransaction* tran, int rcpID, bool needLock);
    // The stored recipes `rcpIDs` in `tran`, in that order, as Load reads
    // each; the statements are prepared once for all of them. All or none:
    // the first that cannot be read raises. The lines of the raws of
    // `rawsValuedElsewhere` are not given their stored nutrient values (a
    // feed programme holds its own copy of them and gives it to them); such
    // recipes are left uncalculated for the caller to calculate.
    static std::vector<std::unique_ptr<TAbstRcpData>> LoadMany(IRcpContext& context, TFbTransaction* tran,
                                                               const std::vector<int>& rcpIDs, bool needLock,
                                                               const std::set<int>& rawsValuedElsewhere = {});
    // The same without the lock, read-only.
    static std::unique_ptr<TAbstRcpData> LoadReadOnly(IRcpContext& context, TFbTransaction* tran, int rcpID);
    // Locks the recipe's document row in its transaction; ERcpLocked when
    // another transaction holds it.
    static void Lock(TAbstRcpData& rcp);
    // Locks a document row in `tran`; false when another transaction holds it.
    static bool TryLockDocument(TFbTransaction* tran, int docID);
    // Throws the program's lock message for a document another transaction holds.
    [[noreturn]] static void ThrowLocked(TFbTransaction* tran, int docID);
    // Writes the recipe in its transaction (started when it is not); the
    // caller commits. Rows that did not change since the last load or save
    // are not written. A failure undoes every row of this save (the
    // transaction and its lock stay) and leaves the recipe's edits to be
    // saved again.
    static void Save(TAbstRcpData& rcp);
    // A save of the recipe that succeeded was taken back by a rollback of
    // the caller's (a document of several recipes that failed later): the
    // recipe counts as never stored by this object, so that its next save
    // writes every row afresh.
    static void ForgetStoredRows(TAbstRcpData& rcp);
    // Removes the stored document `rcpID` in `tran` (started when it is
    // not): its document row, and with it the recipe row, its lines,
    // constraints and every row that hangs on them. The caller commits.
    static void Delete(TFbTransaction* tran, int rcpID);
    // A new recipe (not saved) copied from the stored recipe `rcpID`, which is
    // locked for the copy as for editing: a new id, date, GUID and number,
    // filed in `docGroupID`, based on the source. Its printable number is the
    // source's when that was set by hand (differs from what `numbering`
    // computes), else none.
    static std::unique_ptr<TAbstRcpData> CopyRecipe(IRcpContext& context, TFbTransaction* tran, int rcpID, int docGroupID,
                                                    const TRcpNumbering& numbering);
    // The database of a recipe's transaction, which is started when it is
    // not; ERcpStorageError without one.
    static TFbDatabase* DatabaseOf(TFbTransaction* tran);
    // The document type of a stored document, 0 when there is none.
    static int DocTypeOf(TFbDatabase* db, TFbTransaction* tran, int docID);
    // A new recipe calculates as the product's latest stored recipe of its
    // document type does: it takes that recipe's native-BAV option (the
    // vitamins of every raw counted, not only those of premixes). False,
    // and the recipe unchanged, when the product has no such recipe.
    static bool TakeOptionsOfProductsLatest(TAbstRcpData& rcp);
    // "Рецепт №<number>\r\nиспользуется другим пользователем!"
    static QString LockedText(const QString& strNum);
};
