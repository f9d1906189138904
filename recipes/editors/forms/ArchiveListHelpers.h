#pragma once

// What the archives' lists (recipes, feed programmes) share: the status
// codes of a row, the period of the list and its caption, and the rows the
// user has marked.

#include "platform/base/DateTime.h"

#include <QString>
#include <functional>
#include <optional>

class TDataSet;

// A period's end: the last moment of its day.
inline constexpr double kArchiveEndOfDay = 0.999988;
// The status of an approved row, and of one in production.
inline constexpr int kArchiveStatusApproved = 30;
inline constexpr int kArchiveStatusInProduction = 40;

// The field of the current row as a number; 0 without a row or a value.
int ArchiveIntOf(const TDataSet* ds, const QString& field);

// The list's period, as its window shows it and its settings keep it.
struct TArchivePeriod {
    TDateTime Start = 0;
    TDateTime Finish = 0;
};

// A period that ends before it starts takes the day before its end; one that
// ends before today runs to the end of today.
TArchivePeriod NormalisedArchivePeriod(TArchivePeriod period);

// The period the user chooses in the period dialog, which starts on
// `current`: whole days, the finish to the end of its day (the dialog
// refuses one that ends before it starts). None when cancelled.
std::optional<TArchivePeriod> ChooseArchivePeriod(const TArchivePeriod& current);

// "Caption (dd.MM.yyyy-dd.MM.yyyy)".
QString ArchivePeriodCaption(const QString& caption, const TArchivePeriod& period);

// Visits every marked row (SEL = 1) of the list with the controls held, and
// stands on the row it began on again afterwards (by its key field).
void ForEachMarkedArchiveRow(TDataSet& ds, const QString& keyField, const std::function<void()>& visit);

// Marks (1) or clears (0) every row of the list, posting each change at
// once; a row that refuses is left as it was. Returns whether one refused.
bool MarkAllArchiveRows(TDataSet& ds, const QString& keyField, int sel);

class TFbDatabase;
class TFbTransaction;

// Gives the current row the status and its name from the status list, and
// posts it.
void SetArchiveRowStatus(TDataSet& ds, TFbDatabase* db, TFbTransaction* tran, int status);

// Whether the list was cut at the fetching limit (its last row says so);
// reads the list to its end and stands on the row it began on again.
bool ArchiveLimitExceeded(TDataSet& ds, const QString& keyField);

struct TDctPackageExchange;
struct TDocumentsPackage;
class QWidget;

// Writes the archive's chosen documents (`documents`, its kind's texts
// given) into a package through the exchange's writer, nothing without one
// for their kind; for the proposed file name the number of a single
// document is read by `documentNumber` (its key given; 0 without one) in
// the archive's transaction.
void SaveArchiveDocumentsToPackage(const TDctPackageExchange& exchange, QWidget* owner, TDocumentsPackage documents,
                                   const std::function<int(int id)>& documentNumber);
