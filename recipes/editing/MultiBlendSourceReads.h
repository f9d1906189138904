#pragma once
// What the editing module reads of the archive and the dictionaries beside
// its documents: the raw-group tree and the raws of a group (of a price
// list, or of the dictionary) for the source lists, the archived recipes
// of a period, and the stored values of an archived recipe shown beside the
// raw grid. The module's store hands it out (IMultiBlendStore::SourceReads);
// a store in memory has none.

#include "platform/base/DateTime.h"

#include <QVariant>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class TMemTableEh;

class IMultiBlendSourceReads {
public:
    using TRows = std::vector<std::vector<QVariant>>;

    virtual ~IMultiBlendSourceReads() = default;

    // The raw-group tree into `into` (closed and filled again), with the
    // columns of the groups (RAW_GROUP_ID among them).
    virtual void RawGroups(TMemTableEh& into) = 0;
    // The raws of the group and of every group below it, blocked raws left
    // out, a short name marked hidden giving way to the full name: rows of
    // EXTERNAL_ID, RAW_ID, RAW_NAME, and with a price list its PRICE and
    // PRIORITY (its raws only, by priority first). `fresh`: as the database
    // holds it now (what other windows committed since the module's
    // transaction started), else as the module's transaction sees it.
    virtual TRows RawList(int rawGroupID, std::optional<int> priceListID, bool fresh) = 0;
    // The archived recipes of the document type made in the period (an end
    // of 0 is no end): rows of RCP_ID, PROD_ID, DOC_NUM, CDATE, STRNUM,
    // KPROD, PROD_NAME, CLIENT_NAME, PROD_PRICE, COMMENT, LIMIT_EXCEEDED,
    // PRMX_CONC; `limited`: cut at the program's fetching limit, the last
    // row marked LIMIT_EXCEEDED.
    virtual TRows RecipeList(int docType, TDateTime start, TDateTime end, bool limited) = 0;
    // Whether the archived recipe was saved by a version that did not keep
    // the pure nutrient values.
    virtual bool IsOldVersionRecipe(int rcpID) = 0;
    // An archived recipe's ingredients in percent of the recipe (raw,
    // percent): each nested ingredient of a line by its share in the line,
    // and each line under the raw group of other additives by its own.
    virtual std::vector<std::pair<int, double>> ArchivedIngredients(int rcpID) = 0;
    // Its calculated nutrients by id (the ratios left out).
    virtual std::map<int, double> ArchivedNutrients(int rcpID) = 0;
};
