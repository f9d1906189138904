/*
 * Helpers around datasets and queries: posting, flushing and refreshing without losing the
 * position, deleting a record with a prompt, swapping the order of two records, and moving text in
 * and out of blobs. Work on a dataset follows one pattern: controls, scroll events or the filter
 * are switched off, the work is done, and a scope guard or handler switches them on again when an
 * exception passes through as well. FlushDataSet and CancelDataSetUpdates share Suspend and Resume
 * for this. The blob functions share SplitLines and JoinLinesCRLF, so text passes through them
 * with CR LF line ends.
 */
#include "core/database/DataSetHelpers.h"

#include "core/Logger.h"
#include "core/NumericHelpers.h"
#include "core/database/QueryHelpers.h"
#include "core/database/ScriptFiles.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/VariantCompare.h"
#include "platform/firebird/FbError.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <exception>
#include <iconv.h>

namespace {
// Null for a null pointer and for datasets of another class, so callers use the result both as a
// test and as the typed pointer.
TpFIBDataSet* AsDatabaseDataSet(TDataSet* ds) { return dynamic_cast<TpFIBDataSet*>(ds); }


void LogError(ILog* log, const std::exception& e)
{
    WriteTo(log, ExceptionMessage(e), CONFMSG_ERROR, LF_TIMESTAMP);
}

// What FlushDataSet and CancelDataSetUpdates suspend around their work.
struct TSuspendedState {
    TDataSetNotifyEvent CalcFields;
    bool Filtered = false;
};

// Each call needs one Resume with the same state, or the controls and scroll events stay off and
// the calculation handler is lost.
TSuspendedState Suspend(TDataSet* ds)
{
    TSuspendedState s;
    s.Filtered = ds->Filtering().Filtered();
    if (s.Filtered)
        ds->Filtering().SetFiltered(false);
    ds->DisableControls();
    s.CalcFields = std::move(ds->OnCalcFields);
    // A move does not promise to leave the source handler empty, so it is cleared explicitly.
    ds->OnCalcFields = nullptr;
    ds->Links().DisableScrollEvents();
    return s;
}

// Closing also gives back the calculated fields, the scroll events and the
// filter flag, so the dataset opens again as it was.
void Resume(TDataSet* ds, TSuspendedState& s, bool reopen, bool close)
{
    // close takes precedence: reopen is not looked at in this branch. The dataset is closed while
    // the handler and the scroll events are still off, so neither runs for it.
    if (close) {
        ds->Close();
        ds->OnCalcFields = std::move(s.CalcFields);
        ds->Links().EnableScrollEvents();
        ds->Filtering().SetFiltered(s.Filtered);
        ds->EnableControls();
        return;
    }
    if (s.Filtered && ds->Active())
        ds->Filtering().SetFiltered(true);
    ds->OnCalcFields = std::move(s.CalcFields);
    ds->Links().EnableScrollEvents();
    ds->EnableControls();
    // Comes last, so that the records are read again with the filter and the calculated fields
    // back in place.
    if (reopen)
        ReopenDataSet(ds);
}

// Lines as the platform's string lists read them: CR LF, LF or CR end a
// line; a final line break adds no empty line.
QStringList SplitLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    // CR LF stands first in the pattern, so the pair counts as one break: "a\r\n\r\nb\n" gives
    // "a", an empty line and "b".
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(breaks);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString JoinLinesCRLF(const QStringList& lines)
{
    // The last line gets its CR LF too: "a\nb" becomes "a\r\nb\r\n", so text without a final break
    // gains one.
    QString out;
    for (const QString& line : lines)
        out += line + QStringLiteral("\r\n");
    return out;
}

// A byte-order mark names the encoding (the decoder drops it); without one, Windows-1251.
QString DecodeText(const QByteArray& data)
{
    if (const auto bom = QStringConverter::encodingForData(data))
        return QStringDecoder(*bom).decode(data);
    return DecodeWin1251(data);
}

} // namespace

