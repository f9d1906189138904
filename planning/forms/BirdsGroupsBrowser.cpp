/*
 * Edits bird groups in a grid beside a tree of buildings, works out the feed each group needs over
 * a chosen period and prepares two printed reports from the same data. The two date editors hold
 * the period that everything shares: the calculated column, the report variables and the settings
 * saved on closing all read it from them. The constructor builds fields, columns and actions,
 * InitBrowser then restores the dates, and only after that do date changes trigger recalculation.
 * House, product and recipe names come from three lookup datasets, which are reopened before the
 * list that shows them. Moves in the tree are checked against building levels before they are
 * allowed.
 */
#include "planning/forms/BirdsGroupsBrowser.h"

#include "core/AttributesList.h"
#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "localisation/LCStrings.h"
#include "planning/BirdGroups.h"
#include "planning/forms/PlanReports.h"
#include "planning/storage/BirdGroupsStorage.h"
#include "platform/base/DateTime.h"
#include "platform/dataset/DataSource.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"

#include <QAction>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

namespace {

const QString kStartVar = QStringLiteral("BPFeedRequirement.StartDate");
const QString kEndVar = QStringLiteral("BPFeedRequirement.EndDate");
// A building key, unlike the two constants below, which are levels compared with the result of
// BuildingType. The same key guards the root against deletion and starts the reports from the top
// of the tree.
constexpr int kRootBuilding = 1;
constexpr int kBrigade = 2;
constexpr int kHouse = 3;

// The source is handed to the owner as its parent, so callers may ignore the returned pointer, as
// the constructor does for the lookups.
TDataSource* SourceOf(QObject* owner, TDataSet* ds)
{
    auto* source = new TDataSource(owner);
    source->SetDataSet(ds);
    return source;
}

} // namespace

