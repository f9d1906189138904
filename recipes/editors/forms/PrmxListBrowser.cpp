/*
 * Sets up the premix archive on top of the common recipe browser: its columns, captions, editor,
 * way of composing a new recipe and an operation sheet command. The sheet itself is shown by a
 * hook of the archive host, so the command is visible only while that hook is set. Before the hook
 * is called, the edited row is posted and the transaction committed, so the sheet starts from
 * stored data.
 */
#include "recipes/editors/forms/PrmxListBrowser.h"

#include "core/database/DataSetHelpers.h"
#include "core/forms/ToolBarMenuButton.h"
#include "dictionaries/framework/storage/DctTransaction.h"
#include "platform/dataset/Field.h"
#include "localisation/LCStrings.h"
#include "recipes/editors/forms/PremixEditor.h"
#include "recipes/editors/forms/ArchiveList.h"
#include "recipes/editors/forms/RcpArchiveHost.h"
#include "recipes/model/PremixRcpData.h"

#include <QAction>
#include <optional>

TfmPrmxListBrowser::TfmPrmxListBrowser(const TBrowserArgs& args) : TfmAbstRcpBrowser(args)
{
    setObjectName(QStringLiteral("fmPrmxListBrowser"));
    // A premix is listed with its product's standard.
    SetListColumns({{QStringLiteral("SEL"), LC("Выб."), 25},
                    {QStringLiteral("TRANSACTED"), LC("Выраб."), 40},
                    {QStringLiteral("EXTERNAL_ID"), LC("Внеш. ключ"), 90},
                    {QStringLiteral("FEED_PRG_NUM"), LC("№ корм. программы"), 70},
                    {QStringLiteral("DOC_NUM"), QStringLiteral("№"), 50},
                    {QStringLiteral("KPROD"), LC("Код"), 70},
                    {QStringLiteral("PROD_NAME"), LC("Тип продукции"), 260},
                    {QStringLiteral("RSL_NAME"), LC("Статус"), 90},
                    {QStringLiteral("CLIENT_NAME"), LC("Клиент"), 120},
                    {QStringLiteral("CDATE"), LC("Дата"), 120},
                    {QStringLiteral("QNT"), LC("План, т."), 70},
                    {QStringLiteral("MAKED_QNT"), LC("Выработка, т."), 80},
                    {QStringLiteral("NORMATIVE_DOCUMENT"), LC("ГОСТ"), 100},
                    {QStringLiteral("COMMENT"), LC("Комментарий"), 160},
                    {QStringLiteral("PROD_PRICE"), LC("Отпускная цена"), 90},
                    {QStringLiteral("MDATE"), LC("Дата изменения"), 120}});
    SetPackageCaptions(LC("Загрузить премиксы из файла"), LC("Сохранить выделенный премикс в файл"),
                       LC("Сохранить выбранные премиксы в файл"), LC("Сохранить премиксы в файл"));
    List().AddAction(acTechCard, "acTechCard", LC("Техкарта"));
    // The cast asks whether the host has set the hook; it does not call it. UpdateActions repeats
    // the test, so a hook set after construction still brings the command up.
    acTechCard->setVisible(static_cast<bool>(ArchiveHost().ShowOperList));
    connect(acTechCard, &QAction::triggered, this, [this] {
        RunUserOperation([this] {
            // All refusals come before anything is posted. The hook is tested again because the
            // action's visibility is only as recent as the last UpdateActions.
            if (!ArchiveHost().ShowOperList || !DataSetHasRecords(&fdsDct) || !CheckDBFailure())
                return;
            // Posting must come before the commit, or the row being edited would miss it. The
            // retaining commit keeps the transaction's context, so the list can stay open.
            PostIfEditing(&fdsDct);
            CommitDctRetaining(fibtDct());
            const TField& client = fdsDct.FieldByName(QStringLiteral("CLIENT_ID"));
            // A null client goes as an empty optional, not as a number, so no client cannot be
            // mistaken for a client's key.
            ArchiveHost().ShowOperList(CurrentRcpID(),
                                       client.IsNull() ? std::nullopt : std::optional<int>(client.AsInteger()), this);
        });
    });
}

void TfmPrmxListBrowser::UpdateActions(QWidget* control)
{
    TfmAbstRcpBrowser::UpdateActions(control);
    acTechCard->setVisible(static_cast<bool>(ArchiveHost().ShowOperList));
    // Reads the visibility set one line above, so the order of the two matters. An empty list
    // leaves the command visible but disabled.
    acTechCard->setEnabled(acTechCard->isVisible() && DataSetHasRecords(&fdsDct));
}

QString TfmPrmxListBrowser::GetWindowCaption() const { return LC("Архив премиксов"); }

QString TfmPrmxListBrowser::GetNameProdType(bool plural) const { return plural ? LC("Премиксы") : LC("Премикс"); }

void TfmPrmxListBrowser::OpenRcpEditor(const TParamStore& params, TAbstDctBrowseMode mode)
{
    // The base opens the window; only the editor's modal entry point is supplied here.
    OpenInEditor(params, mode, &TfmPremixEditor::ShowModalBrowser);
}

// The recipe is made in the given transaction under this browser's document type, 22, and
// ownership passes to the caller. `lists` serves only to find the price list for the new recipe.
std::unique_ptr<TMixedFeedRcpData> TfmPrmxListBrowser::ComposeNewRecipe(IRcpContext& context, TFbTransaction& tran,
                                                                       int prodID, int folderID, TPriceListDct* lists)
{
    // The premix composes itself: a carrier for every required nutrient and
    // the filler of its price list.
    return TAbstRcpData::CreateNewRecipe<TPremixRcpData>(context, &tran, prodID, DocType(), folderID, 0, nullptr,
                                                         NewRecipePriceListID(lists));
}