QByteArray EncodeWin1251(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    iconv_t cd = iconv_open("CP1251//TRANSLIT", "UTF-8");
    // iconv_open reports failure as -1 cast to the handle type, not as null.
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw Exception(QStringLiteral("No Windows-1251 converter"));
    QByteArray out(utf8.size() + 16, '\0');
    char* in = const_cast<char*>(utf8.constData());
    size_t inLeft = static_cast<size_t>(utf8.size());
    char* dst = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    // iconv moves the in and dst pointers past what it has converted, so after a "?" the next pass
    // goes on behind the character that stopped it.
    while (inLeft > 0 && iconv(cd, &in, &inLeft, &dst, &outLeft) == static_cast<size_t>(-1)) {
        // A character without a counterpart becomes "?".
        if (outLeft == 0)
            break;
        *dst++ = '?';
        --outLeft;
        const auto len = static_cast<size_t>(QString::fromUtf8(in, 4).left(1).toUtf8().size());
        in += std::max<size_t>(len, 1);
        inLeft -= std::min(inLeft, std::max<size_t>(len, 1));
    }
    iconv_close(cd);
    // outLeft is the unused tail of the buffer. Two Cyrillic letters take 4 bytes in UTF-8, so the
    // buffer has 20; 2 are written, 18 are left over and the result is cut to 2.
    out.truncate(out.size() - static_cast<qsizetype>(outLeft));
    return out;
}

namespace {

// A table or column name for a statement: a plain identifier, quoted as the
// catalogue stores it.
QString QuotedIdentifier(const QString& name)
{
    // The name becomes part of the SQL text and cannot be passed as a parameter, so it is checked
    // before quoting. Quoted names are case-sensitive, hence the upper case: orders gives
    // "ORDERS".
    if (!IsPlainSqlIdentifier(name))
        throw EFIBError(QStringLiteral("Invalid identifier \"%1\"").arg(name));
    return QLatin1Char('"') + name.toUpper() + QLatin1Char('"');
}
} // namespace

void PostIfEditing(TDataSet* ds)
{
    // Null and datasets that are not being edited pass untouched, so callers need no test of their
    // own.
    if (ds && ds->IsEditing())
        ds->Post();
}

void CancelIfEditing(TDataSet* ds)
{
    if (ds && ds->IsEditing())
        ds->Cancel();
}

void EnsureEditMode(TDataSet* ds)
{
    if (ds && !ds->IsEditing())
        ds->Edit();
}

void CancelAndAbort(TDataSet* ds)
{
    // With a null dataset the function returns normally; otherwise it ends in Abort() and the code
    // after the call does not run.
    if (!ds)
        return;
    TDataSetNotifyEvent calc = std::move(ds->OnCalcFields);
    ds->OnCalcFields = nullptr;
    {
        // The inner block puts the handler back before Abort() is reached, and also when Cancel
        // throws.
        const auto restore = ScopeExit([&] { ds->OnCalcFields = std::move(calc); });
        ds->Cancel();
    }
    Abort();
}

void DisableDataSetEvents(TDataSet* ds)
{
    ds->DisableControls();
    if (AsDatabaseDataSet(ds))
        ds->Links().DisableScrollEvents();
}

void EnableDataSetEvents(TDataSet* ds)
{
    // Undoes DisableDataSetEvents in reverse order. The class test is the same in both, so scroll
    // events are enabled for just those datasets where they were disabled.
    if (AsDatabaseDataSet(ds))
        ds->Links().EnableScrollEvents();
    ds->EnableControls();
}

QByteArray SaveBookmark(TDataSet* ds) { return ds->GetBookmark(); }

void RestoreBookmark(TDataSet* ds, QByteArray& bookmark)
{
    // The bookmark is cleared once it has been used; one that is no longer valid stays with the
    // caller, and the cursor does not move.
    if (!bookmark.isEmpty() && ds->BookmarkValid(bookmark)) {
        ds->GotoBookmark(bookmark);
        bookmark.clear();
    }
}

void ReopenDataSet(TDataSet* ds)
{
    if (!ds)
        return;
    ds->DisableControls();
    // The controls come back even when opening throws. The record position is not kept; callers
    // that need it have to locate the record again.
    const auto resume = ScopeExit([&] { ds->EnableControls(); });
    if (auto* table = dynamic_cast<TMemTableEh*>(ds)) {
        table->DestroyTable();
        table->CreateDataSet();
    } else {
        ds->Close();
        ds->Open();
    }
}

