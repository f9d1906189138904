#pragma once
// What the export reads of the database, without its SQL: the statements
// the writers of the documents run, by name, and the few reads whose table
// the writer names (the per-language names). `TDbExportStore`
// (exchange/storage) holds the texts and runs them in the run's one
// transaction.

#include "exchange/export/StoredRows.h"

#include <QString>
#include <QVariantList>

class TFbTransaction;

// The statements of the export, each named after what it reads.
enum class TExportSql {
    InsertExportLog,
    LockRecipeKind,
    SelectBeast,
    SelectClientGroups,
    SelectClientsDict,
    SelectEmpDct,
    SelectEmpResp,
    SelectFeedPrgFmntAffQlt,
    SelectFeedPrgFmntAffRaw,
    SelectFeedPrgList,
    SelectFeedPrgNestedIngrs,
    SelectFeedPrgRawList,
    SelectFeedPrgRawQlt,
    SelectFeedPrgRcp,
    SelectFermentAddMxCoeff,
    SelectFermentAddMxColQltGrp,
    SelectFermentAddMxColumns,
    SelectFermentAddMxRowCtgs,
    SelectFermentAddMxRows,
    SelectFermentAddMxs,
    SelectFtuTensor,
    SelectFtuTensorList,
    SelectFtuTensorValues,
    SelectHotRawFmntAffQlt,
    SelectHotRawFmntAffRaw,
    SelectHotRawList,
    SelectHotRawLists,
    SelectHotRawNestedIngrs,
    SelectHotRawQlt,
    SelectIsProduct,
    SelectLineEffects,
    SelectLineNested,
    SelectLinePremixRows,
    SelectLineValues,
    SelectMeaDict,
    SelectOvpAlgValNaming,
    SelectProdGroups,
    SelectProdInorm,
    SelectProdqreq,
    SelectProduct,
    SelectQltDict,
    SelectQltGroups,
    SelectRaw,
    SelectRawFermentExt,
    SelectRawFmntAffQlt,
    SelectRawFmntAffRaw,
    SelectRawGroups,
    SelectRawInputNormValues,
    SelectRawInputNorms,
    SelectRawNestedIngrs,
    SelectRawQlt,
    SelectRawQltTensor,
    SelectRawQltTensorValues,
    SelectRcpFmntAffQlt,
    SelectRcpFmntAffRaw,
    SelectRcpOvp,
    SelectRcpcorrq,
    SelectRcpcorrqShown,
    SelectRecipeHeader,
    SelectRecipeLines,
    SelectUsedRecipes,
};

class IExportStore {
public:
    virtual ~IExportStore() = default;
    // The statement prepared once per run; running it again answers anew
    // (rows still to be read of it are gone then).
    virtual IStoredQuery Prepared(TExportSql which) = 0;
    // A statement of its own, run once: its rows stay while the same
    // statement runs for an object written meanwhile.
    virtual IStoredQuery Run(TExportSql which, const QVariantList& params) = 0;
    // The rows (name, LANG_ID) of `field` of the per-language table for the
    // key `id`: the language `firstLang` first, then by LANG_ID (0: by
    // LANG_ID only).
    virtual IStoredQuery LngNames(const QString& table, const QString& key, const QString& field, int id, int firstLang) = 0;
    // The kind of the recipe document, locked to the run's end; a recipe
    // open for editing elsewhere refuses the run (ERcpLocked).
    virtual IStoredQuery LockRecipeKind(int rcpID) = 0;
    // The run's transaction, for the documents' own storage (locks).
    virtual TFbTransaction& Transaction() = 0;
    virtual void CommitRetaining() = 0;
    virtual void RollbackRetaining() = 0;
    // Commits what is open (the end of a run).
    virtual void Close() = 0;
};
