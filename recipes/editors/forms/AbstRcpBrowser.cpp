#include "recipes/editors/forms/AbstRcpBrowser.h"
#include "recipes/editors/forms/RcpArchiveExports.h"
#include "recipes/editors/forms/RcpArchivePackages.h"
#include "core/forms/ToolBarMenuButton.h"
#include "platform/base/ScreenCursor.h"

#include "core/AbstApplication.h"
#include "core/AttributesList.h"
#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/ProgramSettings.h"
#include "core/forms/GridUtils.h"
#include "core/forms/RightsMessages.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/storage/DctTransaction.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "core/VersionInfo.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/system/SettingsStore.h"
#include "platform/ui/AppForms.h"
#include "recipes/data/RcpArchiveStorage.h"
#include "recipes/data/RcpDbQueries.h"
#include "recipes/data/RcpNumbering.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/editors/forms/ArchiveFrameSize.h"
#include "recipes/editors/forms/ArchiveList.h"
#include "recipes/editors/forms/ArchiveListHelpers.h"
#include "recipes/editors/forms/ArchivePickerBar.h"
#include "recipes/editors/forms/RcpArchiveHost.h"
#include "recipes/editors/forms/RcpListReports.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpDocumentLists.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/optimisation/RcpIngredients.h"

#include <optional>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

const QString kRcpID = QStringLiteral("RCP_ID");
// The ration archive offers no quality certificate.
constexpr int kRacionDocType = 24;
const QString kSel = QStringLiteral("SEL");

QString LimitMessage()
{
    return LC("Максимально допустимое количество рецептов должно быть не больше %d!\r\n"
              "Ограничить их количество можно, сузив период выборки на панели управления.");
}
// Rows of the list read when it opens: more than a maximised window shows.
constexpr int kListPageRows = 100;

} // namespace

const TRcpArchiveHost& TfmAbstRcpBrowser::ArchiveHost() const { return RcpArchiveHostOf(Context()); }

TfmAbstRcpBrowser::TfmAbstRcpBrowser(const TBrowserArgs& args) : TfmGroupDctBrowser(args)
{
    TArchiveKindFacts facts;
    facts.KeyField = kRcpID;
    facts.SortFieldVar = QStringLiteral(".ArchiveSortField");
    facts.SortFlagVar = QStringLiteral(".ArchiveSortFlag");
    facts.VarName = [this](const QString& suffix) { return RowPosVarName(suffix); };
    facts.RootID = [this] { return GetGroupRootID(); };
    facts.FoldersSQL = [this] { return GetGroupsSelectSQL(); };
    facts.Caption = [this] { return GetWindowCaption(); };
    facts.FolderName = [this](int id) { return TRcpArchiveStorage(Database(), fibtDct()).FolderName(id); };
    facts.Run = [this](const std::function<void()>& command) { RunUserOperation(command); };
    facts.ACL = aclRecipe;
    FList = std::make_unique<TArchiveList>(*this, std::move(facts));
    FFrameSize = std::make_unique<TArchiveFrameSize>(*this, [this] { return Layout().PlacementKey(); });
    fdsDct.SetSelectSQL(ListSelectSQL(false));
    // A folder of thousands of recipes shows its first rows at once; the
    // rest come as the list scrolls (or a search, a count or a mark of all
    // needs them).
    fdsDct.Rows().SetFetchPageSize(kListPageRows);
    TRcpArchiveStorage::PrepareDelete(fdsDct);
    FList->WireWrites([this](TDataSet* ds, TUpdateKind kind, TUpdateAction& action) { WriteRow(ds, kind, action); });
    fdsDct.AfterOpen = [this](TDataSet*) { BindRowFields(); };
    BuildArchiveParts();
}

QString TfmAbstRcpBrowser::ListSelectSQL(bool makedInKg)
{
    return TRcpArchiveStorage::ListSelectSQL(makedInKg);
}

TfmAbstRcpBrowser::~TfmAbstRcpBrowser()
{
    if (FRcpSavedBound && ArchiveHost().RemoveRcpSavedHandler)
        ArchiveHost().RemoveRcpSavedHandler(this);
}