TfmBirdsGroupsBrowser::TfmBirdsGroupsBrowser(const TBrowserArgs& args) : TfmGroupDctBrowser(args)
{
    setObjectName(QStringLiteral("fmBirdsGroupsBrowser"));
    TBirdGroupsStorage::PrepareGroups(fdsDct);
    fdsDct.AutoUpdateOptions.KeyFields = KeyField();

    TBirdGroupsStorage::PrepareLookups(fdsHouses, fdsProducts, fdsRecipes);
    for (TDataSet* ds : std::initializer_list<TDataSet*>{&fdsHouses, &fdsProducts, &fdsRecipes})
        SourceOf(this, ds);

    // The lookup fields store nothing themselves: the row keeps BLD_ID, RAW_ID and RCP_ID, and
    // each field shows the name found under that key. The recipe's key has a different name on
    // each side, RCP_ID in the row and DOC_ID in the lookup.
    fdsDct.AddField(QStringLiteral("BLD"), ftWideString, 50, fkLookup)
        .SetLookup(QStringLiteral("BLD_ID"), &fdsHouses, QStringLiteral("BLD_ID"), QStringLiteral("NAME"));
    fdsDct.AddField(QStringLiteral("RAW_NAME"), ftWideString, 128, fkLookup)
        .SetLookup(QStringLiteral("RAW_ID"), &fdsProducts, QStringLiteral("RAW_ID"), QStringLiteral("RAW_SHORT_NAME"));
    fdsDct.AddField(QStringLiteral("STRNUM"), ftWideString, 32, fkLookup)
        .SetLookup(QStringLiteral("RCP_ID"), &fdsRecipes, QStringLiteral("DOC_ID"), QStringLiteral("STRNUM"));
    fdsDct.AddField(QStringLiteral("COL"), ftFloat, 0, fkCalculated).SetDisplayFormat(QStringLiteral("#,##0.###"));
    // The need depends on the period as well as on the row, so a change of dates makes computed
    // values stale without any row changing; PeriodChanged handles that. The handler reads the
    // date editors through PeriodDays, so the dataset must not calculate rows before the editors
    // are created further down.
    fdsDct.OnCalcFields = [this](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("COL"))
            .SetValue(BirdGroupNeed(ds->FieldByName(QStringLiteral("HEAD_COUNT")).AsInteger(),
                                    ds->FieldByName(QStringLiteral("EAT_VALUE")).AsFloat(), PeriodDays()));
    };
    // Replaces a null head count or ration with 0 and leaves entered values alone. It is attached
    // twice: after a row enters editing, so that typing starts from a number, and before posting,
    // which also covers inserted rows and cells cleared while typing.
    auto zeroEmpty = [](TDataSet* ds) {
        for (const char* name : {"HEAD_COUNT", "EAT_VALUE"})
            if (TField* f = ds->FindField(QString::fromLatin1(name)); f && f->IsNull())
                f->SetValue(0);
    };
    fdsDct.BeforePost = zeroEmpty;
    fdsDct.AfterEdit = zeroEmpty;

    dgrDDB->SetReadOnly(false);
    dgrDDB->SetEditing(true);
    // With whole-row selection off, a single cell can be focused and typed into.
    dgrDDB->SetOption(dgRowSelect, false);
    AddGridColumn(dgrDDB, QStringLiteral("BLD"), QStringLiteral("Птичник"), 0, 0, false, false, 90);
    AddGridColumn(dgrDDB, QStringLiteral("RAW_NAME"), QStringLiteral("Тип продукции"), 0, 0, false, false, 220);
    AddGridColumn(dgrDDB, QStringLiteral("STRNUM"), QStringLiteral("Рецепт"), 0, 0, false, false, 80);
    AddGridColumn(dgrDDB, QStringLiteral("HEAD_COUNT"), QStringLiteral("Поголовье"), 0, 0, false, false, 75);
    AddGridColumn(dgrDDB, QStringLiteral("EAT_VALUE"), QStringLiteral("Суточная дача, г"), 0, 0, false, false, 110);
    AddGridColumn(dgrDDB, QStringLiteral("PARTY"), QStringLiteral("Партия"), 0, 0, false, false, 100);
    AddGridColumn(dgrDDB, QStringLiteral("COL"), QStringLiteral("Потребность, кг"), 0, 0, true, false, 110);

    // The period: "C:" and "По:" above the tree and the list.
    auto* period = new QWidget(TopPanel);
    // The fixed vertical policy keeps the date strip at its natural height when the panel above
    // the tree and list is resized.
    period->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    period->setObjectName(QStringLiteral("pnlPeriod"));
    auto* row = new QHBoxLayout(period);
    row->setContentsMargins(6, 2, 6, 2);
    auto dateEdit = [period](const char* name) {
        auto* edit = new QDateEdit(period);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        return edit;
    };
    edStartDate = dateEdit("edStartDate");
    edEndDate = dateEdit("edEndDate");
    auto* lblStartDate = new QLabel(QStringLiteral("C:"), period);
    lblStartDate->setObjectName(QStringLiteral("lblStartDate"));
    auto* lblEndDate = new QLabel(QStringLiteral("По:"), period);
    lblEndDate->setObjectName(QStringLiteral("lblEndDate"));
    row->addWidget(lblStartDate);
    row->addWidget(edStartDate);
    row->addWidget(lblEndDate);
    row->addWidget(edEndDate);
    row->addStretch();
    TopPanel->layout()->addWidget(period);

    acRawReqReport = new QAction(LC("Потребность в сырье по птичникам"), this);
    acRawReqReport->setObjectName(QStringLiteral("acRawReqReport"));
    acFeedReqReport = new QAction(LC("Потребность в кормах по птичникам"), this);
    acFeedReqReport->setObjectName(QStringLiteral("acFeedReqReport"));
    // Each action is shared by the toolbar and the report menu, so this one connection serves both
    // places.
    connect(acRawReqReport, &QAction::triggered, this, [this] { RunReport(brRawsByHouses); });
    connect(acFeedReqReport, &QAction::triggered, this, [this] { RunReport(brFeedsByHouses); });
    tbrMain->addAction(acRawReqReport);
    tbrMain->addAction(acFeedReqReport);
    miReports = mmWindowMenu->addMenu(LC("Отчеты"));
    miReports->setObjectName(QStringLiteral("miReports"));
    miReports->addAction(acRawReqReport);
    miReports->addAction(acFeedReqReport);
}

QString TfmBirdsGroupsBrowser::GetWindowCaption() const { return LC("Расчет потребности в кормах"); }

QString TfmBirdsGroupsBrowser::GetGroupsSelectSQL() const { return TBirdGroupsStorage::BuildingsSelectSQL(); }

