/*
 * Builds the archive windows of compound feeds, concentrates and rations on a shared recipe
 * browser. Each constructor runs its base's first and then adds or renames commands, so a
 * concentrates' window starts with everything the compound feeds' window set up. Work that belongs
 * to the program, such as the selling price or the control chart, goes through callbacks of the
 * archive host, which are tested before they are called. A recipe is opened through OpenRcpEditor,
 * where each kind hands its editor to OpenInEditor. In the ration archive isCalculatedReq carries
 * the factorial choice from the command, through the ordinary add command, to that call.
 */
#include "recipes/editors/forms/RcpBrowserKinds.h"

#include "recipes/print/AbstRcpListDM.h"

#include "core/Logger.h"
#include "core/forms/ToolBarMenuButton.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "localisation/LCStrings.h"
#include "recipes/editors/forms/ArchiveList.h"
#include "recipes/editors/forms/RacionEditor.h"
#include "recipes/editors/forms/RcpArchiveHost.h"
#include "recipes/editors/forms/RecipeEditor.h"
#include "recipes/model/RacionRcpData.h"

#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QMenu>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QToolButton>

// ---------------------------------------------------------------- compound feeds

TfmRcpListBrowser::TfmRcpListBrowser(const TBrowserArgs& args) : TfmAbstRcpBrowser(args)
{
    setObjectName(QStringLiteral("fmRcpListBrowser"));
    // The feed the brigades used, from the production records.
    miReports->addSeparator();
    miBrRep = AddRawReportItem("miBrRep", LC("Расход кормов бригадами"), rtROBYWG);
    // The selling price of a concentrate made of this archive's recipes
    // has a template of its own, beside the button of the kind's one.
    miConcOverPrice = new QAction(LC("Расчет отпускной цены концентрата"), this);
    miConcOverPrice->setObjectName(QStringLiteral("miConcOverPrice"));
    miConcOverPrice->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F4));
    miConcOverPrice->setShortcutContext(Qt::WindowShortcut);
    addAction(miConcOverPrice);
    // The host is asked at the moment of the command, and without a ShowSellingPrice callback the
    // command does nothing. The type passed is that of the concentrates, 23, although a
    // compound-feed window answers 21 for itself.
    connect(miConcOverPrice, &QAction::triggered, this, [this] {
        RunUserOperation([this] {
            if (const TRcpArchiveHost& host = RcpArchiveHostOf(Context()); host.ShowSellingPrice)
                host.ShowSellingPrice(TfmConcListBrowser::kDocType, this);
        });
    });
    pmOverPrice = new QMenu(this);
    pmOverPrice->setObjectName(QStringLiteral("pmOverPrice"));
    miStandardOverPrice = pmOverPrice->addAction(acOVPrice->text());
    miStandardOverPrice->setObjectName(QStringLiteral("miStandardOverPrice"));
    // The menu entry repeats acOVPrice by triggering it, so the kind's own price calculation keeps
    // a single handler.
    connect(miStandardOverPrice, &QAction::triggered, acOVPrice, &QAction::trigger);
    pmOverPrice->addAction(miConcOverPrice);
    // The toolbar may hold no tool button for acOVPrice, in which case the drop-down is not
    // attached. With MenuButtonPopup a click on the button still runs acOVPrice, and the arrow
    // beside it opens the menu.
    if (auto* tbOVPrice = qobject_cast<QToolButton*>(tbrMain->widgetForAction(acOVPrice))) {
        tbOVPrice->setObjectName(QStringLiteral("tbOVPrice"));
        tbOVPrice->setMenu(pmOverPrice);
        tbOVPrice->setPopupMode(QToolButton::MenuButtonPopup);
    }
    miEdit->insertAction(acQZWProcessRcp, miConcOverPrice);
    // The quality laboratory's control chart over the compound feeds' batches.
    List().AddAction(acSchuhartCard, "acSchuhartCard", LC("Статистический анализ качества"));
    tbrMain->addAction(acSchuhartCard);
    if (QWidget* button = tbrMain->widgetForAction(acSchuhartCard))
        button->setObjectName(QStringLiteral("tbSchuhartCard"));
    connect(acSchuhartCard, &QAction::triggered, this, [this] {
        RunUserOperation([this] {
            if (const TRcpArchiveHost& host = RcpArchiveHostOf(Context()); host.ShowShuhartChart)
                host.ShowShuhartChart(this);
        });
    });
}

