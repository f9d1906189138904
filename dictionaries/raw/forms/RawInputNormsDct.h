#pragma once
// TfmRawInputNorms: "Рекомендации по вводу компонентов", the norm sets
// (recommended shares of raw-material groups in a feed) by animal kind: the
// kinds' tree on the left (read only), the sets of the selected kind and
// the kinds under it in the grid (names typed in place), and on the right
// the group rows of the current set (minimum and maximum, kept in a cache
// written when another set becomes current and when the window closes).
// Sets shipped with the database (positive keys) are read only outside
// database developer mode.

#include "dictionaries/framework/browsers/GroupDctBrowser.h"

#include <functional>

// The raw-material group of the database chosen starting at `groupID`
// under `caption`; false when cancelled. A plain tree picker until the
// dictionary framework's group picker takes it over. Kept by the context
// the window works in (a test answers it in its own).
using TRawGroupPickHook = std::function<bool(TFbDatabase* db, int& groupID, const QString& caption)>;
TRawGroupPickHook& RawGroupPickHookOf(const TAppContext& context);

class TfmRawInputNorms : public TfmGroupDctBrowser {
    Q_OBJECT
public:
    explicit TfmRawInputNorms(const TBrowserArgs& args);


    QLabel* lblNorms;
    QLabel* lblValues;
    TDBGridEh* dgrValues;
    TDataSource* dsValues;
    TpFIBDataSet fdsValues{QStringLiteral("fdsValues")};

    // Whether the set may be changed by the signed-in user.
    bool IsNormEditable(int normID) const;
    // Adds (or finds) the group row of a chosen raw-material group.
    void AddValueRow();
    // Writes the cached group rows and reads those of the current set.
    void ReopenValues();

protected:
    void InitBrowser() override;
    void PrepareData() override;
    void UpdateActions(QWidget* control) override;
    bool InsertGridRecord() override;
    void NewRowDefaults(TDataSet* dataSet) override;
    bool DeleteCurrentRecord() override;
    void AfterDataChanged() override;
    void RefreshDetails() override;
    bool IsRecordEditable(int key) const override { return IsNormEditable(key); }
    int CopyRecord(int key) override;
    void InsertDctRecord(int sourceKey, int newKey) override;
    void DoCloseBrowser() override;
    QString GetWindowCaption() const override;
    QString GetTblName() const override { return QStringLiteral("RAW_INPUT_NORMS"); }
    QString GetKeyField() const override { return QStringLiteral("RAW_INPUT_NORM_ID"); }
    QString GetNamingField() const override { return QStringLiteral("RAW_INPUT_NORM_NAME"); }
    QString GetShortNamingField() const override { return QStringLiteral("RAW_INPUT_NORM_NAME"); }
    QString GetDefaultNewObjectName() const override;
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
    QString GetGroupTblName() const override { return QStringLiteral("BEAST"); }
    QString GetGroupKeyField() const override { return QStringLiteral("BST_ID"); }
    QString GetGroupNamingField() const override { return QStringLiteral("NAME"); }
    QString GetGroupsSelectSQL() const override;
    TGroupEditorFactory GetGroupEditorClass() const override { return {}; }
    bool PrepareDataOnCreate() const override { return true; }
    bool ShowFindFilter() const override { return true; }

private:
    int CurrentNormID() const;

    QVariant FNewNormKind;
    int FValueGroupToLocate = 0;
};
