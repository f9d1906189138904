#pragma once
// Tells the user which documents hold a dictionary row whose deletion the
// database refused with a foreign-key violation: the referencing table and
// columns come from the catalogue, the documents from DOC_DCT (the
// referencing table must carry the document's id in RCP_ID). The list is
// shown in one warning box; nothing is shown when it is empty.

#include "core/storage/FKViolationReads.h"

#include <QString>

class TFbDatabase;

class TfmFKViolationHandler {
public:
    // db: the database; keyField: not used; msg: the error's message; key:
    // the refused row's key. Database failures pass to the caller.
    static void ShowDependedObjects(TFbDatabase* db, const QString& keyField, const QString& msg, int key);

    // The detail table follows the first 'on table "'; the constraint is the
    // one named last before it ('constraint "NAME"').
    static TFKViolationNames ParseMessage(const QString& msg);
    // One line per document: type name, "№", number, " от ", date, CR.
    static QString DependedObjectsList(TFbDatabase* db, const TFKViolationNames& names, int key);
};
