#include "recipes/editors/forms/PrmxListBrowser.h"

#include "core/forms/ToolBarMenuButton.h"
#include "localisation/LCStrings.h"
#include "recipes/editors/forms/PremixEditor.h"
#include "recipes/model/PremixRcpData.h"

TfmPrmxListBrowser::TfmPrmxListBrowser(const TBrowserArgs& args) : TfmAbstRcpBrowser(args)
{
    setObjectName(QStringLiteral("fmPrmxListBrowser"));
    SetPackageCaptions(LC("Загрузить премиксы из файла"), LC("Сохранить выделенный премикс в файл"),
                       LC("Сохранить выбранные премиксы в файл"), LC("Сохранить премиксы в файл"));
}

QString TfmPrmxListBrowser::GetWindowCaption() const { return LC("Архив премиксов"); }

QString TfmPrmxListBrowser::GetNameProdType(bool plural) const { return plural ? LC("Премиксы") : LC("Премикс"); }

void TfmPrmxListBrowser::OpenRcpEditor(const TParamStore& params, TAbstDctBrowseMode mode)
{
    OpenInEditor(params, mode, &TfmPremixEditor::ShowModalBrowser);
}

std::unique_ptr<TMixedFeedRcpData> TfmPrmxListBrowser::ComposeNewRecipe(IRcpContext& context, TFbTransaction& tran,
                                                                       int prodID, int folderID, TPriceListDct* lists)
{
    // The premix composes itself: a carrier for every required nutrient and
    // the filler of its price list.
    return TAbstRcpData::CreateNewRecipe<TPremixRcpData>(context, &tran, prodID, DocType(), folderID, 0, nullptr,
                                                         NewRecipePriceListID(lists));
}
