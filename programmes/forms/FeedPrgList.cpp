/*
 * Shows an archive of feed programmes: a folder tree, a grid of the programmes of the current
 * folder and period, and below it a read-only grid of the recipes of the current programme. A move
 * in the tree sets the query parameters and reopens the list, and a scroll in the list rereads the
 * recipes. FList, the archive helper, keeps the period, marks, price list and status changes,
 * while posted rows come back to WriteRow. New programmes and copies are written in a transaction
 * of their own and committed before the list is reread. The ration and premix archives derive from
 * the same window and change its captions, columns and kind-dependent answers.
 */
#include "programmes/forms/FeedPrgList.h"

#include "core/AttributesList.h"
#include "core/database/DataSetHelpers.h"
#include "core/ProgramSettings.h"
#include "core/Types.h"
#include "core/VersionInfo.h"
#include "core/forms/GridUtils.h"
#include "core/forms/RightsMessages.h"
#include "core/forms/ToolBarMenuButton.h"
#include "core/forms/WindowList.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/DctPackages.h"
#include "dictionaries/framework/storage/DctTransaction.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/dataset/DataSource.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/ui/AppForms.h"
#include "programmes/FeedPrgEditorOpeners.h"
#include "programmes/forms/templates/FeedPrgTplDict.h"
#include "programmes/storage/FeedPrgArchiveStorage.h"
#include "programmes/templates/FeedPrgTemplateClasses.h"
#include "recipes/editing/MultiBlendHost.h"
#include "recipes/editing/storage/RcpDbStore.h"
#include "recipes/editors/forms/ArchiveList.h"
#include "recipes/editors/forms/ArchiveListHelpers.h"
#include "recipes/editors/forms/ArchivePickerBar.h"
#include "recipes/editors/forms/FeedPrgArchiveClasses.h"
#include "recipes/editors/forms/PremixEditor.h"
#include "recipes/editors/forms/RacionEditor.h"
#include "recipes/editors/forms/RcpArchiveHost.h"
#include "recipes/editors/forms/RcpListReports.h"
#include "recipes/editors/forms/RecipeEditor.h"
#include "recipes/model/PrgDocumentLists.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <algorithm>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

namespace {

// One name serves three uses: the key field of the programme list, the field given to Locate, and
// the parameter of the recipe query in RefreshDetails. The queries behind both datasets have to
// keep it.
const QString kFeedPrgID = QStringLiteral("FEED_PRG_ID");
// The root kind of a programme package.
constexpr int kFeedPrgPackage = 10;
// The mark column. It is a field of the list's query, and WriteRow passes its value to the storage
// together with the folder and the status.
const QString kSel = QStringLiteral("SEL");

// The %d stays in the returned text: the number is not known here, and the text goes to
// FList->ListOpened as a template.
QString LimitMessage()
{
    return LC("Максимально допустимое количество кормовых программ должно быть не больше %d!\r\n"
              "Ограничить их количество можно, сузив период выборки на панели управления.");
}

// Runs the work on a store in a transaction of its own, committed when the
// work ends and rolled back when it throws.
void InOwnTransaction(IRcpContext& context, TFbDatabase* db, const std::function<void(TRcpDbStore&)>& work)
{
    // The session works apart from fibtDct(), the transaction the list reads through. That is why
    // the callers reopen the list themselves after this returns, and only then look for the new
    // row.
    TRcpDbSession session(context, db);
    work(session.Store());
    session.Commit();
}

} // namespace

// What the program offers the archive. Several of its members are callbacks that may be empty, so
// a command tests the one it needs before calling it: RecipeEditorEnv, RcpContext,
// SelectPriceList, ShowProductionPlan.
const TRcpArchiveHost& TfmFeedPrgList::ArchiveHost() const { return RcpArchiveHostOf(Context()); }

// While this constructor runs, virtual calls still reach this class and not the ration or premix
// one. So BuildArchiveParts sets the general captions, the derived constructors replace them
// afterwards, and what depends on the kind waits for InitBrowser and PrepareData. The lambdas put
// into the facts ask at the time of the call, so in a finished window they reach the derived
// answers.
TfmFeedPrgList::TfmFeedPrgList(const TBrowserArgs& args) : TfmGroupDctBrowser(args)
{
    setObjectName(QStringLiteral("fmFeedPrgList"));
    TArchiveKindFacts facts;
    facts.KeyField = kFeedPrgID;
    facts.SortFieldVar = QStringLiteral(".FPSortField");
    facts.SortFlagVar = QStringLiteral(".FPSortFlag");
    facts.VarName = [this](const QString& suffix) { return RowPosVarName(suffix); };
    facts.RootID = [this] { return GetGroupRootID(); };
    facts.FoldersSQL = [this] { return GetGroupsSelectSQL(); };
    facts.Caption = [this] { return GetWindowCaption(); };
    facts.FolderName = [this](int id) { return TFeedPrgArchiveStorage(Database(), fibtDct()).FolderName(id); };
    facts.Run = [this](const std::function<void()>& command) { RunUserOperation(command); };
    facts.ACL = aclFeedPrg;
    // The facts are moved away here, so every field has to be filled in above. FList must exist
    // before BuildArchiveParts, which adds its actions and its picker bar through it.
    FList = std::make_unique<TArchiveList>(*this, std::move(facts));
    fdsDct.Rows().SetFetchPageSize(100);
    // From here on an edited or deleted row of the list is written by WriteRow, which passes it to
    // the archive storage.
    FList->WireWrites([this](TDataSet* ds, TUpdateKind kind, TUpdateAction& action) { WriteRow(ds, kind, action); });
    TFeedPrgArchiveStorage::PrepareRecipes(fdsRcpList);
    BuildArchiveParts();
}

// fdsRcpList is a member and is destroyed before Qt deletes the child widgets. The grid is
// detached first, so that it does not reach for a dataset that is already gone.
TfmFeedPrgList::~TfmFeedPrgList() { dgrRcpList->SetDataSource(nullptr); }

QString TfmFeedPrgList::GetKindCaption(bool plural) const
{
    return plural ? LC("Кормовые программы") : LC("Кормовая программа");
}

// The answer names the document list that InvalidateDocumentList drops after a change in this
// archive. A kind without a case of its own falls to the list of plain feed programmes, so a new
// kind needs a case here and in ImportKind.
TDocumentListType TfmFeedPrgList::GetDocType() const
{
    switch (GetFeedPrgType()) {
    case TMultiBlendDM::fptRacion: return dltRacionPrgList;
    case TMultiBlendDM::fptPremix: return dltPremixPrgList;
    default: return dltFeedPrgList;
    }
}

QString TfmFeedPrgList::GetGroupsSelectSQL() const
{
    return TFeedPrgArchiveStorage::FoldersSelectSQL(GetGroupRootID());
}

// The key follows the focus: RCP_ID while the recipe grid is active, the programme's key
// otherwise. GetDefaultDataSet switches on the same condition, and the two have to change
// together, or a key would be looked up in the wrong dataset.
QString TfmFeedPrgList::GetKeyField() const
{
    return ActiveControl() == dgrRcpList ? QStringLiteral("RCP_ID") : kFeedPrgID;
}

TDataSet* TfmFeedPrgList::GetDefaultDataSet() const
{
    // The method is const but its callers need a dataset they can move and edit, hence the
    // const_cast on the member.
    if (ActiveControl() == dgrRcpList)
        return const_cast<TpFIBDataSet*>(&fdsRcpList);
    return TfmGroupDctBrowser::GetDefaultDataSet();
}

