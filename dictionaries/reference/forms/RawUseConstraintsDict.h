#pragma once
// TfmRawUseConstraintsDict: "Ограничения по применению сырья", the use
// constraints of one raw material per animal kind: the kinds on the left;
// for the current kind its interactions with other medicinal substances,
// the triggers it is restricted by (ticked in the list of all triggers)
// and each restriction's bound and text. "Сохранить" writes the set;
// closing in any other way makes the raw read it again on next use.

#include "core/forms/AppDlg.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

class QAction;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TAppContext;
class TDBGridEh;
class TDBMemoEh;
class TRawUseConstraint;
class TRawUseConstraints;

class TfmRawUseConstraintsDict : public TfmAppDlg {
    Q_OBJECT
public:
    // The kinds are picked through the context's picker (BeastMultiPickHookOf).
    TfmRawUseConstraintsDict(const TAppContext& context, TRawUseConstraints* constraints, QWidget* parent = nullptr);
    ~TfmRawUseConstraintsDict() override;

    // The window for a raw material's constraints; the modal result.
    static int ShowDlg(const TAppContext& context, TRawUseConstraints* constraints);
    // The same, but "Сохранить" keeps the changes in the set for the owner's
    // own save (or its cancel), writing nothing.
    static int EditDlg(const TAppContext& context, TRawUseConstraints* constraints);

    TMemTableEh mdsBeast{QStringLiteral("mdsBeast")};
    TMemTableEh mdsTrg{QStringLiteral("mdsTrg")};
    TDataSource* dsBeast;
    TDataSource* dsTrg;
    TDBGridEh* dgrBeast;
    TDBMemoEh* mmInteractions;
    QListWidget* lbTriggers;
    TDBGridEh* dgrTrg;
    TDBMemoEh* mmTrgText;
    QAction* acEdit;
    QAction* acDelete;
    QAction* acPost;
    QAction* acCancel;
    QAction* acHideEmpty;

    // "Изменить": the kinds chosen in the picker.
    void EditBeasts();
    // "Удалить (Del)": the current kind's constraint.
    void DeleteBeast();
    // Ticks or unticks a trigger of the current kind.
    void SetTriggerChecked(int triggerID, bool checked);

protected:
    void bbOKClick() override;
    void bbCancelClick() override;
    void done(int result) override;

private:
    TRawUseConstraint* CurrentConstraint() const;
    void BuildData();
    void SetControlsState();
    void FillTriggerList();
    void LoadRestrictions();
    void CheckTriggers();
    void TriggerItemChanged(QListWidgetItem* item);
    void RestrictionBoundChanged(TField* field);

    const TAppContext& FContext;
    TRawUseConstraints* FConstraints;
    int FBuilding = 0;
    bool FSaved = false;
    bool FKeepInMemory = false;
};
