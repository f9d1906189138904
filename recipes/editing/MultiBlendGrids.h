#pragma once
// TMultiBlendGrids: the grid tables of an editing module. The raw grid (one
// row per raw, the concentrate rows last), the header grid (one row per
// recipe), the nutrient and ratio grids and a ration's sections, each with
// per-recipe columns ("RCP<id>_<suffix>") made at run time and found through
// the field cache. After a change of values (ShowRecipeChanges) only the
// rows whose cells differ are rewritten, each announced alone, and a raw
// that comes or goes is one row appended or deleted; the columns are made
// anew (a reset of the views) only when the recipes themselves come or go.
//
//   const auto held = dm.Grids().HoldShowing();   // many changes, one update
//   dm.Grids().ShowRecipeChanges(&rcp);           // only rcp's cells compared

#include "platform/base/ScopeGuard.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"
#include "recipes/editing/FieldsCache.h"
#include "recipes/editing/GridRowSync.h"
#include "recipes/editing/MultiBlendTypes.h"
#include "recipes/model/RcpKinds.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <unordered_map>
#include <vector>

class TAbstMultiBlendDM;
class TMixedFeedRcpData;
class TRcpQlt;
class TRcpRaw;

class TMultiBlendGrids {
public:
    // The fixed raw ids the grids treat apart.
    static constexpr int PhytaseEffectRawID = 110;
    static constexpr int SkippedRawID = 2;
    static constexpr int ConcentrateSeqBase = 80000000;

    explicit TMultiBlendGrids(TAbstMultiBlendDM& dm);
    TMultiBlendGrids(const TMultiBlendGrids&) = delete;
    TMultiBlendGrids& operator=(const TMultiBlendGrids&) = delete;

    // ---- Building and showing
    // Every table filled anew (with resetFields its columns made anew too);
    // the cursors stay on their rows (the raw grid's on rawID when given).
    void BuildData(bool resetFields, int rawID = 0);
    void DisableBuildData() { ++FBuildDataCnt; }
    void EnableBuildData(bool doNotBuildData = false);
    bool IsBuildDataDisabled() const { return FBuildDataCnt > 0; }
    // While the guard lives the tables are not built or shown: the caller
    // shows the recipes once, when they are all done.
    auto HoldShowing()
    {
        DisableBuildData();
        return ScopeExit([this] { EnableBuildData(true); });
    }
    // Rewrites the cells that differ from the recipes, appends and deletes
    // the rows that came or went; no table is built anew. With a recipe,
    // only that one's values changed (its nutrients are valued alone).
    void ShowRecipeChanges(TMixedFeedRcpData* changedRcp = nullptr);
    // The same after a command on a raw's row: the raw grid stays on the
    // raw's row (raw 0: wherever it is).
    void ShowRecipeChangesOnRaw(int rawID);
    // The recipe's raw rounding digits changed: shown while loading, else
    // the active recipe is valued again.
    void LocateRawRow(int rawID);
    // How many times the tables were built anew (for the views' tests).
    int BuildCount() const { return FBuildCount; }
    // The views' edit rights: a share of a recipe composed by hand, the
    // limits, marks and digits; with apply false every column is writable
    // (while the module writes the cells).
    void SetFieldsReadOnly(bool apply);

    // ---- What the grids show
    TRawDisplayMode RawDisplayMode() const { return FRawDisplayMode; }
    // The module's SetRawDisplayMode: the concentrate shown whole or short.
    void ShowRawDisplayMode(TRawDisplayMode mode);
    bool ShowRelationsInQltList() const { return FShowRelationsInQltList; }
    void SetShowRelationsInQltList(bool value);
    // The balanced nutrients stand first in the nutrient grid (the tables
    // are built anew).
    bool SortingBalansedQltFirst() const { return FSortingBalansedQltFirst; }
    void SetSortingBalansedQltFirst(bool value);
    // The table that shows the ratios.
    TMemTableEh& RelationTable();

