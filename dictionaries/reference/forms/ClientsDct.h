#pragma once
// TfmClientsDct: the clients "Клиенты" in their tree of client groups
// (CLIENT_GROUPS below group 1). A group shows its clients and those of its
// subgroups; a client is edited in TfmClientsEditor, never in the grid. New
// clients take plain keys of CLIENTS_DICT_GEN, new groups negated keys of
// CLIENT_GROUPS_GEN; both get a GUID.
//
// TfmClientsEditor: names, address, contacts and the external key of one
// client, and the button that opens the client's employees (their
// signatures) after writing the client.

#include "dictionaries/framework/browsers/DctEditors.h"
#include "dictionaries/framework/browsers/GroupDctBrowser.h"

class QPlainTextEdit;
class TDBMemoEh;

class TfmClientsDct : public TfmGroupDctBrowser {
    Q_OBJECT
public:
    explicit TfmClientsDct(const TBrowserArgs& args);

    // A modal pick of one client, starting on `clientID`; 0 when cancelled.
    static int SelectClient(const TAppContext& context, int clientID);

protected:
    void UpdateActions(QWidget* control) override;
    bool InsertGridRecord() override;
    void NewRowDefaults(TDataSet* dataSet) override;
    int GetNewKey(bool negate, const QString& tableName) override;
    QString GetWindowCaption() const override;
    QString GetTblName() const override { return QStringLiteral("CLIENTS_DICT"); }
    QString GetKeyField() const override { return QStringLiteral("CLIENT_ID"); }
    QString GetNamingField() const override { return QStringLiteral("CLIENT_FNAME"); }
    QString GetShortNamingField() const override { return QStringLiteral("CLIENT_NAME"); }
    QString GetDefaultNewObjectName() const override;
    TEntryEditorFactory GetEntryEditorClass() const override;
    QString GetGroupTblName() const override { return QStringLiteral("CLIENT_GROUPS"); }
    QString GetGroupKeyField() const override { return QStringLiteral("CLIENT_GROUP_ID"); }
    QString GetGroupNamingField() const override { return QStringLiteral("CLIENT_GROUP_NAME"); }
    QString GetGroupsSelectSQL() const override;
    bool UseGroupGUID() const override { return true; }
    bool PrepareDataOnCreate() const override { return true; }
    bool ShowFindFilter() const override { return true; }
    bool CopyAllowed() const override { return false; }

private:
    // The group a new client goes into, decided before the insert.
    QVariant FNewClientGroup;
};

class TfmClientsEditor : public TfmAbstDctEntryEditor {
    Q_OBJECT
public:
    explicit TfmClientsEditor(TfmAbstDctBrowser& owner);

    QLabel* lblAddress;
    TDBEditEh* edAddress;
    QLabel* lblEMail;
    TDBEditEh* edEMail;
    QLabel* lblWWW;
    TDBEditEh* edWWW;
    QLabel* lblOtherContacts;
    TDBMemoEh* mmOtherContacts;
    QPushButton* btnSignatures;

protected:
    void PrepareToShow() override;

private:
    // "Согласующие подписи": writes the client and opens its employees.
    void ShowSignatures();
};