void FlushDataSet(TDataSet* ds, bool reopen, bool close)
{
    if (!ds || !ds->Active())
        return;
    TSuspendedState state = Suspend(ds);
    // Resume runs at the end of the scope, thus after ApplyUpdates, and also when Post or
    // ApplyUpdates throws; the reopening asked for by the caller happens in it.
    const auto resume = ScopeExit([&] { Resume(ds, state, reopen, close); });
    // Posting comes first, so that the record being edited is among the pending updates that
    // ApplyUpdates sends.
    PostIfEditing(ds);
    if (ds->Updates().CachedUpdates() && ds->Updates().UpdatesPending())
        ds->ApplyUpdates();
}

void CancelDataSetUpdates(TDataSet* ds, bool reopen, bool close)
{
    if (!ds || !ds->Active())
        return;
    // The open edit is dropped before the filter is touched; CancelUpdates then discards what was
    // posted to the cache earlier.
    CancelIfEditing(ds);
    TSuspendedState state = Suspend(ds);
    const auto resume = ScopeExit([&] { Resume(ds, state, reopen, close); });
    ds->Updates().CancelUpdates();
}

void RefreshDataSetKeepPosition(TDataSet* ds, const QString& keyField, QVariant key, bool reopen)
{
    if (!ds)
        return;
    if (!ds->Active()) {
        ds->Open();
        if (!key.isNull())
            ds->Locate(keyField, key);
        return;
    }
    ds->DisableControls();
    // The guard holds key by reference, so it looks for the value that is filled in below when the
    // caller passed none.
    const auto resume = ScopeExit([&] {
        ds->EnableControls();
        if (ds->Active())
            ds->Locate(keyField, key);
    });
    PostIfEditing(ds);
    // Without a key from the caller the current record is the one to come back to; it has to be
    // read before the reopening moves the cursor.
    if (key.isNull())
        key = ds->FieldByName(keyField).Value();
    if (AsDatabaseDataSet(ds) && ds->Updates().UpdatesPending())
        FlushDataSet(ds, true, false);
    if (reopen) {
        ds->Close();
        ds->Open();
    }
}

void SetFieldValueIfChanged(TDataSet* ds, const QString& fieldName, const QVariant& value)
{
    TField& field = ds->FieldByName(fieldName);
    const QVariant current = field.Value();
    // Null is compared apart from the value, so a change from null to 0 or to an empty text is
    // written and not taken as equal.
    if (current.isNull() == value.isNull() && FieldValuesEqual(current, value))
        return;
    if (ds->State() == dsBrowse)
        ds->Edit();
    if (value.isNull())
        field.Clear();
    else
        field.SetValue(value);
    // A record found in browse state is edited and posted here. One that the caller already had in
    // dsEdit is posted as well, while an inserted one stays open for the caller to finish.
    if (ds->State() == dsEdit)
        ds->Post();
}

void CopyQueryRowToDataSet(TFbQuery& query, TDataSet& ds)
{
    // An inserted record is already in editing state and is kept, which lets
    // AppendQueryRowsToMemTable call this right after Append.
    EnsureEditMode(&ds);
    for (int i = 0; i < query.FieldCount(); ++i) {
        TFbField& column = query.Fields(i);
        // Columns are matched by name: a column with no field of that name is skipped, and fields
        // that the query does not name keep their value.
        if (TField* field = ds.FindField(column.Name()))
            field->SetValue(column.Value());
    }
    ds.Post();
}

void AppendQueryRowsToMemTable(TMemTableEh& table, TFbQuery& query)
{
    table.Last();
    // Starts at the query's current row and leaves it at the end, so rows fetched before the call
    // are not copied.
    while (!query.Eof()) {
        table.Append();
        CopyQueryRowToDataSet(query, table);
        query.Next();
    }
}

void AssignDatabaseToDataSets(const std::vector<TDataSet*>& dataSets, TFbDatabase* db, TFbTransaction* tr)
{
    for (TDataSet* ds : dataSets) {
        TpFIBDataSet* fds = AsDatabaseDataSet(ds);
        // Open datasets and those of another class keep what they have, and null entries are
        // skipped.
        if (fds && !fds->Active()) {
            fds->SetDatabase(db);
            fds->SetTransaction(tr);
        }
    }
}

