#pragma once
// A command line of the program and the parsers of its switches.
// The program's own switches are "-name" or "-name:value", compared with
// regard to case unless told otherwise; "/" does not introduce them.
// Standard switches take "-" or "/" and any case.
//
// The application is handed the command line it starts with (TAppStart)
// and hands it on to what obeys its switches (its connections, the client
// library's engine).

#include <QString>
#include <QStringList>
#include <utility>

class TCmdLine {
public:
    TCmdLine() = default;
    // The program arguments with the program's path as item 0.
    explicit TCmdLine(QStringList items) : FItems(std::move(items)) {}

    const QStringList& Items() const { return FItems; }
    bool IsEmpty() const { return FItems.isEmpty(); }
    int ParamCount() const;            // number of arguments after the path
    QString ParamStr(int index) const; // 0 is the program's path

    // 1-based index of the first argument matching "-" + name, -1 when none.
    int FindSwitchIndex(const QString& name, bool exact = true, bool ignoreCase = false) const;
    // True with `value` set when an argument "-name...:value" exists.
    bool SwitchValue(const QString& name, QString& value) const;
    // A plain switch of the program's own: the exact item "-" + name.
    bool HasSwitch(const QString& name) const;
    // A standard switch: "-name" or "/name" in any case.
    bool HasStdSwitch(const QString& name) const;
    // The database entry named by the first "/dbname=" or "-dbname=" (any
    // case): at most 1,024 characters after "=", dequoted. False when no
    // argument names one.
    bool DBNameSwitch(QString& name) const;

private:
    QStringList FItems;
};

// A value as the command line may quote it: one that starts with a double
// quote runs to the closing quote (or the end), a doubled quote standing
// for one; any other value stays as it is.
QString DequoteSwitchValue(const QString& value);

// The development environment of the original has no counterpart here.
bool IsIDERunning();
qint64 GetParentProcessID(qint64 processID);
bool IsChildProcess(qint64 parentID, qint64 processID);
