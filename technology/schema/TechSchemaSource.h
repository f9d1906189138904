#pragma once
// What the schema model reads of the database, handed in by its creator
// (the database's rows through technology/storage, a test's from memory).

#include <QByteArray>
#include <optional>

struct TTechSchemaRow {
    QByteArray Data; // the stored schema text (empty when null)
    bool IsActive = false;
};

class ITechSchemaSource {
public:
    virtual ~ITechSchemaSource() = default;
    // The row of `schemaID`, none when there is no such row.
    virtual std::optional<TTechSchemaRow> ReadSchema(int schemaID) = 0;
    // The capacity (kg) of the mixer model, 0 when there is no such model.
    virtual double MixerCapacity(int mixerModelID) = 0;
};