int GetNeighbourFieldInt(TMemTableEh& table, const QString& fieldName)
{
    // The cursor stays on the neighbour after the call. On the last record that is the one before
    // it, otherwise the one after it.
    if (table.RecNo() == table.RecordCount())
        table.Prior();
    else
        table.Next();
    return table.FieldByName(fieldName).AsInteger();
}

void DeleteAndLocateNeighbour(TDataSet* ds, const QString& keyField)
{
    int neighbourKey = 0;
    ds->DisableControls();
    {
        const auto resume = ScopeExit([&] { ds->EnableControls(); });
        const QByteArray here = ds->GetBookmark();
        if (ds->RecNo() == ds->RecordCount())
            ds->Prior();
        else
            ds->Next();
        // With keys 10, 20 and 30, deleting 20 remembers 30, and deleting 30 remembers 20. The
        // bookmark then leads back to the record to delete. A neighbour key of 0 counts as none
        // and is not looked for.
        neighbourKey = ds->FieldByName(keyField).AsInteger();
        ds->GotoBookmark(here);
        ds->Delete();
    }
    if (neighbourKey != 0)
        ds->Locate(keyField, neighbourKey);
}

TRecordDeletion DeleteDataSetRecord(TDataSet* ds, const QString& keyField, QString nameField,
                                    const TRecordNameFunction& nameFunction, bool noConfirmation,
                                    const TObjectProcedure& afterDelete, const TShowDependedObjects& dependedObjects,
                                    const TUserPrompt& ask, ILog* log)
{
    TRecordDeletion result;
    if (!DataSetHasRecords(ds))
        return result;
    // Without a name field the field right after the key is taken. When the key is the last field
    // the name stays empty and the question is asked without one.
    if (nameField.isEmpty()) {
        const int keyIndex = ds->FieldByName(keyField).Index();
        if (keyIndex + 1 < ds->FieldCount())
            nameField = ds->Fields()[keyIndex + 1]->FieldName();
    }
    TpFIBDataSet* fds = AsDatabaseDataSet(ds);
    if (fds)
        fds->Links().DisableScrollEvents();
    // Several exits call resumeScroll; the flag keeps the enabling to one call.
    bool scrollResumed = false;
    auto resumeScroll = [&] {
        if (fds && !scrollResumed) {
            fds->Links().EnableScrollEvents();
            scrollResumed = true;
        }
    };

    QString name;
    try {
        ds->DisableControls();
        const auto resume = ScopeExit([&] { ds->EnableControls(); });
        if (nameFunction)
            name = nameFunction(ds, nameField);
        else if (!nameField.isEmpty())
            name = ds->FieldByName(nameField).AsString().trimmed();
    } catch (...) {
        resumeScroll();
        throw;
    }
    // An empty ask falls back to the message box. Any answer but Yes leaves through Abort(), not
    // through the returned result.
    if (!noConfirmation && (ask ? ask : MessageBoxPrompt())(Fmt(LC("Удалить %s?"), name), CONFMSG_QUESTION, TMsgButtons::Default) != TMsgAnswer::Yes) {
        resumeScroll();
        Abort();
    }

    // Read before the controls are suspended: a wrong key field throws here,
    // where nothing is left to resume but the scroll events.
    QVariant key;
    try {
        key = ds->FieldByName(keyField).Value();
    } catch (...) {
        resumeScroll();
        throw;
    }
    ds->DisableControls();
    const bool filtered = ds->Filtering().Filtered();
    QVariant deletedKey;
    QVariant showKey;
    bool movedForward = false;
    try {
        ds->Filtering().SetFiltered(false);
        // Records with a PARENT field leave the cursor on the parent; the others leave it on a
        // neighbour, whose key is read before the cursor returns to the record.
        if (TField* parent = ds->FindField(QStringLiteral("PARENT"))) {
            showKey = parent->Value();
        } else {
            if (ds->RecNo() == ds->RecordCount()) {
                ds->Prior();
            } else {
                ds->Next();
                movedForward = true;
            }
            showKey = ds->FieldByName(keyField).Value();
            ds->Locate(keyField, key);
        }
        ds->Delete();
        if (fds) {
            // With cached updates the deletion reaches the database here, so this is where a
            // refusal by the server is raised.
            if (fds->Updates().CachedUpdates())
                fds->ApplyUpdates();
            fds->Close();
            fds->Open();
            if (afterDelete)
                afterDelete();
        }
        // The last step of the block: an exception before it leaves deletedKey null, and the
        // result then says not deleted.
        deletedKey = key;
    } catch (const EFIBInterBaseError& e) {
        // Two refusals get a treatment of their own: the named exception for records the program
        // needs, and -530 for records that others refer to, when the caller can show those. The
        // rest goes to the log.
        if (e.SQLCode() == -836 && e.Message().contains(QStringLiteral("E_VITALINFO_DELETING"))) {
            result.Refusal.Fail(LogForUser(log,
                LC("Данный объект нельзя удалить,\r\nон необходим для обеспечения нормального функционирования программы."),
                CONFMSG_INFO));
        } else if (e.SQLCode() == -530 && dependedObjects) {
            try {
                dependedObjects(fds ? fds->Database() : nullptr, keyField, e.Message(), key.toInt());
            } catch (const std::exception& inner) {
                LogError(log, inner);
                result.Refusal.Fail(
                    LogForUser(log, LC("На удаляемый объект ссылаются другие объекты, удаление невозможно"), CONFMSG_INFO));
            }
        } else {
            LogError(log, e);
        }
        // Takes the refused deletion out of the cache, so that the record shows up again. A
        // failure in this step is logged, and the closing steps still run.
        try {
            if (fds)
                CancelDataSetUpdates(fds, true, false);
            else
                CancelDataSetUpdates(ds, false, false);
        } catch (const std::exception& cancelError) {
            LogError(log, cancelError);
        }
        showKey = key;
    } catch (const std::exception& e) {
        if (!dynamic_cast<const EAbort*>(&e))
            LogError(log, e);
        showKey = key;
    }

    try {
        ds->Filtering().SetFiltered(filtered);
        ds->EnableControls();
        if (ds->Active()) {
            // Here the cursor goes to the record before the deleted one: with rows 1, 2, 3 and 4,
            // deleting 2 finds 3 and steps back to 1. When the next record is not found, the last
            // one is taken.
            if (movedForward && keyField == QStringLiteral("ROW_ID") && ds->Name() == QStringLiteral("fdsRawQlt")) {
                if (ds->Locate(keyField, showKey))
                    ds->Prior();
                else
                    ds->Last();
            } else {
                ds->Locate(keyField, showKey);
            }
        }
    } catch (...) {
        resumeScroll();
        throw;
    }
    resumeScroll();
    // A database dataset made its moves with scroll events off, so the handler is called by hand
    // once for the final record.
    if (ds->AfterScroll)
        ds->AfterScroll(ds);
    result.Deleted = !deletedKey.isNull();
    return result;
}