void TfmAbstRcpBrowser::BuildArchiveParts()
{
    SetListColumns({{QStringLiteral("SEL"), LC("Выб."), 25},
                    {QStringLiteral("TRANSACTED"), LC("Выраб."), 40},
                    {QStringLiteral("EXTERNAL_ID"), LC("Внеш. ключ"), 90},
                    {QStringLiteral("FEED_PRG_NUM"), LC("№ корм. программы"), 70},
                    {QStringLiteral("STRNUM"), LC("Шифр"), 80, false},
                    {QStringLiteral("SUPP_NUMBER"), LC("Доп. номер"), 80},
                    {QStringLiteral("PRODTYPE_NAME"), LC("Тип"), 80, false},
                    {QStringLiteral("MONTH_NUMBER"), LC("Номер"), 60, false},
                    {QStringLiteral("DOC_NUM"), QStringLiteral("№"), 50},
                    {QStringLiteral("KPROD"), LC("Код"), 70},
                    {QStringLiteral("PROD_NAME"), LC("Тип продукции"), 260},
                    {QStringLiteral("RSL_NAME"), LC("Статус"), 90},
                    {QStringLiteral("CLIENT_NAME"), LC("Клиент"), 120},
                    {QStringLiteral("CDATE"), LC("Дата"), 120},
                    {QStringLiteral("QNT"), LC("План, т."), 70},
                    {QStringLiteral("MAKED_QNT"), LC("Выработка, т."), 80},
                    {QStringLiteral("PROD_PRICE"), LC("Отпускная цена"), 90},
                    {QStringLiteral("COMMENT"), LC("Комментарий"), 160},
                    {QStringLiteral("MDATE"), LC("Дата изменения"), 120}});
    // The columns keep the widths given (the user's, kept per user); a
    // narrow window scrolls rather than cutting them.
    dgrDDB->SetAutoFitColWidths(false);
    dgrDDB->SetCheckBoxesAlwaysEditable(true);
    // A tick is written at once (a mark, the produced mark).
    dgrDDB->Model()->AutoPost = true;

    const auto action = [this](QAction*& a, const char* name, const QString& caption, const QKeySequence& key) {
        FList->AddAction(a, name, caption, key);
    };
    action(acSelPeriod, "acSelPeriod", LC("Период выборки рецептов из архива"), {});
    action(acFindRcpByNum, "acFindRcpByNum", LC("Поиск рецепта по номеру"), QKeySequence(Qt::Key_F8));
    action(acConfirmRcp, "acConfirmRcp", LC("Утвердить рецепт/Отправить на доработку"),
           QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Y));
    acConfirmRcp->setCheckable(true);
    action(acSelAllRcp, "acSelAllRcp", LC("Пометить все"), {});
    action(acUnSelAllRcp, "acUnSelAllRcp", LC("Снять выделение со всех"), {});
    action(acQZWProcessRcp, "acQZWProcessRcp", LC("Выработка рецепта"), QKeySequence(Qt::CTRL | Qt::Key_F5));
    action(acOVPrice, "acOVPrice", LC("Расчет отпускной цены"), QKeySequence(Qt::Key_F4));
    action(acCopySelRcp, "acCopySelRcp", LC("Копировать выбранные рецепты"), QKeySequence(Qt::CTRL | Qt::Key_F2));
    action(acCombineRcpsToFeedPrg, "acCombineRcpsToFeedPrg", LC("Объединить рецепты в кормовую программу"), {});
    acCombineRcpsToFeedPrg->setVisible(false);
    // The analyses and certificate of the current recipe, when the program
    // has the quality windows (not for rations).
    action(acPrintQltCertEditor, "acPrintQltCertEditor", LC("Печать качественного удостоверения"),
           QKeySequence(Qt::CTRL | Qt::Key_F9));
    acPrintQltCertEditor->setVisible(static_cast<bool>(ArchiveHost().ShowQltCertEditor));
    connect(acPrintQltCertEditor, &QAction::triggered, this, [this] {
        RunUserOperation([this] {
            if (!ArchiveHost().ShowQltCertEditor || !DataSetHasRecords(&fdsDct) || !CheckDBFailure())
                return;
            PostIfEditing(&fdsDct);
            CommitDctRetaining(fibtDct());
            const auto& client = fdsDct.FieldByName(QStringLiteral("CLIENT_ID"));
            ArchiveHost().ShowQltCertEditor(DocType(), CurrentRcpID(),
                                            client.IsNull() ? std::nullopt : std::optional<int>(client.AsInteger()),
                                            this);
        });
    });
    // The grid menu offers the commands under names of their own.
    for (QAction* a : {acConfirmRcp, acSelAllRcp, acUnSelAllRcp, acCopySelRcp})
        pmDefault->removeAction(a);
    const auto item = [this](QAction*& i, const char* name, const QString& caption, QAction* runs) {
        i = pmDefault->addAction(caption);
        i->setObjectName(QString::fromLatin1(name));
        connect(i, &QAction::triggered, runs, [runs] { runs->trigger(); });
    };
    pmDefault->addSeparator();
    item(pmiCopySelRcp, "pmiCopySelRcp", acCopySelRcp->text(), acCopySelRcp);
    item(pmiConfirmRcp, "pmiConfirmRcp", acConfirmRcp->text(), acConfirmRcp);
    item(miSelectAllRecipes, "miSelectAllRecipes", LC("Пометить все рецепты"), acSelAllRcp);
    item(miDeselectAllRecipes, "miDeselectAllRecipes", LC("Снять выделение со всех рецептов"), acUnSelAllRcp);
    connect(pmDefault, &QMenu::aboutToShow, this, [this] { UpdatePopupItems(); });
    // The window's menu starts with the selling price and the produced mark.
    QAction* first = miEdit->actions().value(0);
    miEdit->insertActions(first, {acOVPrice, acQZWProcessRcp});
    miEdit->insertSeparator(first);
    miEdit->addAction(acCopySelRcp);
    tbrMain->addAction(acSelPeriod);
    tbrMain->addAction(acFindRcpByNum);
    tbrMain->addAction(acQZWProcessRcp);
    tbrMain->addAction(acOVPrice);
    tbrMain->addAction(acCopySelRcp);
    connect(acSelPeriod, &QAction::triggered, this, [this] { RunUserOperation([this] { SelectPeriod(); }); });
    connect(acFindRcpByNum, &QAction::triggered, this, [this] { RunUserOperation([this] { FindRcpByNumUI(); }); });
    connect(acConfirmRcp, &QAction::triggered, this,
            [this](bool checked) { RunUserOperation([this, checked] { SetRcpConfirmed(checked); }); });
    connect(acSelAllRcp, &QAction::triggered, this, [this] { RunUserOperation([this] { MarkAllRecipes(1); }); });
    connect(acUnSelAllRcp, &QAction::triggered, this, [this] { RunUserOperation([this] { MarkAllRecipes(0); }); });
    connect(acQZWProcessRcp, &QAction::triggered, this, [this] { RunUserOperation([this] { ToggleRcpTransacted(); }); });
    connect(acOVPrice, &QAction::triggered, this, [this] { RunUserOperation([this] { ShowSellingPrice(); }); });
    connect(acCopySelRcp, &QAction::triggered, this, [this] { RunUserOperation([this] { CopySelectedRecipes(); }); });
    connect(acCombineRcpsToFeedPrg, &QAction::triggered, this, [this] { RunUserOperation([this] { CombineRcps(); }); });
    miEdit->addAction(acCombineRcpsToFeedPrg);
    FOutsideExports = new TRcpArchiveExports(*this);
    miEdit->addAction(FOutsideExports->acExport);
    miEdit->addAction(FOutsideExports->acExportSingleRcp);
    connect(FOutsideExports->acExport, &QAction::triggered, this,
            [this] { RunUserOperation([this] { FOutsideExports->ExportToOutbound(); }); });
    connect(FOutsideExports->acExportSingleRcp, &QAction::triggered, this,
            [this] { RunUserOperation([this] { FOutsideExports->ExportToText(); }); });
    for (QAction* a : {FOutsideExports->acSaveRcpToExcel, FOutsideExports->acSaveRecipesToExcel}) {
        pmDefault->addAction(a);
        const bool marked = a == FOutsideExports->acSaveRecipesToExcel;
        connect(a, &QAction::triggered, this, [this, marked] {
            RunUserOperation([this, marked] {
                const auto hourGlass = HourGlassScope();
                FOutsideExports->SaveRecipesToExcel(marked);
            });
        });
    }
    // The exchange packages: in the window's menu and the grid's.
    FPackages = new TRcpArchivePackages(*this);
    miEdit->addSeparator();
    for (QAction* a : {FPackages->acSaveRcpToXML, FPackages->acSaveRecipesToXML, FPackages->acLoadRecipesFromXML}) {
        miEdit->addAction(a);
        pmDefault->addAction(a);
    }
    connect(FPackages->acSaveRcpToXML, &QAction::triggered, this,
            [this] { RunUserOperation([this] { FPackages->SaveToPackage(false); }); });
    connect(FPackages->acSaveRecipesToXML, &QAction::triggered, this,
            [this] { RunUserOperation([this] { FPackages->SaveToPackage(true); }); });
    connect(FPackages->acLoadRecipesFromXML, &QAction::triggered, this,
            [this] { RunUserOperation([this] { FPackages->LoadFromPackage(); }); });
    // The same commands from the tool bar, one click away.
    tbSaveRecipesToXML = new TToolBarMenuButton(tbrMain, "tbSaveRecipesToXML", LC("Сохранить рецепты в файл"), "document-save",
                                                {FPackages->acSaveRcpToXML, FPackages->acSaveRecipesToXML, nullptr,
                                                 FOutsideExports->acSaveRcpToExcel, FOutsideExports->acSaveRecipesToExcel});
    miReports = new QMenu(LC("Отчёты"), this);
    miReports->setObjectName(QStringLiteral("miReports"));
    const auto report = [this](QAction*& i, const char* name, const QString& caption, int type) {
        i = AddRawReportItem(name, caption, type);
    };
    miPrintRcpPropos = miReports->addAction(LC("Коммерческое предложение"));
    miPrintRcpPropos->setObjectName(QStringLiteral("miPrintRcpPropos"));
    connect(miPrintRcpPropos, &QAction::triggered, this, [this] {
        RunUserOperation([this] {
            if (!CheckDBFailure())
                return;
            const std::vector<int> marked = GetMarkedRcpIDs();
            RunRcpListReport(ArchiveHost(), [&](TAbstRcpListDM& dm) { dm.PrintCommPropos(miPrintRcpPropos->text(), marked); });
        });
    });
    report(mReportConsumRaws, "mReportConsumRaws", LC("Расход сырья"), rtRAWO1);
    report(mReportConsumRawByFeed, "mReportConsumRawByFeed", LC("Расход сырья по комбикормам"), rtRAWBYP);
    report(mReportConsumRawByRcp, "mReportConsumRawByRcp", LC("Расход сырья по рецептам"), rtRAWBYRCP);
    report(miReportNormCalc, "miReportNormCalc", LC("Нормативная калькуляция"), rtNORM_CALC);
    miProductionPlan = miReports->addAction(LC("Планирование закупок сырья"));
    miProductionPlan->setObjectName(QStringLiteral("miProductionPlan"));
    miProductionPlan->setVisible(static_cast<bool>(ArchiveHost().ShowProductionPlan));
    connect(miProductionPlan, &QAction::triggered, this, [this] {
        RunUserOperation([this] {
            if (!ArchiveHost().ShowProductionPlan || !CheckDBFailure())
                return;
            // The plan reads the marks of this window: what it changed is committed first.
            PostIfEditing(&fdsDct);
            CommitDctRetaining(fibtDct());
            ArchiveHost().ShowProductionPlan(DocType(), false, miProductionPlan->text(), this);
        });
    });
    miReports->addSeparator();
    miRcpsUserActions = miReports->addAction(LC("Действия пользователей с рецептами"));
    miRcpsUserActions->setObjectName(QStringLiteral("miRcpsUserActions"));
    connect(miRcpsUserActions, &QAction::triggered, this, [this] {
        RunUserOperation([this] {
            if (CheckDBFailure())
                RunRcpListReport(ArchiveHost(), [this](TAbstRcpListDM& dm) { dm.PrintUserActions(DocType()); });
        });
    });
    if (mmWindowMenu)
        mmWindowMenu->addMenu(miReports);
    acDelSelRecords->setText(LC("Удалить выбранные рецепты"));
    acExit->setText(LC("Выход"));
    tbDel->setToolTip(LC("Удалить рецепт"));

    // The archive's price list and home folder, beside the tool bar.
    FList->BuildPickerBar();
}

