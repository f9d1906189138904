#pragma once
// What the settings dialog writes to the database beside the settings:
// the enterprise's card and the name of its price-list folder, the
// pictures of the prints, and the document number generators.

#include <QByteArray>
#include <QString>

class TFbDatabase;

namespace ConfStore {

// The enterprise's names and address (client 1) and the name of its
// price-list folder, in one committed transaction.
void WriteEnterprise(TFbDatabase* db, const QString& fullName, const QString& shortName, const QString& address);
// The enterprise's logo (CLIENTS_DICT.LOGO of client 1).
void WriteLogo(TFbDatabase* db, const QByteArray& picture);
// The database keeps the conformity sign of the prints (APP_RESOURCES).
bool KeepsStandardSign(TFbDatabase* db);
// The conformity sign of the prints; nothing in a database without
// APP_RESOURCES.
void WriteStandardSign(TFbDatabase* db, const QByteArray& picture);
// The switch of the price policy kept as a generator's value.
void WritePctLostByRaw(TFbDatabase* db, bool on);

// The current value of a number generator. The name must be a plain
// identifier: any other is refused before it reaches the database.
qint64 GeneratorValue(TFbDatabase* db, const QString& generator);
// Moves the generator by `delta` (committed).
void MoveGenerator(TFbDatabase* db, const QString& generator, qint64 delta);

} // namespace ConfStore
