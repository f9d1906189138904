/*
 * Reads and writes schemas, the active flag and recipe loadings, with no state beyond the borrowed
 * database and transaction. TDbTechSchemaSource serves the schema model through its interface,
 * while the static methods of TTechSchemaStore take both pointers on each call. Changes made of
 * several statements, such as Activate, are whole only if the caller commits or rolls them back
 * together.
 */
#include "technology/storage/TechSchemaStore.h"

#include "core/database/QueryHelpers.h"
#include "technology/schema/TechSchemaText.h"

#include <QVariant>

// A missing schema gives nullopt, whereas a schema with null DATA gives a row with empty bytes, so
// the caller can tell the two apart.
std::optional<TTechSchemaRow> TDbTechSchemaSource::ReadSchema(int schemaID)
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select DATA, IS_ACTIVE from TECH_SCHEMA where TECH_SCHEMA_ID = ?"),
                               {schemaID}, FTran);
    if (q->Eof())
        return std::nullopt;
    TTechSchemaRow row;
    row.Data = q->Fields(0).IsNull() ? QByteArray() : q->Fields(0).AsBytes();
    row.IsActive = q->Fields(1).AsInteger() == 1;
    return row;
}

// A missing mixer and one without a capacity both give 0.0, so callers must treat 0 as unknown and
// not divide by it.
double TDbTechSchemaSource::MixerCapacity(int mixerModelID)
{
    IGCFIBQuery q =
        ExecFIBSQL(FDb, QStringLiteral("select CAPACITY from LIB_TOOLS_MIXER where MIXER_ID = ?"), {mixerModelID}, FTran);
    return q->Eof() || q->Fields(0).IsNull() ? 0.0 : q->Fields(0).AsDouble();
}

int TTechSchemaStore::ActiveSchemaID(TFbDatabase* db, TFbTransaction* tran)
{
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select TECH_SCHEMA_ID from TECH_SCHEMA where IS_ACTIVE = 1"), {}, tran);
    return q->Eof() ? 0 : q->Fields(0).AsInteger();
}

void TTechSchemaStore::Activate(TFbDatabase* db, TFbTransaction* tran, int schemaID)
{
    // Old flags are cleared before the new one is set, as the reverse order would wipe the new one
    // too. The condition spares rows already at 0 from a needless new version and lock. The key
    // must exist: an unknown one matches nothing in the second update and leaves no schema active.
    ExecFIBSQL(db, QStringLiteral("update TECH_SCHEMA set IS_ACTIVE = 0 where IS_ACTIVE <> 0"), {}, tran);
    ExecFIBSQL(db, QStringLiteral("update TECH_SCHEMA set IS_ACTIVE = 1 where TECH_SCHEMA_ID = ?"), {schemaID}, tran);
}

int TTechSchemaStore::EnsureOneActive(TFbDatabase* db, TFbTransaction* tran)
{
    // Any nonzero key counts as active, negated ones such as -57 included, so do not test for a
    // key above zero.
    if (const int active = ActiveSchemaID(db, tran))
        return active;
    // Undated schemas come after all dated ones. Among equal dates the larger absolute key wins:
    // -57 is taken before 40.
    IGCFIBQuery q = ExecFIBSQL(
        db, QStringLiteral("select first 1 TECH_SCHEMA_ID from TECH_SCHEMA order by CDATE desc nulls last, abs(TECH_SCHEMA_ID) desc"),
        {}, tran);
    if (q->Eof())
        return 0;
    const int newest = q->Fields(0).AsInteger();
    Activate(db, tran, newest);
    return newest;
}

void TTechSchemaStore::Save(TFbDatabase* db, TFbTransaction* tran, int schemaID, const QString& name,
                            const QString& text)
{
    // For an existing key only NAME and DATA change; CDATE and the active flag stay as they were.
    ExecFIBSQL(db,
               QStringLiteral("update or insert into TECH_SCHEMA (TECH_SCHEMA_ID, NAME, DATA) values (?, ?, ?) "
                              "matching (TECH_SCHEMA_ID)"),
               {schemaID, name, TTechSchemaText::ToStored(text)}, tran);
}

// Null columns come back as empty arrays, and nullopt means that the recipe has no row on this
// schema.
std::optional<TRcpTechSchemaTexts> TTechSchemaStore::ReadRcpLoading(TFbDatabase* db, TFbTransaction* tran, int rcpID,
                                                                     int schemaID)
{
    IGCFIBQuery q = ExecFIBSQL(
        db, QStringLiteral("select DATA, TECH_PARAMS from RCP_TECH_SCHEMA where RCP_ID = ? and TECH_SCHEMA_ID = ?"),
        {rcpID, schemaID}, tran);
    if (q->Eof())
        return std::nullopt;
    TRcpTechSchemaTexts texts;
    texts.Data = q->Fields(0).IsNull() ? QByteArray() : q->Fields(0).AsBytes();
    texts.TechParams = q->Fields(1).IsNull() ? QByteArray() : q->Fields(1).AsBytes();
    return texts;
}

// Both texts are replaced at once. To change just one of them, read the row first and pass the
// other back unchanged.
void TTechSchemaStore::WriteRcpLoading(TFbDatabase* db, TFbTransaction* tran, int rcpID, int schemaID,
                                       const TRcpTechSchemaTexts& texts)
{
    // One statement on the table's unique key: two workstations saving the
    // same recipe at once cannot make two rows (the second updates).
    ExecFIBSQL(db,
               QStringLiteral("update or insert into RCP_TECH_SCHEMA (RCP_ID, TECH_SCHEMA_ID, DATA, TECH_PARAMS) "
                              "values (?, ?, ?, ?) matching (RCP_ID, TECH_SCHEMA_ID)"),
               {rcpID, schemaID, texts.Data, texts.TechParams}, tran);
}
