#pragma once
// What the database refused when an imported object was written, in the
// program's words: a text longer than its column, a number beyond its
// field, a value its rule or check does not allow, a reference to an
// object this database lacks (named by its kind where the column tells it,
// with the id), a second object where one must be alone. Empty for any
// other error, which stays a fault of the program.

#include <QString>

class EFIBInterBaseError;

QString WriteRefusalReason(const EFIBInterBaseError& error);
