#pragma once
// The program's command line and the parsers of its switches.
// The program's own switches are "-name" or "-name:value", compared with
// regard to case unless told otherwise; "/" does not introduce them.
// Standard switches take "-" or "/" and any case.

#include <QString>
#include <QStringList>

// The program arguments with the program's path as item 0, like ParamStr.
const QStringList& ProgramCommandLine();
void SetProgramCommandLine(const QStringList& items);
int ParamCount();            // number of arguments after the path
QString ParamStr(int index); // 0 is the program's path

// 1-based index of the first argument matching "-" + name, -1 when none.
int FindCmdLineSwitchIndex(const QString& name, bool exact = true, bool ignoreCase = false);
// True with `value` set when an argument "-name...:value" exists.
bool GetCmdLineSwitchValue(const QString& name, QString& value);
// A plain switch of the program's own: the exact item "-" + name.
bool HasCmdLineSwitch(const QString& name);
// A standard switch: "-name" or "/name" in any case.
bool FindStdCmdLineSwitch(const QString& name);

// A value as the command line may quote it: one that starts with a double
// quote runs to the closing quote (or the end), a doubled quote standing
// for one; any other value stays as it is.
QString DequoteSwitchValue(const QString& value);
// The database entry named by the first "/dbname=" or "-dbname=" (any
// case): at most 1,024 characters after "=", dequoted. False when no
// argument names one.
bool GetDBNameSwitch(QString& name);

// The development environment of the original has no counterpart here.
bool IsIDERunning();
qint64 GetParentProcessID(qint64 processID);
bool IsChildProcess(qint64 parentID, qint64 processID);
