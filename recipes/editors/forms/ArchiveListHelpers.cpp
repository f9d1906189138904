/*
 * Walks and edits the rows of an archive's data set and works out the dates of its period. The
 * walks share WalkRows, which holds the controls and returns to the starting row, so the functions
 * built on it only decide what happens at each row. Changes are made by Edit and Post, which
 * leaves writing and committing to the handlers set on the data set. ArchiveIntOf is the common
 * reader, and its 0 stands for any missing value.
 */
#include "recipes/editors/forms/ArchiveListHelpers.h"

#include "core/database/DataSetHelpers.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "core/VersionInfo.h"
#include "dictionaries/framework/browsers/DctPackages.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "platform/dataset/DataSet.h"
#include "recipes/data/RcpArchiveStorage.h"

#include <QDateTime>
#include <exception>

namespace {

const QString kSel = QStringLiteral("SEL");

// The dates of the caption as the list shows them.
QString ShortDate(TDateTime d) { return DateTimeToQt(d).date().toString(QStringLiteral("dd.MM.yyyy")); }

// Runs the walk over the rows with the controls held and the current row kept.
void WalkRows(TDataSet& ds, const QString& keyField, const std::function<void()>& walk)
{
    // The key is taken before the walk moves the cursor. The guard also runs when the walk throws,
    // and it locates the row before the controls are enabled, so the grid does not show the steps
    // between.
    const int current = ArchiveIntOf(&ds, keyField);
    ds.DisableControls();
    const auto restore = ScopeExit([&ds, &keyField, current] {
        ds.Locate(keyField, current);
        ds.EnableControls();
    });
    walk();
}

} // namespace

int ArchiveIntOf(const TDataSet* ds, const QString& field)
{
    // A null, closed or empty data set, an unknown field and a null value all give 0, so callers
    // that must tell these from a real 0 check for records themselves.
    const TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(field) : nullptr;
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

TArchivePeriod NormalisedArchivePeriod(TArchivePeriod period)
{
    // The start is mended against the old finish, and the finish can then only grow, so the start
    // stays before it. With start 110, finish 105.999988 and today 120, the start becomes
    // 104.999988 and the finish 120.999988.
    if (period.Start >= period.Finish)
        period.Start = period.Finish - 1;
    if (Date() > period.Finish)
        period.Finish = Date() + kArchiveEndOfDay;
    return period;
}

std::optional<TArchivePeriod> ChooseArchivePeriod(const TArchivePeriod& current)
{
    TDatePeriod period{DateTimeToQt(current.Start), DateTimeToQt(current.Finish)};
    if (!TfmSelPeriod::SelectPeriod(period))
        return std::nullopt;
    return TArchivePeriod{VariantToDateTime(period.Start), VariantToDateTime(period.Finish)};
}

QString ArchivePeriodCaption(const QString& caption, const TArchivePeriod& period)
{
    return Fmt(QStringLiteral("%s (%s-%s)"), caption, ShortDate(period.Start), ShortDate(period.Finish));
}

void ForEachMarkedArchiveRow(TDataSet& ds, const QString& keyField, const std::function<void()>& visit)
{
    if (!DataSetHasRecords(&ds))
        return;
    WalkRows(ds, keyField, [&] {
        // The visitor must leave the cursor where it is, or the loop would skip or repeat rows.
        for (ds.First(); !ds.Eof(); ds.Next())
            if (ds.FieldByName(kSel).AsInteger() == 1)
                visit();
    });
}

bool MarkAllArchiveRows(TDataSet& ds, const QString& keyField, int sel)
{
    if (!DataSetHasRecords(&ds))
        return false;
    bool failed = false;
    WalkRows(ds, keyField, [&] {
        for (ds.First(); !ds.Eof(); ds.Next()) {
            // Rows that already have the wanted mark are not posted, which spares a write for
            // each.
            if (ds.FieldByName(kSel).AsInteger() == sel)
                continue;
            try {
                ds.Edit();
                ds.FieldByName(kSel).SetValue(sel);
                ds.Post();
            } catch (const std::exception&) {
                // The refusal can come from Post itself or from the write that follows it, so both
                // the open edit and the queued change are dropped. A change left in the queue
                // would be tried again with the next row.
                CancelIfEditing(&ds);
                ds.Updates().CancelUpdates();
                failed = true;
            }
        }
    });
    return failed;
}

void SetArchiveRowStatus(TDataSet& ds, TFbDatabase* db, TFbTransaction* tran, int status)
{
    // The name is read before Edit, so a failing query does not leave the row in edit state.
    const std::optional<QString> name = TRcpArchiveStorage(db, tran).StatusName(status);
    ds.Edit();
    ds.FieldByName(QStringLiteral("RSL_ID")).SetValue(status);
    ds.FieldByName(QStringLiteral("RSL_NAME")).SetValue(name ? *name : QStringLiteral("???"));
    ds.Post();
}

bool ArchiveLimitExceeded(TDataSet& ds, const QString& keyField)
{
    const int current = ArchiveIntOf(&ds, keyField);
    bool exceeded = false;
    ds.DisableControls();
    {
        const auto enable = ScopeExit([&ds] { ds.EnableControls(); });
        // Going to the last row makes the data set fetch everything, which is why callers ask only
        // when a limit is set.
        ds.Last();
        exceeded = ArchiveIntOf(&ds, QStringLiteral("LIMIT_EXCEEDED")) == 1;
        if (current != 0)
            ds.Locate(keyField, current);
    }
    return exceeded;
}

void SaveArchiveDocumentsToPackage(const TDctPackageExchange& exchange, QWidget* owner, TDocumentsPackage documents,
                                   const std::function<int(int id)>& documentNumber)
{
    if (!exchange.CanWriteDocuments(documents.RootType))
        return;
    // The documents are passed by value, so the number is set on this copy. With several documents
    // DocNum stays as the caller gave it.
    if (documents.IDs.size() == 1)
        documents.DocNum = documentNumber(documents.IDs.front());
    exchange.WriteDocuments(owner, documents);
}
