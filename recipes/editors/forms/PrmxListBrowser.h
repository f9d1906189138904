#pragma once
// TfmPrmxListBrowser: the archive of premixes (document type 22, root
// folder 4, message 1033). Its recipes open in the premix editor; a new
// premix is made from its product's requirements, its carriers and the
// filler, for a batch of 1 t.

#include "recipes/editors/forms/AbstRcpBrowser.h"
#include "recipes/model/RcpDocumentLists.h"

class QAction;

class TfmPrmxListBrowser : public TfmAbstRcpBrowser {
    Q_OBJECT
public:
    explicit TfmPrmxListBrowser(const TBrowserArgs& args);

    int DocType() const override { return 22; }
    QString GetNameProdType(bool plural) const override;
    int RcpDataDocType() const override { return 22; }
    static constexpr int GroupRootID = 4;

    // "Техкарта": the operation sheet of the current premix's batches.
    QAction* acTechCard = nullptr;
    void UpdateActions(QWidget* control) override;

protected:
    int GetGroupRootID() const override { return GroupRootID; }
    TDocumentListType GetDocType() const override { return dltPremixList; }
    int GetDocListMessage() const override { return WM_PREMIXLIST_CHANGED; }
    QString GetWindowCaption() const override;
    void OpenRcpEditor(const TParamStore& params, TAbstDctBrowseMode mode) override;
    std::unique_ptr<TMixedFeedRcpData> ComposeNewRecipe(IRcpContext& context, TFbTransaction& tran, int prodID,
                                                       int folderID, TPriceListDct* lists) override;
};
