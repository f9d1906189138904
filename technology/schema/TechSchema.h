#pragma once
// TTechSchema: one stored technology schema as the tree of its line. The
// first root is the mixer that feeds the finished product; below it its
// dosing units, below them their bunkers, and below a premix bunker the
// mixer of its sub-line. The row is read when the model is made (or its
// schema changes); the tree is built on the first query and kept. A load
// never raises: `CodeError` tells the outcome (texts: TError).
//
//   TDbTechSchemaSource source(db, tran);
//   TTechSchema schema(source, TTechSchemaStore::ActiveSchemaID(db, tran));
//   if (schema.EnsureLoaded() && schema.CodeError() == 0)
//       for (const TBunkersByDozator& d : schema.GetDozatorWithBunkers()) ...

#include "technology/schema/TechSchemaSource.h"
#include "technology/schema/TechSchemaText.h"
#include "technology/schema/TechSchemaTree.h"
#include "technology/schema/TechSchemaTypes.h"

#include <QString>
#include <QStringList>
#include <vector>

class TTechSchema {
public:
    // The codes of a load.
    static constexpr int kLoaded = 0;
    static constexpr int kNotActive = 2;
    static constexpr int kNoData = 4;
    static constexpr int kBadLine = 7;
    static constexpr int kDamaged = 13;
    // More nodes than any mill's line has: an element that feeds many lower
    // ones is repeated under each, so a damaged text could grow without end.
    static constexpr int kMaxNodes = 20000;

    TTechSchema(ITechSchemaSource& source, int schemaID);

    int SchemaID() const { return FSchemaID; }
    // A new key reads its row and loads at once.
    void SetSchemaID(int schemaID);
    bool IsActive() const { return FRow.IsActive; }
    int CodeError() const { return FCodeError; }
    const TArrInfEquipment& ListInfEquipment() const { return FInfEquipment; }
    // The bunker nodes the last check met, in the order met.
    const std::vector<const TTechNode*>& ListBunker() const { return FLoadBunker; }
    // The tree after EnsureLoaded (empty when nothing could be loaded).
    const TTechTree& SchemaAsTreeView();
    // The schema text as read from the row.
    const QString& Text() const { return FText; }

    // Loads when the tree is empty; true when it then has nodes.
    bool EnsureLoaded();

    // From the equipment lines of the text, not from the tree.
    bool GetCountBunker(TCountBunker& count) const;
    TListInfBunker GetListInfBunker();
    TDynArrOfInt GetListAccountCapacity();
    TArrDozatorWithBunkers GetDozatorWithBunkers();
    void GetBunkersByDozator(const TTechNode* dozator, TListInfBunker& list) const;
    // The bunkers (not premix bunkers) whose components go into the premix
    // of the node or of the first premix bunker numbered `premixNumber`;
    // a bunker of a premix nested inside it is listed once.
    void GetChildBunkerByPremix(const TTechNode* premix, TDynArrOfInt& list) const;
    void GetChildBunkerByPremix(int premixNumber, TDynArrOfInt& list);
    const TTechNode* GetParentByBunker(int numBunker, TParentID parent);
    bool IsPremix(int numBunker);
    double GetCapacityMixerByBunker(int numBunker);
    double GetCapacityMixerByDozator(const TTechNode* node) const;
    double GetCapacityMixerByMixer(const TTechNode* mixer) const;
    int GetPosByNumEquipment(int numEquipment) const;

    // The element of a node.
    const TInfEquipment& Info(const TTechNode* node) const { return FInfEquipment[static_cast<size_t>(node->Index())]; }

    static void SortInfBunkers(TListInfBunker& list);

private:
    void OpenData();
    void LoadSchema();
    int BuildTree();
    bool CheckMixer(const TTechNode* node);
    TInfBunker BunkerOf(const TTechNode* node) const;
    const TTechNode* FirstBunkerNode(int numBunker);

    ITechSchemaSource& FSource;
    int FSchemaID;
    int FCodeError = 0;
    TTechSchemaRow FRow;
    QString FText;
    TArrInfEquipment FInfEquipment;
    TTechTree FTree;
    std::vector<const TTechNode*> FLoadBunker;
};
