/*
 * Turns the viewer's filter into one select over the event log and puts it on a dataset. The text
 * and the list of named values grow side by side, so each placeholder in the statement has its
 * value. The dataset is tied to a database and transaction separately from receiving its
 * statement.
 */
#include "core/storage/LogMessagesStore.h"

#include "platform/firebird/FbDatabase.h"

namespace {
// Qualified with m because the joined type view has an LMT_ID too.
const QString kColumns = QStringLiteral("m.MOMENT, m.LMT_ID, m.CONTEXT, m.MSG, m.PB_USER, m.WINDOWS_USER, m.MACHINE_NAME");

// Text parameters are cast so that the engine knows their type inside upper().
QString Contains(const QString& column, const QString& param)
{
    // For MSG and F_MSG this gives: and upper(m.MSG) like '%' || upper(cast(:F_MSG as
    // varchar(1000))) || '%'. A percent sign or underscore in the user's text works as a wildcard.
    return QStringLiteral(" and upper(m.%1) like '%' || upper(cast(:%2 as varchar(1000))) || '%'").arg(column, param);
}
} // namespace

TLogQuery BuildMessagesQuery(const TLogFilter& f)
{
    TLogQuery q;
    // The pattern replaces the period: From and To are ignored in this form, and the type's name
    // comes along as an extra column. The remaining conditions apply to both forms.
    if (f.ByContextPattern) {
        q.SQL = QStringLiteral("select ") + kColumns
                + QStringLiteral(", t.LOG_MSG_TYPE_NAME from LOG_MESSAGES m join V_LOG_MSG_TYPE t on t.LMT_ID = m.LMT_ID"
                                 " where m.CONTEXT like :CONTEXT_PATTERN");
        q.Params.emplace_back(QStringLiteral("CONTEXT_PATTERN"), f.ContextPattern);
    } else {
        q.SQL = QStringLiteral("select ") + kColumns
                + QStringLiteral(" from LOG_MESSAGES m where m.MOMENT between :DATE_FROM and :DATE_TO");
        q.Params.emplace_back(QStringLiteral("DATE_FROM"), f.From);
        q.Params.emplace_back(QStringLiteral("DATE_TO"), f.To);
    }
    if (f.MessageType != -1) {
        q.SQL += QStringLiteral(" and m.LMT_ID = :LMT_ID");
        q.Params.emplace_back(QStringLiteral("LMT_ID"), f.MessageType);
    }
    // An empty text adds neither condition nor parameter; the two must stay paired, as the values
    // are later set by name.
    auto contains = [&q](const QString& text, const char* column, const char* param) {
        if (text.isEmpty())
            return;
        q.SQL += Contains(QString::fromLatin1(column), QString::fromLatin1(param));
        q.Params.emplace_back(QString::fromLatin1(param), text);
    };
    contains(f.Context, "CONTEXT", "F_CONTEXT");
    contains(f.Message, "MSG", "F_MSG");
    if (f.IsAdmin) {
        contains(f.PBUser, "PB_USER", "F_PB_USER");
    } else {
        // Always confined to the user's own rows, whatever the edit holds.
        q.SQL += QStringLiteral(" and upper(m.PB_USER) = upper(cast(:F_PB_USER as varchar(16)))");
        // Same parameter name as in the administrator's branch, but only one branch runs, so it is
        // bound once. PBUser is not looked at here, and the condition is added even for an empty
        // own name.
        q.Params.emplace_back(QStringLiteral("F_PB_USER"), f.OwnUserName);
    }
    contains(f.WinUser, "WINDOWS_USER", "F_WINDOWS_USER");
    contains(f.Machine, "MACHINE_NAME", "F_MACHINE_NAME");
    q.SQL += QStringLiteral(" order by m.MOMENT desc");
    return q;
}

void AttachLogDataSet(TpFIBDataSet& ds, TFbDatabase* db, TFbTransaction* tr)
{
    ds.SetDatabase(db);
    ds.SetTransaction(tr ? tr : db->DefaultTransaction());
    ds.SetReadOnly(true);
}

void SelectLogMessageTypes(TpFIBDataSet& ds)
{
    ds.SetSelectSQL(QStringLiteral("select LMT_ID, LOG_MSG_TYPE_NAME from V_LOG_MSG_TYPE"));
}

void SelectLogMessages(TpFIBDataSet& ds, const TLogFilter& filter)
{
    const TLogQuery q = BuildMessagesQuery(filter);
    // The statement comes first, because the parameters looked up below are named in its text.
    ds.SetSelectSQL(q.SQL);
    for (const auto& [name, value] : q.Params)
        ds.ParamByName(name).SetValue(value);
}