void TfmAbstRcpBrowser::SetListColumns(const std::vector<TArchiveColumn>& columns)
{
    dgrDDB->Columns().Clear();
    for (const TArchiveColumn& c : columns) {
        const bool tick = c.Field == kSel || c.Field == QLatin1String("TRANSACTED");
        TColumnEh* column = AddGridColumn(dgrDDB, c.Field, c.Title, 0, 0, !tick, false, c.Width);
        column->SetCheckboxes(tick);
        column->SetVisible(c.Visible);
        // The selling price per tonne as the recipe was last saved, in money.
        if (c.Field == QLatin1String("PROD_PRICE"))
            column->SetDisplayFormat(QStringLiteral("#,##0.00"));
        else if (c.Field == QLatin1String("MAKED_QNT"))
            column->SetDisplayFormat(QStringLiteral("#,##0.###"));
    }
}

QString TfmAbstRcpBrowser::GetNameProdType(bool plural) const
{
    return plural ? LC("Рецепты") : LC("Рецепт");
}

QString TfmAbstRcpBrowser::GetKindLogName() const
{
    switch (DocType()) {
    case 22: return LC("Премикс");
    case 23: return LC("Концентрат");
    case 24: return LC("Рацион");
    default: return LC("Рецепт");
    }
}

QString TfmAbstRcpBrowser::GetGroupsSelectSQL() const
{
    return TRcpArchiveStorage::FoldersSelectSQL(GetGroupRootID());
}

// ---------------------------------------------------------------- settings

void TfmAbstRcpBrowser::BindKindSettings()
{
    // (0: never chosen; the first opening takes the default below.)
    FList->BindSettings(0.0);
    if (TAbstAttributesList* vars = FList->Vars())
        vars->BindUserVar(FList->VarName(QStringLiteral(".LastCombineFolderID")), CFGVT_INT, 0);
    if (FList->StoredPeriod().Start > 0)
        return;
    // The last year up to today, and further back to the kind's newest
    // recipe when that is older: the archive never opens empty over the
    // recipes made before (a year's end, a database made long ago).
    TDateTime start = DateFromQt(QDate::currentDate().addYears(-1));
    const QVariant newest = TRcpArchiveStorage::NewestRecipeDate(Database(), DocType());
    if (!newest.isNull())
        start = std::min(start, std::floor(VariantToDateTime(newest)));
    // (Without settings the list shows it as it is.)
    FList->ShowPeriod({start, Date() + kArchiveEndOfDay});
    FList->StorePeriod({start, FList->StoredPeriod().Finish});
}

// ---------------------------------------------------------------- initialisation and preparation

void TfmAbstRcpBrowser::InitBrowser()
{
    fLockRcpOpen = false;
    if (ArchiveHost().AddRcpSavedHandler) {
        ArchiveHost().AddRcpSavedHandler(this, [this](int docTypeID, int rcpID) {
            RunUserOperation([&] { RcpSaved(docTypeID, rcpID); });
        });
        FRcpSavedBound = true;
    }
    BindKindSettings();
    FList->NormalisePeriod();
    TfmGroupDctBrowser::InitBrowser();
    dbtGroups->SetRootID(GetGroupRootID());
    // The folders' access lists are there only with logins.
    acSetACLGroup->setVisible(UseACL());
    acOVPrice->setVisible(static_cast<bool>(ArchiveHost().ShowSellingPrice));
    miReports->menuAction()->setVisible(static_cast<bool>(ArchiveHost().ListReportEnv));
}

bool TfmAbstRcpBrowser::CheckDBFailure()
{
    if (!ArchiveHost().IsDBFailed())
        return true;
    const QString text = LC("Неверная работа БД, восстановите архивную копию");
    WriteTo(Context().Log, text, CONFMSG_ERROR, LF_TIMESTAMP);
    AppMessageBox(text, CONFMSG_ERROR);
    return false;
}

