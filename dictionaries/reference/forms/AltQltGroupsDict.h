#pragma once
// The window "Группы показателей питательности": the folders of the
// alternative nutrient groups, the sets of the selected folder and the
// member nutrients of the current set. Members are added through the
// nutrient picker and removed after a question; the changes live in the
// sets until the window saves the dictionary. The nutrient window opens
// this one as a multi-select picker of sets.
//
// - TdmAltQltGroupsDict: the sets (mdsDct) and the current set's members (mdsAQGQlt).
// - TfmAltQltGroupsDict: the window.
// - TfmAQGEntryEditor: "Свойства альтернативной группы показат. питательности".

#include "dictionaries/framework/browsers/DictWindows.h"

class QTabWidget;
class TAltQltGroupItem;
class TDBEditEh;
class TQltGroupAssociation;

class TdmAltQltGroupsDict : public TdmAbstDict {
    Q_OBJECT
public:
    explicit TdmAltQltGroupsDict(const TAppContext& context);

    TAltQltGroupItem* CurrAQG() const;
    int GetCurrQltID() const;
    // The current member's association in the current set (none without a set).
    TQltGroupAssociation* GetCurrAQGQlt() const;
    // Fills the member table for the set (none: empty), staying on the
    // current nutrient when it is still a member.
    void FillAQGQlt(TAltQltGroupItem* set);
    // Adds the nutrients chosen in the picker to the current set; the
    // association of the last one handled (none without a set or on cancel).
    TQltGroupAssociation* AddAQGQlt();
    // Adds these nutrients (kept members are reused) and appends their rows.
    TQltGroupAssociation* AddQltIDs(const std::vector<int>& qltIDs);
    // Removes the nutrient (0: the current member) from the set (0: the current one).
    void DelAQGQlt(int aqgID, int qltID);
    void DelAQGQlt(TQltGroupAssociation* association);
    void ReSort();

    TMemTableEh mdsAQGQlt{QStringLiteral("mdsAQGQlt")};
    TDataSource dsAQGQlt;

    void FillDctDS(int groupID, const QString& filterText) override;

protected:
    TBaseDct* GetDct() const override;
    const CAbstDctObjClass& GetDctObjClass() const override;
    QString GetKeyField() const override { return QStringLiteral("AQG_ID"); }
    QString GetNamingField() const override { return QStringLiteral("AQG_NAME"); }
    QString GetSortField() const override { return QStringLiteral("AQG_NAME"); }
    void FillDctDSRecord(TAbstDctObject* object, bool refresh) override;

private:
    void AppendMemberRow(const TQltGroupAssociation& association);

    bool fLoadDSAQGQlt = false;
};

class TfmAltQltGroupsDict : public TfmAbstGroupDict {
    Q_OBJECT
public:
    explicit TfmAltQltGroupsDict(const TBrowserArgs& args);
    ~TfmAltQltGroupsDict() override;

    // One set chosen modally, starting at `id`; `id` takes the choice.
    // False when cancelled (`id` unchanged).
    static bool SelectAltQltGroup(const TAppContext& context, int& id);

    TdmAltQltGroupsDict* AQGDM() const { return static_cast<TdmAltQltGroupsDict*>(DctDM()); }
    bool MemberGridActive() const;
    // Whether the members of the current set may change now.
    bool MembersEditable() const;

    QTabWidget* pcMembers;
    QWidget* tsQlt;
    TDBGridEh* dgrAQGQlt;
    QMenu* pmAQGQlt;

protected:
    TDctDMClass GetDctDMClass() const override;
    TDctObjEditorClass GetDctObjEditorClass() const override;
    QString GetDictionaryName() const override;
    void SetupDctDM() override;
    // Opened from the menu, a window of the work area.
    bool PrepareDataOnCreate() const override { return true; }
    void CurrDctObjChanged(TAbstDctObject* object) override;
    void ObjectAccepted(TAbstDctObject* object, bool isNew) override;
    void DoAdd() override;
    void DoDelete() override;
    void UpdateActions(QWidget* control) override;
};

class TfmAQGEntryEditor : public TfmAbstDctObjEditor {
    Q_OBJECT
public:
    TfmAQGEntryEditor(const TAppContext& context, TAbstDctObject* object, bool readOnly, bool isNew);

    QLabel* lblName;
    QLineEdit* edtName;
    QLabel* lblGroup;
    TDBEditEh* cbxGroup;

    void cbxGroupButtonClick();
    int ChosenGroupID() const { return FGroupID; }

protected:
    void ClearRequiredFields() override;
    bool GetMissingRequiredFields(QString& message) override;
    void LoadObjToControls() override;
    void SaveControlsToObj() override;

private:
    int FGroupID = 0;
};
