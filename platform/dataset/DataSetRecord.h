#pragma once
// The rows a dataset holds and the callbacks it runs: one row's values and
// cached-change state, the column definitions a descendant delivers, the
// bookmark of a row and the event signatures.

#include "platform/dataset/DBConsts.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;

using TDataSetNotifyEvent = std::function<void(TDataSet* dataSet)>;
using TFilterRecordEvent = std::function<void(TDataSet* dataSet, bool& accept)>;
// Called for each cached change when updates are applied. The action comes
// in as uaFail; uaApply lets the dataset run its own statement for the row,
// uaApplied says the handler wrote it, uaSkip keeps it pending.
using TUpdateRecordEvent = std::function<void(TDataSet* dataSet, TUpdateKind kind, TUpdateAction& action)>;

using TBookmark = QByteArray;
// The bookmark of the row with a record id, and back (0 for none).
TBookmark RowBookmark(quint64 id);
quint64 BookmarkRowId(const TBookmark& bookmark);

// A value a descendant reads only when a field asks for it (a blob of a
// list query): the record keeps the descendant's id until then.
struct TDeferredValue {
    quint64 Id = 0;
};
Q_DECLARE_METATYPE(TDeferredValue)
bool IsDeferredValue(const QVariant& value);

// One column of the rows a descendant delivers when it opens.
struct TFieldDef {
    QString Name;
    TFieldType DataType = ftUnknown;
    int Size = 0;
    bool Required = false;
    int Precision = 0;
    int Scale = 0;
};

// One row. Values are in slot order: the data fields first (in the order of
// the field definitions), then the calculated and lookup fields.
struct TRecordData {
    std::vector<QVariant> Values;
    std::unique_ptr<std::vector<QVariant>> Old; // values before cached changes
    TUpdateStatus Status = usUnmodified;
    quint64 Id = 0;         // bookmark
    quint64 ChangeSeq = 0;  // order of cached changes
    quint64 CalcStamp = 0;  // calculated values are valid when equal to the dataset's generation
};
