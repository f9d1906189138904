#pragma once
// The technology tables: the schemas and the active one, the mixer models'
// capacities, and the loading of each recipe on a schema. Every statement
// runs on the transaction it is handed.

#include "technology/schema/TechSchemaSource.h"

#include <QByteArray>
#include <QString>
#include <optional>

class TFbDatabase;
class TFbTransaction;

// The schema model's rows from the database.
class TDbTechSchemaSource : public ITechSchemaSource {
public:
    TDbTechSchemaSource(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}
    std::optional<TTechSchemaRow> ReadSchema(int schemaID) override;
    double MixerCapacity(int mixerModelID) override;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};

// The two texts of a recipe's row on a schema, as stored.
struct TRcpTechSchemaTexts {
    QByteArray Data;
    QByteArray TechParams;
};

class TTechSchemaStore {
public:
    // The active schema's key, 0 when none is active.
    static int ActiveSchemaID(TFbDatabase* db, TFbTransaction* tran);
    // Makes `schemaID` the only active schema.
    static void Activate(TFbDatabase* db, TFbTransaction* tran, int schemaID);
    // When no schema is active, activates the newest one (by the moment it
    // was made, not by the largest key: keys of exchanged or users' rows
    // are negated). Returns the active key, 0 when there is no schema.
    static int EnsureOneActive(TFbDatabase* db, TFbTransaction* tran);
    // Writes a schema's name and text (a new key is inserted); a failure
    // passes to the caller with nothing written.
    static void Save(TFbDatabase* db, TFbTransaction* tran, int schemaID, const QString& name, const QString& text);

    static std::optional<TRcpTechSchemaTexts> ReadRcpLoading(TFbDatabase* db, TFbTransaction* tran, int rcpID,
                                                             int schemaID);
    // One row a recipe and schema, also when two workstations save at once.
    static void WriteRcpLoading(TFbDatabase* db, TFbTransaction* tran, int rcpID, int schemaID,
                                const TRcpTechSchemaTexts& texts);
};
