#pragma once
// Two small modal windows that pick one group (folder) of a dictionary or
// an archive, with a search by a part of the name (Find again moves on and
// wraps around) and the folder's access list checked on choosing:
// - TfmSimpleGroupsBrowser: groups read by the caller's statement (rows with
//   the key column, the name column and "Parent") in a data-aware tree;
// - TfmSimpleGroupObjectBrowser: the group tree of a loaded dictionary,
//   shown by the group frame with every editing command off.
//
//   TAbstDctBrowserParams r = TfmSimpleGroupsBrowser::ShowGroups(context,
//       "Группы рецептов", "DOC_GROUP_NAME", "DOC_GROUP_ID", sql, currentGroup, 0, {}, {}, aclRecipe, false);
//   if (!r.Canceled) ... r.SelKey, r.SelName

#include "core/AccessTypes.h"
#include "core/forms/AppDlg.h"
#include "dictionaries/framework/browsers/BrowserTypes.h"
#include "dictionaries/framework/model/DctTypes.h"
#include "platform/dataset/DataSource.h"
#include "dictionaries/framework/storage/DctGroupRows.h"

#include <QModelIndex>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeView;
class TAbstTree;
class TAppContext;
class TDBTreeView;
class TFbTransaction;
class TfrmGroups;

// The image of a node (groups window: by the node; object window: by the item).
using TGroupImageEvent = std::function<int(const QModelIndex& node)>;

// The node after the current one (wrapping around once) whose text holds
// the text in any case; an invalid index when none does.
QModelIndex FindTreeNodeByText(const QTreeView* tree, const QString& text);

// The parts both windows share: the search row and the choice's check.
class TfmSimpleGroupPickerBase : public TfmAppDlg {
    Q_OBJECT
public:
    TAbstDctBrowserParams Params;
    QWidget* pnlSearch;
    QLabel* lbFind;
    QLineEdit* edtFind;
    QPushButton* btnFind;

    // Selects the next group whose name holds the text; false when none does.
    bool FindGroupByText(const QString& text);

    // The context the picker works in (the rights on a folder, the settings).
    const TAppContext& Context() const { return FContext; }

protected:
    TfmSimpleGroupPickerBase(const TAppContext& context, QWidget* parent);
    virtual QTreeView* GroupTree() const = 0;
    // The key and name of the group chosen now.
    virtual int ChosenKey() const = 0;
    virtual QString ChosenName() const = 0;
    void bbOKClick() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    TACLType FACLType = aclNone;

private:
    void btnFindClick();

    const TAppContext& FContext;
};

class TfmSimpleGroupsBrowser : public TfmSimpleGroupPickerBase {
    Q_OBJECT
public:
    explicit TfmSimpleGroupsBrowser(const TAppContext& context, QWidget* parent = nullptr);
    ~TfmSimpleGroupsBrowser() override;

    static TAbstDctBrowserParams ShowGroups(const TAppContext& context, const QString& dctName, const QString& namingField, const QString& keyField,
                                            const QString& selectSQL, int dkey, int root,
                                            const TGroupImageEvent& onGetImageIndex,
                                            const TGroupImageEvent& onGetSelectedIndex, TACLType aclType,
                                            bool openAfterCopyingVisible);
    // ShowGroups, then the chosen key written into the dataset's row (a new
    // row with forInsert, unless the key is there already).
    static TAbstDctBrowserParams SelectGroup(const TAppContext& context, TDataSet* dataSet, const QString& dctName, const QString& namingField,
                                             const QString& keyField, const QString& selectSQL, int dkey, int root,
                                             bool forInsert, const TGroupImageEvent& onGetImageIndex,
                                             const TGroupImageEvent& onGetSelectedIndex, TACLType aclType);

    TACLType ACLType() const { return FACLType; }
    const QString& KeyField() const { return FKeyField; }
    const QString& NamingField() const { return FNamingField; }

    TDBTreeView* dbtGroups;
    TDataSource* dsGroups;
    // The groups the caller's statement reads.
    TDctGroupRows GroupRows;
    QWidget* pnlOpenRcpAfterCopying;
    QCheckBox* chkOpenObjAfterCopying;
    QStatusBar* stbStatus;
    QString SelectSQL;

protected:
    QTreeView* GroupTree() const override;
    int ChosenKey() const override;
    QString ChosenName() const override;
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    void Setup(const QString& namingField, const QString& keyField, const QString& selectSQL, TACLType aclType,
               bool openAfterCopyingVisible);
    void OpenGroups();

    QString FKeyField;
    QString FNamingField;
    bool FOpenAfterCopyingVisible = false;
    bool FOpened = false;
};

class TfmSimpleGroupObjectBrowser : public TfmSimpleGroupPickerBase {
    Q_OBJECT
public:
    explicit TfmSimpleGroupObjectBrowser(const TAppContext& context, QWidget* parent = nullptr);

    template <class T = TfmSimpleGroupObjectBrowser>
    static TAbstDctBrowserParams ShowGroups(const TAppContext& context, TAbstTree* objTree, int selGroupID, int rootID, const QString& caption,
                                            const TGroupImageEvent& onGetImageIndex = {},
                                            const TGroupImageEvent& onGetSelectedIndex = {}, TACLType aclType = aclNone)
    {
        T window(context, nullptr);
        return window.Run(objTree, selGroupID, rootID, caption, onGetImageIndex, onGetSelectedIndex, aclType);
    }

    TfrmGroups* frmGroups;

protected:
    virtual void PrepareData(TAbstTree* objTree, int selGroupID, int rootID, const TGroupImageEvent& onGetImageIndex,
                             const TGroupImageEvent& onGetSelectedIndex, TACLType aclType);
    QTreeView* GroupTree() const override;
    int ChosenKey() const override;
    QString ChosenName() const override;

private:
    TAbstDctBrowserParams Run(TAbstTree* objTree, int selGroupID, int rootID, const QString& caption,
                              const TGroupImageEvent& onGetImageIndex, const TGroupImageEvent& onGetSelectedIndex,
                              TACLType aclType);
    void DisableFrameActions();
};
