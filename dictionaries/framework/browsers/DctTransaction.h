#pragma once
// What a list window does with its own transaction (fibtDct()) without
// reaching the database's classes: keep what it wrote, or let it go.
//
//   CommitDctRetaining(fibtDct());   // the marks are read by the next window

#include <functional>

class TFbDatabase;
class TFbTransaction;

// Runs `work` in a transaction of its own on the database, committed when
// the work returns and rolled back (the error passing on) when it throws.
void RunInOwnTransaction(TFbDatabase* db, const std::function<void(TFbTransaction& tran)>& work);

// Commits what the window wrote, the transaction staying open; nothing
// without a transaction or an active one.
void CommitDctRetaining(TFbTransaction* tran);
// Rolls the transaction back when it is active.
void RollbackDct(TFbTransaction* tran);
