#pragma once
// The dosing-unit and mixer models under their kinds.
//
// TfmTechViewEquipment: "Виды оборудования", the dictionary window; its
// tool button "Список оборудования" switches between the dosing units and
// the mixers. TfmSelModelDozator and TfmSelModelAmalgamator: the pickers
// with which an element of a schema takes its model; they hand the chosen
// model's figures back in the caller's TAParams.
//
//   TAParams chosen;
//   const TAbstDctBrowserParams r = TfmSelModelDozator::SelectModel(context, typeID, modelID, chosen);
//   if (!r.Canceled && r.SelKey != 0) ... chosen[1] is the smallest dose ...
//
// Models are typed in the grid; the kinds are only shown. The limits, the
// error, the capacity and the uniformity are checked where they are typed
// (a number within its range, the smallest dose not above the largest),
// so that a row the database would refuse is never posted.

#include "dictionaries/framework/browsers/GroupDctBrowser.h"
#include "technology/storage/TechDictStorage.h"

#include <QVariant>
#include <exception>
#include <vector>

class QMenu;

// The chosen model's figures: for a dosing unit the kind, the smallest and
// largest dose, the error limit in percent and the display text; for a
// mixer the kind, the capacity, the uniformity and the display text.
using TAParams = std::vector<QVariant>;

// What the dictionary window and the pickers share: the models of one kind
// of equipment under the tree of its kinds.
class TfmAbstEquipmentBrowser : public TfmGroupDctBrowser {
    Q_OBJECT
public:
    TEquipmentKind Kind() const { return FKind; }
    // The text of the top node of the kinds' tree.
    QString RootName() const;
    // Whether the grid takes no typing now (the top node is selected, or
    // the window is read-only).
    bool ModelsReadOnly() const;

protected:
    TfmAbstEquipmentBrowser(const TBrowserArgs& args, TEquipmentKind kind);

    // Sets the statements, the columns and the names of a kind of equipment
    // (the datasets closed).
    void SetKind(TEquipmentKind kind);
    // The warning of a row posted without its name.
    virtual QString FillAllFieldsMessage() const;
    // The error of a uniformity outside 0 to 1.
    virtual QString UniformityMessage() const;

    void InitBrowser() override;
    void PrepareData() override;
    bool EditGridRecord() override { return true; }
    bool DeleteCurrentRecord() override;
    bool IsAddDisabled(QObject* sender) const override;
    void NewRowDefaults(TDataSet* dataSet) override;
    void AfterGroupMove() override;
    void AfterDataChanged() override;
    void UpdateActions(QWidget* control) override;
    QString GetTblName() const override { return TEquipmentNames::Of(FKind).ModelTable; }
    QString GetKeyField() const override { return TEquipmentNames::Of(FKind).ModelKey; }
    QString GetNamingField() const override { return QStringLiteral("NAME"); }
    QString GetDefaultNewObjectName() const override;
    QString GetGroupTblName() const override { return TEquipmentNames::Of(FKind).KindTable; }
    QString GetGroupKeyField() const override { return TEquipmentNames::Of(FKind).KindKey; }
    QString GetGroupNamingField() const override { return QStringLiteral("DESCRIPTION"); }
    QString GetGroupsSelectSQL() const override { return TEquipmentStorage::KindsSelectSQL(FKind); }
    int GetGroupImageIndex(const QModelIndex&) const override { return FKind == TEquipmentKind::Dozator ? 75 : 76; }
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
    bool PrepareDataOnCreate() const override { return true; }
    bool CopyAllowed() const override { return false; }
    // Selects the first kind below the top node and gives the tree the focus.
    void SelectFirstKind();

    bool fClose = false;

private:
    // A write the database refused: told once, the row stays in its edit.
    void PostFailed(const std::exception& error);
    void ModelsOpened();
    void ValueTyped(TField* field);
    void CheckRowBeforePost(TDataSet* dataSet);
    TEquipmentKind FKind;
};

class TfmTechViewEquipment : public TfmAbstEquipmentBrowser {
    Q_OBJECT
public:
    explicit TfmTechViewEquipment(const TBrowserArgs& args);

    QAction* acSetDozator;
    QAction* acSetMixer;
    // The raw groups the current dosing-unit model may dose.
    QAction* acAllowedRaws = nullptr;
    QMenu* pmEquipment;
    QToolButton* tbEquipment;
    // How many times the window switched its kind of equipment.
    int ModeSwitches() const { return FSwitches; }

protected:
    void InitBrowser() override;
    QString GetWindowCaption() const override;
    void DoCloseBrowser() override;
    void UpdateActions(QWidget* control) override;

private:
    void acSetEquipmentExecute();
    void ShowAllowedRaws();
    int FSwitches = 0;
};

// What the two pickers share: the choice hands the model's figures back.
class TfmSelModelEquipment : public TfmAbstEquipmentBrowser {
    Q_OBJECT
public:
    // The figures of the current model as the picker returns them.
    TAParams CurrentModelParams() const;
    // The hint text of the current model: the kind, ": " and the name in red.
    QString CurrentModelHtmlName() const;

protected:
    TfmSelModelEquipment(const TBrowserArgs& args, TEquipmentKind kind);
    void ApplyPrivileges() override;
    void ChooseCurrent(bool aEdit) override;
    void bbOkClick() override;
    void PrepareData() override;
    static TAbstDctBrowserParams Select(const TAppContext& context, TEquipmentKind kind, int equipmentType, int modelID,
                                        TAParams& chosen);

private:
    void LocateModel();
    // The chosen model into the result and the caller's figures.
    void TakeChoice();
};

class TfmSelModelDozator : public TfmSelModelEquipment {
    Q_OBJECT
public:
    explicit TfmSelModelDozator(const TBrowserArgs& args) : TfmSelModelEquipment(args, TEquipmentKind::Dozator) {}
    static TAbstDctBrowserParams SelectModel(const TAppContext& context, int equipmentType, int modelID, TAParams& chosen)
    {
        return Select(context, TEquipmentKind::Dozator, equipmentType, modelID, chosen);
    }

protected:
    QString GetWindowCaption() const override;
    QString FillAllFieldsMessage() const override;
};

class TfmSelModelAmalgamator : public TfmSelModelEquipment {
    Q_OBJECT
public:
    explicit TfmSelModelAmalgamator(const TBrowserArgs& args) : TfmSelModelEquipment(args, TEquipmentKind::Mixer) {}
    static TAbstDctBrowserParams SelectModel(const TAppContext& context, int equipmentType, int modelID, TAParams& chosen)
    {
        return Select(context, TEquipmentKind::Mixer, equipmentType, modelID, chosen);
    }

protected:
    QString GetWindowCaption() const override;
    QString UniformityMessage() const override;
};

// The dictionaries-menu entry of the equipment window.
QWidget* OpenTechViewEquipment(const TAppContext& context, QWidget* owner);