bool LocateBySubstrings(TDataSet* ds, const QStringList& fieldNames, const QStringList& values)
{
    if (!DataSetHasRecords(ds))
        return false;
    QByteArray bookmark = SaveBookmark(ds);
    DisableDataSetEvents(ds);
    const auto resume = ScopeExit([&] { EnableDataSetEvents(ds); });
    for (ds->First(); !ds->Eof(); ds->Next()) {
        bool all = true;
        for (int i = 0; i < fieldNames.size() && all; ++i) {
            // A value list shorter than the field list yields empty values, and an empty value
            // matches nothing. With no field names at all the first record is a match.
            const QString value = values.value(i).toUpper();
            all = !value.isEmpty() && ds->FieldByName(fieldNames[i]).AsString().toUpper().contains(value);
        }
        if (all)
            return true;
    }
    // Reached when no record fits; after a match the cursor stays on the record found. The events
    // are still off during this jump.
    RestoreBookmark(ds, bookmark);
    return false;
}

bool DataSetHasRecords(const TDataSet* ds) { return ds && ds->Active() && !ds->IsEmpty(); }

int CurrentKeyOf(const TDataSet* ds, const QString& keyField)
{
    if (!DataSetHasRecords(ds) || keyField.isEmpty())
        return 0;
    // 0 stands for no record, no such field and a null key field name alike, as well as for a key
    // that is 0.
    const TField* key = ds->FindField(keyField);
    return key ? key->AsInteger() : 0;
}