void TfmBirdsGroupsBrowser::InitBrowser()
{
    TfmGroupDctBrowser::InitBrowser();
    Flag |= dfSmartInsert;
    // The period of the last session (today and ten days on at first).
    QDate start = QDate::currentDate();
    QDate end = start.addDays(10);
    if (TAbstAttributesList* vars = Host().SettingsOrNull()) {
        // The defaults are bound before the values are read, so the variables have something to
        // return when no period was stored.
        vars->BindUserVar(kStartVar, CFGVT_DOUBLE, DateFromQt(start));
        vars->BindUserVar(kEndVar, CFGVT_DOUBLE, DateFromQt(end));
        const double s = vars->GetVarValues(kStartVar).toDouble();
        const double e = vars->GetVarValues(kEndVar).toDouble();
        // Dates are kept as day numbers, and the stored period is taken only as a pair: with a
        // start of 46000 and an end of 0 both are dropped, and the window shows today to ten days
        // on.
        if (s >= 1 && e >= 1) {
            start = DateTimeToQt(s).date();
            end = DateTimeToQt(e).date();
        }
    }
    // The dates are set before the signals are connected; otherwise filling the editors would call
    // PeriodChanged, which opens the list if it is still closed.
    edStartDate->setDate(start);
    edEndDate->setDate(end);
    connect(edStartDate, &QDateEdit::dateChanged, this, [this] { PeriodChanged(); });
    connect(edEndDate, &QDateEdit::dateChanged, this, [this] { PeriodChanged(); });
}

void TfmBirdsGroupsBrowser::PrepareData()
{
    // The lookups are refreshed before the base class prepares the list, so that its rows find
    // current house, product and recipe names.
    ReopenLookups();
    TfmGroupDctBrowser::PrepareData();
}

int TfmBirdsGroupsBrowser::PeriodDays() const { return BirdFeedDays(edStartDate->date(), edEndDate->date()); }

void TfmBirdsGroupsBrowser::SetPeriod(const QDate& start, const QDate& end)
{
    // Once the signals are connected, each date that really changes triggers its own
    // recalculation. Changing both therefore passes through a moment with the new start and the
    // old end.
    edStartDate->setDate(start);
    edEndDate->setDate(end);
}

void TfmBirdsGroupsBrowser::PeriodChanged()
{
    if (!fdsDct.Active())
        fdsDct.Open();
    // Only the calculated values are discarded and the grid repainted; the rows are not read
    // again, since their stored fields do not depend on the period.
    fdsDct.InvalidateCalcFields();
    dgrDDB->viewport()->update();
}

void TfmBirdsGroupsBrowser::ReopenLookups()
{
    for (TpFIBDataSet* ds : {&fdsHouses, &fdsProducts, &fdsRecipes})
        ReopenDataSet(ds);
}

// The list always holds every bird group: a move in the tree only posts
// what is being typed and names the building new rows go to.
void TfmBirdsGroupsBrowser::AfterGroupMove()
{
    // The typed row is posted first, while the current group is still the one it was entered
    // under. The new group key becomes null when the tree is closed or empty.
    PostIfEditing(&fdsDct);
    FCurrentGroupID = fdsGroups.Active() && !fdsGroups.IsEmpty() ? fdsGroups.FieldByName(GroupKeyField()).Value() : QVariant();
    if (!fdsDct.Active())
        fdsDct.Open();
}

void TfmBirdsGroupsBrowser::AfterGroupUpdate(TUpdateKind)
{
    // A house renamed, added or moved: the house names of the list follow.
    ReopenDataSet(&fdsHouses);
}

void TfmBirdsGroupsBrowser::NewRowDefaults(TDataSet* dataSet)
{
    // The base class sets its defaults first, and the zeros are then written over whatever it left
    // in these two fields.
    TfmGroupDctBrowser::NewRowDefaults(dataSet);
    dataSet->FieldByName(QStringLiteral("HEAD_COUNT")).SetValue(0);
    dataSet->FieldByName(QStringLiteral("EAT_VALUE")).SetValue(0.0);
}

bool TfmBirdsGroupsBrowser::DeleteCurrentRecord()
{
    // The refusal applies only while the tree has the focus. With the focus in the grid, deletion
    // goes to the base class even if the root is selected in the tree.
    if (ActiveControl() == dbtGroups && CurrentGroupID().toInt() == kRootBuilding) {
        AppMessageBox(LC("Нельзя удалить эту запись!\r\nОна является корневой!"), CONFMSG_ERROR);
        return false;
    }
    return TfmGroupDctBrowser::DeleteCurrentRecord();
}

