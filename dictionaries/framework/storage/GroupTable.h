#pragma once
// The group table of a dictionary: reading its rows for the tree and the
// node-data event that writes them back. Table, column, generator and
// procedure names come from each dictionary's code, never from input, and
// must be plain identifiers; every value is a bound parameter.

#include "dictionaries/framework/model/Dct.h"

#include <QString>
#include <functional>
#include <vector>

class TFbDatabase;

struct TGroupTableDef {
    QString Table;                          // "RAW_GROUPS"
    QString KeyField;                       // "RAW_GROUP_ID"
    QString ParentField = QStringLiteral("PARENT");
    QString SequenceField = QStringLiteral("SEQUENCE_ID");
    QString NameField;                      // "RAW_GROUP_NAME"
    QString GuidField = QStringLiteral("GUID");
    QString Generator;                      // "RAW_GROUPS_GEN"
    bool NegateNewKeys = true;              // new keys through GetNewID
    QString SelectProcedure;                // "SP_SEL_RAW_GROUPS", called with (1, 0)
};

// Raises when a name of the definition is not a plain identifier.
void CheckGroupTableDef(const TGroupTableDef& def);

// The rows the selectable procedure returns below root 1 (parents first),
// followed by the table's rows it does not reach (orphans, cycles), which
// the dictionary's LoadGroupRows then files under the root.
std::vector<TGroupRow> ReadGroupRows(TFbDatabase* db, TFbTransaction* tran, const TGroupTableDef& def);

// The node-data event over the table: a key from the generator, insert,
// update (parent, position, name) and delete by key. A write without a
// transaction runs on `dctTran()`, the dictionary's own.
TNodeDataEvent MakeGroupTableWriter(TFbDatabase* db, std::function<TFbTransaction*()> dctTran,
                                    const TGroupTableDef& def);