    // ---- Columns
    const TFieldsCache& FieldsCache() const { return FFieldsCache; }
    // The kind of one of the module's tables (an unknown table aborts silently).
    TMultiblendDataSetType DataSetType(const TDataSet& table) const;
    // The recipe of a per-recipe column ("RCP<id>_..."); 0 and none otherwise.
    static int GetRcpIDByFieldName(const QString& name);
    TMixedFeedRcpData* GetFieldRcp(const TField* field) const;
    // Columns of the kinds of module: one common column, or one per recipe.
    TField& AddCommonField(TMemTableEh& table, const QString& name, TFieldType type, TMultiBlendCollumnType kind,
                           const QString& title = {}, bool visible = true, int size = 0);
    struct TRcpFieldSpec {
        const char* Suffix;
        QString Title;
        TMultiBlendCollumnType Kind;
        TFieldType Type;
    };
    void AddRcpFields(TMemTableEh& table, const std::vector<TRcpFieldSpec>& family, bool visible = true);
    // The unit mark of shares in the column titles ("%" here).
    void SetMeaUnitMark(const QString& mark) { FMeaUnitMark = mark; }

    // ---- Current rows
    // The active recipe's line of the raw grid's row.
    TRcpRaw* GetCurrentRaw() const;
    TRcpQlt* GetCurrentRcpQlt() const;

    // ---- Tables of rows built in memory
    static void FillTable(TMemTableEh& table, TGridRows rows, const QString& sortOrder);
    // The cursor on the row of the key, the first row without it.
    static void RestoreCursor(TMemTableEh& table, const QString& keyFields, const QVariant& key);

    // ---- Events
    std::function<void()> OnAfterBuildData;
    std::function<void()> OnPriceChange;
    std::function<void()> OnPercentChange;
    // A forecast of a recipe's price (none: no forecast column).
    std::function<void(int mixID, double& value)> OnPrognosisQuery;

    TMemTableEh mdsMultiBlendData{QStringLiteral("mdsMultiBlendData")};
    TMemTableEh mdsRcpQltData{QStringLiteral("mdsRcpQltData")};
    TMemTableEh mdsRcpRelData{QStringLiteral("mdsRcpRelData")};
    TMemTableEh mdsRcpQntGridData{QStringLiteral("mdsRcpQntGridData")};
    TMemTableEh mdsSections{QStringLiteral("mdsSections")};
    TDataSource dsMultiBlendData{&mdsMultiBlendData};
    TDataSource dsRcpQltData{&mdsRcpQltData};
    TDataSource dsRcpRelData{&mdsRcpRelData};
    TDataSource dsRcpQntGridData{&mdsRcpQntGridData};
    TDataSource dsSections{&mdsSections};

private:
    void CreateRawGridFields();
    void CreateRcpQntGridFields();
    void CreateQltGridFields(TMemTableEh& table);
    void CreateSectionFields();
    TGridRows RawGridRows();
    void FillRawRowValues(std::vector<QVariant>& row, int rawID, int concRcpIndex);
    TGridRows RcpQntGridRows();
    TGridRows QltGridRows();
    void AppendQltRows(TGridRows& rows, bool displayed);
    void AppendRelRows(TGridRows& rows, TMultiblendDataSetType type);
    TGridRows SectionRows() const;
    TGridRowSyncResult SyncTable(TMemTableEh& table, const TGridRows& rows, const QStringList& keys,
                                 const QStringList& sortKeys, int onlyRcp = -1);
    void SyncQltTables(int onlyRcp);
    void SortRawGrid();
    void PercentGetText(TField* field, QString& text, bool displayText, TMultiblendDataSetType type);

    TAbstMultiBlendDM& FDM;
    TFieldsCache FFieldsCache;
    int FBuildDataCnt = 0;
    bool FNeedBuildData = false;
    bool FResetFields = false;
    int FBuildCount = 0;
    TRawDisplayMode FRawDisplayMode = rdmConcentrateFull;
    bool FShowRelationsInQltList;
    bool FSortingBalansedQltFirst;
    // The recipe whose nutrient cells are valued (-1: every recipe).
    int FOnlyRcp = -1;
    // Per recipe: the nutrients whose values enzymes change, as last valued.
    std::vector<std::unordered_map<int, bool>> FQltAffected;
    QString FMeaUnitMark = QStringLiteral("%");
};
