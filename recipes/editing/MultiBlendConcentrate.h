#pragma once
// TMultiBlendConcentrate: the concentrate of an editing module's rations.
// Switched on, the concentrated feeds of every ration (feed type 1, dry
// matter at least 80 %) become its components and the concentrate line
// comes in; switched off, the line leaves and the components are kept in
// the undo step. The active ration's concentrate can be saved to the
// archive as a concentrate recipe of its own.
//
//   dm.Concentrate().SetHasConcentrate(true);        // one undo step
//   const int id = dm.Concentrate().SaveConcentrateToArchive();

#include <QString>
#include <QVariant>

class TAbstMultiBlendDM;
class TAbstUndoRedoItem;
class TMixedFeedRcpData;
class TRcpRaw;

class TMultiBlendConcentrate {
public:
    // The window message sent to every window after a concentrate was archived.
    static constexpr int ConcentrateSavedMessage = 1031;

    explicit TMultiBlendConcentrate(TAbstMultiBlendDM& dm) : FDM(dm) {}
    TMultiBlendConcentrate(const TMultiBlendConcentrate&) = delete;
    TMultiBlendConcentrate& operator=(const TMultiBlendConcentrate&) = delete;

    bool HasConcentrate() const { return FHasConcentrate; }
    // On: in every ration the concentrated feeds become components and the
    // concentrate line comes in; off: the line leaves, the components are
    // kept in the undo step.
    void SetHasConcentrate(bool value);
    // A recipe brought its concentrate line along (a document opened): the
    // mode is on.
    void LineFound() { FHasConcentrate = true; }
    // A line that came into a ration while the mode is on joins the
    // concentrate when it is a concentrated feed or a nested recipe.
    void JoinAddedLine(TRcpRaw& line) const;
    // The active recipe's share of concentrate, with its undo step.
    double ConcentratePercent() const;
    void SetConcentratePercent(double value);
    // The active ration's concentrate as a concentrate recipe of the
    // archive, written in a transaction of its own (nothing is written
    // when a step fails); its id, 0 when nothing was saved.
    int SaveConcentrateToArchive();
    // The text of the concentrate-membership column: "False" on the
    // concentrate row.
    static QString ConcFieldGetText(int rawID, bool value);
    // The undo of the switch and of the share; false for another step.
    bool ApplyUndo(TAbstUndoRedoItem& item);

private:
    // The concentrate components of every recipe (rows by recipe, raw ids
    // padded with 0), null when there is none.
    QVariant ConcentrateComponents() const;
    // The concentrate line leaves every recipe, the calculation states stay.
    void RemoveConcentrateLine();
    // The undo of the switch: the mode, then the components it had.
    void RestoreConcentrate(bool value, const QVariant& components);

    TAbstMultiBlendDM& FDM;
    bool FHasConcentrate = false;
};
