#pragma once
// TfmTechDozatorFixRaw: "Привязка компонентов сырья за дозатором", the raw
// groups a dosing-unit model may dose. The model comes in the bag as
// "ModelID"; a group is picked by its name in the grid's one column. A group
// bound twice to the model is refused with the program's words and the grid
// goes back to what it held: a new row goes, an edited one gets its group
// back.
//
//   TParamStore params;
//   params.SetVar(QStringLiteral("ModelID"), modelID);
//   ::ShowModalBrowser<TfmTechDozatorFixRaw>(context, &params, bm4Browse);

#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "dictionaries/framework/storage/DctDataSet.h"

#include <exception>

class TfmTechDozatorFixRaw : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    explicit TfmTechDozatorFixRaw(const TBrowserArgs& args);

    int DozatorID() const { return fDozatorID; }

    TpFIBDataSet fdsRawGroups{QStringLiteral("fdsRawGroups")};

protected:
    void InitBrowser() override;
    void PrepareData() override;
    bool InsertGridRecord() override;
    bool EditGridRecord() override { return true; }
    void AfterDataChanged() override;
    bool DeleteCurrentRecord() override;
    void UpdateActions(QWidget* control) override;
    void NewRowDefaults(TDataSet* dataSet) override;
    QString GetWindowCaption() const override;
    QString GetTblName() const override { return QStringLiteral("lib_tools_dozator_allowed_raw"); }
    QString GetKeyField() const override { return QStringLiteral("RAW_GROUP_ID"); }
    QString GetNamingField() const override { return QStringLiteral("Raw_Group_Name"); }
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
    bool PrepareDataOnCreate() const override { return true; }
    bool CopyAllowed() const override { return false; }

private:
    void PostFailed(TDataSet* dataSet, const std::exception& error);

    int fDozatorID = 0;
};