void TfmBirdsGroupsBrowser::AfterDataChanged()
{
    // A group just inserted is still being typed: it is read once posted.
    if (fdsDct.State() == dsInsert)
        return;
    // Houses are reopened before the list so that refreshed rows resolve their names. The current
    // key is taken before the refresh, because it is what the position is restored by; an empty
    // list gives a null key.
    ReopenDataSet(&fdsHouses);
    const QVariant key = DataSetHasRecords(&fdsDct) ? fdsDct.FieldByName(KeyField()).Value() : QVariant();
    RefreshDataSetKeepPosition(&fdsDct, KeyField(), key, true);
}

int TfmBirdsGroupsBrowser::BuildingType(int key) const
{
    return TBirdGroupsStorage(Database(), fibtDct()).BuildingType(key);
}

QString TfmBirdsGroupsBrowser::GroupMoveRefusal(int buildingKey, int targetKey) const
{
    // The checks run from the broadest to the narrowest, and the first that fails supplies the
    // message. A brigade with houses is refused wherever it is dropped; a house (3) dropped on
    // another house (3) gets the second message, not the third; a house dropped on a brigade (2)
    // passes all of them.
    if (TBirdGroupsStorage(Database(), fibtDct()).HasChildren(buildingKey))
        return LC("Нельзя переместить группу имеющую подгруппы!");
    if (BuildingType(targetKey) == kHouse)
        return LC("Нельзя вставить группу в птичник!");
    if (BuildingType(buildingKey) == kHouse && BuildingType(targetKey) != kBrigade)
        return LC("Птичник можно поместить только в бригады!");
    return {};
}

bool TfmBirdsGroupsBrowser::AllowGroupDrop(bool objectDrag, int key, int targetKey)
{
    // Bird groups change their house in the grid, not by a drag.
    if (objectDrag)
        return false;
    const QString refusal = GroupMoveRefusal(key, targetKey);
    if (refusal.isEmpty())
        return true;
    AppMessageBox(refusal, CONFMSG_ERROR);
    return false;
}

void TfmBirdsGroupsBrowser::DoCloseBrowser()
{
    if (TAbstAttributesList* vars = Host().SettingsOrNull()) {
        vars->SetVarValues(kStartVar, DateFromQt(edStartDate->date()));
        vars->SetVarValues(kEndVar, DateFromQt(edEndDate->date()));
        // A failure to save the period is reported but does not keep the window open: the base
        // class still closes it.
        try {
            vars->SaveUserVars();
        } catch (const Exception& e) {
            AppMessageBox(e.Message(), CONFMSG_ERROR);
        }
    }
    TfmGroupDctBrowser::DoCloseBrowser();
}

// ---------------------------------------------------------------- reports