// Builds the parts the base window does not have: columns, the recipe panel, actions and the
// report menu. It needs no open dataset. Captions that carry the currency are completed in
// InitBrowser, and commands that depend on the program's abilities are shown in PrepareData.
void TfmFeedPrgList::BuildArchiveParts()
{
    AddGridColumn(dgrDDB, kSel, LC("Выб."), 0, 0, false, false, 30)->SetCheckboxes(true);
    AddGridColumn(dgrDDB, QStringLiteral("FEED_PRG_NUM"), QStringLiteral("№"), 0, 0, true, false, 50);
    AddGridColumn(dgrDDB, QStringLiteral("FEED_PRG_NAME"), LC("Наименование"), 0, 0, true, false, 240);
    AddGridColumn(dgrDDB, QStringLiteral("RSL_NAME"), LC("Статус"), 0, 0, true, false, 90);
    AddGridColumn(dgrDDB, QStringLiteral("CLIENT_NAME"), LC("Клиент"), 0, 0, true, false, 120);
    AddGridColumn(dgrDDB, QStringLiteral("FEED_PRG_DATE"), LC("Дата"), 0, 0, true, false, 120)
        ->SetDisplayFormat(QStringLiteral("dd.mm.yyyy hh:nn:ss"));
    AddGridColumn(dgrDDB, QStringLiteral("SUM_QNT"), LC("Количество, т."), 0, 0, true, false, 90)
        ->SetDisplayFormat(QStringLiteral("#,##0.##"));
    AddGridColumn(dgrDDB, QStringLiteral("AVG_WEIGHT"), LC("Средневзвеш. цена"), 0, 0, true, false, 110)
        ->SetDisplayFormat(QStringLiteral("#,##0.00"));
    AddGridColumn(dgrDDB, QStringLiteral("SUM_PRICE"), LC("Стоимость"), 0, 0, true, false, 110)
        ->SetDisplayFormat(QStringLiteral("#,##0.00"));
    AddGridColumn(dgrDDB, QStringLiteral("LAST_EDITOR"), LC("Кто изменял"), 0, 0, true, false, 100);
    AddGridColumn(dgrDDB, QStringLiteral("DESCRIPTION"), LC("Комментарий"), 0, 0, true, false, 160);
    AddGridColumn(dgrDDB, QStringLiteral("FEED_PRG_MDATE"), LC("Дата изменения"), 0, 0, true, false, 120)
        ->SetDisplayFormat(QStringLiteral("dd.mm.yyyy hh:nn:ss"));
    dgrDDB->SetAutoFitColWidths(false);
    dgrDDB->SetCheckBoxesAlwaysEditable(true);
    // A mark is data of the row, not only a state of the grid: it counts for the storage once the
    // row is posted and WriteRow has written it. PlanPurchases relies on this, since it counts the
    // marked recipes through the storage.
    dgrDDB->Model()->AutoPost = true;

    // The programmes' title above their list.
    auto* listTitle = new QLabel(LC("Кормовые программы"), dgrDDB->parentWidget());
    listTitle->setObjectName(QStringLiteral("lblFeedPrgList"));
    // The title takes the grid's place in the layout and pushes the grid down: with the grid at
    // index 2 the title goes to 2 and the grid to 3. If the grid is not directly in this layout,
    // indexOf gives -1 and max turns it into 0, the top.
    if (auto* box = qobject_cast<QBoxLayout*>(dgrDDB->parentWidget() ? dgrDDB->parentWidget()->layout() : nullptr))
        box->insertWidget(std::max(0, box->indexOf(dgrDDB)), listTitle);

    // The recipes of the current programme, below, for reading.
    dsRcpList = new TDataSource(this);
    dsRcpList->setObjectName(QStringLiteral("dsRcpList"));
    dsRcpList->SetDataSet(&fdsRcpList);
    auto* title = new QLabel(LC("Рецепты кормовой программы"), BottomPanel);
    title->setObjectName(QStringLiteral("lblRcpList"));
    dgrRcpList = new TDBGridEh(BottomPanel);
    dgrRcpList->setObjectName(QStringLiteral("dgrRcpList"));
    dgrRcpList->SetDataSource(dsRcpList);
    dgrRcpList->SetReadOnly(true);
    AddGridColumn(dgrRcpList, QStringLiteral("DOC_NUM"), QStringLiteral("№"), 0, 0, true, false, 50);
    AddGridColumn(dgrRcpList, QStringLiteral("KPROD"), LC("Код"), 0, 0, true, false, 80);
    AddGridColumn(dgrRcpList, QStringLiteral("STRNUM"), LC("Наименование"), 0, 0, true, false, 120);
    AddGridColumn(dgrRcpList, QStringLiteral("PROD_NAME"), LC("Тип продукции"), 0, 0, true, false, 200);
    AddGridColumn(dgrRcpList, QStringLiteral("CLIENT_NAME"), LC("Клиент"), 0, 0, true, false, 120);
    AddGridColumn(dgrRcpList, QStringLiteral("CDATE"), LC("Дата создания"), 0, 0, true, false, 120);
    AddGridColumn(dgrRcpList, QStringLiteral("QNT"), LC("План, т."), 0, 0, true, false, 70);
    AddGridColumn(dgrRcpList, QStringLiteral("PROD_PRICE"), LC("Отпускн. цена"), 0, 0, true, false, 90)
        ->SetDisplayFormat(QStringLiteral("#,##0.00"));
    AddGridColumn(dgrRcpList, QStringLiteral("COMMENT"), LC("Комментарий"), 0, 0, true, false, 160);
    // A Qt widget holds one layout, and a second one would not be installed. So the title and the
    // grid join the panel's layout when it has one, and a new layout is made only when it has
    // none.
    if (QLayout* layout = BottomPanel->layout()) {
        layout->addWidget(title);
        layout->addWidget(dgrRcpList);
    } else {
        auto* box = new QVBoxLayout(BottomPanel);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(title);
        box->addWidget(dgrRcpList);
    }
    BottomPanel->setVisible(true);
    BottomPanel->setMinimumHeight(160);
    dgrRcpList->installEventFilter(this);
    dgrRcpList->Events().OnDblClick = [this](TDBGridEh*) { RunUserOperation([this] { OpenCurrentRcp(); }); };

    // The pointer is passed by reference because AddAction fills it in. The action members can be
    // used only after their line here has run, so the connections and the toolbar come later in
    // the method.
    const auto action = [this](QAction*& a, const char* name, const QString& caption, const QKeySequence& key) {
        FList->AddAction(a, name, caption, key);
    };
    acAdd->setText(LC("Новая кормовая программа по единым нормам кормления"));
    action(acNewFeedPrgByFPTmpl, "acNewFeedPrgByFPTmpl", LC("Новая кормовая программа на базе шаблона"),
           QKeySequence(Qt::CTRL | Qt::Key_Insert));
    action(acSelPeriod, "acSelPeriod", LC("Период выборки кормовых программ из архива"), {});
    action(acSelPrg, "acSelPrg", LC("Пометить все записи"), {});
    action(acUnSelPrg, "acUnSelPrg", LC("Снять выделения со всех записей"), {});
    action(acConfirmRcp, "acConfirmRcp", LC("Утвердить кормовую программу/Отправить на доработку"),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y));
    // Qt flips a checkable action before it emits triggered. The checked value handed to
    // SetFeedPrgStatus is therefore the state the user asks for: true to approve, false to send
    // back.
    acConfirmRcp->setCheckable(true);
    action(acCopySelPrg, "acCopySelPrg", LC("Копировать выбранные кормовые программы"), {});
    action(acFeedPrgsCompare, "acFeedPrgsCompare", LC("Сравнение кормовых программ"), {});
    action(acSaveFeedPrgToXML, "acSaveFeedPrgToXML", LC("Сохранить выделенную кормовую программу в файл"), {});
    action(acSaveFeedPrgListToXML, "acSaveFeedPrgListToXML", LC("Сохранить выбранные кормовые программы в файл"), {});
    action(acLoadFeedPrgListFromXML, "acLoadFeedPrgListFromXML", LC("Загрузить кормовые программы из файла"), {});
    // The exchange packages show once the program reads or writes them (PrepareData).
    for (QAction* a : {acSaveFeedPrgToXML, acSaveFeedPrgListToXML, acLoadFeedPrgListFromXML}) {
        // UpdateActions enables the two export commands only while they are visible, so hiding
        // them here also keeps them disabled there until PrepareData finds that packages can be
        // written.
        a->setVisible(false);
        a->setEnabled(false);
    }
    connect(acLoadFeedPrgListFromXML, &QAction::triggered, this, [this] { RunUserOperation([this] { ImportFeedPrgs(); }); });
    connect(acSaveFeedPrgToXML, &QAction::triggered, this, [this] { RunUserOperation([this] { SaveFeedPrgsToPackage(false); }); });
    connect(acSaveFeedPrgListToXML, &QAction::triggered, this,
            [this] { RunUserOperation([this] { SaveFeedPrgsToPackage(true); }); });
    tbrMain->addAction(acSelPeriod);
    tbrMain->addAction(acConfirmRcp);
    tbSaveFeedPrgListToXML = new TToolBarMenuButton(tbrMain, "tbSaveFeedPrgListToXML", LC("Сохранить кормовые программы в файл"),
                                                    "document-save", {acSaveFeedPrgToXML, acSaveFeedPrgListToXML});
    connect(acNewFeedPrgByFPTmpl, &QAction::triggered, this,
            [this] { RunUserOperation([this] { NewFeedPrgFromTemplate(); }); });
    connect(acSelPeriod, &QAction::triggered, this, [this] { RunUserOperation([this] { ChangePeriod(); }); });
    connect(acSelPrg, &QAction::triggered, this, [this] { RunUserOperation([this] { MarkAll(1); }); });
    connect(acUnSelPrg, &QAction::triggered, this, [this] { RunUserOperation([this] { MarkAll(0); }); });
    connect(acConfirmRcp, &QAction::triggered, this,
            [this](bool checked) { RunUserOperation([this, checked] { SetFeedPrgStatus(checked); }); });
    connect(acCopySelPrg, &QAction::triggered, this, [this] { RunUserOperation([this] { CopySelectedFeedPrgs(); }); });
    connect(acFeedPrgsCompare, &QAction::triggered, this, [this] { RunUserOperation([this] { CompareFeedPrgs(); }); });

    miReports = new QMenu(LC("Отчёты"), this);
    miReports->setObjectName(QStringLiteral("miReports"));
    // The type and the caption are captured by value, because the connection lives as long as the
    // menu item while the arguments end with this call.
    const auto report = [this](QAction*& item, const char* name, const QString& caption, int type) {
        item = miReports->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this,
                [this, type, caption] { RunUserOperation([this, type, caption] { PrintRawReport(type, caption); }); });
    };
    report(miReportRaw, "miReportRaw", LC("Расход сырья"), rtRAWO1);
    report(miReportRawByProd, "miReportRawByProd", LC("Расход сырья по комбикормам"), rtRAWBYP);
    report(miReportRawByRcp, "miReportRawByRcp", LC("Расход по рецептам"), rtRAWBYRCP);
    report(miReportNormCalc, "miReportNormCalc", LC("Нормативная калькуляция"), rtNORM_CALC);
    // Only the ration programmes plan their purchases (the kind shows the item).
    miProductionPlan = miReports->addAction(LC("Планирование закупок сырья"));
    miProductionPlan->setObjectName(QStringLiteral("miProductionPlan"));
    miProductionPlan->setVisible(false);
    connect(miProductionPlan, &QAction::triggered, this, [this] { RunUserOperation([this] { PlanPurchases(); }); });
    miReports->addSeparator();
    miReports->addAction(acFeedPrgsCompare);
    if (mmWindowMenu)
        mmWindowMenu->addMenu(miReports);
    acDelSelRecords->setText(LC("Удалить выбранные кормовые программы"));

    // The archive's price list (for programmes made from a template) and the home folder.
    FList->BuildPickerBar();
}