int MoveRecordSequence(TFbDatabase* db, const QString& tableName, const QString& keyField, int key, bool down,
                       const QString& groupColumn, const QVariant& groupValue, ILog* log)
{
    try {
        const QString t = QuotedIdentifier(tableName);
        const QString k = QuotedIdentifier(keyField);
        const QString seq = QStringLiteral("\"SEQUENCE_ID\"");
        const QString group = groupColumn.isEmpty() ? QString() : QStringLiteral(" and ") + QuotedIdentifier(groupColumn) + QStringLiteral(" = ?");
        // The group condition ends the statements it is part of, so its value has to be the last
        // of the positional parameters.
        auto withGroup = [&](QVariantList params) {
            if (!groupColumn.isEmpty())
                params << groupValue;
            return params;
        };
        // The reads and updates share one transaction, so an error on the way rolls back the whole
        // exchange and leaves no record parked at 0.
        TFbTransaction tr(db);
        tr.StartTransaction();
        try {
            auto scalar = [&](const QString& sql, const QVariantList& params) {
                IGCFIBQuery q = ExecFIBSQL(db, sql, params, &tr);
                return q->Eof() ? QVariant() : q->Fields(0).Value();
            };
            auto exec = [&](const QString& sql, const QVariantList& params) { ExecFIBSQL(db, sql, params, &tr); };
            // Gives every listed row a new sequence after the largest one.
            auto spread = [&](const QString& where, const QVariantList& params) {
                IGCFIBQuery rows = ExecFIBSQL(db, QStringLiteral("select %1 from %2 where %3%4").arg(k, t, where, group),
                                              withGroup(params), &tr);
                // The keys are collected before the first update, because the updates change the
                // very column the select filters by.
                QVariantList keys;
                for (; !rows->Eof(); rows->Next())
                    keys << rows->Fields(0).Value();
                // With a largest sequence of 12 the rows get 13, 14 and so on. In a group without
                // positive numbers max is null, reads as 0, and the count starts at 1.
                int m = scalar(QStringLiteral("select max(%1) from %2 where %1 > 0%3").arg(seq, t, group), withGroup({})).toInt() + 1;
                for (const QVariant& rowKey : keys)
                    exec(QStringLiteral("update %1 set %2 = ? where %3 = ?").arg(t, seq, k), {m++, rowKey});
            };

            const QVariant c = scalar(QStringLiteral("select %1 from %2 where %3 = ?%4").arg(seq, t, k, group), withGroup({key}));
            const QVariant nv = scalar(QStringLiteral("select %1(%2) from %3 where %2 %4 ?%5")
                                           .arg(down ? QStringLiteral("min") : QStringLiteral("max"), seq, t,
                                                down ? QStringLiteral(">") : QStringLiteral("<"), group),
                                       withGroup({c}));
            const int n = nv.isNull() ? 0 : nv.toInt();
            auto count = [&](const QVariant& s) {
                return scalar(QStringLiteral("select count(*) from %1 where %2 = ?%3").arg(t, seq, group), withGroup({s})).toInt();
            };
            // The record being moved keeps its number and the others that share it go to the end:
            // if keys 7 and 9 both stand at 4 and 7 is moved, 9 gets a new number.
            if (count(c) > 1)
                spread(QStringLiteral("%1 = ? and %2 <> ?").arg(seq, k), {c, key});
            if (count(n) > 1)
                spread(QStringLiteral("%1 = ?").arg(seq), {n});
            const QVariant p = scalar(QStringLiteral("select first 1 %1 from %2 where %3 = ?%4").arg(k, t, seq, group), withGroup({n}));
            int result = 0;
            if (!p.isNull()) {
                // The neighbour is parked at 0 so that the two records do not hold the same number
                // in between. Moving down from 5 with the neighbour at 8 runs as neighbour 0,
                // moved record 8, neighbour 5.
                exec(QStringLiteral("update %1 set %2 = 0 where %3 = ?").arg(t, seq, k), {p});
                exec(QStringLiteral("update %1 set %2 = ? where %3 = ?").arg(t, seq, k), {n, key});
                exec(QStringLiteral("update %1 set %2 = ? where %3 = ?").arg(t, seq, k), {c, p});
                result = p.toInt();
            }
            tr.Commit();
            return result;
        } catch (...) {
            if (tr.Active())
                tr.Rollback();
            throw;
        }
    } catch (const std::exception& e) {
        LogError(log, e);
        return 0;
    }
}

