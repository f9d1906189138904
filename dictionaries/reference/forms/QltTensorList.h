#pragma once
// The tensor list window "Матричные значения": the animal kinds for which a
// tensor list holds a tensor, with add, delete and copy by animal kind, and
// the entry editor of the current kind's tensor beside them. Changes stay
// in the list objects; the list's owner saves them (the raw material with
// its own save, the phytase versions with the version window's OK).
//
// - TdmQltTensorList: the in-memory list of kinds.
// - TfmAbstQltTensorList: the window; its variants set the caption.
// - TfmRawQltTensorList: the tensors of a raw material.
// - TfmPhytaseTensorList: the matrices of one phytase version, with the
//   version's name, which must be filled and unique before it closes.
// - BeastPickHook: the animal-kind picker the window opens; a plain tree
//   picker until the dictionary framework's group picker fills it.

#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

#include <QDialog>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QToolBar;
class TAbstQltTensor;
class TAbstQltTensorList;
class TAppContext;
class TBeastDct;
class TDBGridEh;
class TPhytaseTensorList;
class TfmQltTensorEntryEditor;

// Asks for an animal kind of `kinds` starting at `beastID` under `caption`;
// false when cancelled. Kept by the context the window works in (a test
// answers it in its own).
using TBeastPickHook = std::function<bool(const TBeastDct* kinds, int& beastID, const QString& caption)>;
TBeastPickHook& BeastPickHookOf(const TAppContext& context);

class TdmQltTensorList : public QObject {
    Q_OBJECT
public:
    explicit TdmQltTensorList(QObject* owner = nullptr);

    TMemTableEh mdsMain{QStringLiteral("mdsMain")};
    TDataSource* dsMain;

    void BuildData(TAbstQltTensorList* list);
    // A tensor for the kind; false (with the reason in `error`) when the
    // list refused it.
    bool AddRawQltTensor(int bstID, QString* error = nullptr);
    bool CloneRawQltTensor(int srcBstID, int destBstID, QString* error = nullptr);
    void RemoveRawQltTensor(int bstID);
    void DisableDataSet();
    void EnableDataSet();
    bool IsDataBuilding() const { return FDataBuilding > 0; }

    int CurrBstID() const;
    void SetCurrBstID(int bstID);
    QString CurrBstName() const;
    TAbstQltTensor* CurrRawQltTensor() const;
    TAbstQltTensorList* QltTensorList() const { return FQltTensorList; }
    // The animal kinds of the list's owner (none without a list).
    const TBeastDct* Kinds() const;

    // Tells the window which kind became current.
    std::function<void(int bstID)> OnLoadRawQltTensor;

private:
    void AppendKindRow(int bstID);
    void KindChanged();

    TAbstQltTensorList* FQltTensorList = nullptr;
    int FDataBuilding = 0;
};

class TfmAbstQltTensorList : public QDialog {
    Q_OBJECT
public:
    ~TfmAbstQltTensorList() override;

    // Makes the window of class T for the list, shows it modally and
    // returns the modal result.
    template <class T, class TList>
    static int ShowModalBrowser(const TAppContext& context, QWidget* owner, TList* list, bool readOnly)
    {
        T window(context, owner, list, readOnly);
        return window.Run();
    }

    TdmQltTensorList* DM() const { return FDM.get(); }
    TfmQltTensorEntryEditor* EntryEditor() const { return fmQltTensorEntryEditor; }
    bool FormReadOnly() const { return FFormReadOnly; }

    TDBGridEh* dgrDDB;
    QSplitter* splGrid;
    QWidget* pnlDetail;
    QWidget* pnlTop;
    QToolBar* tbrMain;
    QPushButton* bbOk;
    QAction* acAdd;
    QAction* acDelete;
    QAction* acCopy;

    void AddTensor();
    void DeleteTensor();
    void CopyTensor();

protected:
    // The window works in the context of the window that opens it.
    TfmAbstQltTensorList(const TAppContext& context, QWidget* owner, TAbstQltTensorList* list, bool readOnly);
    // The caption of the variant.
    virtual QString Caption() const = 0;
    // Whether the window may close now (the phytase name check).
    virtual bool CanClose() { return true; }
    int Run();
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

    bool FFormReadOnly;

private:
    void SetUp();
    void RebuildGrid(bool savePos);
    void UpdateActions();
    void ApplyReadOnly();
    // The refusal of an add or copy: the kind's row made current and the reason said.
    void ShowRefusal(int bstID, const QString& error);

    const TAppContext& FContext;
    int FDataBuilding = 0;
    int FRowStorageID = 0;
    bool FShownOnce = false;
    std::unique_ptr<TdmQltTensorList> FDM;
    TAbstQltTensorList* FQltTensorList;
    TfmQltTensorEntryEditor* fmQltTensorEntryEditor = nullptr;
};

class TfmRawQltTensorList : public TfmAbstQltTensorList {
    Q_OBJECT
public:
    // `rawName` names the raw material in the caption.
    TfmRawQltTensorList(const TAppContext& context, QWidget* owner, TAbstQltTensorList* list, bool readOnly,
                        const QString& rawName = {});
    static int ShowModalBrowser(const TAppContext& context, QWidget* owner, TAbstQltTensorList* list, bool readOnly,
                                const QString& rawName);

protected:
    QString Caption() const override;

private:
    QString FRawName;
};

class TfmPhytaseTensorList : public TfmAbstQltTensorList {
    Q_OBJECT
public:
    TfmPhytaseTensorList(const TAppContext& context, QWidget* owner, TPhytaseTensorList* list, bool readOnly);
    static int ShowModalBrowser(const TAppContext& context, QWidget* owner, TPhytaseTensorList* list, bool readOnly);

    TPhytaseTensorList* PhytaseTensorList() const { return FPhytaseList; }
    QLabel* lblTensorName;
    QLineEdit* edtTensorName;

protected:
    QString Caption() const override;
    bool CanClose() override;

private:
    TPhytaseTensorList* FPhytaseList;
};
