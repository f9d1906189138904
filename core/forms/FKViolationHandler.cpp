#include "core/forms/FKViolationHandler.h"

#include "core/Logger.h"
#include "core/database/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <QLocale>

namespace {
const QString kTableMarker = QStringLiteral("on table \"");
const QString kConstraintMarker = QStringLiteral("constraint \"");

// The text after `from` up to the next double quote.
QString QuotedNameAt(const QString& msg, qsizetype from)
{
    const qsizetype end = msg.indexOf(QLatin1Char('"'), from);
    return (end < 0 ? msg.mid(from) : msg.mid(from, end - from)).left(256);
}

QString CatalogueName(TFbDatabase* db, const QString& sql, const QString& constraint)
{
    IGCFIBQuery q = ExecFIBSQL(db, sql, {constraint});
    const QString name = q->Eof() ? QString() : q->Fields(0).AsString().trimmed();
    if (!IsPlainSqlIdentifier(name))
        throw EFIBError(QStringLiteral("Constraint \"%1\" not found").arg(constraint));
    return name;
}
} // namespace

TFKViolationNames TfmFKViolationHandler::ParseMessage(const QString& msg)
{
    TFKViolationNames names;
    const qsizetype t = msg.indexOf(kTableMarker);
    if (t < 0)
        return names;
    names.DetailTable = QuotedNameAt(msg, t + kTableMarker.size());
    const qsizetype c = msg.lastIndexOf(kConstraintMarker, t);
    if (c >= 0)
        names.Constraint = QuotedNameAt(msg, c + kConstraintMarker.size());
    return names;
}

QString TfmFKViolationHandler::DependedObjectsList(TFbDatabase* db, const TFKViolationNames& names, int key)
{
    const QString master = CatalogueName(
        db,
        QStringLiteral("select rdb$relation_name from rdb$relation_constraints where  rdb$constraint_name = "
                       "(select rdb$const_name_uq from rdb$ref_constraints where rdb$constraint_name = ?c)"),
        names.Constraint);
    const QString masterKey = CatalogueName(
        db,
        QStringLiteral("select rdb$field_name from rdb$index_segments where  rdb$index_name = (select rdb$index_name "
                       "from rdb$relation_constraints where  rdb$constraint_name =(select rdb$const_name_uq from "
                       "rdb$ref_constraints where rdb$constraint_name=?c))"),
        names.Constraint);
    const QString detailKey = CatalogueName(
        db,
        QStringLiteral("select rdb$field_name from rdb$index_segments where  rdb$index_name = (select rdb$index_name "
                       "from rdb$relation_constraints where  rdb$constraint_name=?c)"),
        names.Constraint);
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
    QString list;
    for (IGCFIBQuery q = ExecFIBSQL(db, sql, {key}); !q->Eof(); q->Next()) {
        list += q->FieldByName(QStringLiteral("DOC_TYPE_NAME")).AsString().trimmed() + LC("№")
                + q->FieldByName(QStringLiteral("DOC_NUM")).AsString().trimmed() + QLatin1Char(' ') + LC("от")
                + QLatin1Char(' ') + DateToStr(q->FieldByName(QStringLiteral("CDATE")).AsDate())
                + QLatin1Char('\r');
    }
    return list;
}

void TfmFKViolationHandler::ShowDependedObjects(TFbDatabase* db, const QString& keyField, const QString& msg, int key)
{
    Q_UNUSED(keyField);
    if (msg.isEmpty())
        return;
    const QString list = DependedObjectsList(db, ParseMessage(msg), key);
    if (!list.isEmpty())
        AppMessageBox(Fmt(LC("УДАЛЯЕМАЯ ЗАПИСЬ ПРИСУТСТВУЕТ В СЛЕДУЮЩИХ РЕЦЕПТАХ:\r\n%s"), list), CONFMSG_WARNING);
}
