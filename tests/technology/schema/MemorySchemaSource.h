/*
 * Serves schemas and mixer capacities from maps: Put converts a text to its stored form, and
 * ReadSchema returns it by id.
 */
#pragma once
// Schemas and mixer models in memory, for the schema model's tests.
#include "technology/schema/TechSchemaSource.h"
#include "technology/schema/TechSchemaText.h"

#include <map>

class TMemorySchemaSource : public ITechSchemaSource {
public:
    void Put(int id, const QString& text, bool active = true)
    {
        // Putting an id again replaces its row.
        Rows[id] = {TTechSchemaText::ToStored(text), active};
    }
    std::optional<TTechSchemaRow> ReadSchema(int schemaID) override
    {
        // Counted before the lookup, so a miss counts too.
        ++Reads;
        const auto it = Rows.find(schemaID);
        if (it == Rows.end())
            return std::nullopt;
        return it->second;
    }
    double MixerCapacity(int mixerModelID) override
    {
        const auto it = Capacities.find(mixerModelID);
        // An unknown model has capacity 0.
        return it == Capacities.end() ? 0.0 : it->second;
    }

    std::map<int, TTechSchemaRow> Rows;
    std::map<int, double> Capacities{{1, 100}, {2, 2000}};
    int Reads = 0;
};
