#pragma once
// The phytase version window "Фитазная активность": the versions of the
// phytase matrices with add, open, copy and delete. Every change is made in
// memory and written only by OK; closing in any other way throws the
// changes away (the dictionary reads its stored state again).
//
// - TdmPhytaseTensorDict: the in-memory list of versions.
// - TfmPhytaseTensorDict: the window.

#include "dictionaries/framework/browsers/BrowserTypes.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

#include <QDialog>

class QAction;
class QPushButton;
class QToolBar;
class TDBGridEh;
class TPhytaseTensorListVersion;
class TPhytaseTensorListVersionDct;
class TAppContext;

class TdmPhytaseTensorDict : public QObject {
    Q_OBJECT
public:
    explicit TdmPhytaseTensorDict(QObject* owner = nullptr);

    TMemTableEh mdsMain{QStringLiteral("mdsMain")};
    TDataSource* dsMain;

    void BuildData(TPhytaseTensorListVersionDct* dct);
    TPhytaseTensorListVersion* AddTensorVersion(const QString& name);
    bool CloneTensorVersion(int srcID);
    void RemoveTensorVersion(int id);
    // Fills the current row from its version again (a new name shows).
    void RefreshTensorListVersion();
    // Writes the dictionary in a read-committed transaction of its own.
    void Save();
    // Throws the unsaved changes away.
    void Cancel();
    bool CanEditDctSysObject() const;
    void DisableDataSet();
    void EnableDataSet();
    bool IsDataBuilding() const { return FDataBuilding > 0; }

    int CurrTensorVersionID() const;
    void SetCurrTensorVersionID(int id);
    QString CurrTensorVersionName() const;
    TPhytaseTensorListVersion* CurrTensorListVersion() const;

private:
    void AppendVersionRow(const TPhytaseTensorListVersion& version);

    int FDataBuilding = 0;
    TPhytaseTensorListVersionDct* FDct = nullptr;
};

class TfmPhytaseTensorDict : public QDialog {
    Q_OBJECT
public:
    // The window works in `context` (the matrices' windows it opens too).
    TfmPhytaseTensorDict(const TAppContext& context, QWidget* owner, TPhytaseTensorListVersionDct* dct,
                         TAbstDctBrowseMode mode);
    ~TfmPhytaseTensorDict() override;

    static int ShowModalBrowser(const TAppContext& context, QWidget* owner, TPhytaseTensorListVersionDct* dct,
                                TAbstDctBrowseMode mode);
    // The window over the versions of a context, in browse mode.
    static int ShowAppVersions(const TAppContext& context, QWidget* owner = nullptr);

    TdmPhytaseTensorDict* DM() const { return FDM.get(); }
    bool ReadOnly() const { return FBrowseMode == bm4Select || FBrowseMode == bm4ReadOnly; }

    TDBGridEh* dgrDDB;
    QToolBar* tbrMain;
    QPushButton* bbOk;
    QPushButton* bbCancel;
    QAction* acAdd;
    QAction* acDelete;
    QAction* acEdit;
    QAction* acCopy;
    QAction* acLoadObjListFromXML;
    // Writes the current set into an exchange package (shown when the
    // program has the writer).
    QAction* acSaveObjToXML;

    void AddVersion();
    // Saves the edits, imports a package through the exchange and shows the sets again.
    void LoadObjListFromXML();
    void DeleteVersion();
    void OpenVersion();
    void CopyVersion();
    void SaveVersionToXML();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void UpdateActions();
    void ApplyReadOnly();

    const TAppContext& FContext;
    TAbstDctBrowseMode FBrowseMode;
    bool FShownOnce = false;
    std::unique_ptr<TdmPhytaseTensorDict> FDM;
    TPhytaseTensorListVersionDct* FDct;
};
