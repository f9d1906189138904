#pragma once
// TfmBirdsGroupsBrowser: "Расчет потребности в кормах", the bird groups
// (flocks) of a poultry farm. The tree on the left holds the farm's
// buildings (sites, their brigades and, under the brigades, the poultry
// houses); the grid holds every bird group with its house, product,
// compound-feed recipe, head count, daily ration per head and batch, typed
// in place, and its feed need over the window's period ("C:" to "По:") in
// kilograms. Two reports print the need of the houses by raw material and
// by feed.
//
// A building's level (2 a brigade, 3 a poultry house) is kept by the
// database; a house goes only into a brigade, nothing into a house, and a
// building with buildings under it is not moved.

#include "dictionaries/framework/browsers/GroupDctBrowser.h"

class QDateEdit;
class TfrxReport;

class TfmBirdsGroupsBrowser : public TfmGroupDctBrowser {
    Q_OBJECT
public:
    explicit TfmBirdsGroupsBrowser(const TBrowserArgs& args);

    enum TBirdReport { brRawsByHouses, brFeedsByHouses };
    // Loads and prepares one of the two requirement reports (false, after
    // the message, when there is nothing to print).
    bool PrepareRequirementReport(TBirdReport kind, TfrxReport& report);
    // Why a building cannot go under the target (empty: it can).
    QString GroupMoveRefusal(int buildingKey, int targetKey) const;
    void SetPeriod(const QDate& start, const QDate& end);
    int PeriodDays() const;

    QDateEdit* edStartDate;
    QDateEdit* edEndDate;
    QAction* acRawReqReport;
    QAction* acFeedReqReport;
    QMenu* miReports;
    TpFIBDataSet fdsHouses{QStringLiteral("fdsHouses")};
    TpFIBDataSet fdsProducts{QStringLiteral("fdsProducts")};
    TpFIBDataSet fdsRecipes{QStringLiteral("fdsRecipes")};

protected:
    void InitBrowser() override;
    void PrepareData() override;
    void AfterGroupMove() override;
    void AfterGroupUpdate(TUpdateKind kind) override;
    bool DeleteCurrentRecord() override;
    void AfterDataChanged() override;
    void NewRowDefaults(TDataSet* dataSet) override;
    bool AllowGroupDrop(bool objectDrag, int key, int targetKey) override;
    void DoCloseBrowser() override;
    QString GetWindowCaption() const override;
    QString GetTblName() const override { return QStringLiteral("BIRD_GROUPS"); }
    QString GetKeyField() const override { return QStringLiteral("BIRD_ID"); }
    QString GetNamingField() const override { return QStringLiteral("HEAD_COUNT"); }
    QString GetShortNamingField() const override { return QStringLiteral("EAT_VALUE"); }
    QString GetGroupTblName() const override { return QStringLiteral("BUILDINGS"); }
    QString GetGroupKeyField() const override { return QStringLiteral("BLD_ID"); }
    QString GetGroupNamingField() const override { return QStringLiteral("NAME"); }
    QString GetGroupsSelectSQL() const override;
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
    bool PrepareDataOnCreate() const override { return true; }
    bool CopyAllowed() const override { return false; }

private:
    void ReopenLookups();
    void PeriodChanged();
    void RunReport(TBirdReport kind);
    int BuildingType(int key) const;
};

// The main-menu entry of the window (registered with the planning module).
QWidget* OpenBirdsGroupsBrowser(const TAppContext& context, QWidget* owner);
