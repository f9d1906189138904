#pragma once
// General functions used by every subsystem: GUID texts, nullable values,
// tolerant number parsing, bit flags, strings, dates, files and timing.

#include "core/Types.h"
#include "platform/base/DateTime.h"

#include <QString>
#include <QUuid>
#include <QVariant>

// GUIDs travel as 36 capital hexadecimal digits without braces.
QUuid NewGUID();
QString GUIDToStrNoBraces(const QUuid& guid);
// Empty text gives the all-zero GUID; anything but a well-formed GUID
// raises EConvertError "'%s' is not a valid GUID value".
QUuid StrToGUIDNoBraces(const QString& text);

// 0 in memory is Null in the database.
QVariant DateTimeToVarOrNull(TDateTime value);
QVariant IntToVarOrNull(int value);
QVariant FloatToVarOrNull(double value);
QVariant StrToVarOrNull(const QString& value);
int VarToIntZ(const QVariant& v);       // Null raises EVariantError
double VarToFloatZ(const QVariant& v);  // never raises
bool VarToBoolZ(const QVariant& v);
inline int BoolToInt(bool b) { return b ? 1 : 0; }
inline bool IntToBool(int i) { return i != 0; }

bool IsValidFloatStr(const QString& s);
bool TryStrToFloatZ(const QString& s, double& value);
double StrToFloatLoose(const QString& s);
// The platform's strict conversion in the program's number format.
bool TryStrToFloat(const QString& s, double& value);

inline int SetBits(int flags, int mask) { return flags | mask; }
inline int ClearBits(int flags, int mask) { return flags & ~mask; }
inline int XorBits(int flags, int mask) { return flags ^ mask; }
inline bool HasBits(int flags, int mask) { return (flags & mask) != 0; }
inline int SetBitsTo(int& flags, int mask, bool on) { flags = on ? SetBits(flags, mask) : ClearBits(flags, mask); return flags; }

QString DupeString(const QString& s, int count);
int CountSubstr(const QString& subStr, const QString& s);
QString NormalizeLineBreaks(const QString& s);
QString IntArrayToDelimitedText(const TDynArrOfInt& values, QChar delimiter);
int FillDoubleArray(TDynArrOfDouble& values, double value);

TDateTime StartOfTheMonthDT(TDateTime d);
TDateTime EndOfTheMonthDT(TDateTime d);
TDateTime StartOfTheYearDT(TDateTime d);
TDateTime EndOfTheYearDT(TDateTime d);
int MonthOfDate(TDateTime d);
int QuarterOfDate(TDateTime d);
QString DateTimeToStampStr(TDateTime d);
QString MakeTimeStampedName(const QString& base, const QString& prefix);

bool FileOrDirExists(const QString& path);
// Access the current user has to a path: the bits of `desiredAccess` that
// are granted (FILE_GENERIC_READ / WRITE / EXECUTE), 0 when none or unknown.
constexpr unsigned FILE_GENERIC_READ = 0x120089;
constexpr unsigned FILE_GENERIC_WRITE = 0x120116;
constexpr unsigned FILE_GENERIC_EXECUTE = 0x1200A0;
unsigned CheckFileAccess(const QString& path, unsigned desiredAccess);
// The user's temporary folder with a trailing slash.
QString GetTempDir();
void StartPerfTimer();
qint64 ElapsedMicroseconds();

int ShowNoRightsMessage();
int ShowNoRightsToSelectMessage();
// A plain text as a report expression: quoted, inner quotes doubled.
QString QuoteReportString(const QString& value);
bool IsVirtualNutrient(int qltID);
inline void DoNothing() {}
