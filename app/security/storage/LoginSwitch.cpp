#include "app/security/storage/LoginSwitch.h"

#include "core/database/QueryHelpers.h"

#include <QDate>
#include <QRandomGenerator>

namespace LoginSwitch {
namespace {

// The integrity value over the row's own columns; writer and reader share it.
const char* const kIntegrity =
    "cast(hash('STATUS_SW=' || coalesce(cast(STATUS_SW as varchar(11)), '') || ';DATE_GS=' || "
    "coalesce(cast(cast(DATE_GS as date) as varchar(10)), '')) as varchar(64))";

} // namespace

int Read(TFbDatabase& db)
{
    try {
        const IGCFIBQuery q = ExecFIBSQLCommit(
            &db, QStringLiteral("select STATUS_SW from APP$VERSION where FSS_COUNT = %1").arg(QString::fromLatin1(kIntegrity)));
        return q->Eof() || q->Fields(0).IsNull() ? Required : q->Fields(0).AsInteger();
    } catch (const EFIBError&) {
        return Required;
    }
}

void Write(TFbDatabase& db, int& current, bool on)
{
    if (on == (current != 0))
        return;
    current = on ? static_cast<int>(QRandomGenerator::system()->bounded(1, 256)) : 0;
    TFbTransaction tr(&db);
    tr.SetReadCommitted();
    try {
        tr.StartTransaction();
        TFbQuery q(&db, &tr);
        q.SetSQL(QStringLiteral("update APP$VERSION set STATUS_SW = ?, DATE_GS = ?"));
        q.SetParam(0, current);
        q.SetParam(1, QDateTime(QDate::currentDate(), QTime(0, 0)));
        q.ExecQuery();
        q.SetSQL(QStringLiteral("update APP$VERSION set FSS_COUNT = %1").arg(QString::fromLatin1(kIntegrity)));
        q.ExecQuery();
        tr.Commit();
    } catch (const EFIBError&) {
        if (tr.Active())
            tr.Rollback();
    }
}

} // namespace LoginSwitch