void TfmAbstRcpBrowser::PrepareData()
{
    if (!CheckDBFailure())
        throw EAbort();
    {
        const QScopedValueRollback building(FBuildingTree, true);
        TfmGroupDctBrowser::PrepareData();
    }
    const TProgramSettings* settings = Context().Settings;
    if (TColumnEh* external = FindGridColumn(dgrDDB, QStringLiteral("EXTERNAL_ID")))
        external->SetVisible(settings && settings->DisplayExternalID());
    if (TColumnEh* supp = FindGridColumn(dgrDDB, QStringLiteral("SUPP_NUMBER")))
        supp->SetVisible(settings && settings->RcpHasSuppNumber());
    if (!fdsDct.Active())
        AfterGroupMove();
    FList->ShowPriceListName();
    FList->ShowHomeFolderName();
    if (BrowserIsSelectionMode()) {
        if (TColumnEh* sel = FindGridColumn(dgrDDB, kSel))
            sel->SetVisible(false);
        FList->PickerBar()->setVisible(false);
    }
}

int TfmAbstRcpBrowser::CurrentRcpID() const { return FList->CurrentKey(); }

void TfmAbstRcpBrowser::AfterGroupMove()
{
    // While the tree is built its rows pass by: the list opens once, on
    // the folder the tree stands on when it is ready.
    if (FBuildingTree)
        return;
    // The base reads the folder and opens the list with it: the kind and
    // the period first.
    fdsDct.ParamByName(QStringLiteral("DOC_TYPE_ID")).SetValue(DocType());
    fdsDct.ParamByName(QStringLiteral("SDATE")).SetValue(DateTimeToQt(FList->Period().Start));
    fdsDct.ParamByName(QStringLiteral("FDATE")).SetValue(DateTimeToQt(FList->Period().Finish));
    TfmGroupDctBrowser::AfterGroupMove();
    // No folder row (a tree the user may not see): the root's recipes.
    TFIBParam& folder = fdsDct.ParamByName(QStringLiteral("DGROUP_ID"));
    if (folder.IsNull() || folder.AsInteger() != CurrentFolderOrRoot()) {
        folder.SetValue(CurrentFolderOrRoot());
        ReopenDataSet(&fdsDct);
    }
    FList->ListOpened(LimitMessage());
}

void TfmAbstRcpBrowser::OpenList()
{
    fdsDct.ParamByName(QStringLiteral("DOC_TYPE_ID")).SetValue(DocType());
    fdsDct.ParamByName(QStringLiteral("SDATE")).SetValue(DateTimeToQt(FList->Period().Start));
    fdsDct.ParamByName(QStringLiteral("FDATE")).SetValue(DateTimeToQt(FList->Period().Finish));
    fdsDct.ParamByName(QStringLiteral("DGROUP_ID")).SetValue(CurrentFolderOrRoot());
    if (fdsDct.Active())
        ReopenDataSet(&fdsDct);
    else
        fdsDct.Open();
    FList->ListOpened(LimitMessage());
}

void TfmAbstRcpBrowser::GridSortMarkerChanged(TDBGridEh* grid)
{
    TfmGroupDctBrowser::GridSortMarkerChanged(grid);
    FList->SortChanged(grid);
}

void TfmAbstRcpBrowser::RefreshRcpList(int rcpID)
{
    if (rcpID == 0)
        rcpID = CurrentRcpID();
    OpenList();
    if (rcpID != 0)
        fdsDct.Locate(kRcpID, rcpID);
    UpdateActions(ActiveControl());
}

void TfmAbstRcpBrowser::DocListChanged(int rcpID)
{
    if (rcpID != 0) {
        RefreshRcpList(rcpID);
        return;
    }
    const int current = CurrentRcpID();
    fdsDct.DisableControls();
    {
        const auto enable = ScopeExit([this] { fdsDct.EnableControls(); });
        RefreshGroups();
    }
    RefreshRcpList(current);
}

void TfmAbstRcpBrowser::RcpSaved(int docTypeID, int rcpID)
{
    if (docTypeID != DocType() || !CheckDBFailure())
        return;
    OpenList();
    fdsDct.Locate(kRcpID, rcpID);
    UpdateActions(ActiveControl());
}

bool TfmAbstRcpBrowser::event(QEvent* event)
{
    const int type = static_cast<int>(event->type());
    // (Events arrive while the window is being built: the kind answers only later.)
    if (type >= WM_RCPLIST_CHANGED && type <= 1038 && (type == 1038 || type == GetDocListMessage())) {
        if (auto* message = dynamic_cast<TAppMessageEvent*>(event)) {
            RunUserOperation([&] {
                if (!CheckDBFailure())
                    return;
                if (type == 1038)
                    RefreshRcpList(0);
                else
                    DocListChanged(static_cast<int>(message->WParam));
            });
            return true;
        }
    }
    return TfmGroupDctBrowser::event(event);
}

// ---------------------------------------------------------------- access

TAccessType TfmAbstRcpBrowser::CurrentRowFolderAccess() const
{
    return FList->RowFolderAccess(QStringLiteral("DOC_GROUP_ID"));
}

TAccessType TfmAbstRcpBrowser::SelectedFolderAccess() const { return GetGroupAccessType(CurrentFolderOrRoot()); }

void TfmAbstRcpBrowser::SetEditLock(TAccessType access)
{
    TfmGroupDctBrowser::SetEditLock(access);
    if (BrowserReadOnly())
        return;
    // The list's check boxes take clicks: marks, which stay the user's own
    // in every folder, and the produced mark where the folder is his to
    // change; the other columns are read-only.
    dgrDDB->SetReadOnly(false);
    const QString produced = QStringLiteral("TRANSACTED");
    for (int i = 0; i < dgrDDB->Columns().Count(); ++i) {
        TColumnEh* column = dgrDDB->Columns()[i];
        const bool editable = column->FieldName() == kSel || (column->FieldName() == produced && access == atAllAccess);
        column->SetReadOnly(!editable);
    }
}

bool TfmAbstRcpBrowser::IsActionFree(QAction* action, TAccessType access) const
{
    if (access != atAllAccess && (action == acConfirmRcp || action == acOVPrice || action == acQZWProcessRcp))
        return false;
    return TfmGroupDctBrowser::IsActionFree(action, access);
}

bool TfmAbstRcpBrowser::IsLockedInReadOnly(QObject* component) const
{
    if (component == acSelPeriod || component == acFindRcpByNum)
        return false;
    return TfmGroupDctBrowser::IsLockedInReadOnly(component);
}

