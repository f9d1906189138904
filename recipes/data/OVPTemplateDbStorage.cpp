/*
 * Translates selling-price templates and the rows of their sheets between memory and SQL.
 * ReadOVPItemRow and OVPItemValues are the two directions of one row mapping, and their callers
 * supply the key and owner columns around it. The storage's statements are all given FTran, which
 * InTransaction sets while its work runs and which is null otherwise; a save that must be stored
 * as a whole therefore has to make its calls inside InTransaction.
 */
#include "recipes/data/OVPTemplateDbStorage.h"

#include "core/database/QueryHelpers.h"
#include "platform/base/ScopeGuard.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "recipes/model/RcpValueChecks.h"

#include <QStringList>

namespace {

// A sheet that is not a template gives 0, and the queries below then look for rows of template 0.
int TemplateID(const TAbstOVPCalculator& sheet)
{
    const auto* item = dynamic_cast<const TOVPTemplate*>(&sheet);
    return item ? item->OVPAlgTemplateID() : 0;
}

// Zero in memory means that no name is chosen; it is stored as NULL instead of as a key. So 7
// stays 7 and 0 becomes NULL.
QVariant NullForZero(int value)
{
    return value == 0 ? QVariant() : QVariant(value);
}

} // namespace

TOVPItemRow ReadOVPItemRow(TFbQuery& q, const char* keyColumn)
{
    const auto integer = [&](const char* name) { return q.FieldByName(QString::fromLatin1(name)).AsInteger(); };
    // A number of the sheet that is not finite makes the sheet damaged (the
    // field named with the row's key).
    const auto number = [&](const char* name) {
        // The second argument tells which field of which row is bad, for example "ARGUMENT
        // (OVP_ALG_TEMPLATE_VALUE_ID=15)".
        return StoredNumber(q.FieldByName(QString::fromLatin1(name)).Value(),
                            QStringLiteral("%1 (%2=%3)").arg(QLatin1String(name), QLatin1String(keyColumn)).arg(integer(keyColumn)));
    };
    const auto text = [&](const char* name) { return q.FieldByName(QString::fromLatin1(name)).AsString(); };
    // The values fill TOVPItemRow by position, in the order of its fields, which differs from the
    // column order of OVPItemValues. NAMING loses its outer spaces, while EXPRESSION is kept as
    // stored.
    return {integer(keyColumn),        integer("SEQUENCE_ID"),       integer("ALG_TYPE_ID"), integer("FLAG"),
            integer("ROUND_DIGITS"),   integer("OAVN_ID"),           text("NAMING").trimmed(), text("EXPRESSION"),
            number("ARGUMENT"),        number("VAL")};
}

QVariantList OVPItemValues(const TOVPItemRow& row)
{
    // These nine values are bound by position, so a change of their order or number must be made
    // in the column list of SaveRow too. An empty expression is stored as NULL.
    return {row.SequenceID, row.Naming, row.Argument, row.AlgTypeID, row.Value, row.RoundDigits, row.Flag,
            row.Expression.isEmpty() ? QVariant() : QVariant(row.Expression), NullForZero(row.NamingID)};
}

std::vector<TOVPTemplateRow> TOVPTemplateDbStorage::LoadTemplates()
{
    std::vector<TOVPTemplateRow> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select * from V_OVP_Alg_Templates order by doc_type_id"), {}, FTran);
    for (; !q->Eof(); q->Next())
        rows.push_back({q->FieldByName(QStringLiteral("OVP_ALG_TEMPLATE_ID")).AsInteger(),
                        q->FieldByName(QStringLiteral("OVP_ALG_TEMPLATE_NAME")).AsString(),
                        q->FieldByName(QStringLiteral("IS_ACTIVE")).AsInteger() == 1,
                        q->FieldByName(QStringLiteral("DOC_TYPE_ID")).AsInteger()});
    return rows;
}