// Concentrates inherit this method, but their DocType() is 23, so the chart stays hidden in their
// window. The base goes first, so that the visibility set here is the one that stands.
void TfmRcpListBrowser::UpdateActions(QWidget* control)
{
    TfmAbstRcpBrowser::UpdateActions(control);
    // Only the compound feeds' own archive, when the program has the chart.
    acSchuhartCard->setVisible(DocType() == 21 && static_cast<bool>(RcpArchiveHostOf(Context()).ShowShuhartChart));
}

void TfmRcpListBrowser::InitBrowser()
{
    // Visibility is decided here and not in the constructor: while the base constructor runs, the
    // virtual DocType() still answers 21, even for a window that will become the concentrates'
    // one. The base call comes first because acOVPrice is read below.
    TfmAbstRcpBrowser::InitBrowser();
    acSchuhartCard->setVisible(DocType() == 21 && static_cast<bool>(RcpArchiveHostOf(Context()).ShowShuhartChart));
    miConcOverPrice->setVisible(acOVPrice->isVisible());
}

QString TfmRcpListBrowser::GetWindowCaption() const { return LC("Рецепты комбикормов"); }

// Serves the concentrates too, as their class does not override it.
void TfmRcpListBrowser::OpenRcpEditor(const TParamStore& params, TAbstDctBrowseMode mode)
{
    OpenInEditor(params, mode, &TfmRecipeEditor::ShowModalBrowser);
}

// ---------------------------------------------------------------- concentrates

TfmConcListBrowser::TfmConcListBrowser(const TBrowserArgs& args) : TfmRcpListBrowser(args)
{
    // Replaces the name the compound feeds' constructor has just given the window.
    setObjectName(QStringLiteral("fmConcListBrowser"));
    SetPackageCaptions(LC("Загрузить концентраты из файла"), LC("Сохранить выделенный концентрат в файл"),
                       LC("Сохранить выбранные концентраты в файл"), LC("Сохранить концентраты в файл"));
}

QString TfmConcListBrowser::GetWindowCaption() const { return LC("Рецепты концентратов"); }

QString TfmConcListBrowser::GetNameProdType(bool plural) const
{
    return plural ? LC("Рецепты концентратов") : LC("Концентрат");
}

