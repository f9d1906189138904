/*
 * Runs the schema editor's statements one by one on a single transaction and turns their rows into
 * plain structs. TTechSchemaEditStore borrows its database and transaction, and hands everything
 * about the active schema on to TTechSchemaStore, so that rule lives in one place.
 * TTechSchemaEditSession owns a transaction together with a store on it: work goes through Store()
 * and is kept only by calling Commit().
 */
#include "technology/storage/TechSchemaEditStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "technology/storage/TechSchemaStore.h"

#include <QVariant>

namespace {

// Shared by the four model lookups, so both select texts must give the same five columns in the
// same order. Only the first row is read: if several models share a name, the first one fetched is
// returned.
std::optional<TTechModelFigures> Figures(const IGCFIBQuery& q)
{
    if (q->Eof())
        return std::nullopt;
    TTechModelFigures f;
    f.Name = q->Fields(0).AsString();
    f.A = q->Fields(1).AsDouble();
    f.B = q->Fields(2).AsDouble();
    f.C = q->Fields(3).AsDouble();
    f.Description = q->Fields(4).AsString();
    return f;
}

// The left join keeps a model whose kind row is missing. The trailing space matters, since the
// lookups append their where clause directly to this text.
const QString kDozatorFigures = QStringLiteral(
    "select lts.NAME, lts.ERROR_PRODUCTIVITY, lts.DOZ_MIN, lts.DOZ_MAX, lt.DESCRIPTION "
    "from LIB_TOOLS_DOZATOR lts left join LIB_TYPE_DOZATOR lt on lt.DOZATOR_TYPE_ID = lts.DOZATOR_TYPE_ID ");
// A mixer has no third figure; the constant 0 fills that column so that the description stays at
// position 4, where Figures reads it.
const QString kMixerFigures = QStringLiteral(
    "select lts.NAME, lts.UNIFORMITY_MIXING, lts.CAPACITY, 0, lt.DESCRIPTION "
    "from LIB_TOOLS_MIXER lts left join LIB_TYPE_MIXER lt on lt.MIXER_TYPE_ID = lts.MIXER_TYPE_ID ");

} // namespace

std::vector<TTechSchemaListRow> TTechSchemaEditStore::ListSchemas()
{
    std::vector<TTechSchemaListRow> rows;
    for (IGCFIBQuery q = ExecFIBSQL(
             FDb, QStringLiteral("select TECH_SCHEMA_ID, NAME, CDATE, IS_ACTIVE from TECH_SCHEMA order by NAME"), {}, FTran);
         !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsString(), q->Fields(2).AsDateTime(),
                        q->Fields(3).AsInteger() == 1});
    return rows;
}

int TTechSchemaEditStore::CountSchemas()
{
    // An aggregate without grouping gives exactly one row even for an empty table, so the field is
    // read without checking Eof.
    return ExecFIBSQL(FDb, QStringLiteral("select count(TECH_SCHEMA_ID) from TECH_SCHEMA"), {}, FTran)->Fields(0).AsInteger();
}

// Three outcomes are kept apart: nullopt for no such schema, an empty array for a schema whose
// DATA is null, and otherwise the bytes as stored, with no decoding.
std::optional<QByteArray> TTechSchemaEditStore::ReadData(int schemaID)
{
    IGCFIBQuery q =
        ExecFIBSQL(FDb, QStringLiteral("select DATA from TECH_SCHEMA where TECH_SCHEMA_ID = ?"), {schemaID}, FTran);
    if (q->Eof())
        return std::nullopt;
    return q->Fields(0).IsNull() ? QByteArray() : q->Fields(0).AsBytes();
}

QString TTechSchemaEditStore::ReadName(int schemaID)
{
    IGCFIBQuery q =
        ExecFIBSQL(FDb, QStringLiteral("select NAME from TECH_SCHEMA where TECH_SCHEMA_ID = ?"), {schemaID}, FTran);
    return q->Eof() ? QString() : q->Fields(0).AsString();
}

// UpdateDataByName changes every row bearing the name, so this count tells beforehand whether it
// would hit none, one or several.
int TTechSchemaEditStore::CountByName(const QString& name)
{
    return ExecFIBSQL(FDb, QStringLiteral("select count(*) from TECH_SCHEMA where NAME = ?"), {name}, FTran)
        ->Fields(0)
        .AsInteger();
}

