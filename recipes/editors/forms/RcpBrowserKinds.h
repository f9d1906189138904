#pragma once
// The archives of compound-feed recipes (TfmRcpListBrowser, document type
// 21, root folder 2, message 1030), of concentrates (TfmConcListBrowser,
// 23, root folder 3, message 1031) and of cattle rations
// (TfmRacionListBrowser, 24, root folder 5, message 1032). The first two
// open their recipes in the compound-feed editor, the ration archive in the
// ration editor; no concentrate is made from its list (they come from a
// recipe's concentrate part), and the concentrate archive keeps the
// privileges of its own name.

#include "recipes/editors/forms/AbstRcpBrowser.h"
#include "dictionaries/framework/plugins/AppPlugin.h"
#include "recipes/model/RcpDocumentLists.h"

class TfmRcpListBrowser : public TfmAbstRcpBrowser {
    Q_OBJECT
public:
    explicit TfmRcpListBrowser(const TBrowserArgs& args);
    QAction* miBrRep;
    // The selling-price button's drop-down: the kind's own template and
    // the concentrates' one.
    QMenu* pmOverPrice;
    QAction* miStandardOverPrice;
    QAction* miConcOverPrice;
    // "Статистический анализ качества": the control chart of the batch analyses.
    QAction* acSchuhartCard;

    int DocType() const override { return 21; }
    // Asked of the class before any window exists (the main window's menu).
    static constexpr int GroupRootID = 2;

protected:
    int GetGroupRootID() const override { return GroupRootID; }
    TDocumentListType GetDocType() const override { return dltRcpList; }
    int GetDocListMessage() const override { return WM_RCPLIST_CHANGED; }
    QString GetWindowCaption() const override;
    void OpenRcpEditor(const TParamStore& params, TAbstDctBrowseMode mode) override;
    void InitBrowser() override;
    void UpdateActions(QWidget* control) override;
};

class TfmConcListBrowser : public TfmRcpListBrowser {
    Q_OBJECT
public:
    explicit TfmConcListBrowser(const TBrowserArgs& args);

    static constexpr int kDocType = 23;
    int DocType() const override { return kDocType; }
    QString GetNameProdType(bool plural) const override;
    static constexpr int GroupRootID = 3;

protected:
    int GetGroupRootID() const override { return GroupRootID; }
    TDocumentListType GetDocType() const override { return dltConcentrateList; }
    int GetDocListMessage() const override { return WM_CONCLIST_CHANGED; }
    QString GetWindowCaption() const override;
    bool InsertGridRecord() override;
};

class TfmRacionListBrowser : public TfmAbstRcpBrowser {
    Q_OBJECT
public:
    explicit TfmRacionListBrowser(const TBrowserArgs& args);
    QAction* miBrRep;
    QAction* miBrRepInc;
    // A ration whose requirements are worked out from the animal (the
    // editor opens on that page); the add command makes one of the common norms.
    QAction* acNewRacionWCalculatedReq;
    QAction* miNewRacionWCalculatedReq2;
    QMenu* pmAdd;
    // The new ration is made by the factorial command.
    bool isCalculatedReq = false;

    int DocType() const override { return 24; }
    QString GetNameProdType(bool plural) const override;
    int RcpDataDocType() const override { return 24; }
    static constexpr int GroupRootID = 5;

protected:
    int GetGroupRootID() const override { return GroupRootID; }
    TDocumentListType GetDocType() const override { return dltRacionList; }
    int GetDocListMessage() const override { return WM_RACIONLIST_CHANGED; }
    QString GetWindowCaption() const override;
    void OpenRcpEditor(const TParamStore& params, TAbstDctBrowseMode mode) override;
    std::unique_ptr<TMixedFeedRcpData> NewKindRecipe(IRcpContext& context, TFbTransaction& tran, int prodID, int folderID,
                                                     int priceListID) const override;
};

// A recipe archive as the modules' menus know it: its folders' access
// lists and root (T is one of the kinds, the premix archive included).
template <class T>
TPluginWindowClass RcpArchiveClass()
{
    TPluginWindowClass cls = DctBrowserClass<T>();
    cls.ACLType = aclRecipe;
    cls.GroupRootID = T::GroupRootID;
    return cls;
}