// ---------------------------------------------------------------- settings and opening

void TfmFeedPrgList::BindSettings()
{
    // The default period runs from 1 January of the current year into today: opened on 15 March,
    // it starts on 1 January and finishes on 15 March plus kArchiveEndOfDay, so that programmes
    // dated later the same day still fall into it. It is shown before the settings are bound, and
    // the period is normalised last, when both sources have had their say.
    const TDateTime yearStart = DateFromQt(QDate(QDate::currentDate().year(), 1, 1));
    FList->ShowPeriod({yearStart, Date() + kArchiveEndOfDay});
    FList->BindSettings(yearStart);
    FList->NormalisePeriod();
}

// Stores the period, shows it on the panel and saves it. The rows follow once OpenList puts the
// period into the query's parameters, as ChangePeriod does after the user's choice.
void TfmFeedPrgList::SetPeriod(TDateTime start, TDateTime finish)
{
    FList->StorePeriod({start, finish});
    FList->ShowPeriod({start, finish});
    FList->SaveSettings();
}

TDateTime TfmFeedPrgList::FilterStartDate() const { return FList->Period().Start; }

TDateTime TfmFeedPrgList::FilterFinishDate() const { return FList->Period().Finish; }

// The period is bound before the base initialises, so that whatever opens the list later finds it
// set. Both datasets are prepared here but not opened: the first opening belongs to PrepareData.
void TfmFeedPrgList::InitBrowser()
{
    BindSettings();
    TfmGroupDctBrowser::InitBrowser();
    dbtGroups->SetRootID(GetGroupRootID());
    acSetACLGroup->setVisible(UseACL());
    // The rows of folders hidden from the user are filtered out (FilterRecord).
    fdsDct.Filtering().SetFiltered(true);
    fdsRcpList.SetDatabase(Database());
    fdsRcpList.SetTransaction(fibtDct());
    TFeedPrgArchiveStorage::PrepareList(fdsDct, IsRacionList());
    // Without settings the currency is an empty string and the captions end after the comma. With
    // a currency named "руб" the column reads "Стоимость, руб". A column that is not found is
    // skipped.
    const QString currency = Context().Settings ? Context().Settings->CurrencyShortName() : QString();
    if (TColumnEh* c = FindGridColumn(dgrDDB, QStringLiteral("AVG_WEIGHT")))
        c->Title().SetCaption(Fmt(LC("Средневзвеш. цена, %s/т"), currency));
    if (TColumnEh* c = FindGridColumn(dgrDDB, QStringLiteral("SUM_PRICE")))
        c->Title().SetCaption(Fmt(LC("Стоимость, %s"), currency));
    if (TColumnEh* c = FindGridColumn(dgrRcpList, QStringLiteral("PROD_PRICE")))
        c->Title().SetCaption(Fmt(LC("Отпускн. цена, %s"), currency));
}

void TfmFeedPrgList::PrepareData()
{
    {
        // While the base builds the tree, its cursor moves would call AfterGroupMove and query the
        // list for folders nobody chose. The flag makes AfterGroupMove return at once. The block
        // ends before the list is opened below, because with the flag still set that call would do
        // nothing.
        const QScopedValueRollback building(FBuildingTree, true);
        TfmGroupDctBrowser::PrepareData();
    }
    if (TColumnEh* editor = FindGridColumn(dgrDDB, QStringLiteral("LAST_EDITOR")))
        editor->SetVisible(UseACL());
    // The name of a recipe is the ration's own; the other kinds name their product.
    if (TColumnEh* name = FindGridColumn(dgrRcpList, QStringLiteral("STRNUM")))
        name->SetVisible(GetFeedPrgType() == TMultiBlendDM::fptRacion);
    // The import shows once the program reads packages of the kind's programmes.
    const bool canImport = !BrowserIsSelectionMode() && DctPackageExchangeOf(Context()).CanImport(ImportKind());
    // Decided anew each time the data are prepared, for the constructor left the command hidden.
    // In selection mode the window only picks a programme, so neither import nor export is
    // offered.
    acLoadFeedPrgListFromXML->setVisible(canImport);
    acLoadFeedPrgListFromXML->setEnabled(canImport);
    // So does the export once it writes programme packages.
    const bool canExport = !BrowserIsSelectionMode() && DctPackageExchangeOf(Context()).CanWriteDocuments(kFeedPrgPackage);
    for (QAction* a : {acSaveFeedPrgToXML, acSaveFeedPrgListToXML}) {
        a->setVisible(canExport);
        a->setEnabled(canExport);
    }
    // The archive works as it goes: no OK and Cancel.
    if (!BrowserIsSelectionMode())
        ButtonsPanel->setVisible(false);
    // The list is opened here once, for the folder the finished tree stands on, unless it is open
    // already.
    if (!fdsDct.Active())
        AfterGroupMove();
    FList->ShowPriceListName();
    FList->ShowHomeFolderName();
}

