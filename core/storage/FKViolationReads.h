#pragma once
// What the database holds of a dictionary row whose deletion it refused
// with a foreign-key violation: the master table and the key columns of the
// violated constraint from the catalogue, and the documents of DOC_DCT whose
// rows of the referencing table (carrying the document's id in RCP_ID)
// point at the row.

#include <QDate>
#include <QString>
#include <vector>

class TFbDatabase;

// The names a foreign-key error message carries.
struct TFKViolationNames {
    QString DetailTable; // the referencing table
    QString Constraint;  // the violated constraint
};

struct TDependedDocument {
    QString TypeName; // trimmed
    QString Number;   // trimmed
    QDate Date;
};

// Database failures pass to the caller; a name the catalogue does not give
// as a plain identifier, or a detail table that is none, raises.
std::vector<TDependedDocument> DependedDocuments(TFbDatabase* db, const TFKViolationNames& names, int key);
