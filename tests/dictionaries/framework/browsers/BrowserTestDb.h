#pragma once
// A copy of the distribution database with a small test dictionary: items
// (TEST_DCT) in groups (TEST_GRP, root 1 > 2 Зерно > 4 Пшеница, 1 > 3
// Минералы), a table of documents that use items, and the documents. The
// list windows get a host of the test's own: this database, the
// configuration variables of user 1, a window list, and rights and folder
// levels the test sets.

#include "core/AttributesList.h"
#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "core/forms/WindowList.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/browsers/GroupDctBrowser.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/grid/DBGridEh.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>

namespace browser_test {

// The flat test dictionary: every item, ordered by SEQUENCE_ID.
class TfmTestItems : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    explicit TfmTestItems(const TBrowserArgs& args);
    void ChooseCurrentForTest() { ChooseCurrent(true); }
    void UpdateActionsForTest() { UpdateActions(ActiveControl()); }

    // What the tests switch.
    static inline bool LastRowPosition = true;
    static inline int RefreshMessage = 1030;
    static inline bool OnCreate = false;
    static inline TDocumentListType ChangedList = dltUnknown;
    // The document lists announced to windows of this class (message 1025).
    static inline std::vector<int> Announced;
    int DetailRefreshes = 0;

protected:
    bool PrepareDataOnCreate() const override { return OnCreate; }
    TDocumentListType GetChangedDocListType() const override { return ChangedList; }
    void OnDocListChanged(const TAppMessageEvent& message) override;
    void RefreshDetails() override { ++DetailRefreshes; }
    QString GetTblName() const override { return QStringLiteral("TEST_DCT"); }
    QString GetKeyField() const override { return QStringLiteral("ITEM_ID"); }
    QString GetNamingField() const override { return QStringLiteral("ITEM_NAME"); }
    QString GetShortNamingField() const override { return QStringLiteral("SHORT_NAME"); }
    bool ShowFindFilter() const override { return true; }
    bool UseLastRowPosition() const override { return LastRowPosition; }
    bool RefreshesOnMessage(int message) const override { return message == RefreshMessage; }
};

// The same items in their groups.
class TfmTestGroups : public TfmGroupDctBrowser {
    Q_OBJECT
public:
    explicit TfmTestGroups(const TBrowserArgs& args);
    void UpdateActionsForTest() { UpdateActions(ActiveControl()); }
    bool ActionFree(QAction* action, TAccessType access) const { return IsActionFree(action, access); }

    static inline TACLType AclType = aclNone;
    static inline bool LastGroupPosition = true;
    static inline QString SequenceProc;
    // The drags the window started, instead of the platform's drag.
    std::vector<QString> Drags;

protected:
    QString GetTblName() const override { return QStringLiteral("TEST_DCT"); }
    QString GetKeyField() const override { return QStringLiteral("ITEM_ID"); }
    QString GetNamingField() const override { return QStringLiteral("ITEM_NAME"); }
    QString GetGroupTblName() const override { return QStringLiteral("TEST_GRP"); }
    QString GetGroupKeyField() const override { return QStringLiteral("GRP_ID"); }
    QString GetGroupNamingField() const override { return QStringLiteral("GRP_NAME"); }
    QString GetGroupsSelectSQL() const override;
    TACLType GetACLType() const override { return AclType; }
    bool UseLastGroupPosition() const override { return LastGroupPosition; }
    bool UseLastRowPosition() const override { return true; }
    QString GetGroupSequenceProcName() const override { return SequenceProc; }
    void StartDrag(QWidget* source, QMimeData* data) override;
};

class BrowserDbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TFbDatabase> OpenDb() const { return testing_support::OpenDb(DbFile); }
    void Exec(const QString& sql, const QVariantList& params = {});
    QVariant Scalar(const QString& sql, const QVariantList& params = {});
    // Item names in the table, by key (another connection's view).
    QString StoredName(int key);
    int StoredCount(const QString& where = {});

    // A browser made as the main window's lists are (not modal, shown).
    template <class T>
    T* Open(TAbstDctBrowseMode mode = bm4Browse, const TParamStore* params = nullptr)
    {
        T* b = ::ShowBrowser<T>(Context, nullptr, params, mode);
        QApplication::processEvents();
        return b;
    }
    // Closes a window of its own as its close box does.
    static void Close(TfmAbstDctBrowser* b);

    QTemporaryDir Dir;
    QString DbFile;
    std::unique_ptr<TFbDatabase> Db;
    std::unique_ptr<TDBAttributesList> Vars;
    TAppWindowList Windows;
    TBrowserHost Host;
    // The context the test's windows are opened in: the database copy and the host.
    TAppContext Context;
    std::optional<TAccessType> Privilege;
    std::map<int, TAccessType> Folders;
    testing_support::TMessageBoxRecorder Boxes{TMsgAnswer::Yes};
};

// The current key of a browser's default dataset (0 without a row).
int CurrentKey(TfmAbstDctBrowser* b);
// The keys of the dataset's visible rows, in order.
std::vector<int> Keys(TDataSet* ds, const QString& keyField);
// Lets posted events (deferred deletes among them) run.
void Pump();
// Types the characters into a control, one key event each (any alphabet).
void TypeInto(QWidget* control, const QString& text);

} // namespace browser_test