void TfmAbstRcpBrowser::SetBrowserReadOnly()
{
    TfmGroupDctBrowser::SetBrowserReadOnly();
    tbSaveRecipesToXML->SetHidden(true);
    for (QAction* a : {acConfirmRcp, acSelAllRcp, acUnSelAllRcp, acQZWProcessRcp, acCopySelRcp}) {
        a->setEnabled(false);
        a->setVisible(false);
    }
}

void TfmAbstRcpBrowser::UpdateActions(QWidget* control)
{
    TfmGroupDctBrowser::UpdateActions(control);
    if (FOutsideExports)
        FOutsideExports->UpdateActions();
    if (FPackages)
        FPackages->UpdateActions();
    const bool hasRows = DataSetHasRecords(&fdsDct);
    acPrintQltCertEditor->setVisible(static_cast<bool>(ArchiveHost().ShowQltCertEditor) && DocType() != kRacionDocType);
    acPrintQltCertEditor->setEnabled(hasRows && acPrintQltCertEditor->isVisible());
    const TAccessType access = SelectedFolderAccess();
    // (The base sets the lock only while a tree node is current: the list
    // of the root's recipes takes its check boxes too.)
    SetEditLock(access);
    bool copyable = false;
    if (control == dgrDDB) {
        acDelete->setEnabled(acDelete->isEnabled() && hasRows);
        const bool openable = hasRows && ((!UseACL() && acDelete->isEnabled()) || IsActionFree(acEdit, access));
        acEdit->setEnabled(openable);
        copyable = !BrowserReadOnly() && hasRows
            && ((!UseACL() && acDelete->isEnabled()) || IsActionFree(acCopy, access));
        acPrint->setEnabled(false);
    }
    // (The base hides the copy outside the grid: it stays in sight, idle.)
    acCopy->setVisible(!BrowserReadOnly());
    acCopy->setEnabled(copyable);
    acCopySelRcp->setEnabled(copyable);
    // Offered where the program can make programmes of the archive's kind.
    acCombineRcpsToFeedPrg->setVisible(!BrowserReadOnly() && ArchiveHost().CombineRcps && GetFeedPrgType() != 0);
    acCombineRcpsToFeedPrg->setEnabled(acCombineRcpsToFeedPrg->isVisible() && hasRows);
    acQZWProcessRcp->setEnabled(!BrowserReadOnly() && hasRows && IsActionFree(acQZWProcessRcp, access));
    acOVPrice->setEnabled(acOVPrice->isVisible() && IsActionFree(acOVPrice, access));
    const bool fullFolder = access == atAllAccess;
    FList->UpdateStatusAction(acConfirmRcp, !BrowserReadOnly() && fullFolder);
    acSelAllRcp->setEnabled(!BrowserReadOnly() && hasRows && fullFolder);
    acUnSelAllRcp->setEnabled(acSelAllRcp->isEnabled());
    UpdatePopupItems();
}

void TfmAbstRcpBrowser::UpdatePopupItems()
{
    const std::pair<QAction*, QAction*> items[] = {{pmiCopySelRcp, acCopySelRcp}, {pmiConfirmRcp, acConfirmRcp},
                                                   {miSelectAllRecipes, acSelAllRcp},
                                                   {miDeselectAllRecipes, acUnSelAllRcp}};
    for (const auto& [item, runs] : items) {
        item->setVisible(runs->isVisible());
        item->setEnabled(runs->isEnabled());
    }
    // "Утвердить рецепт/Отправить на доработку": the half that applies.
    const QStringList halves = acConfirmRcp->text().split(QLatin1Char('/'));
    if (halves.size() == 2)
        pmiConfirmRcp->setText(acConfirmRcp->isChecked() ? halves[1] : halves[0]);
}

bool TfmAbstRcpBrowser::CanDeleteMarked()
{
    return ArchiveIntOf(&fdsDct, QStringLiteral("FEED_PRG_NUM")) == 0 && CurrentRowFolderAccess() == atAllAccess;
}

// ---------------------------------------------------------------- opening

void TfmAbstRcpBrowser::EditCurrentRecord()
{
    if (fLockRcpOpen)
        return;
    const QScopedValueRollback lock(fLockRcpOpen, true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = ScopeExit([] { QApplication::restoreOverrideCursor(); });
    TfmGroupDctBrowser::EditCurrentRecord();
}

bool TfmAbstRcpBrowser::EditGridRecord()
{
    if (!GridIsActive())
        return TfmGroupDctBrowser::EditGridRecord();
    if (!DataSetHasRecords(&fdsDct))
        return false;
    if (!CanOpenRecipe())
        return false;
    OpenRecipe(CurrentRcpID(), false);
    return true;
}

bool TfmAbstRcpBrowser::CanOpenRecipe()
{
    const QString name = GetNameProdType(false);
    const QString lower = name.toLower();
    const TAccessType access = CurrentRowFolderAccess();
    // A folder the user may not see gives no way into its recipes.
    if (IsAccessHidden(access)) {
        AppMessageBox(Fmt(LC(" Недостаточно прав для доступа к рецепту с номером %d."),
                          ArchiveIntOf(&fdsDct, QStringLiteral("DOC_NUM"))),
                      CONFMSG_ERROR);
        return false;
    }
    const auto ask = [&](const QString& text) {
        return AppMessageBox(Fmt(text, name, lower), CONFMSG_QUESTION) == TMsgAnswer::Yes;
    };
    if (access != atAllAccess)
        return ask(LC("%s недоступен для изменений текущим пользователем системы. Открыть %s?"));
    if (ArchiveIntOf(&fdsDct, QStringLiteral("FEED_PRG_NUM")) != 0)
        return ask(LC("%s входит в кормовую программу и доступен только для просмотра. Открыть %s?"));
    const int status = ArchiveIntOf(&fdsDct, QStringLiteral("RSL_ID"));
    if (status == kArchiveStatusApproved)
        return ask(LC("%s утвержден и доступен только для просмотра. Открыть %s?"));
    if (status == kArchiveStatusInProduction)
        return ask(LC("%s в производстве и доступен только для просмотра. Открыть %s?"));
    return true;
}

void TfmAbstRcpBrowser::OpenRecipe(int rcpID, bool isNewRcp)
{
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), rcpID);
    params.SetVar(QStringLiteral("IsNewRcp"), isNewRcp);
    params.SetVar(QStringLiteral("DocType"), DocType());
    const bool readOnly = BrowserReadOnly() || (!isNewRcp && CurrentRowFolderAccess() != atAllAccess);
    params.SetVar(QStringLiteral("ReadOnly"), readOnly);
    TAbstDctBrowseMode mode = bm4Browse;
    if (readOnly)
        mode = bm4ReadOnly;
    else if (!isNewRcp) {
        const int status = ArchiveIntOf(&fdsDct, QStringLiteral("RSL_ID"));
        if (status == kArchiveStatusApproved || status == kArchiveStatusInProduction)
            mode = bm4ReadOnly;
    }
    // The editor reads what the archive wrote.
    CommitDctRetaining(fibtDct());
    OpenRcpEditor(params, mode);
    RefreshRcpList(rcpID);
}

