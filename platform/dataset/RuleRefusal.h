#pragma once
// A row refused by a rule of the database (a check, a unique key or index,
// a foreign key) is a refusal of what the user entered: it is told in the
// program's words (DBMsg::RuleRefusal), not in the server's.

#include <QString>

class EFIBInterBaseError;

// The program's text for the refusal; "" when the error is no such refusal.
QString RuleRefusalText(const EFIBInterBaseError& e);
