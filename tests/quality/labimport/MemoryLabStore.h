/*
 * Keeps in maps what the import would otherwise read from and write to a database. The mapping
 * maps are keyed by laboratory id together with the laboratory's own name, so equal names of two
 * laboratories do not mix. Reads for one laboratory return copies without the id. Importers
 * sharing one object see each other's mappings.
 */
#pragma once
// The laboratory import's store in memory: the four laboratories with the
// signatures of the installation, a mapping a test fills, and what the
// import wrote.

#include "quality/labimport/LabImportStore.h"

#include <map>
#include <utility>

class TMemoryLabStore : public ILabImportStore {
public:
    // The second text of each row is the signature by which a report is matched to its laboratory.
    std::map<int, TLabRow> Labs = {{50, {QStringLiteral("Eurofins Agro"), QStringLiteral("AgriculturalSample")}},
                                   {51, {QStringLiteral("Fendrill"), QStringLiteral("Date_Printed")}},
                                   {52, {QStringLiteral("CVAS"), QStringLiteral("datecompleted")}},
                                   {53, {QStringLiteral("YARVET"), QStringLiteral("datesampled")}}};
    std::map<std::pair<int, QString>, TExtQltRec> Qlts;
    std::map<std::pair<int, QString>, int> Units;
    std::map<std::pair<int, QString>, int> Bound;

    std::optional<TLabRow> Laboratory(int labID) override
    {
        auto it = Labs.find(labID);
        return it == Labs.end() ? std::nullopt : std::optional<TLabRow>(it->second);
    }
    std::map<QString, TExtQltRec> ExtQlts(int labID) override
    {
        std::map<QString, TExtQltRec> r;
        for (const auto& [key, rec] : Qlts)
            if (key.first == labID)
                r[key.second] = rec;
        return r;
    }
    std::map<QString, int> Measures(int labID) override
    {
        std::map<QString, int> r;
        for (const auto& [key, id] : Units)
            if (key.first == labID)
                r[key.second] = id;
        return r;
    }
    void MapQlt(int labID, const QString& ext, const TExtQltRec& rec) override { Qlts[{labID, ext}] = rec; }
    void UnmapQlt(int labID, const QString& ext) override { Qlts.erase({labID, ext}); }
    void MapMeasure(int labID, const QString& ext, int measureID) override { Units[{labID, ext}] = measureID; }
    void UnmapMeasure(int labID, const QString& ext) override { Units.erase({labID, ext}); }
    int BoundHotRaw(int labID, const QString& id) override
    {
        // 0 stands for an analysis not bound yet; find adds no entry while asking.
        auto it = Bound.find({labID, id});
        return it == Bound.end() ? 0 : it->second;
    }
    std::optional<int> RawOfHotRaw(int) override { return std::nullopt; }
    // Only the binding is kept, and saving the same id again overwrites it; the date is dropped.
    void SaveAnalysis(int labID, const QString& id, const QDateTime&, int hotRawID) override { Bound[{labID, id}] = hotRawID; }
    void SaveValue(int, const QString&, int, int, double) override {}
    // Runs the work directly and takes nothing back: what was written before an exception stays in
    // the maps.
    void AllOrNothing(const std::function<void()>& work) override { work(); }
};