// ---------------------------------------------------------------- new recipes

bool TfmAbstRcpBrowser::InsertGridRecord()
{
    if (ActiveControl() == dbtGroups)
        return TfmGroupDctBrowser::InsertGridRecord();
    const int id = NewRecipe();
    ikey = id;
    return id != 0;
}

int TfmAbstRcpBrowser::NewRecipe()
{
    if (!CheckDBFailure())
        return 0;
    const TRcpArchiveHost& host = ArchiveHost();
    IRcpContext* context = host.RcpContext ? host.RcpContext() : nullptr;
    if (!context || !host.SelectProduct)
        return 0;
    const int folder = CurrentFolderOrRoot();
    if (GetGroupAccessType(folder) != atAllAccess) {
        ShowNoRightsMessage();
        return 0;
    }
    const int prodID = host.SelectProduct(DocType());
    if (prodID == 0)
        return 0;
    // The recipe is written and committed in a transaction of its own, so
    // that the editor, which locks it, finds it.
    auto* lists = Context().Dct<TPriceListDct>(OwnedDct::PriceListDct);
    // The recipe outlives the commit.
    std::unique_ptr<TMixedFeedRcpData> rcp;
    RunInOwnTransaction(Database(), [&](TFbTransaction& tran) {
        rcp = ComposeNewRecipe(*context, tran, prodID, folder, lists);
        rcp->Header().SetDOC_NUM(TRcpNumbering::GetNextRcpNumber(Database(), DocType()));
        rcp->Header().SetProdQnt(DefaultProdQnt());
        TRcpStorage::Save(*rcp);
    });
    const int rcpID = rcp->RcpID();
    rcp.reset();
    InvalidateKindList();
    OpenList();
    fdsDct.Locate(kRcpID, rcpID);
    OpenRecipe(rcpID, true);
    return rcpID;
}

void TfmAbstRcpBrowser::OpenInEditor(const TParamStore& params, TAbstDctBrowseMode mode, const TRcpEditorOpener& show)
{
    const TRcpArchiveHost& host = ArchiveHost();
    if (!host.RecipeEditorEnv)
        return;
    TParamStore bag = params;
    if (mode == bm4ReadOnly)
        bag.SetVar(QStringLiteral("ReadOnly"), true);
    show(host.RecipeEditorEnv(), bag, this);
}

std::unique_ptr<TMixedFeedRcpData> TfmAbstRcpBrowser::ComposeNewRecipe(IRcpContext& context, TFbTransaction& tran,
                                                                      int prodID, int folderID, TPriceListDct* lists)
{
    std::unique_ptr<TMixedFeedRcpData> rcp = NewKindRecipe(context, tran, prodID, folderID, NewRecipePriceListID(lists));
    // It calculates as the product's recipes before it do.
    TRcpStorage::TakeOptionsOfProductsLatest(*rcp);
    // The product's recommended raws of the price list.
    if (rcp->Header().HotRawListID() != 0 && lists) {
        ComposeFromHotRawList(*rcp, lists, false);
        rcp->RebuildQltLists();
    }
    return rcp;
}

std::unique_ptr<TMixedFeedRcpData> TfmAbstRcpBrowser::NewKindRecipe(IRcpContext& context, TFbTransaction& tran, int prodID,
                                                                  int folderID, int priceListID) const
{
    return TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(context, &tran, prodID, DocType(), folderID, 0, nullptr,
                                                            priceListID);
}

int TfmAbstRcpBrowser::NewRecipePriceListID(const TPriceListDct* lists) const
{
    // The archive's price list; without one the list marked active, so
    // that a new recipe is not left empty.
    if (const int chosen = FList->PriceListID(); chosen != 0)
        return chosen;
    const TPriceList* active = lists ? lists->ActivePriceList() : nullptr;
    return active ? active->ID() : 0;
}

// ---------------------------------------------------------------- deleting

QString TfmAbstRcpBrowser::GetTrimmedFieldText(TDataSet* dataSet, const QString& fieldName) const
{
    if (dataSet != &fdsDct)
        return TfmGroupDctBrowser::GetTrimmedFieldText(dataSet, fieldName);
    const TField* num = dataSet->FindField(QStringLiteral("STRNUM"));
    return LC("Рецепт") + (num ? num->AsString().trimmed() : QString());
}

bool TfmAbstRcpBrowser::DeleteCurrentRecord()
{
    if (ActiveControl() == dgrDDB && DataSetHasRecords(&fdsDct)) {
        QString programmes;
        if (IsRcpPartOfFeedPrg(Database(), CurrentRcpID(), fibtDct(), programmes)) {
            AppMessageBox(Fmt(LC("Удалить рецепт нельзя так как он включен в кормовую программу %s."), programmes),
                          CONFMSG_ERROR);
            return false;
        }
        const QString text = Fmt(QStringLiteral("%s \"%s\" (ID=%d)"), GetKindLogName(),
                                 fdsDct.FieldByName(QStringLiteral("STRNUM")).AsString(), CurrentRcpID());
        Host().LogEvent(text, text, 3, fibtDct());
    }
    const bool deleted = TfmGroupDctBrowser::DeleteCurrentRecord();
    if (deleted)
        InvalidateKindList();
    return deleted;
}

void TfmAbstRcpBrowser::AfterGroupUpdate(TUpdateKind kind)
{
    TfmGroupDctBrowser::AfterGroupUpdate(kind);
    InvalidateKindList();
}

void TfmAbstRcpBrowser::InvalidateKindList() { Context().InvalidateDocumentList(GetDocType()); }

// ---------------------------------------------------------------- writing a row

void TfmAbstRcpBrowser::WriteRow(TDataSet* ds, TUpdateKind kind, TUpdateAction& action)
{
    if (kind != ukModify) {
        action = uaApply;
        return;
    }
    const TRcpArchiveStorage storage(Database(), fibtDct());
    const int rcpID = ds->FieldByName(kRcpID).OldValue().toInt();
    const TField& sel = ds->FieldByName(kSel);
    const int newSel = sel.Value().toInt();
    if (newSel == sel.OldValue().toInt())
        storage.WriteFolder(rcpID, ds->FieldByName(QStringLiteral("DOC_GROUP_ID")).Value());
    storage.WriteMark(rcpID, DocType(), newSel != 0);
    int status = ds->FieldByName(QStringLiteral("RSL_ID")).Value().toInt();
    if (ds->FieldByName(QStringLiteral("TRANSACTED")).Value().toInt() == 1)
        status = kArchiveStatusInProduction;
    else if (status == kArchiveStatusInProduction)
        status = 0;
    storage.WriteQuantities(rcpID, ds->FieldByName(QStringLiteral("QNT")).Value(), ds->FieldByName(QStringLiteral("PROD_PRICE")).Value(),
                            ds->FieldByName(QStringLiteral("PRODTYPE_ID")).Value(), status);
    action = uaApplied;
}