QByteArray LoadBlobToStream(TFbDatabase* db, const QString& selectSQL, const QString& blobField, TFbTransaction* tr,
                            const QVariantList& params)
{
    IGCFIBQuery q = ExecFIBSQL(db, selectSQL, params, tr);
    // No row gives the same empty result as an empty blob; when there are several rows the first
    // one is read.
    if (q->Eof())
        return {};
    return q->FieldByName(blobField).AsBytes();
}

QString LoadBlobAsText(TFbDatabase* db, const QString& selectSQL, const QString& blobField, TFbTransaction* tr,
                       const QVariantList& params)
{
    IGCFIBQuery q = ExecFIBSQL(db, selectSQL, params, tr);
    if (q->Eof())
        return {};
    TFbField& field = q->FieldByName(blobField);
    // A text blob comes decoded by the connection's character set.
    if (field.FieldType() == TFbFieldType::MemoBlob) {
        QString text = field.AsString();
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return JoinLinesCRLF(SplitLines(text));
    }
    // Other blobs arrive as raw bytes, so the encoding is found from the data itself in
    // StreamToText.
    return StreamToText(field.AsBytes());
}

void SaveStreamToBlob(TFbDatabase* db, const QString& sql, const QString& blobParam, TFbTransaction* tr,
                      const QByteArray& data)
{
    IGCFIBTransaction own;
    // Without a transaction from the caller the function makes one and commits it at the end; with
    // one, the commit is left to the caller.
    if (!tr) {
        own = CreateGCReadCommittedTransaction(db);
        tr = own.get();
    }
    IGCFIBQuery q = PrepareFIBSQLQuery(db, sql, tr);
    q->ClearParams();
    // Checked before ExecQuery, so a wrong parameter name ends in an error and not in a statement
    // run without the data.
    if (!q->ParamByName(blobParam, data))
        throw EFIBError(QStringLiteral("Parameter \"%1\" not found").arg(blobParam));
    q->ExecQuery();
    if (own)
        own->Commit();
}

void SaveTextToBlob(TFbDatabase* db, const QString& sql, const QString& blobParam, TFbTransaction* tr,
                    const QString& text)
{
    // The UTF-8 mark in front lets DecodeText recognise the encoding when the blob is read back as
    // bytes; without it the text would be taken for Windows-1251.
    const QByteArray data = QByteArray("\xEF\xBB\xBF") + JoinLinesCRLF(SplitLines(text)).toUtf8();
    SaveStreamToBlob(db, sql, blobParam, tr, data);
}

QString StreamToText(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    return JoinLinesCRLF(SplitLines(DecodeText(data)));
}

// No mark is written here, which fits StreamToText: data without one is read as Windows-1251.
QByteArray TextToStream(const QString& text) { return EncodeWin1251(JoinLinesCRLF(SplitLines(text))); }

QString FloatToSQLStr(double value, int digits)
{
    if (digits > 0)
        value = RoundToDigits(value, digits);
    // SQL needs a point as the decimal separator whatever FloatToStr writes: "3,14" becomes
    // "3.14". With digits of 0 or less the value is not rounded.
    return FloatToStr(value).replace(QLatin1Char(','), QLatin1Char('.'));
}

bool IsAminoAcidQltID(int qltID)
{
    // The list has gaps: 21, 34 and 36 lie between accepted numbers and give false.
    return qltID == 19 || qltID == 20 || (qltID >= 22 && qltID <= 33) || qltID == 35 || qltID == 37
           || (qltID >= 105 && qltID <= 109);
}
