#pragma once
// Shared declarations of the dataset layer: field types, dataset states,
// options and the error class of the layer.

#include "platform/base/Exceptions.h"

#include <QString>
#include <QVariant>
#include <functional>

// A failure of the dataset model itself (wrong state, missing field, ...).
PABULON_EXCEPTION_CLASS(EDatabaseError, Exception)
// The row is no longer in the database (another workstation deleted it);
// the dataset has dropped it from its rows and written nothing.
PABULON_EXCEPTION_CLASS(ERecordDeleted, EDatabaseError)

enum TFieldType {
    ftUnknown = 0,
    ftString,      // text of a given size
    ftWideString,  // text of a given size (same as ftString: all text is QString)
    ftFixedChar,   // CHAR(n)
    ftSmallint,
    ftInteger,
    ftWord,
    ftLargeint,
    ftAutoInc,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftFMTBcd,
    ftDate,        // QDate
    ftTime,        // QTime
    ftDateTime,    // QDateTime
    ftTimeStamp,   // QDateTime
    ftMemo,        // text blob (QString)
    ftWideMemo,    // text blob (QString)
    ftBlob,        // binary blob (QByteArray)
    ftBytes,       // binary (QByteArray)
    ftGuid,        // GUID as text
};

enum TFieldKind { fkData = 0, fkCalculated, fkLookup, fkInternalCalc };

enum TDataSetState { dsInactive = 0, dsBrowse, dsEdit, dsInsert, dsCalcFields, dsFilter };

enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = int;

enum TFilterOption { foCaseInsensitive = 1, foNoPartialCompare = 2 };
using TFilterOptions = int;

enum TUpdateStatus { usUnmodified = 0, usModified, usInserted, usDeleted };
enum TUpdateKind { ukModify = 0, ukInsert, ukDelete };
// uaApply: the handler lets the dataset run its own statement for the row.
enum TUpdateAction { uaFail = 0, uaAbort, uaSkip, uaRetry, uaApplied, uaApply };

enum TDataEvent {
    deFieldChange = 0,   // info: the field
    deRecordChange,      // the current record changed (values), info: field or null
    deDataSetChange,     // rows, order or filter changed: everything must be re-read
    deDataSetScroll,     // the current row moved
    deLayoutChange,      // fields or their display properties changed
    deUpdateRecord,      // controls must write their pending text into the fields
    deUpdateState,       // the dataset's state changed
    deCheckBrowseMode,   // the dataset is about to leave edit/insert state
    deBeforeRowChange,   // the current row is about to change or the rows to be re-read;
                         // delivered even while controls are disabled, a link may refuse by raising
    deRowChange,         // the values of one row changed in place, its position did not;
                         // the row: TDataSet::Rows().ChangedDisplayRow()
};

// Text categories of the layer's messages.
namespace DBMsg {
inline QString FieldNotFound() { return QStringLiteral("Field '%1' not found"); }
inline QString NotEditing() { return QStringLiteral("Dataset not in edit or insert mode"); }
inline QString DataSetClosed() { return QStringLiteral("Cannot perform this operation on a closed dataset"); }
inline QString DataSetOpen() { return QStringLiteral("Cannot perform this operation on an open dataset"); }
inline QString DataSetEmpty() { return QStringLiteral("Cannot perform this operation on an empty dataset"); }
inline QString DataSetReadOnly() { return QStringLiteral("Cannot modify a read-only dataset"); }
inline QString FieldReadOnly() { return QStringLiteral("Field '%1' cannot be modified"); }
inline QString FieldRequired() { return QStringLiteral("Field '%1' must have a value"); }
inline QString RecordNotFound() { return QStringLiteral("Record not found"); }
inline QString DuplicateFieldName() { return QStringLiteral("Duplicate field name '%1'"); }
// The refusal of a text that is no value of a field of the type, in the
// interface language.
QString InvalidValue(int dataType, const QString& text);
inline QString InvalidBookmark() { return QStringLiteral("Invalid bookmark"); }
inline QString RowsTouched() { return QStringLiteral("The %1 statement changed %2 rows instead of one; nothing was written"); }

// Texts that reach the user. Each is an entry of the program's message
// table (its Russian default is the built-in text here); the program
// installs the translation (platform/base/PlatformText.h).
QString RecordLocked();    // another workstation holds the row
QString RecordDeleted();   // another workstation deleted the row
QString UpdatesPending();  // closing or re-reading would drop changes not yet applied

// A rule of the database refused the row being written: a check, a unique
// key, a foreign key whose target is missing or whose row is still used.
// The text is the program's own for the rule's name (the rules of its
// database that have words of their own), else the kind's.
enum class TRefusedRule { Check, Unique, MissingReference, StillReferenced };
QString RuleRefusal(TRefusedRule rule, const QString& ruleName);
} // namespace DBMsg

// True for the types held as text, as whole numbers and as real numbers.
bool IsStringFieldType(TFieldType t);
bool IsIntegerFieldType(TFieldType t);
bool IsFloatFieldType(TFieldType t);
bool IsBlobFieldType(TFieldType t);
const char* FieldTypeName(TFieldType t);
