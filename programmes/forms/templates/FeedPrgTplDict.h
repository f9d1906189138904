#pragma once
// The window "Шаблоны кормовой программы": the group tree of the templates,
// the templates of the selected group (name, animal kind, equation system)
// and, below them, the current template in its entry editor. Templates are
// added, copied, edited in the property dialog and deleted as in every
// group dictionary; the window writes the changed templates when it closes.
//
// - TdmFeedPrgTplDict: the list of templates (mdsDct).
// - TfmFeedPrgTplDict: the window.
// - TfmFeedPrgTplPropDlg: "Свойства шаблона кормовой программы".

#include "dictionaries/framework/browsers/DictWindows.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TDBEditEh;
class TFeedPrgTemplate;
class TfmFeedPrgTplEntryEditor;

class TdmFeedPrgTplDict : public TdmAbstDict {
    Q_OBJECT
public:
    explicit TdmFeedPrgTplDict(const TAppContext& context);
    TFeedPrgTemplate* CurrFPTmpl() const;

protected:
    TBaseDct* GetDct() const override;
    const CAbstDctObjClass& GetDctObjClass() const override;
    QString GetKeyField() const override { return QStringLiteral("FPT_ID"); }
    QString GetNamingField() const override { return QStringLiteral("NAME"); }
    void FillDctDSRecord(TAbstDctObject* object, bool refresh) override;
};

class TfmFeedPrgTplDict : public TfmAbstGroupDict {
    Q_OBJECT
public:
    explicit TfmFeedPrgTplDict(const TBrowserArgs& args);
    ~TfmFeedPrgTplDict() override;

    TdmFeedPrgTplDict* FPTplDM() const { return static_cast<TdmFeedPrgTplDict*>(DctDM()); }

    QWidget* pnlDetail;
    // Why a template of the program takes no edit, and the way to an own one.
    QLabel* lblProgramTpl;
    TfmFeedPrgTplEntryEditor* fmFPTplEntryEditor;

protected:
    TDctDMClass GetDctDMClass() const override;
    TDctObjEditorClass GetDctObjEditorClass() const override;
    QString GetDictionaryName() const override;
    bool PrepareDataOnCreate() const override { return true; }
    void CurrDctObjChanged(TAbstDctObject* object) override;
    void ObjectAccepted(TAbstDctObject* object, bool isNew) override;
};

class TfmFeedPrgTplPropDlg : public TfmAbstDctObjEditor {
    Q_OBJECT
public:
    TfmFeedPrgTplPropDlg(const TAppContext& context, TAbstDctObject* object, bool readOnly, bool isNew);

    QLabel* lbName;
    QLineEdit* edtName;
    QLabel* lbGroup;
    TDBEditEh* cbxGroup;
    QLabel* lbBeast;
    TDBEditEh* cbxBeast;
    QLabel* lbEquation;
    QComboBox* cbxEquation;

    void cbxGroupButtonClick();
    void cbxBeastButtonClick();

protected:
    void ClearRequiredFields() override;
    bool GetMissingRequiredFields(QString& message) override;
    void LoadObjToControls() override;
    void SaveControlsToObj() override;

private:
    TFeedPrgTemplate* FeedPrgTpl() const;
    int FGroupID = 0;
    int FBeastID = 0;
};