// The id of the programme the list's cursor stands on. Callers treat 0 as no programme.
int TfmFeedPrgList::CurrentFeedPrgID() const { return FList->CurrentKey(); }

// The package kind that belongs to the programme kind. It decides both whether the import is
// offered and what it reads, so PrepareData and ImportFeedPrgs ask the same question.
int TfmFeedPrgList::ImportKind() const
{
    switch (GetFeedPrgType()) {
    case TMultiBlendDM::fptRacion: return iotUIRacionPrg;
    case TMultiBlendDM::fptPremix: return iotUIPremixPrg;
    default: return iotUIFeedPrg;
    }
}

void TfmFeedPrgList::ImportFeedPrgs()
{
    if (DctPackageExchangeOf(Context()).CanImport(ImportKind()))
        DctPackageExchangeOf(Context()).Import(this, ImportKind(), FList->CurrentFolderOrRoot());
}

// Writes either the marked programmes or the one under the cursor. With nothing marked, or no
// current row, the list of ids stays empty, and NothingChosen is the text for that case.
void TfmFeedPrgList::SaveFeedPrgsToPackage(bool marked)
{
    TDocumentsPackage documents;
    documents.RootType = kFeedPrgPackage;
    if (marked)
        documents.IDs = FList->MarkedKeys();
    else if (CurrentFeedPrgID() != 0)
        documents.IDs.push_back(CurrentFeedPrgID());
    documents.KindSingular = GetKindCaption(false);
    documents.KindPlural = GetKindCaption(true);
    documents.NothingChosen = LC("Выберите кормовые программы для выгрузки в XML.");
    // The title is taken from the action, so the ration and premix archives show the captions they
    // set in their constructors.
    documents.DialogTitle = (marked ? acSaveFeedPrgListToXML : acSaveFeedPrgToXML)->text();
    // The lambda below holds this storage by reference and asks it for a programme's number, so it
    // has to live until the package call returns.
    const TFeedPrgArchiveStorage storage(Database(), fibtDct());
    SaveArchiveDocumentsToPackage(DctPackageExchangeOf(Context()), this, std::move(documents),
                                  [&storage](int id) { return storage.ProgrammeNumber(id); });
}

TAccessType TfmFeedPrgList::CurrentRowFolderAccess() const
{
    // The access is that of the folder the row itself belongs to, not of the folder the tree
    // stands on. Opening, editing and deleting a programme ask this one, while UpdateActions and
    // new programmes ask the tree's folder.
    return FList->RowFolderAccess(QStringLiteral("FP_GROUP_ID"));
}

void TfmFeedPrgList::AfterGroupMove()
{
    // Set while the tree is being rebuilt, by PrepareData or RefreshAndLocate. Both open the list
    // themselves afterwards.
    if (FBuildingTree)
        return;
    // The base takes the folder the tree stands on; the list then opens on it.
    fdsDct.ParamByName(QStringLiteral("FEEDPRGTYPE")).SetValue(GetFeedPrgType());
    fdsDct.ParamByName(QStringLiteral("SDATE")).SetValue(DateTimeToQt(FList->Period().Start));
    fdsDct.ParamByName(QStringLiteral("FDATE")).SetValue(DateTimeToQt(FList->Period().Finish));
    TfmGroupDctBrowser::AfterGroupMove();
    // No folder row (a tree the user may not see): the root's programmes;
    // a folder the user is denied lists nothing.
    const int folder = IsAccessHidden(GetGroupAccessType(FList->CurrentFolderOrRoot())) ? -1 : FList->CurrentFolderOrRoot();
    TFIBParam& param = fdsDct.ParamByName(QStringLiteral("DGROUP_ID"));
    // The base may already have opened the list for this folder, and then a second query is saved.
    // It is repeated when the list is closed, the parameter is empty or the folder differs. For
    // example, on a denied folder 57 the base leaves 57, the folder here is -1, the two differ,
    // and the list is reopened without rows.
    if (param.IsNull() || param.AsInteger() != folder || !fdsDct.Active()) {
        param.SetValue(folder);
        ReopenDataSet(&fdsDct);
    }
    FList->ListOpened(LimitMessage());
    RefreshDetails();
}

// Rereads the list in any case, with all parameters set anew, while AfterGroupMove skips the query
// when the folder is unchanged. The commands call it after a write, when the folder is the same
// but the rows are not. The cursor is not kept: callers remember the id and locate it afterwards.
void TfmFeedPrgList::OpenList()
{
    fdsDct.ParamByName(QStringLiteral("DGROUP_ID")).SetValue(FList->CurrentFolderOrRoot());
    fdsDct.ParamByName(QStringLiteral("FEEDPRGTYPE")).SetValue(GetFeedPrgType());
    fdsDct.ParamByName(QStringLiteral("SDATE")).SetValue(DateTimeToQt(FList->Period().Start));
    fdsDct.ParamByName(QStringLiteral("FDATE")).SetValue(DateTimeToQt(FList->Period().Finish));
    // A folder the user may not see lists nothing.
    if (IsAccessHidden(GetGroupAccessType(FList->CurrentFolderOrRoot())))
        fdsDct.ParamByName(QStringLiteral("DGROUP_ID")).SetValue(-1);
    if (fdsDct.Active())
        ReopenDataSet(&fdsDct);
    else
        fdsDct.Open();
    FList->ListOpened(LimitMessage());
    RefreshDetails();
}

// The filter runs for each row, so the access lookup has to stay cheap. The base decides first,
// and a row it refused stays refused. Rows of other datasets are left to the base alone.
void TfmFeedPrgList::FilterRecord(TDataSet* dataSet, bool& accept)
{
    TfmGroupDctBrowser::FilterRecord(dataSet, accept);
    // A programme in a folder hidden from the user is not listed.
    if (!accept || dataSet != &fdsDct)
        return;
    const TField* folder = dataSet->FindField(QStringLiteral("FP_GROUP_ID"));
    // A row without a folder is listed, since there is no folder to deny. A row in folder 12 is
    // listed unless the access to folder 12 is hidden.
    accept = !folder || folder->IsNull() || !IsAccessHidden(GetGroupAccessType(folder->AsInteger()));
}

void TfmFeedPrgList::DataScrolled()
{
    TfmGroupDctBrowser::DataScrolled();
    RefreshDetails();
}

void TfmFeedPrgList::RefreshDetails()
{
    // The recipe query is repeated only when the current programme has changed, so the frequent
    // calls while scrolling cost nothing on the same row. To reread the recipes of the same
    // programme, close fdsRcpList first, as RefreshAndLocate and the delete commands do.
    const int id = CurrentFeedPrgID();
    if (fdsRcpList.Active() && fdsRcpList.ParamByName(kFeedPrgID).Value().toInt() == id)
        return;
    fdsRcpList.Close();
    fdsRcpList.SetTransaction(fibtDct());
    fdsRcpList.ParamByName(kFeedPrgID).SetValue(id);
    fdsRcpList.Open();
}

void TfmFeedPrgList::ChangePeriod()
{
    // Remembered before the reopening, which loses the cursor. If the programme lies outside the
    // new period, Locate finds nothing and the cursor stays where the reopened list put it.
    const int current = CurrentFeedPrgID();
    if (!FList->ChoosePeriod())
        return;
    OpenList();
    if (current != 0)
        fdsDct.Locate(kFeedPrgID, current);
    UpdateActions(ActiveControl());
}

