#pragma once
// The small modal dialogs in which list windows edit one row:
// - TfmAbstDctEditor edits the current row of its owner (a dataset list
//   window) through the owner's own data source: its data-aware edits are
//   bound to that source, OK stays disabled while a required field (Tag 1
//   or Required) is empty, and closing with an empty Tag-1 field is refused;
// - TfmAbstDctEntryEditor adds the short name and the external key that
//   links dictionaries with other programs;
// - TfmAbstGroupEntryEditor edits the current group row of a group list;
// - TfmGrpEntryEditor asks for the name of a group.
//
// The editors post or cancel the row; the owner decides afterwards whether
// the change is applied or dropped.

#include "core/forms/AppDlg.h"

#include <QString>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDBEditEh;
class TDBFieldControl;
class TDataSet;
class TDataSource;
class TObjectGroup;
class TfmAbstDctBrowser;
class TAppContext;

class TfmAbstDctEditor : public TfmAppDlg {
    Q_OBJECT
public:
    // Opened over the list window whose row it edits, in that window's context.
    explicit TfmAbstDctEditor(TfmAbstDctBrowser& owner);
    ~TfmAbstDctEditor() override;

    void InfoChange(QObject* sender = nullptr) override;
    // Whether the dialog may close with OK (the check of empty Tag-1 fields).
    bool CanCloseWithOk();

    // Controls not to bind, each as ":name:".
    QString UnBoundControls;
    int CurrentID = 0;
    bool IsReadOnly() const { return FIsReadOnly; }
    TDataSource* DataSource() const { return FDataSource; }

    QLabel* lblNaming;
    TDBEditEh* edNaming;

protected:
    virtual TDataSource* GetOwnerSource() const;
    virtual QString GetOwnerKeyField() const;
    virtual QString GetOwnerNamingField() const;
    TfmAbstDctBrowser* OwnerBrowser() const;
    // The context of the owner's window.
    const TAppContext& Context() const { return FContext; }
    bool IsUnbound(const QObject* control) const;
    // The data-aware edits of the dialog that take part (not unbound).
    std::vector<TDBFieldControl*> BoundControls() const;

    void PrepareToShow() override;
    void bbOKClick() override;
    void bbCancelClick() override;

    bool FIsReadOnly = false;
    // Datasets a descendant owns: written and closed when the dialog goes.
    std::vector<TDataSet*> OwnDataSets;

private:
    TDataSet* DataSet() const;
    const TAppContext& FContext;
    TDataSource* FDataSource = nullptr;
};

class TfmAbstDctEntryEditor : public TfmAbstDctEditor {
    Q_OBJECT
public:
    explicit TfmAbstDctEntryEditor(TfmAbstDctBrowser& owner);

    QLabel* lblShortNaming;
    TDBEditEh* edShortNaming;
    QPushButton* btnIDToClipBoard;
    QGroupBox* gbExternalInterface;
    QLabel* lblExternalID;
    TDBEditEh* edExternalID;

protected:
    virtual QString GetOwnerShortNamingField() const;
    void PrepareToShow() override;
};

class TfmAbstGroupEntryEditor : public TfmAbstDctEditor {
    Q_OBJECT
public:
    explicit TfmAbstGroupEntryEditor(TfmAbstDctBrowser& owner);

protected:
    TDataSource* GetOwnerSource() const override;
    QString GetOwnerKeyField() const override;
    QString GetOwnerNamingField() const override;
};

class TfmGrpEntryEditor : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmGrpEntryEditor(QWidget* parent = nullptr);

    // Names a dictionary group (its name shown and set on OK), or through
    // the bag's "SelName" (in and out) and "ReadOnly".
    virtual int ShowDlg(TObjectGroup* group, PParamStore params, const QString& caption = {});
    int ShowDlg(PParamStore params, const QString& caption = {}) override { return ShowDlg(nullptr, params, caption); }
    // Creates the dialog without owner, shows it and frees it; an empty
    // caption becomes "Свойства. Код (%d)" with the group's id.
    static int ShowDialog(TObjectGroup* group, PParamStore params, const QString& caption = {});
    static int ShowDialog(PParamStore params, const QString& caption = {});

    QLabel* lbName;
    QLineEdit* edtName;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    TObjectGroup* FGroup = nullptr;
};