// Calls must not be nested: the inner one would leave FTran null for the rest of the outer work.
void TOVPTemplateDbStorage::InTransaction(const std::function<void()>& work)
{
    std::unique_ptr<TFbTransaction> tran = CreateReadCommittedTransaction(FDb);
    FTran = tran.get();
    // The guard clears FTran even when the work throws. Being declared after tran it runs first,
    // so FTran is null before the transaction is destroyed.
    auto done = ScopeExit([this] { FTran = nullptr; });
    // A failure leaves the transaction to roll back with its end.
    if (!tran->Active())
        tran->StartTransaction();
    work();
    tran->Commit();
}

void TOVPTemplateDbStorage::DeleteTemplate(int templateID)
{
    ExecFIBSQL(FDb, QStringLiteral("delete from v_ovp_alg_templates where ovp_alg_template_id = ?"), {templateID}, FTran);
}

// One statement serves new and changed templates: a row with this ID is updated, otherwise one is
// inserted. The ID must therefore be set beforehand.
void TOVPTemplateDbStorage::SaveTemplate(const TOVPTemplateRow& header)
{
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into V_OVP_Alg_Templates (OVP_ALG_TEMPLATE_ID, OVP_ALG_TEMPLATE_NAME, is_Active, "
                              "DOC_TYPE_ID) values (?, ?, ?, ?) matching (OVP_ALG_TEMPLATE_ID)"),
               {header.ID, header.Name, header.IsActive ? 1 : 0, header.DocTypeID}, FTran);
}

std::vector<TOVPItemRow> TOVPTemplateDbStorage::LoadRows(const TAbstOVPCalculator& sheet)
{
    std::vector<TOVPItemRow> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select * from V_OVP_Alg_Template_Values where OVP_Alg_Template_ID = ? and "
                                              "doc_type_id = ? order by sequence_id"),
                               {TemplateID(sheet), sheet.DocTypeID()}, FTran);
    for (; !q->Eof(); q->Next())
        rows.push_back(ReadOVPItemRow(*q, "OVP_ALG_TEMPLATE_VALUE_ID"));
    return rows;
}

void DeleteOVPRowsExcept(TFbDatabase* db, TFbTransaction* tran, const QString& table, const QString& keyColumn,
                         const QString& ownerColumn, const QVariant& owner, int docTypeID, const std::vector<int>& keep)
{
    // The keys are our own rows' numbers; "0" keeps the list valid when it is empty.
    QStringList ids{QStringLiteral("0")};
    for (int id : keep)
        ids << QString::number(id);
    // With keep {5, 9} the condition ends in "not in (0,5,9)"; with an empty keep it is "not in
    // (0)" and the sheet's rows go. Adding 0 to the key column keeps Firebird from using an index
    // on it. The table and column names become part of the text, so callers must pass fixed names.
    ExecFIBSQL(db,
               QStringLiteral("delete from %1 where %2 = ? and doc_type_id = ? and %3 + 0 not in (%4)")
                   .arg(table, ownerColumn, keyColumn, ids.join(QLatin1Char(','))),
               {owner, docTypeID}, tran);
}

void TOVPTemplateDbStorage::DeleteRowsExcept(const TAbstOVPCalculator& sheet, const std::vector<int>& keep)
{
    DeleteOVPRowsExcept(FDb, FTran, QStringLiteral("V_OVP_ALG_TEMPLATE_VALUES"), QStringLiteral("OVP_Alg_Template_Value_ID"),
                        QStringLiteral("OVP_Alg_Template_ID"), TemplateID(sheet), sheet.DocTypeID(), keep);
}

void TOVPTemplateDbStorage::SaveRow(const TAbstOVPCalculator& sheet, const TOVPItem& item)
{
    const TOVPItemRow row = item.Row();
    // The row's key, the template and the document type come first, then the nine values of
    // OVPItemValues: twelve in all, one for each placeholder.
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into V_OVP_Alg_Template_Values (OVP_Alg_Template_Value_ID, OVP_Alg_Template_ID, "
                              "doc_type_id, sequence_id, Naming, Argument, Alg_Type_ID, Val, Round_Digits, Flag, Expression, "
                              "oavn_id) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) matching (OVP_Alg_Template_Value_ID)"),
               QVariantList{row.RowID, TemplateID(sheet), sheet.DocTypeID()} + OVPItemValues(row), FTran);
}
