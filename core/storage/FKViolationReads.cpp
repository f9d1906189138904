/*
 * Finds the documents that still use a dictionary row, starting from the names in a foreign-key
 * error. Three catalogue look-ups turn the constraint's name into the master table, its key column
 * and the referencing column. These names are spliced into one join, because SQL takes no
 * parameter in place of an identifier, while the row's key is bound as a value. Each name must
 * therefore pass the identifier check before the statement is built.
 */
#include "core/storage/FKViolationReads.h"

#include "core/database/QueryHelpers.h"

namespace {

QString CatalogueName(TFbDatabase* db, const QString& sql, const QString& constraint)
{
    // System tables pad names with blanks, hence the trimming before the check.
    IGCFIBQuery q = ExecFIBSQL(db, sql, {constraint});
    const QString name = q->Eof() ? QString() : q->Fields(0).AsString().trimmed();
    if (!IsPlainSqlIdentifier(name))
        throw EFIBError(QStringLiteral("Constraint \"%1\" not found").arg(constraint));
    return name;
}

} // namespace

std::vector<TDependedDocument> DependedDocuments(TFbDatabase* db, const TFKViolationNames& names, int key)
{
    // A foreign key records in rdb$const_name_uq the primary or unique constraint it refers to;
    // the table of that constraint is the master.
    const QString master = CatalogueName(
        db,
        QStringLiteral("select rdb$relation_name from rdb$relation_constraints where  rdb$constraint_name = "
                       "(select rdb$const_name_uq from rdb$ref_constraints where rdb$constraint_name = ?c)"),
        names.Constraint);
    // One step further along the same path: from the referenced constraint to its index, and from
    // the index to its column.
    const QString masterKey = CatalogueName(
        db,
        QStringLiteral("select rdb$field_name from rdb$index_segments where  rdb$index_name = (select rdb$index_name "
                       "from rdb$relation_constraints where  rdb$constraint_name =(select rdb$const_name_uq from "
                       "rdb$ref_constraints where rdb$constraint_name=?c))"),
        names.Constraint);
    // Here the constraint's own index is used, which lies on the referencing table.
    const QString detailKey = CatalogueName(
        db,
        QStringLiteral("select rdb$field_name from rdb$index_segments where  rdb$index_name = (select rdb$index_name "
                       "from rdb$relation_constraints where  rdb$constraint_name=?c)"),
        names.Constraint);
    // This name comes from the error message and not from a look-up, so it has to be checked
    // separately.
    if (!IsPlainSqlIdentifier(names.DetailTable))
        throw EFIBError(QStringLiteral("Invalid table name \"%1\"").arg(names.DetailTable));

    // Every name spliced in below is a plain identifier read from the catalogue.
    const QString sql = QStringLiteral("select distinct dd.doc_id, dt.doc_type_name,dd.doc_num, dd.cdate, cl.client_name from v_doc_types dt,")
                        + names.DetailTable + QStringLiteral(" vt,") + master + QStringLiteral(" mt,")
                        + QStringLiteral("doc_dct dd left outer join clients_dict cl ")
                        + QStringLiteral(" on dd.client_id = cl.client_id ")
                        + QStringLiteral("where dd.doc_type_id = dt.doc_type_id and ")
                        + QStringLiteral("vt.rcp_id = dd.doc_id and vt.") + detailKey + QStringLiteral("=")
                        + QStringLiteral("mt.") + masterKey + QStringLiteral(" and mt.") + masterKey + QStringLiteral("=?p");
    // A document with several rows pointing at the key appears once, thanks to the distinct. Two
    // documents alike in type, number and date remain two entries, because doc_id is part of the
    // selection. The outer join keeps documents without a client.
    std::vector<TDependedDocument> documents;
    for (IGCFIBQuery q = ExecFIBSQL(db, sql, {key}); !q->Eof(); q->Next())
        documents.push_back({q->FieldByName(QStringLiteral("DOC_TYPE_NAME")).AsString().trimmed(),
                             q->FieldByName(QStringLiteral("DOC_NUM")).AsString().trimmed(),
                             q->FieldByName(QStringLiteral("CDATE")).AsDate()});
    return documents;
}
