#pragma once
// Values as the database and the windows exchange them: GUID texts, the
// nullable forms in which 0 or an empty text stands for Null, tolerant
// number parsing in the program's number format, and bit flags.

#include "platform/base/DateTime.h"

#include <QString>
#include <QUuid>
#include <QVariant>
#include <vector>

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
// A number as a user types it: "." and "," both as the decimal point,
// blanks between digit groups ignored; "NAN" and the empty text are 0.
// The Try form tells an unreadable text; the other gives 0 for it.
bool TryStrToFloatLoose(const QString& s, double& value);
double StrToFloatLoose(const QString& s);
// The platform's strict conversion in the program's number format.
bool TryStrToFloat(const QString& s, double& value);

inline int SetBits(int flags, int mask) { return flags | mask; }
inline int ClearBits(int flags, int mask) { return flags & ~mask; }
inline int XorBits(int flags, int mask) { return flags ^ mask; }
inline bool HasBits(int flags, int mask) { return (flags & mask) != 0; }
inline int SetBitsTo(int& flags, int mask, bool on) { flags = on ? SetBits(flags, mask) : ClearBits(flags, mask); return flags; }

int FillDoubleArray(std::vector<double>& values, double value);
inline void DoNothing() {}