// Only the folder tree passes the command on to the base. From the list the user gets the
// explanation, and false tells the caller that no record was inserted.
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
    // A ration plans and counts in kilograms; its number text names its kind.
    fdsDct.SetSelectSQL(ListSelectSQL(true));
    SetListColumns({{QStringLiteral("SEL"), LC("Выб."), 25},
                    {QStringLiteral("TRANSACTED"), LC("Выраб."), 40},
                    {QStringLiteral("EXTERNAL_ID"), LC("Внеш. ключ"), 90},
                    {QStringLiteral("DOC_NUM"), QStringLiteral("№"), 50},
                    {QStringLiteral("FEED_PRG_NUM"), LC("№ корм. прог."), 70},
                    {QStringLiteral("KPROD"), LC("Код"), 70, false},
                    {QStringLiteral("STRNUM"), LC("Тип рациона"), 260},
                    {QStringLiteral("RSL_NAME"), LC("Статус"), 90},
                    {QStringLiteral("CLIENT_NAME"), LC("Клиент"), 120},
                    {QStringLiteral("CDATE"), LC("Дата"), 120},
                    {QStringLiteral("PLANNED_QNT"), LC("План, кг."), 80, false},
                    {QStringLiteral("MAKED_QNT"), LC("Выработка, кг."), 90, false},
                    {QStringLiteral("PROD_PRICE"), LC("Отпускная цена"), 90},
                    {QStringLiteral("COMMENT"), LC("Комментарий"), 160},
                    {QStringLiteral("MDATE"), LC("Дата изменения"), 120}});
    SetPackageCaptions(LC("Загрузить рационы из файла"), LC("Сохранить выделенный рацион в файл"),
                       LC("Сохранить выбранные рационы в файл"), LC("Сохранить рационы в файл"));
    // The same caption is written again when the context menu opens on the list, so both places
    // must be changed together.
    acAdd->setText(LC("Новый рацион по единым нормам кормления"));
    acNewRacionWCalculatedReq = new QAction(LC("Новый рацион по факториальному принципу нормирования"), this);
    acNewRacionWCalculatedReq->setObjectName(QStringLiteral("miNewRacionWCalculatedReq"));
    acNewRacionWCalculatedReq->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    acNewRacionWCalculatedReq->setShortcutContext(Qt::WindowShortcut);
    acNewRacionWCalculatedReq->setIcon(acAdd->icon());
    addAction(acNewRacionWCalculatedReq);
    // The flag is true just while trigger() runs: the signal is delivered directly, so an editor
    // opened by the add command finds it set, and the rollback restores the earlier value even if
    // an exception leaves the handler.
    connect(acNewRacionWCalculatedReq, &QAction::triggered, this, [this] {
        // The add command with the factorial way; acAdd alone keeps the norms.
        const QScopedValueRollback factorial(isCalculatedReq, true);
        if (acAdd->isEnabled())
            acAdd->trigger();
    });
    // Qt can insert an action only before another one, so the order takes three steps: the
    // factorial command goes before acAdd, acAdd is taken out, then put back before the factorial
    // command. The Edit menu ends with the common norms first and the factorial way second; the
    // context menu, with its single insert, has them the other way round.
    miEdit->insertAction(acAdd, acNewRacionWCalculatedReq);
    miEdit->removeAction(acAdd);
    miEdit->insertAction(acNewRacionWCalculatedReq, acAdd);
    pmDefault->insertAction(acAdd, acNewRacionWCalculatedReq);
    // A second name for the same action, not another object: a change through either pointer shows
    // in both.
    miNewRacionWCalculatedReq2 = acNewRacionWCalculatedReq;
    // The add button's drop-down offers both ways.
    pmAdd = new QMenu(this);
    pmAdd->setObjectName(QStringLiteral("pmAdd"));
    pmAdd->addAction(acNewRacionWCalculatedReq);
    pmAdd->addAction(acAdd);
    // The button does not take ownership of the menu; the window, its parent, deletes it.
    tbIns->setMenu(pmAdd);
    tbIns->setPopupMode(QToolButton::MenuButtonPopup);
    // On the folder tree the add command makes a folder.
    connect(pmDefault, &QMenu::aboutToShow, this, [this] {
        // Asked at each opening, because the focus may have moved between tree and list since the
        // last one. Both branches set the text, so opening on the list brings the ration caption
        // back after the tree's "Добавить".
        const bool tree = ActiveControl() == dbtGroups;
        acNewRacionWCalculatedReq->setVisible(!tree);
        acNewRacionWCalculatedReq->setEnabled(!tree && acAdd->isEnabled());
        acAdd->setText(tree ? LC("Добавить") : LC("Новый рацион по единым нормам кормления"));
    });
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

// The parameters are copied because the caller's are constant. Both conditions are needed: with
// the flag set and IsNewRcp true the editor receives CalculatedReq, while an existing ration, or
// one added by the norms command, opens with the parameters as given.
void TfmRacionListBrowser::OpenRcpEditor(const TParamStore& params, TAbstDctBrowseMode mode)
{
    TParamStore bag = params;
    // A ration made by the factorial command opens on its requirements.
    if (isCalculatedReq && params.GetVar(QStringLiteral("IsNewRcp")).toBool())
        bag.SetVar(QStringLiteral("CalculatedReq"), true);
    OpenInEditor(bag, mode, &TfmRacionEditor::ShowModalBrowser);
}

// Makes a ration of document type 24 within the caller's transaction, which is not committed here.
// The caller owns the result.
std::unique_ptr<TMixedFeedRcpData> TfmRacionListBrowser::NewKindRecipe(IRcpContext& context, TFbTransaction& tran,
                                                                      int prodID, int folderID, int priceListID) const
{
    auto racion = TAbstRcpData::CreateNewRecipe<TRacionRcpData>(context, &tran, prodID, DocType(), folderID, 0, nullptr,
                                                                priceListID);
    // A head a day, until the user tells the feeding.
    racion->Header().SetDaysOfFeeding(1);
    racion->Header().SetHeadNumber(1);
    return racion;
}