int TTechSchemaEditStore::Insert(const QString& name, const QByteArray& data)
{
    // RDB$DATABASE has exactly one row, so the generator steps once: a next value of 57 gives the
    // key -57. Generators stand outside transactions, so a rollback leaves a gap but never hands
    // the number out again.
    const int id = -static_cast<int>(
        ExecFIBSQL(FDb, QStringLiteral("select gen_id(TECH_SCHEMA_GEN, 1) from RDB$DATABASE"), {}, FTran)
            ->Fields(0)
            .AsInteger());
    // CDATE is set here because EnsureOneActive ranks schemas by it. IS_ACTIVE is not written;
    // making the new schema active takes a separate Activate.
    ExecFIBSQL(FDb,
               QStringLiteral("insert into TECH_SCHEMA (TECH_SCHEMA_ID, NAME, DATA, CDATE) "
                              "values (?, ?, ?, current_timestamp)"),
               {id, name, data}, FTran);
    return id;
}

void TTechSchemaEditStore::UpdateDataByName(const QString& name, const QByteArray& data)
{
    ExecFIBSQL(FDb, QStringLiteral("update TECH_SCHEMA set DATA = ? where NAME = ?"), {data, name}, FTran);
}

void TTechSchemaEditStore::Rename(int schemaID, const QString& name)
{
    // An empty name is passed as an invalid QVariant rather than as empty text.
    ExecFIBSQL(FDb, QStringLiteral("update TECH_SCHEMA set NAME = ? where TECH_SCHEMA_ID = ?"),
               {name.isEmpty() ? QVariant() : QVariant(name), schemaID}, FTran);
}

void TTechSchemaEditStore::Delete(int schemaID)
{
    ExecFIBSQL(FDb, QStringLiteral("delete from TECH_SCHEMA where TECH_SCHEMA_ID = ?"), {schemaID}, FTran);
}

std::optional<TTechModelFigures> TTechSchemaEditStore::DozatorModel(int modelID)
{
    return Figures(ExecFIBSQL(FDb, kDozatorFigures + QStringLiteral("where lts.DOZATOR_ID = ?"), {modelID}, FTran));
}

std::optional<TTechModelFigures> TTechSchemaEditStore::MixerModel(int modelID)
{
    return Figures(ExecFIBSQL(FDb, kMixerFigures + QStringLiteral("where lts.MIXER_ID = ?"), {modelID}, FTran));
}

std::optional<TTechModelFigures> TTechSchemaEditStore::DozatorByName(const QString& name)
{
    return Figures(ExecFIBSQL(FDb, kDozatorFigures + QStringLiteral("where lts.NAME = ?"), {name}, FTran));
}

std::optional<TTechModelFigures> TTechSchemaEditStore::MixerByName(const QString& name)
{
    return Figures(ExecFIBSQL(FDb, kMixerFigures + QStringLiteral("where lts.NAME = ?"), {name}, FTran));
}

std::vector<TRawGroupRow> TTechSchemaEditStore::RawGroups()
{
    std::vector<TRawGroupRow> rows;
    for (IGCFIBQuery q = ExecFIBSQL(
             FDb, QStringLiteral("select rg.RAW_GROUP_ID, rg.RAW_GROUP_NAME from V_RAW_GROUPS rg order by 2"), {}, FTran);
         !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsString()});
    return rows;
}

// Returns what the procedure gives, in its order, and an empty list when it gives no rows.
std::vector<int> TTechSchemaEditStore::AllowedRawGroups(int dozatorModelID)
{
    std::vector<int> ids;
    for (IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select RAW_GROUP_ID from SP_SEL_RAW_FOR_DOZATOR(?)"),
                                    {dozatorModelID}, FTran);
         !q->Eof(); q->Next())
        ids.push_back(q->Fields(0).AsInteger());
    return ids;
}

int TTechSchemaEditStore::ActiveSchemaID() { return TTechSchemaStore::ActiveSchemaID(FDb, FTran); }

void TTechSchemaEditStore::Activate(int schemaID) { TTechSchemaStore::Activate(FDb, FTran, schemaID); }

int TTechSchemaEditStore::EnsureOneActive() { return TTechSchemaStore::EnsureOneActive(FDb, FTran); }

// The store gets a bare pointer to the transaction, so FTran has to be built first and destroyed
// last. The order in which the members are declared ensures both.
TTechSchemaEditSession::TTechSchemaEditSession(TFbDatabase* db)
    : FTran(CreateReadCommittedTransaction(db)), FStore(std::make_unique<TTechSchemaEditStore>(db, FTran.get()))
{}

// Defined here because the header only forward-declares TFbTransaction, and unique_ptr needs the
// complete type to delete it.
TTechSchemaEditSession::~TTechSchemaEditSession() = default;

void TTechSchemaEditSession::Commit() { FTran->Commit(); }