// ---------------------------------------------------------------- commands

void TfmAbstRcpBrowser::SelectPeriod()
{
    if (!FList->ChoosePeriod())
        return;
    const int current = CurrentRcpID();
    const auto locate = ScopeExit([this, current] {
        if (fdsDct.Active() && current != 0)
            fdsDct.Locate(kRcpID, current);
    });
    if (CheckDBFailure())
        OpenList();
    UpdateActions(ActiveControl());
}

void TfmAbstRcpBrowser::SetPackageCaptions(const QString& loadCaption, const QString& saveCurrentCaption,
                                           const QString& saveMarkedCaption, const QString& buttonCaption)
{
    FPackages->acLoadRecipesFromXML->setText(loadCaption);
    FPackages->acSaveRcpToXML->setText(saveCurrentCaption);
    FPackages->acSaveRecipesToXML->setText(saveMarkedCaption);
    tbSaveRecipesToXML->SetCaption(buttonCaption);
}

QAction* TfmAbstRcpBrowser::AddRawReportItem(const char* name, const QString& caption, int reportType)
{
    QAction* item = miReports->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    connect(item, &QAction::triggered, this, [this, reportType, caption] {
        RunUserOperation([this, reportType, caption] {
            if (CheckDBFailure())
                PrintRawReport(reportType, caption);
        });
    });
    return item;
}

void TfmAbstRcpBrowser::PrintRawReport(int reportType, const QString& caption)
{
    const std::vector<int> marked = GetMarkedRcpIDs();
    RunRcpListReport(ArchiveHost(), [&](TAbstRcpListDM& dm) {
        dm.PrintReport(reportType, marked, DocType(), FList->Period().Start, FList->Period().Finish, caption);
    });
}

bool TfmAbstRcpBrowser::CheckCalculated(int rcpID)
{
    const std::optional<int> state = TRcpArchiveStorage(Database(), fibtDct()).CalcState(rcpID);
    if (state && *state == 0) {
        AppMessageBox(LC("Рецепт не рассчитан!"), CONFMSG_WARNING);
        return false;
    }
    return true;
}

void TfmAbstRcpBrowser::SetRcpConfirmed(bool confirmed)
{
    if (!DataSetHasRecords(&fdsDct))
        return;
    FList->ChangeStatus(confirmed, LC("Вы действительно хотите изменить статус рецепта?"));
    UpdateActions(ActiveControl());
}

std::vector<int> TfmAbstRcpBrowser::GetMarkedRcpIDs() { return FList->MarkedKeys(); }

void TfmAbstRcpBrowser::MarkAllRecipes(int sel)
{
    FList->MarkAll(sel, LC("Некоторые рецепты не были выделены, возможно,\r\nони открыты другими пользователями."),
                   LC("С некоторых рецептов не удалось снять выделение,\r\nвозможно, они открыты другими "
                      "пользователями."));
}

// ---------------------------------------------------------------- copying

std::vector<int> TfmAbstRcpBrowser::CopyRecipes(const std::vector<int>& rcpIDs, int folderID)
{
    std::vector<int> copies;
    const TRcpArchiveHost& host = ArchiveHost();
    IRcpContext* context = host.RcpContext ? host.RcpContext() : nullptr;
    if (!context || rcpIDs.empty() || !CheckDBFailure())
        return copies;
    TRcpNumberingSettings numberingSettings;
    numberingSettings.RcpCodeFormat = context->Settings().RcpCodeFormat;
    numberingSettings.KHPCodeBy = context->Settings().KHPCodeBy;
    const TRcpNumbering numbering(numberingSettings);
    // Each source is locked for its copy, as for editing, until the commit.
    RunInOwnTransaction(Database(), [&](TFbTransaction& tran) {
        for (const int rcpID : rcpIDs) {
            std::unique_ptr<TAbstRcpData> copy = TRcpStorage::CopyRecipe(*context, &tran, rcpID, folderID, numbering);
            TRcpStorage::Save(*copy);
            copies.push_back(copy->RcpID());
        }
    });
    InvalidateKindList();
    return copies;
}

int TfmAbstRcpBrowser::CopyRecord(int key)
{
    const std::vector<int> copies = CopyRecipes({key}, ArchiveIntOf(&fdsDct, QStringLiteral("DOC_GROUP_ID")));
    return copies.empty() ? 0 : copies.front();
}

void TfmAbstRcpBrowser::AfterCopy()
{
    const TRcpArchiveHost& host = ArchiveHost();
    if (host.OpenRcpAfterCopying && host.OpenRcpAfterCopying())
        EditCurrentRecord();
}

int TfmAbstRcpBrowser::GetFeedPrgType() const
{
    switch (DocType()) {
    case 21:
        return 1;
    case 24:
        return 2;
    case 22:
        return 3;
    default:
        return 0;
    }
}

void TfmAbstRcpBrowser::CombineRcps()
{
    if (!DataSetHasRecords(&fdsDct) || !ArchiveHost().CombineRcps || !CheckDBFailure())
        return;
    std::vector<int> ids;
    std::vector<std::array<QString, 3>> rows;
    const auto text = [this](const char* field) {
        const TField* f = fdsDct.FindField(QLatin1String(field));
        return f ? f->AsString().trimmed() : QString();
    };
    ForEachMarkedArchiveRow(fdsDct, kRcpID, [&] {
        ids.push_back(CurrentRcpID());
        // A recipe without a number text goes by the program's numbering:
        // the product's code and the document's number.
        QString number = text("STRNUM");
        if (number.isEmpty())
            number = text("KPROD").isEmpty() ? text("DOC_NUM") : text("KPROD") + QLatin1Char('-') + text("DOC_NUM");
        rows.push_back({number, text("PROD_NAME"), text("CLIENT_NAME")});
    });
    if (ids.empty()) {
        AppMessageBox(LC("Выберите рецепты, которые необходимо объединить в кормовую программу"), CONFMSG_WARNING);
        return;
    }
    TAbstAttributesList* vars = FList->Vars();
    const QString folderVar = FList->VarName(QStringLiteral(".LastCombineFolderID"));
    int folderID = vars ? vars->GetVarValues(folderVar).toInt() : 0;
    const int created = ArchiveHost().CombineRcps(GetFeedPrgType(), ids, rows, folderID, this);
    if (created != 0 && vars) {
        vars->SetVarValues(folderVar, folderID);
        vars->SaveUserVars();
    }
}