// With an id, only the list is reread and the cursor goes to that programme. With 0 the folders
// may have changed as well, so the tree is reread too and the cursor returns to the programme it
// was on.
void TfmFeedPrgList::RefreshAndLocate(int feedPrgID)
{
    if (feedPrgID != 0) {
        OpenList();
        fdsDct.Locate(kFeedPrgID, feedPrgID);
    } else {
        const int current = CurrentFeedPrgID();
        fdsDct.DisableControls();
        {
            // The guards end in reverse order: first the tree flag gets its old value back, then
            // the controls are enabled. The list is opened only after both, once and for the final
            // folder.
            const auto enable = ScopeExit([this] { fdsDct.EnableControls(); });
            const QScopedValueRollback building(FBuildingTree, true);
            RefreshGroups();
        }
        OpenList();
        if (current != 0)
            fdsDct.Locate(kFeedPrgID, current);
    }
    // The current id may be the same as before, and RefreshDetails would then keep the old
    // recipes. Closing the dataset forces it to read them again.
    fdsRcpList.Close();
    RefreshDetails();
    UpdateActions(ActiveControl());
}

// The general message and the import message concern the archives of all kinds. The ration and
// premix messages are taken only by the archive of their own kind.
bool TfmFeedPrgList::HandlesMessage(int message) const
{
    static constexpr int kImported = 1037;
    if (message == WM_FEEDPRGLIST_CHANGED || message == kImported)
        return true;
    return (message == WM_RACIONPRGLIST_CHANGED && GetFeedPrgType() == TMultiBlendDM::fptRacion)
           || (message == WM_PREMIXPRGLIST_CHANGED && GetFeedPrgType() == TMultiBlendDM::fptPremix);
}

// HandlesMessage is asked only for event types from WM_FEEDPRGLIST_CHANGED to 1037, so a message
// added there must lie within that range. The cast checks the class as well, because the type
// number alone does not prove that the event carries a WParam. WParam is the programme to stand
// on; an import names none and passes 0, which rereads the tree too.
bool TfmFeedPrgList::event(QEvent* event)
{
    const int type = static_cast<int>(event->type());
    if (type >= WM_FEEDPRGLIST_CHANGED && type <= 1037 && HandlesMessage(type))
        if (auto* message = dynamic_cast<TAppMessageEvent*>(event)) {
            RunUserOperation([&] { RefreshAndLocate(type == 1037 ? 0 : static_cast<int>(message->WParam)); });
            return true;
        }
    return TfmGroupDctBrowser::event(event);
}

// ---------------------------------------------------------------- opening

bool TfmFeedPrgList::CanOpenCurrFeedPrg()
{
    // The checks go from the strictest down: a hidden folder refuses, limited access offers
    // viewing only, a new programme opens without a question, and an approved one or one in
    // production asks first. Nothing is passed on to the editor: OpenFeedPrg works out the
    // read-only state from the same conditions, so the two have to be kept in step.
    const TAccessType access = CurrentRowFolderAccess();
    // A folder the user is denied gives no way into its programmes.
    if (IsAccessHidden(access)) {
        AppMessageBox(Fmt(LC("Недостаточно прав для доступа к кормовой программе с номером %d."),
                          ArchiveIntOf(&fdsDct, QStringLiteral("FEED_PRG_NUM"))),
                      CONFMSG_ERROR);
        return false;
    }
    const auto ask = [](const QString& text) { return AppMessageBox(text, CONFMSG_QUESTION) == TMsgAnswer::Yes; };
    if (access != atAllAccess)
        return ask(LC("Кормовая программа недоступна для изменений текущим пользователем.\r\nОткрыть для просмотра?"));
    if (FIsNewFeedPrg)
        return true;
    const int status = ArchiveIntOf(&fdsDct, QStringLiteral("RSL_ID"));
    if (status == kArchiveStatusApproved)
        return ask(LC("Кормовая программа утверждена. Открыть для просмотра?"));
    if (status == kArchiveStatusInProduction)
        return ask(LC("Кормовая программа в производстве. Открыть для просмотра?"));
    return true;
}

bool TfmFeedPrgList::EditGridRecord()
{
    if (ActiveControl() == dgrRcpList) {
        OpenCurrentRcp();
        return false;
    }
    if (!GridIsActive())
        return TfmGroupDctBrowser::EditGridRecord();
    if (!DataSetHasRecords(&fdsDct))
        return false;
    // Set before the checks, so that a refusal on the way out counts as cancelled. Only an editor
    // that reports success clears it.
    fCancelCreateFeedPrg = true;
    if (!CanOpenCurrFeedPrg())
        return false;
    fCancelCreateFeedPrg = !OpenFeedPrg(CurrentFeedPrgID());
    return !fCancelCreateFeedPrg;
}

bool TfmFeedPrgList::OpenFeedPrg(int feedPrgID)
{
    const TFeedPrgEditorOpener* opener = FeedPrgEditorOpener(Context(), GetFeedPrgType());
    if (!opener) {
        AppMessageBox(LC("Редактор кормовых программ этого вида недоступен."), CONFMSG_WARNING);
        return false;
    }
    // The status and the folder access are read from the list's current row, not looked up by
    // feedPrgID. The caller has to stand on that programme first, as NewFeedPrg does with Locate.
    const int status = ArchiveIntOf(&fdsDct, QStringLiteral("RSL_ID"));
    // A new programme escapes the status rule but not the others: in a folder without full access,
    // or in a read-only window, it still opens for reading.
    const bool readOnly = BrowserReadOnly() || CurrentRowFolderAccess() != atAllAccess
                          || (!FIsNewFeedPrg && (status == kArchiveStatusApproved || status == kArchiveStatusInProduction));
    TFeedPrgOpenRequest request;
    request.FeedPrgType = GetFeedPrgType();
    request.Owner = this;
    request.Params.SetVar(QStringLiteral("SelKey"), feedPrgID);
    request.Params.SetVar(QStringLiteral("ReadOnly"), readOnly);
    request.Params.SetVar(QStringLiteral("IsNewRcp"), FIsNewFeedPrg);
    request.Params.SetVar(QStringLiteral("DocType"), GetRcpDocTypeID());
    // The editor reads what the archive wrote.
    CommitDctRetaining(fibtDct());
    bool left = false;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The cursor is restored when the block ends, also if the editor throws, and before the
        // list is reread.
        const auto restore = ScopeExit([] { QApplication::restoreOverrideCursor(); });
        left = (*opener)(request);
    }
    if (left) {
        OpenList();
        fdsDct.Locate(kFeedPrgID, feedPrgID);
    }
    return left;
}

void TfmFeedPrgList::OpenCurrentRcp()
{
    // Without a recipe under the cursor, or without an editor environment from the program, the
    // double click does nothing.
    if (!DataSetHasRecords(&fdsRcpList) || !ArchiveHost().RecipeEditorEnv)
        return;
    // A recipe of a programme is read here; it is changed in the programme's editor.
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), fdsRcpList.FieldByName(QStringLiteral("RCP_ID")).AsInteger());
    params.SetVar(QStringLiteral("ReadOnly"), true);
    params.SetVar(QStringLiteral("DocType"), GetRcpDocTypeID());
    const int rcpID = params.GetVar(QStringLiteral("SelKey")).toInt();
    const TRcpEditorEnv env = ArchiveHost().RecipeEditorEnv();
    // The document type picks the editor: 24 opens the ration editor, 22 the premix editor, any
    // other type the plain recipe editor. All three get the same parameters, with ReadOnly set.
    switch (GetRcpDocTypeID()) {
    case 24: TfmRacionEditor::ShowModalBrowser(env, params, this); break;
    case 22: TfmPremixEditor::ShowModalBrowser(env, params, this); break;
    default: TfmRecipeEditor::ShowModalBrowser(env, params, this); break;
    }
    fdsRcpList.Locate(QStringLiteral("RCP_ID"), rcpID);
}

// ---------------------------------------------------------------- new, copy, delete

std::unique_ptr<TMultiBlendDM> TfmFeedPrgList::NewMixDM(TRcpDbStore& store) const
{
    // RecipeEditorEnv is called without a test, so the caller must have checked it. The module
    // gets a pointer to the store and must not outlive it, which is why the callers create it
    // inside the work of InOwnTransaction.
    TMultiBlendHost host = ArchiveHost().RecipeEditorEnv().Host;
    return std::make_unique<TMultiBlendDM>(host, &store);
}

