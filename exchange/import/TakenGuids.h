#pragma once
// The GUIDs a table holds, read once and kept with those written since:
// an import of many objects asks of each whether its GUID is taken, and a
// statement per object would write the rows that wait every time.

#include "exchange/export/StoredRows.h"

#include <QSet>
#include <QString>

class TTakenGuids {
public:
    // The rows of `guids` (the GUID text in column `column`), read to the end.
    TTakenGuids(IStoredRows& guids, int column);
    // Whether either spelling stands in the table, as the database compares
    // them (trailing blanks do not count).
    bool Taken(const QString& spelling, const QString& other) const;
    // A GUID written into the table.
    void Add(const QString& guid);

private:
    QSet<QString> FGuids;
};
