#pragma once
// Free functions that data modules and editors use on datasets: guards
// around the edit state, suspension of display and scroll events, reopening
// on the same key, flushing cached updates, bookmarks, copying query rows,
// deleting the current row after a question (with the handling of
// protected rows and foreign keys), moving a row along a sequence column,
// blobs as bytes or text, and a few conversions.
//
// Every suspension of display updates is matched by exactly one resume on
// every way out. "Database dataset" means TpFIBDataSet.

#include "core/Logger.h"
#include "core/Outcome.h"
#include "core/Types.h"
#include "core/UserPrompt.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <vector>

class TDataSet;
class TFbDatabase;
class TFbQuery;
class TFbTransaction;
class TMemTableEh;
class TpFIBDataSet;

// ---- Edit state
void PostIfEditing(TDataSet* ds);
void CancelIfEditing(TDataSet* ds);
void EnsureEditMode(TDataSet* ds);
// Cancels with the calculated-fields handler detached, then ends the
// current operation silently (EAbort). Nothing for null.
void CancelAndAbort(TDataSet* ds);

// ---- Events and positions
// Display updates, and for a database dataset its scroll events.
void DisableDataSetEvents(TDataSet* ds);
void EnableDataSetEvents(TDataSet* ds);
QByteArray SaveBookmark(TDataSet* ds);
// Goes to the bookmark when it is not empty and still valid; clears it.
void RestoreBookmark(TDataSet* ds, QByteArray& bookmark);
// An in-memory table comes back empty with its fields; any other dataset
// is closed and opened again.
void ReopenDataSet(TDataSet* ds);
// Posts a pending edit and applies cached updates; then closes, or restores
// the filter, calculated fields and scroll events (and reopens when asked).
void FlushDataSet(TDataSet* ds, bool reopen, bool close);
// Cancels a pending edit and every cached update, in the same frame.
void CancelDataSetUpdates(TDataSet* ds, bool reopen, bool close);
// Re-reads the dataset and goes back to the key (Null: the current row's).
void RefreshDataSetKeepPosition(TDataSet* ds, const QString& keyField, QVariant key, bool reopen);

// ---- Values and rows
// Assigns and posts only when the value differs; a row being inserted stays unposted.
void SetFieldValueIfChanged(TDataSet* ds, const QString& fieldName, const QVariant& value);
void CopyQueryRowToDataSet(TFbQuery& query, TDataSet& ds);
void AppendQueryRowsToMemTable(TMemTableEh& table, TFbQuery& query);
// Every inactive database dataset of a data module gets the database and transaction.
void AssignDatabaseToDataSets(const std::vector<TDataSet*>& dataSets, TFbDatabase* db, TFbTransaction* tr);
// Steps to the previous row when on the last one, else to the next, and
// reads the field there as an integer; the cursor stays there.
int GetNeighbourFieldInt(TMemTableEh& table, const QString& fieldName);
// Deletes the current row and goes to its neighbour (the next, or the
// previous one for the last row).
void DeleteAndLocateNeighbour(TDataSet* ds, const QString& keyField);

// The text of the deletion question's row name.
using TRecordNameFunction = std::function<QString(TDataSet* ds, const QString& nameField)>;
// Lists the documents that hold a row whose deletion the database refused
// (db, key field, the foreign-key error's message, the key).
using TShowDependedObjects = std::function<void(TFbDatabase* db, const QString& keyField, const QString& msg, int key)>;
// What became of a row deletion: whether the row went, and the refusal the
// calling window shows (ShowOutcome) when it stayed.
struct [[nodiscard]] TRecordDeletion {
    bool Deleted = false;
    TOutcome Refusal;
    explicit operator bool() const { return Deleted; }
};
// Deletes the current row after "Удалить %s?", asked through `ask` (the
// message box when empty; No ends the caller's operation silently). A
// protected row or a foreign-key refusal comes back in the result (logged
// into `log`, not shown), the row stays and cached changes are cancelled;
// no failure leaves.
TRecordDeletion DeleteDataSetRecord(TDataSet* ds, const QString& keyField, QString nameField = {},
                                    const TRecordNameFunction& nameFunction = {}, bool noConfirmation = false,
                                    const TObjectProcedure& afterDelete = {},
                                    const TShowDependedObjects& dependedObjects = {}, const TUserPrompt& ask = {},
                                    ILog* log = nullptr);

// The first row whose every field contains its value (case-insensitive);
// stays at the old row when none. An empty value never matches.
bool LocateBySubstrings(TDataSet* ds, const QStringList& fieldNames, const QStringList& values);

bool DataSetHasRecords(const TDataSet* ds);
// The integer key of the current row; 0 without rows or key field.
int CurrentKeyOf(const TDataSet* ds, const QString& keyField);

// ---- Sequence
// Swaps the row's SEQUENCE_ID with its neighbour's (down: the next larger,
// else the next smaller) among the rows of its group (groupColumn =
// groupValue, when a column is given); duplicated sequences are spread to
// the end first. Commits its own transaction; every failure gives 0 (and
// is logged into `log`).
// Returns the neighbour's key, or 0 when nothing was swapped.
int MoveRecordSequence(TFbDatabase* db, const QString& tableName, const QString& keyField, int key, bool down,
                       const QString& groupColumn = {}, const QVariant& groupValue = {}, ILog* log = nullptr);

// ---- Blobs
// The blob column of the select's first row (empty when there is none).
QByteArray LoadBlobToStream(TFbDatabase* db, const QString& selectSQL, const QString& blobField,
                            TFbTransaction* tr = nullptr, const QVariantList& params = {});
// The same as text, every line ending with CR LF: a text blob as the
// connection decodes it; a binary one by its byte-order mark (UTF-8 or
// UTF-16), else as Windows-1251.
QString LoadBlobAsText(TFbDatabase* db, const QString& selectSQL, const QString& blobField,
                       TFbTransaction* tr = nullptr, const QVariantList& params = {});
// Runs the insert or update statement with the bytes in its named blob
// parameter (other parameters Null); without a transaction in a committed
// one of its own.
void SaveStreamToBlob(TFbDatabase* db, const QString& sql, const QString& blobParam, TFbTransaction* tr,
                      const QByteArray& data);
// The text as UTF-8 with a byte-order mark, lines ending with CR LF.
void SaveTextToBlob(TFbDatabase* db, const QString& sql, const QString& blobParam, TFbTransaction* tr,
                    const QString& text);
QString StreamToText(const QByteArray& data);
// Windows-1251 bytes, every line ending with CR LF, no byte-order mark.
QByteArray TextToStream(const QString& text);
// The text as Windows-1251 bytes as it stands (a character the code page
// lacks written the nearest way, "?" at worst).
QByteArray EncodeWin1251(const QString& text);

// ---- Conversions
// A number for SQL text: rounded to `digits` (> 0), general format, with a point.
QString FloatToSQLStr(double value, int digits);
bool IsAminoAcidQltID(int qltID);
