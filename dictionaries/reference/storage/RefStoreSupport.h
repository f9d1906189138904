#pragma once
// What the reference dictionaries' models ask of the database beside their
// rows: new keys from the generators, the database's flags, and keeping
// what a transaction wrote. A model asks here instead of reaching the
// database's classes itself.
//
//   FID = NewDctKey(db, QStringLiteral("FERMENT_ADD_MXS_GEN"));

#include <QString>

class TFbDatabase;
class TFbTransaction;

// The generator's next value, negated unless the program runs in database
// developer mode (the user's own rows have negative keys).
int NewDctKey(TFbDatabase* db, const QString& generator);
// The generator's next value as it is.
int NewPlainKey(TFbDatabase* db, const QString& generator);
// Whether the database's flag (a generator set to 1) is on.
bool DatabaseFlag(TFbDatabase* db, const QString& generator);
// Commits what the transaction wrote, the transaction staying open;
// nothing without a transaction or an active one.
void CommitKeepingOpen(TFbTransaction* tran);