// False is returned even when a programme was made. NewFeedPrg has by then reread the list and
// placed the cursor, and the new id, or 0, is left in ikey.
bool TfmFeedPrgList::InsertGridRecord()
{
    if (ActiveControl() == dbtGroups)
        return TfmGroupDctBrowser::InsertGridRecord();
    if (ActiveControl() == dgrRcpList)
        return false;
    ikey = NewFeedPrg();
    return false;
}

int TfmFeedPrgList::NewFeedPrg()
{
    const TRcpArchiveHost& host = ArchiveHost();
    IRcpContext* context = host.RcpContext ? host.RcpContext() : nullptr;
    if (!context || !host.RecipeEditorEnv)
        return 0;
    const int folder = FList->CurrentFolderOrRoot();
    if (GetGroupAccessType(folder) != atAllAccess) {
        ShowNoRightsMessage();
        return 0;
    }
    // Checked before anything is written. Otherwise a programme would already be committed when it
    // turned out that no editor can open it.
    if (!FeedPrgEditorOpener(Context(), GetFeedPrgType())) {
        AppMessageBox(LC("Редактор кормовых программ этого вида недоступен."), CONFMSG_WARNING);
        return 0;
    }
    // The programme is written and committed in a transaction of its own,
    // so that the editor, which locks it, finds it.
    int id = 0;
    InOwnTransaction(*context, Database(), [&](TRcpDbStore& store) {
        std::unique_ptr<TMultiBlendDM> dm = NewMixDM(store);
        id = dm->CreateNewFeedProgram(GetFeedPrgType(), folder, 0);
        dm->SetMixName(GetKindCaption(false));
        dm->Save();
    });
    Context().InvalidateDocumentList(GetDocType());
    // The new row has to be in the list and current before the editor opens, since OpenFeedPrg
    // reads the status and the folder access from it.
    OpenList();
    fdsDct.Locate(kFeedPrgID, id);
    // Holds until the method ends, also on an exception. It tells OpenFeedPrg to pass IsNewRcp and
    // not to apply the status rule.
    const QScopedValueRollback isNew(FIsNewFeedPrg, true);
    fCancelCreateFeedPrg = !OpenFeedPrg(id);
    // A new programme whose editor was cancelled is not kept.
    if (fCancelCreateFeedPrg) {
        // The programme was already committed, so there is no rollback to rely on: it is deleted
        // by its id. For example, programme 501 is written, its editor is cancelled, 501 is
        // deleted, the list is reread and 0 is returned.
        TFeedPrgArchiveStorage::DeleteCommitted(Database(), id);
        OpenList();
        return 0;
    }
    return id;
}

// Unlike NewFeedPrg, this writes no programme before the editor opens. The request has no SelKey
// but a FillNew that composes the recipes in the module it is given, so a cancelled editor leaves
// nothing to delete here.
int TfmFeedPrgList::NewFeedPrgFromTemplate()
{
    const TRcpArchiveHost& host = ArchiveHost();
    if (!host.RecipeEditorEnv || !GridIsActive())
        return 0;
    const int folder = FList->CurrentFolderOrRoot();
    if (GetGroupAccessType(folder) != atAllAccess) {
        ShowNoRightsMessage();
        return 0;
    }
    const TFeedPrgEditorOpener* opener = FeedPrgEditorOpener(Context(), GetFeedPrgType());
    if (!opener) {
        AppMessageBox(LC("Редактор кормовых программ этого вида недоступен."), CONFMSG_WARNING);
        return 0;
    }
    const TFeedPrgTemplateDct* templates = AppFeedPrgTemplateDct(Context());
    if (!templates)
        return 0;
    const TAbstDctBrowserParams chosen = ::ShowModalBrowser<TfmFeedPrgTplDict>(Context(), nullptr, bm4Select);
    // The pointer belongs to the template dictionary and FillNew keeps it, so the template must
    // stay in the dictionary until the opener has returned.
    const TFeedPrgTemplate* tpl = chosen.Canceled ? nullptr : templates->GetByID(chosen.SelKey);
    if (!tpl)
        return 0;
    // Ration phases make a ration programme; the other kinds take the other templates.
    if (tpl->MakesRations() != (GetFeedPrgType() == TMultiBlendDM::fptRacion)) {
        AppMessageBox(Fmt(LC("Шаблон \"%s\" не подходит для программ этого вида."), tpl->Name().trimmed()), CONFMSG_ERROR);
        return 0;
    }
    // The recipes are composed from a price list: the archive's, or the one chosen now.
    const int kept = FList->PriceListID();
    // The picker, if the program has one, starts from the archive's price list, and 0 ends the
    // command. With list 7 kept and 9 chosen, 9 is stored and shown as the archive's own; with 7
    // chosen again, nothing is saved.
    const int priceList = host.SelectPriceList ? host.SelectPriceList(kept) : kept;
    if (priceList == 0)
        return 0;
    if (priceList != kept) {
        FList->SetPriceListID(priceList);
        FList->SaveSettings();
        FList->ShowPriceListName();
    }
    TFeedPrgOpenRequest request;
    request.FeedPrgType = GetFeedPrgType();
    request.Owner = this;
    request.FolderID = folder;
    request.Params.SetVar(QStringLiteral("IsNewRcp"), true);
    request.Params.SetVar(QStringLiteral("DocType"), GetRcpDocTypeID());
    // The order matters: the price list is set before MakeRecipes, which composes the recipes from
    // it.
    request.FillNew = [tpl, priceList](TMultiBlendDM& dm) {
        dm.SetHotRawListID(priceList);
        dm.SetMixName(tpl->Name().trimmed());
        const QStringList warnings = tpl->MakeRecipes(dm);
        // Parameters outside their limits do not stop the programme: they are told once.
        if (!warnings.isEmpty())
            AppMessageBox(warnings.join(QStringLiteral("\r\n")), CONFMSG_ERROR);
    };
    CommitDctRetaining(fibtDct());
    {
        const QScopedValueRollback isNew(FIsNewFeedPrg, true);
        fCancelCreateFeedPrg = !(*opener)(request);
    }
    // Success needs both an accepted editor and a programme id in the request, which the opener
    // fills in. Without an id there is no row to look for.
    if (fCancelCreateFeedPrg || request.NewFeedPrgID == 0)
        return 0;
    Context().InvalidateDocumentList(GetDocType());
    OpenList();
    fdsDct.Locate(kFeedPrgID, request.NewFeedPrgID);
    return request.NewFeedPrgID;
}

std::vector<int> TfmFeedPrgList::CopySelectedFeedPrgs()
{
    std::vector<int> marked;
    std::vector<int> copies;
    const TRcpArchiveHost& host = ArchiveHost();
    IRcpContext* context = host.RcpContext ? host.RcpContext() : nullptr;
    if (!context || !host.RecipeEditorEnv || !DataSetHasRecords(&fdsDct))
        return copies;
    marked = FList->MarkedKeys();
    if (marked.empty()) {
        AppMessageBox(LC("Выберите кормовые программы для копирования!"), CONFMSG_WARNING);
        return copies;
    }
    // The copies go to the folder the tree stands on, wherever the originals lie, so full access
    // is needed there.
    const int folder = FList->CurrentFolderOrRoot();
    if (GetGroupAccessType(folder) != atAllAccess) {
        ShowNoRightsMessage();
        return copies;
    }
    // All or none: one transaction for every copy.
    InOwnTransaction(*context, Database(), [&](TRcpDbStore& store) {
        for (const int id : marked) {
            // A fresh module for every programme, so that nothing of one copy is carried into the
            // next.
            std::unique_ptr<TMultiBlendDM> dm = NewMixDM(store);
            TParamStore result;
            dm->CopyFeedPrg(result, id, folder);
            copies.push_back(result.GetVar(QStringLiteral("ID")).toInt());
        }
    });
    Context().InvalidateDocumentList(GetDocType());
    OpenList();
    // There is a first element here: an empty selection has returned above, and each marked
    // programme adds one copy unless the whole transaction fails with an exception.
    fdsDct.Locate(kFeedPrgID, copies.front());
    return copies;
}