void TfmAbstRcpBrowser::CopySelectedRecipes()
{
    if (!CheckDBFailure())
        return;
    const std::vector<int> marked = GetMarkedRcpIDs();
    if (marked.empty()) {
        AppMessageBox(LC("Выберите рецепты для копирования!"), CONFMSG_WARNING);
        return;
    }
    const TAbstDctBrowserParams r = TfmSimpleGroupsBrowser::ShowGroups(Context(),
        LC("Выберите папку для сохранения копии рецепта..."), GetGroupNamingField(), GetGroupKeyField(),
        GetGroupsSelectSQL(), FList->LastCopyFolderID(), GetGroupRootID(), {}, {}, GetACLType(), true);
    if (r.Canceled || r.SelKey == 0)
        return;
    if (GetGroupAccessType(r.SelKey) != atAllAccess) {
        ShowNoRightsMessage();
        return;
    }
    FList->SetLastCopyFolderID(r.SelKey);
    FList->SaveSettings();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<int> copies;
    {
        const auto restore = ScopeExit([] { QApplication::restoreOverrideCursor(); });
        copies = CopyRecipes(marked, r.SelKey);
    }
    if (copies.empty())
        return;
    // The list shows the target folder, on the first copy.
    if (CurrentGroupID().toInt() != r.SelKey)
        fdsGroups.Locate(GroupKeyField(), r.SelKey);
    OpenList();
    fdsDct.Locate(kRcpID, copies.front());
    UpdateActions(ActiveControl());
    const TRcpArchiveHost& host = ArchiveHost();
    if (host.OpenRcpAfterCopying && host.OpenRcpAfterCopying() && CurrentRcpID() == copies.front())
        EditCurrentRecord();
}

// ---------------------------------------------------------------- produced mark

void TfmAbstRcpBrowser::BindRowFields()
{
    // A tick in the produced column passes the check of the command.
    if (TField* transacted = fdsDct.FindField(QStringLiteral("TRANSACTED")))
        transacted->OnSetText = [this](TField* field, const QString& text) {
            const int value = text.toInt() == 1 ? 1 : 0;
            if (value == field->AsInteger())
                return;
            if (!SetRcpTransacted(value)) {
                CancelIfEditing(&fdsDct);
                throw EAbort();
            }
            field->SetValue(value);
        };
}

bool TfmAbstRcpBrowser::SetRcpTransacted(int transacted)
{
    if (!CheckCalculated(CurrentRcpID()))
        return false;
    const int status = transacted == 1 ? kArchiveStatusInProduction : 0;
    const std::optional<QString> name = TRcpArchiveStorage(Database(), fibtDct()).StatusName(status);
    fdsDct.FieldByName(QStringLiteral("RSL_ID")).SetValue(status);
    fdsDct.FieldByName(QStringLiteral("RSL_NAME")).SetValue(name ? *name : QStringLiteral("???"));
    return true;
}

void TfmAbstRcpBrowser::ToggleRcpTransacted()
{
    if (!DataSetHasRecords(&fdsDct))
        return;
    const int rcpID = CurrentRcpID();
    const int produced = ArchiveIntOf(&fdsDct, QStringLiteral("TRANSACTED"));
    fdsDct.Edit();
    fdsDct.FieldByName(QStringLiteral("TRANSACTED")).SetText(QString::number(1 - produced));
    fdsDct.Post();
    RefreshRcpList(rcpID);
}

// ---------------------------------------------------------------- selling price

void TfmAbstRcpBrowser::ShowSellingPrice()
{
    const TRcpArchiveHost& host = ArchiveHost();
    if (host.ShowSellingPrice)
        host.ShowSellingPrice(RcpDataDocType(), this);
}

int TfmAbstRcpBrowser::FindRcpByNum(int num)
{
    const std::optional<TRcpArchiveHit> hit = TRcpArchiveStorage(Database(), fibtDct()).FindByNumber(num, DocType());
    if (!hit)
        return 1;
    const int rcpID = hit->RcpID;
    const int groupID = hit->FolderID;
    const TDateTime date = VariantToDateTime(hit->Date);
    // The folder data set holds only the folders the user may see.
    if (fdsGroups.Lookup(GroupKeyField(), groupID, GroupKeyField()).isNull())
        return 2;
    // The list widens its period to the recipe's day for the while.
    const TArchivePeriod shown = FList->Period();
    if (shown.Start > date)
        FList->ShowPeriod({std::floor(date), std::floor(date) + 1});
    else if (date > shown.Finish)
        FList->ShowPeriod({std::ceil(date) - 1, std::ceil(date)});
    const auto reload = ScopeExit([this] { FList->ShowStoredPeriod(); });
    if (CurrentGroupID().toInt() != groupID)
        fdsGroups.Locate(GroupKeyField(), groupID);
    OpenList();
    return fdsDct.Locate(kRcpID, rcpID) ? 0 : 3;
}

void TfmAbstRcpBrowser::FindRcpByNumUI()
{
    QString text;
    for (;;) {
        if (!TfmDlgPrompt::GetPrompt(LC("Укажите номер рецепта"), text, LC("Найти рецепт"), true))
            return;
        bool ok = false;
        const int num = text.trimmed().toInt(&ok);
        if (!ok) {
            AppMessageBox(LC("Неверно указан номер рецепта!"), CONFMSG_ERROR);
            continue;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        int result = 0;
        {
            const auto restore = ScopeExit([] { QApplication::restoreOverrideCursor(); });
            result = FindRcpByNum(num);
        }
        if (result == 1 || result == 3)
            AppMessageBox(Fmt(LC(" Рецепт с номером %d не найден."), num), CONFMSG_INFO);
        else if (result == 2)
            AppMessageBox(Fmt(LC(" Недостаточно прав для доступа к рецепту с номером %d."), num), CONFMSG_INFO);
        UpdateActions(ActiveControl());
        return;
    }
}

// ---------------------------------------------------------------- size

void TfmAbstRcpBrowser::showEvent(QShowEvent* event)
{
    TfmGroupDctBrowser::showEvent(event);
    if (!FFrameSize->Restored())
        FFrameSize->Restore();
}

// ---------------------------------------------------------------- closing

void TfmAbstRcpBrowser::DoCloseBrowser()
{
    if (FRcpSavedBound && ArchiveHost().RemoveRcpSavedHandler) {
        ArchiveHost().RemoveRcpSavedHandler(this);
        FRcpSavedBound = false;
    }
    FFrameSize->Save();
    if (ArchiveHost().IsDBFailed()) {
        // Nothing can be written on a failed connection: the window lets
        // its transaction go and closes, then the program ends with code 6.
        CancelDataSetUpdates(&fdsDct, false, true);
        {
            try {
                RollbackDct(fibtDct());
            } catch (const std::exception& e) {
                WriteTo(Context().Log, ExceptionMessage(e), CONFMSG_ERROR, LF_TIMESTAMP);
            }
        }
        if (ArchiveHost().EndProgram)
            ArchiveHost().EndProgram(6);
        return;
    }
    PostIfEditing(&fdsDct);
    TfmGroupDctBrowser::DoCloseBrowser();
}

int TfmAbstRcpBrowser::CurrentFolderOrRoot() const { return FList->CurrentFolderOrRoot(); }
