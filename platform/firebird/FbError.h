#pragma once
// Errors of the Firebird layer. EFIBInterBaseError carries what the server
// reported: the SQL code, the first GDS code of the status vector, all GDS
// codes and the message decoded from UTF-8.

#include "platform/base/Exceptions.h"

#include <QString>
#include <vector>

// An error of the access layer itself (misuse, no client library).
PABULON_EXCEPTION_CLASS(EFIBError, Exception)

class EFIBInterBaseError : public EFIBError {
public:
    EFIBInterBaseError(QString message, int sqlCode, long gdsCode, std::vector<long> gdsCodes = {},
                       QString sqlState = {})
        : EFIBError(std::move(message)), FSQLCode(sqlCode), FIBErrorCode(gdsCode), FCodes(std::move(gdsCodes)),
          FSQLState(std::move(sqlState))
    {}
    QString ClassName() const override { return QStringLiteral("EFIBInterBaseError"); }

    int SQLCode() const { return FSQLCode; }
    // The first GDS code of the status vector (335544345 for a lock conflict).
    long IBErrorCode() const { return FIBErrorCode; }
    const std::vector<long>& GDSCodes() const { return FCodes; }
    bool HasGDSCode(long code) const;
    QString SQLState() const { return FSQLState; }
    // The message as the server sent it (same as Message()).
    QString IBMessage() const { return Message(); }

    // The one test of "another transaction holds this row" in the program:
    // Firebird 3 reports a conflicting write or "with lock" as SQL code -913
    // with 335544336 (deadlock) first, then 335544451 (update conflict) and
    // 335544878 (concurrent transaction); older forms are -901 with 335544345
    // (lock conflict on a no-wait transaction) and 335545096 (read conflict).
    bool IsLockConflict() const;
    // A rule of the table refused the row: a check, a unique key or index,
    // a foreign key; the rule's name as the server gave it ("" when none).
    enum class TConstraint { None, Check, Unique, ForeignKey };
    TConstraint ViolatedConstraint() const;
    QString ConstraintName() const;

private:
    int FSQLCode;
    long FIBErrorCode;
    std::vector<long> FCodes;
    QString FSQLState;
};

// The GDS codes that callers test for.
namespace FbGds {
constexpr long Deadlock = 335544336L;
constexpr long LockConflict = 335544345L;
constexpr long UpdateConflict = 335544451L;
constexpr long ReadConflict = 335545096L;
constexpr long ConcurrentTransaction = 335544878L;
constexpr long IoError = 335544344L;
constexpr long NetworkError = 335544721L; // unavailable database / server does not answer
constexpr long AlreadyOpened = 335545107L; // the file is held by another engine instance (another process)
constexpr long CheckConstraint = 335544558L;
constexpr long UniqueKeyViolation = 335544665L;
constexpr long DuplicateInUniqueIndex = 335544349L;
constexpr long ForeignKey = 335544466L;
} // namespace FbGds