bool TfmFeedPrgList::RemoveRcpFromFeedPrg()
{
    if (AppMessageBox(LC("Удалить рецепт из кормовой программы?"), CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes
        || !DataSetHasRecords(&fdsRcpList))
        return false;
    // The same rule as in the editor: the recipes of an approved programme, or of one in
    // production, are not changed, and the folder must give full access.
    if (CurrentRowFolderAccess() != atAllAccess || ArchiveIntOf(&fdsDct, QStringLiteral("RSL_ID")) == kArchiveStatusApproved
        || ArchiveIntOf(&fdsDct, QStringLiteral("RSL_ID")) == kArchiveStatusInProduction) {
        ShowNoRightsMessage();
        return false;
    }
    const int rcpID = fdsRcpList.FieldByName(QStringLiteral("RCP_ID")).AsInteger();
    const QString text = Fmt(QStringLiteral("%s \"%d - %s\" (ID=%d)"), GetKindCaption(false),
                             fdsRcpList.FieldByName(QStringLiteral("DOC_NUM")).AsInteger(),
                             fdsRcpList.FieldByName(QStringLiteral("KPROD")).AsString(), rcpID);
    // The text is put together and logged while the recipe is still the current row, because after
    // the removal its number and code can no longer be read from the grid's dataset.
    Host().LogEvent(text, text, 3, nullptr);
    TFeedPrgArchiveStorage(Database(), fibtDct()).RemoveRecipe(CurrentFeedPrgID(), rcpID);
    CommitDctRetaining(fibtDct());
    Context().InvalidateDocumentList(GetDocType());
    // The programme's id has not changed, so without closing, RefreshDetails would take the
    // recipes for current and still show the removed one.
    fdsRcpList.Close();
    RefreshDetails();
    return true;
}

bool TfmFeedPrgList::DeleteCurrentRecord()
{
    // The kind's root folder (2, 3 or 4) stays.
    const int folder = fdsGroups.Active() && !fdsGroups.IsEmpty() ? ArchiveIntOf(&fdsGroups, GroupKeyField()) : 0;
    if (ActiveControl() == dbtGroups && (folder == 0 || folder == GetGroupRootID())) {
        AppMessageBox(LC("Нельзя удалить корневую папку!"), CONFMSG_ERROR);
        return false;
    }
    if (ActiveControl() == dgrRcpList)
        return RemoveRcpFromFeedPrg();
    const bool grid = GridIsActive() && DataSetHasRecords(&fdsDct);
    if (grid) {
        if (CurrentRowFolderAccess() != atAllAccess) {
            ShowNoRightsMessage();
            return false;
        }
        // The name and id are taken before the base deletes the row. The log entry goes through
        // the archive's own transaction.
        const QString text = Fmt(QStringLiteral("%s \"%s\" (ID=%d)"), GetKindCaption(false),
                                 fdsDct.FieldByName(QStringLiteral("FEED_PRG_NAME")).AsString(), CurrentFeedPrgID());
        Host().LogEvent(text, text, 3, fibtDct());
    }
    // For a programme the deletion comes back to WriteRow with ukDelete, which removes it through
    // the storage. The follow-up below is for programmes only, since a deleted folder has no
    // recipes to refresh here.
    const bool deleted = TfmGroupDctBrowser::DeleteCurrentRecord();
    if (deleted && grid) {
        Context().InvalidateDocumentList(GetDocType());
        NotifyRcpArchives();
        fdsRcpList.Close();
        RefreshDetails();
    }
    return deleted;
}

// Tells the open recipe archives to look again after a programme has been deleted. Without a
// window list there is nobody to tell.
void TfmFeedPrgList::NotifyRcpArchives()
{
    if (TAppWindowList* windows = Host().WindowListOrNull())
        windows->BroadcastMessage(GetRcpArchiveMessage(), 0, 0);
}

void TfmFeedPrgList::AfterGroupUpdate(TUpdateKind kind)
{
    TfmGroupDctBrowser::AfterGroupUpdate(kind);
    Context().InvalidateDocumentList(GetDocType());
}

// The key is read as the old value, the one stored in the database, which also holds for a deleted
// row. An edit writes three fields only: the mark, the folder and the status. Setting uaApplied
// tells the dataset that the row has been dealt with, so that it does not try to write it by
// itself.
void TfmFeedPrgList::WriteRow(TDataSet* ds, TUpdateKind kind, TUpdateAction& action)
{
    const int id = ds->FieldByName(kFeedPrgID).OldValue().toInt();
    const TFeedPrgArchiveStorage storage(Database(), fibtDct());
    if (kind == ukDelete)
        storage.DeleteProgramme(id);
    else if (kind == ukModify)
        storage.WriteRow(id, ds->FieldByName(kSel).Value(), ds->FieldByName(QStringLiteral("FP_GROUP_ID")).Value(),
                         ds->FieldByName(QStringLiteral("RSL_ID")).Value());
    action = uaApplied;
}

// ---------------------------------------------------------------- marks and status

void TfmFeedPrgList::MarkAll(int sel)
{
    // The value 1 marks and 0 clears. Each direction has its own message for rows that could not
    // be changed.
    FList->MarkAll(sel,
                   LC("Некоторые кормовые программы не были выделены,\r\nвозможно, они открыты другими "
                      "пользователями."),
                   LC("С некоторых кормовых программ не удалось снять выделение,\r\nвозможно, они открыты "
                      "другими пользователями."));
}

void TfmFeedPrgList::SetFeedPrgStatus(bool approved)
{
    if (!DataSetHasRecords(&fdsDct))
        return;
    if (FList->ChangeStatus(approved, LC("Вы действительно хотите изменить статус кормовой программы?")))
        Context().InvalidateDocumentList(GetDocType());
    // Called whether or not the status changed. The click has already flipped the check of
    // acConfirmRcp, and after a refused or cancelled change the action has to be matched to the
    // row again.
    UpdateActions(ActiveControl());
}

void TfmFeedPrgList::GridSortMarkerChanged(TDBGridEh* grid)
{
    TfmGroupDctBrowser::GridSortMarkerChanged(grid);
    FList->SortChanged(grid);
}

bool TfmFeedPrgList::IsLockedInReadOnly(QObject* component) const
{
    // Choosing the period and comparing programmes change no programme, so both stay available in
    // a read-only window.
    if (component == acSelPeriod || component == acFeedPrgsCompare)
        return false;
    return TfmGroupDctBrowser::IsLockedInReadOnly(component);
}

void TfmFeedPrgList::SetBrowserReadOnly()
{
    TfmGroupDctBrowser::SetBrowserReadOnly();
    tbSaveFeedPrgListToXML->SetHidden(true);
}

// The base sets the states first, and the rest corrects them for the focused control, so the order
// must stay. A line that starts from isEnabled() builds on the value set just before it.
void TfmFeedPrgList::UpdateActions(QWidget* control)
{
    TfmGroupDctBrowser::UpdateActions(control);
    const bool hasRows = DataSetHasRecords(&fdsDct);
    const TAccessType access = GetGroupAccessType(FList->CurrentFolderOrRoot());
    if (control == dgrDDB) {
        const bool deletable = acDelete->isEnabled() && hasRows;
        acDelete->setEnabled(deletable);
        // Editing needs a row in any case. Without access control it follows the right to delete;
        // with it, the folder's access decides.
        acEdit->setEnabled(hasRows && ((!UseACL() && deletable) || IsActionFree(acEdit, access)));
        acPrint->setEnabled(false);
    } else if (control == dgrRcpList) {
        acAdd->setEnabled(false);
        acCopy->setEnabled(false);
        acDelete->setEnabled(!BrowserReadOnly() && DataSetHasRecords(&fdsRcpList) && access == atAllAccess);
        acEdit->setEnabled(DataSetHasRecords(&fdsRcpList));
    }
    // Copying a single row has no meaning of its own here: the marked ones are copied.
    acCopy->setVisible(false);
    const bool full = !BrowserReadOnly() && access == atAllAccess;
    FList->UpdateStatusAction(acConfirmRcp, full);
    acSelPrg->setEnabled(hasRows && control == dgrDDB);
    acUnSelPrg->setEnabled(acSelPrg->isEnabled());
    acCopySelPrg->setEnabled(full && hasRows && static_cast<bool>(ArchiveHost().RecipeEditorEnv));
    acFeedPrgsCompare->setEnabled(hasRows);
    // An empty list has no programme to write.
    for (QAction* a : {acSaveFeedPrgToXML, acSaveFeedPrgListToXML})
        a->setEnabled(a->isVisible() && hasRows);
    // On the list of programmes, adding needs full access to the folder. On the tree the base's
    // decision stands, and on the recipe grid adding was switched off above.
    acAdd->setEnabled(acAdd->isEnabled() && (control != dgrDDB || full));
    // A programme from a template is made from the list of programmes.
    if (GetFeedPrgType() != TMultiBlendDM::fptPremix) {
        // The premix archive is left out by the condition, for its constructor hides this command
        // for good and setting the visibility here would bring it back.
        const bool list = control == dgrDDB;
        acNewFeedPrgByFPTmpl->setVisible(list);
        acNewFeedPrgByFPTmpl->setEnabled(list && full && static_cast<bool>(ArchiveHost().RecipeEditorEnv));
    }
}

// ---------------------------------------------------------------- reports

std::vector<int> TfmFeedPrgList::GetMarkedRcpIDs()
{
    std::vector<int> ids;
    // The walk makes each marked row current in turn, so CurrentFeedPrgID() is that row's
    // programme. With programme 10 holding recipes 1 and 2, and programme 15 holding recipe 7, the
    // result is 1, 2, 7. A programme without recipes adds nothing.
    ForEachMarkedArchiveRow(fdsDct, kFeedPrgID, [&] {
        const std::vector<int> recipes = TFeedPrgArchiveStorage(Database(), fibtDct()).RecipeIDs(CurrentFeedPrgID());
        ids.insert(ids.end(), recipes.begin(), recipes.end());
    });
    return ids;
}

void TfmFeedPrgList::PrintRawReport(int reportType, const QString& caption)
{
    const std::vector<int> rcps = GetMarkedRcpIDs();
    // Marked programmes without a recipe give nothing to count.
    if (rcps.empty()) {
        AppMessageBox(LC("Не выбраны кормовые программы для подготовки отчета. Используйте пробел для выбора!"),
                      CONFMSG_INFO);
        return;
    }
    RunRcpListReport(ArchiveHost(), [&](TAbstRcpListDM& dm) {
        dm.PrintReport(reportType, rcps, GetRcpDocTypeID(), FList->Period().Start, FList->Period().Finish, caption);
    });
}

void TfmFeedPrgList::CompareFeedPrgs()
{
    if (!DataSetHasRecords(&fdsDct))
        return;
    // The comparison starts from the current programme, not from the marked ones.
    const int id = CurrentFeedPrgID();
    RunRcpListReport(ArchiveHost(), [&](TAbstRcpListDM& dm) { dm.PrintFeedPrgComparison(acFeedPrgsCompare->text(), id); });
}

void TfmFeedPrgList::PlanPurchases()
{
    const TRcpArchiveHost& host = ArchiveHost();
    if (!host.ShowProductionPlan)
        return;
    // Counted by the storage through the archive's own transaction, so marks that are not
    // committed yet are included. The commit below is needed for the planning window, not for this
    // count.
    const int rations = TFeedPrgArchiveStorage(Database(), fibtDct()).MarkedRecipeCount(GetRcpDocTypeID());
    if (rations == 0) {
        AppMessageBox(LC("Ни один рацион не выбран! Используйте пробел для выбора!"), CONFMSG_WARNING);
        return;
    }
    // The planning window reads what the archive wrote (the marks).
    CommitDctRetaining(fibtDct());
    host.ShowProductionPlan(GetRcpDocTypeID(), true, miProductionPlan->text(), this);
}

// ---------------------------------------------------------------- kinds

TfmRacionPrgList::TfmRacionPrgList(const TBrowserArgs& args) : TfmFeedPrgList(args)
{
    // The base constructor has already built the window, so only the differences are set here:
    // captions, the purchase planning item and the columns a ration archive does not show.
    setObjectName(QStringLiteral("fmRacionPrgList"));
    acAdd->setText(LC("Новая программа кормления КРС по единым нормам кормления"));
    acNewFeedPrgByFPTmpl->setText(LC("Новая программа кормления КРС на базе шаблона"));
    acLoadFeedPrgListFromXML->setText(LC("Загрузить программы кормления КРС из файла"));
    acSaveFeedPrgToXML->setText(LC("Сохранить выделенную программу кормления КРС в файл"));
    acSaveFeedPrgListToXML->setText(LC("Сохранить выбранные программы кормления КРС в файл"));
    tbSaveFeedPrgListToXML->SetCaption(LC("Сохранить программы кормления КРС в файл"));
    miReportRawByProd->setText(LC("Расход сырья по рационам"));
    miProductionPlan->setVisible(static_cast<bool>(ArchiveHost().ShowProductionPlan));
    for (const char* hidden : {"SUM_QNT", "AVG_WEIGHT"})
        if (TColumnEh* c = FindGridColumn(dgrDDB, QString::fromLatin1(hidden)))
            c->SetVisible(false);
    if (TColumnEh* c = FindGridColumn(dgrRcpList, QStringLiteral("PROD_NAME")))
        c->SetVisible(false);
    if (auto* title = findChild<QLabel*>(QStringLiteral("lblRcpList")))
        title->setText(LC("Рационы кормовой программы"));
    if (auto* title = findChild<QLabel*>(QStringLiteral("lblFeedPrgList")))
        title->setText(LC("Кормовые программы КРС"));
}

QString TfmRacionPrgList::GetKindCaption(bool plural) const
{
    return plural ? LC("Программы кормления КРС") : LC("Программа кормления КРС");
}

TfmPremixPrgList::TfmPremixPrgList(const TBrowserArgs& args) : TfmFeedPrgList(args)
{
    setObjectName(QStringLiteral("fmPremixPrgList"));
    acAdd->setText(LC("Новая программа премиксов по единым нормам кормления"));
    acLoadFeedPrgListFromXML->setText(LC("Загрузить программы премиксов из файла"));
    acSaveFeedPrgToXML->setText(LC("Сохранить выделенную программу премиксов в файл"));
    acSaveFeedPrgListToXML->setText(LC("Сохранить выбранные программы премиксов в файл"));
    tbSaveFeedPrgListToXML->SetCaption(LC("Сохранить программы премиксов в файл"));
    // The templates are phases of animals: none makes premixes.
    acNewFeedPrgByFPTmpl->setVisible(false);
    // Hiding holds only because UpdateActions leaves this command alone for premix programmes.
    acNewFeedPrgByFPTmpl->setEnabled(false);
    if (auto* title = findChild<QLabel*>(QStringLiteral("lblRcpList")))
        title->setText(LC("Премиксы кормовой программы"));
}

QString TfmPremixPrgList::GetKindCaption(bool plural) const
{
    return plural ? LC("Программы премиксов") : LC("Программа премиксов");
}

// ---------------------------------------------------------------- menus

namespace {

template <class T>
TPluginWindowClass FeedPrgArchiveClass()
{
    // GroupRootID is read from T itself. A derived archive that declares none of its own would
    // silently take the root of its base class and open the wrong tree.
    TPluginWindowClass cls = DctBrowserClass<T>();
    cls.ACLType = aclFeedPrg;
    cls.GroupRootID = T::GroupRootID;
    return cls;
}

} // namespace

// Gives the program one window class for each kind of archive, with the access list and the root
// folder filled in. A new kind needs an entry here besides its cases in GetDocType and ImportKind.
TFeedPrgArchiveClasses FeedPrgArchives()
{
    TFeedPrgArchiveClasses classes;
    classes.FeedPrg = FeedPrgArchiveClass<TfmFeedPrgList>();
    classes.RacionPrg = FeedPrgArchiveClass<TfmRacionPrgList>();
    classes.PremixPrg = FeedPrgArchiveClass<TfmPremixPrgList>();
    return classes;
}