bool TfmBirdsGroupsBrowser::PrepareRequirementReport(TBirdReport kind, TfrxReport& report)
{
    // Posting first lets the report queries see the row that is still being typed.
    PostIfEditing(&fdsDct);
    // Each detail dataset goes before the source of its master.
    TBirdReportSets sets = TBirdGroupsStorage(Database(), fibtDct()).ReportSets();
    // The datasets are moved into locals so that their destruction order follows the declarations
    // here: each detail goes before the source it is attached to. The chain runs from the root
    // building to brigades, then bird groups, then the raw materials of each group; the raw
    // material and recipe lists stand outside it.
    auto mainBirds = std::move(sets.MainBirds);
    mainBirds->ParamByName(QStringLiteral("BLD_ID")).SetValue(kRootBuilding);
    TDataSource dsMainBirds(mainBirds.get());
    auto brigades = std::move(sets.Brigades);
    brigades->SetDataSource(&dsMainBirds);
    TDataSource dsBrigades(brigades.get());
    auto birds = std::move(sets.Birds);
    birds->SetDataSource(&dsBrigades);
    TDataSource dsBirds(birds.get());
    auto rawByBirds = std::move(sets.RawByBirds);
    rawByBirds->SetDataSource(&dsBirds);
    auto raws = std::move(sets.Raws);
    auto rcps = std::move(sets.Rcps);
    raws->Open();
    // Only the raw material report needs this list to have rows, so the feed report goes on
    // without it.
    if (kind == brRawsByHouses && raws->IsEmpty()) {
        AppMessageBox(LC("Не задано ни одного рецепта для птичников. \r\nЗадайте рецепт хотя бы для одного птичника и повторите "
                         "попытку."),
                      CONFMSG_ERROR);
        return false;
    }
    const bool byRaws = kind == brRawsByHouses;
    const QString caption = byRaws ? acRawReqReport->text() : acFeedReqReport->text();
    TfrxDataSetOwner* owner = report.Owner();
    // These wrappers live only until this function returns, while the report belongs to the
    // caller. The pages must therefore be fully prepared here, before they are shown.
    TfrxDBDataset frdsMainBirds(owner, QStringLiteral("frdsMainBirds"), mainBirds.get());
    TfrxDBDataset frdsChildBrigade(owner, QStringLiteral("frdsChildBrigade"), brigades.get());
    TfrxDBDataset frdsChildBirds(owner, QStringLiteral("frdsChildBirds"), birds.get());
    TfrxDBDataset frdsRawByBirds(owner, QStringLiteral("frdsRawByBirds"), rawByBirds.get());
    TfrxDBDataset frdsRaws(owner, QStringLiteral("frdsRaws"), raws.get());
    TfrxDBDataset frdsRcps(owner, QStringLiteral("frdsRcps"), rcps.get());
    // Details are closed before their masters, the reverse of the opening order below.
    const auto closeAll = [&] {
        for (TpFIBDataSet* ds : {rawByBirds.get(), birds.get(), brigades.get(), mainBirds.get(), raws.get(), rcps.get()})
            ds->Close();
    };
    try {
        LoadPlanReport(Context(), report, byRaws ? QStringLiteral("Common/RawSummaryByHouses") : QStringLiteral("Common/RcpsByHouses"));
        report.ReportTitle = caption;
        report.SetVariable(QStringLiteral("начало"), edStartDate->date());
        report.SetVariable(QStringLiteral("конец"), edEndDate->date());
        report.SetVariable(QStringLiteral("Period"), PeriodDays());
        SetReportStrVariable(report, QStringLiteral("предприятие"), EnterpriseName(Database()));
        mainBirds->Open();
        brigades->Open();
        birds->Open();
        rawByBirds->Open();
        rcps->Open();
        // A cell of the raw columns: what the current group eats of the
        // current raw material over the period.
        report.OnGetValue = [&](const QString& name, QVariant& value) {
            // Other names leave the value untouched.
            if (name.compare(QLatin1String("RawQnt"), Qt::CaseInsensitive) != 0)
                return;
            // The detail rows already belong to the current bird group, so the loop only picks out
            // the current raw material and adds up its daily amounts. Two matching rows of 40 and
            // 10 kg over a period of 10 days give 500 kg. Every such cell scans the rows anew and
            // leaves the cursor at the end.
            double kg = 0;
            const int rawID = raws->FieldByName(QStringLiteral("RAW_ID")).AsInteger();
            for (rawByBirds->First(); !rawByBirds->Eof(); rawByBirds->Next())
                if (rawByBirds->FieldByName(QStringLiteral("RAW_ID")).AsInteger() == rawID)
                    kg += rawByBirds->FieldByName(QStringLiteral("DAY_KG")).AsFloat();
            value = kg * PeriodDays();
        };
        report.PrepareReport();
        // The handler captures this function's locals by reference, and the report outlives them,
        // so it is detached on success and on failure alike.
        report.OnGetValue = nullptr;
    } catch (...) {
        report.OnGetValue = nullptr;
        closeAll();
        throw;
    }
    closeAll();
    return true;
}

void TfmBirdsGroupsBrowser::RunReport(TBirdReport kind)
{
    RunUserOperation([this, kind] {
        // The owner is declared before the report that points to it, so it is destroyed after it.
        // A false result shows nothing more, as the user has already seen the message.
        TfrxDataSetOwner owner;
        TfrxReport report(&owner);
        if (PrepareRequirementReport(kind, report))
            report.ShowPreparedReport(this);
    });
}

QWidget* OpenBirdsGroupsBrowser(const TAppContext& context, QWidget* owner)
{
    return ::ShowBrowser<TfmBirdsGroupsBrowser>(context, owner);
}
