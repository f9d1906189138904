#include "recipes/editors/forms/RcpBrowserKinds.h"

#include "recipes/print/AbstRcpListDM.h"

#include "core/Logger.h"
#include "core/forms/ToolBarMenuButton.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "localisation/LCStrings.h"
#include "recipes/editors/forms/RacionEditor.h"
#include "recipes/editors/forms/RecipeEditor.h"
#include "recipes/model/RacionRcpData.h"

#include "platform/grid/DBGridEh.h"

#include <QAction>

// ---------------------------------------------------------------- compound feeds

TfmRcpListBrowser::TfmRcpListBrowser(const TBrowserArgs& args) : TfmAbstRcpBrowser(args)
{
    setObjectName(QStringLiteral("fmRcpListBrowser"));
    // The feed the brigades used, from the production records.
    miReports->addSeparator();
    miBrRep = AddRawReportItem("miBrRep", LC("Расход кормов бригадами"), rtROBYWG);
}

QString TfmRcpListBrowser::GetWindowCaption() const { return LC("Рецепты комбикормов"); }

void TfmRcpListBrowser::OpenRcpEditor(const TParamStore& params, TAbstDctBrowseMode mode)
{
    OpenInEditor(params, mode, &TfmRecipeEditor::ShowModalBrowser);
}

// ---------------------------------------------------------------- concentrates

TfmConcListBrowser::TfmConcListBrowser(const TBrowserArgs& args) : TfmRcpListBrowser(args)
{
    setObjectName(QStringLiteral("fmConcListBrowser"));
    SetPackageCaptions(LC("Загрузить концентраты из файла"), LC("Сохранить выделенный концентрат в файл"),
                       LC("Сохранить выбранные концентраты в файл"), LC("Сохранить концентраты в файл"));
}

QString TfmConcListBrowser::GetWindowCaption() const { return LC("Рецепты концентратов"); }

QString TfmConcListBrowser::GetNameProdType(bool plural) const
{
    return plural ? LC("Рецепты концентратов") : LC("Концентрат");
}

bool TfmConcListBrowser::InsertGridRecord()
{
    // Concentrates come from a recipe's concentrate part, not from the
    // list: the command says so instead of standing greyed without a word.
    if (ActiveControl() == dbtGroups)
        return TfmRcpListBrowser::InsertGridRecord();
    AppMessageBox(LC("Концентрат не добавляется в архиве: он сохраняется в архив концентратов из рациона с выделенным концентратом."),
                  CONFMSG_INFO);
    return false;
}

// ---------------------------------------------------------------- rations

TfmRacionListBrowser::TfmRacionListBrowser(const TBrowserArgs& args) : TfmAbstRcpBrowser(args)
{
    setObjectName(QStringLiteral("fmRacionListBrowser"));
    SetPackageCaptions(LC("Загрузить рационы из файла"), LC("Сохранить выделенный рацион в файл"),
                       LC("Сохранить выбранные рационы в файл"), LC("Сохранить рационы в файл"));
    acAdd->setText(LC("Новый рацион по единым нормам кормления"));
    acCombineRcpsToFeedPrg->setText(LC("Объединить рационы в кормовую программу"));
    miReports->addSeparator();
    miBrRep = AddRawReportItem("miBrRep", LC("Расход кормов бригадами"), rtROBYWG);
    miBrRepInc = AddRawReportItem("miBrRepInc", LC("Расход кормов бригадами (нарастающий итог)"), rtROBYWG_INC);
}

QString TfmRacionListBrowser::GetWindowCaption() const { return LC("Архив рационов"); }

QString TfmRacionListBrowser::GetNameProdType(bool plural) const
{
    return plural ? LC("Рационы") : LC("Рацион");
}

void TfmRacionListBrowser::OpenRcpEditor(const TParamStore& params, TAbstDctBrowseMode mode)
{
    OpenInEditor(params, mode, &TfmRacionEditor::ShowModalBrowser);
}

std::unique_ptr<TMixedFeedRcpData> TfmRacionListBrowser::NewKindRecipe(IRcpContext& context, TFbTransaction& tran,
                                                                      int prodID, int folderID, int priceListID) const
{
    auto racion = TAbstRcpData::CreateNewRecipe<TRacionRcpData>(context, &tran, prodID, DocType(), folderID, 0, nullptr,
                                                                priceListID);
    // A head a day, until the user tells the feeding.
    racion->SetDaysOfFeeding(1);
    racion->SetHeadNumber(1);
    return racion;
}
