#include "planning/forms/BirdsGroupsBrowser.h"

#include "core/AttributesList.h"
#include "core/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/QueryHelpers.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "localisation/LCStrings.h"
#include "planning/BirdGroups.h"
#include "planning/forms/PlanReports.h"
#include "platform/base/DateTime.h"
#include "platform/dataset/DataSource.h"
#include "platform/firebird/FbQuery.h"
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

namespace {

const QString kStartVar = QStringLiteral("BPFeedRequirement.StartDate");
const QString kEndVar = QStringLiteral("BPFeedRequirement.EndDate");
constexpr int kRootBuilding = 1;
constexpr int kBrigade = 2;
constexpr int kHouse = 3;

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
    // The procedure's rows joined to the table, so that the columns are the table's own and typed in place.
    fdsDct.SetSelectSQL(QStringLiteral(
        "select b.BIRD_ID, b.BLD_ID, b.RAW_ID, b.RCP_ID, b.HEAD_COUNT, b.EAT_VALUE, b.PARTY, s.DOC_ID\n"
        "from sp_sel_birds s join BIRD_GROUPS b on b.BIRD_ID = s.BIRD_ID\n"
        "left join BUILDINGS h on h.BLD_ID = b.BLD_ID\n"
        "order by h.SEQUENCE_ID, h.NAME, b.PARTY, b.BIRD_ID"));
    fdsDct.SetInsertSQL(QStringLiteral(
        "insert into BIRD_GROUPS (BIRD_ID, BLD_ID, RCP_ID, RAW_ID, HEAD_COUNT, EAT_VALUE, PARTY)\n"
        "values (:BIRD_ID, :BLD_ID, :RCP_ID, :RAW_ID, :HEAD_COUNT, :EAT_VALUE, :PARTY)"));
    fdsDct.SetUpdateSQL(QStringLiteral(
        "update BIRD_GROUPS set BLD_ID = :BLD_ID, RCP_ID = :RCP_ID, RAW_ID = :RAW_ID, HEAD_COUNT = :HEAD_COUNT,\n"
        "  EAT_VALUE = :EAT_VALUE, PARTY = :PARTY\nwhere BIRD_ID = :OLD_BIRD_ID"));
    fdsDct.SetDeleteSQL(QStringLiteral("delete from BIRD_GROUPS where BIRD_ID = :OLD_BIRD_ID"));
    fdsDct.AutoUpdateOptions.KeyFields = KeyField();

    fdsHouses.SetSelectSQL(QStringLiteral("select distinct BLD_ID, NAME from BUILDINGS where BLD_TYPE_R = 3"));
    fdsProducts.SetSelectSQL(QStringLiteral(
        "select distinct r.RAW_ID, cast(coalesce(rr.RAW_SHORT_NAME, r.RAW_NAME) as varchar(128)) RAW_SHORT_NAME\n"
        "from V_RAW_DICT r left join V_RAW_DICT_RAW rr on rr.RAW_ID = r.RAW_ID\n"
        "where r.RAW_ID in (select l.PROD_ID from RCPLIST l join DOC_DCT d on d.DOC_ID = l.RCP_ID where d.DOC_TYPE_ID = 21)"));
    // A recipe without a designation is known by its number.
    fdsRecipes.SetSelectSQL(QStringLiteral(
        "select distinct d.DOC_ID, cast(coalesce(nullif(trim(d.STRNUM), ''), cast(d.DOC_NUM as varchar(20))) as varchar(32)) STRNUM, d.DOC_NUM\n"
        "from DOC_DCT d where d.DOC_TYPE_ID = 21"));
    for (TDataSet* ds : std::initializer_list<TDataSet*>{&fdsHouses, &fdsProducts, &fdsRecipes})
        SourceOf(this, ds);

    fdsDct.AddField(QStringLiteral("BLD"), ftWideString, 50, fkLookup)
        .SetLookup(QStringLiteral("BLD_ID"), &fdsHouses, QStringLiteral("BLD_ID"), QStringLiteral("NAME"));
    fdsDct.AddField(QStringLiteral("RAW_NAME"), ftWideString, 128, fkLookup)
        .SetLookup(QStringLiteral("RAW_ID"), &fdsProducts, QStringLiteral("RAW_ID"), QStringLiteral("RAW_SHORT_NAME"));
    fdsDct.AddField(QStringLiteral("STRNUM"), ftWideString, 32, fkLookup)
        .SetLookup(QStringLiteral("RCP_ID"), &fdsRecipes, QStringLiteral("DOC_ID"), QStringLiteral("STRNUM"));
    fdsDct.AddField(QStringLiteral("COL"), ftFloat, 0, fkCalculated).SetDisplayFormat(QStringLiteral("#,##0.###"));
    fdsDct.OnCalcFields = [this](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("COL"))
            .SetValue(BirdGroupNeed(ds->FieldByName(QStringLiteral("HEAD_COUNT")).AsInteger(),
                                    ds->FieldByName(QStringLiteral("EAT_VALUE")).AsFloat(), PeriodDays()));
    };
    auto zeroEmpty = [](TDataSet* ds) {
        for (const char* name : {"HEAD_COUNT", "EAT_VALUE"})
            if (TField* f = ds->FindField(QString::fromLatin1(name)); f && f->IsNull())
                f->SetValue(0);
    };
    fdsDct.BeforePost = zeroEmpty;
    fdsDct.AfterEdit = zeroEmpty;

    dgrDDB->SetReadOnly(false);
    dgrDDB->SetEditing(true);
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

void TfmBirdsGroupsBrowser::InitBrowser()
{
    TfmGroupDctBrowser::InitBrowser();
    Flag |= dfSmartInsert;
    // The period of the last session (today and ten days on at first).
    QDate start = QDate::currentDate();
    QDate end = start.addDays(10);
    if (TAbstAttributesList* vars = Host().SettingsOrNull()) {
        vars->BindUserVar(kStartVar, CFGVT_DOUBLE, DateFromQt(start));
        vars->BindUserVar(kEndVar, CFGVT_DOUBLE, DateFromQt(end));
        const double s = vars->GetVarValues(kStartVar).toDouble();
        const double e = vars->GetVarValues(kEndVar).toDouble();
        if (s >= 1 && e >= 1) {
            start = DateTimeToQt(s).date();
            end = DateTimeToQt(e).date();
        }
    }
    edStartDate->setDate(start);
    edEndDate->setDate(end);
    connect(edStartDate, &QDateEdit::dateChanged, this, [this] { PeriodChanged(); });
    connect(edEndDate, &QDateEdit::dateChanged, this, [this] { PeriodChanged(); });
}

void TfmBirdsGroupsBrowser::PrepareData()
{
    ReopenLookups();
    TfmGroupDctBrowser::PrepareData();
}

int TfmBirdsGroupsBrowser::PeriodDays() const { return BirdFeedDays(edStartDate->date(), edEndDate->date()); }

void TfmBirdsGroupsBrowser::SetPeriod(const QDate& start, const QDate& end)
{
    edStartDate->setDate(start);
    edEndDate->setDate(end);
}

void TfmBirdsGroupsBrowser::PeriodChanged()
{
    if (!fdsDct.Active())
        fdsDct.Open();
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
    TfmGroupDctBrowser::NewRowDefaults(dataSet);
    dataSet->FieldByName(QStringLiteral("HEAD_COUNT")).SetValue(0);
    dataSet->FieldByName(QStringLiteral("EAT_VALUE")).SetValue(0.0);
}

bool TfmBirdsGroupsBrowser::DeleteCurrentRecord()
{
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
    ReopenDataSet(&fdsHouses);
    const QVariant key = DataSetHasRecords(&fdsDct) ? fdsDct.FieldByName(KeyField()).Value() : QVariant();
    RefreshDataSetKeepPosition(&fdsDct, KeyField(), key, true);
}

int TfmBirdsGroupsBrowser::BuildingType(int key) const
{
    IGCFIBQuery q = ExecFIBSQL(Database(), QStringLiteral("select BLD_TYPE_R from BUILDINGS where BLD_ID = ?"), {key}, fibtDct());
    return q->Eof() ? 0 : q->Fields(0).AsInteger();
}

QString TfmBirdsGroupsBrowser::GroupMoveRefusal(int buildingKey, int targetKey) const
{
    IGCFIBQuery children = ExecFIBSQL(Database(), QStringLiteral("select first 1 1 from BUILDINGS where PARENT = ? and BLD_ID <> ?"),
                                      {buildingKey, buildingKey}, fibtDct());
    if (!children->Eof())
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
    PostIfEditing(&fdsDct);
    auto dataSet = [this](const QString& name, const QString& sql) {
        auto ds = std::make_unique<TpFIBDataSet>(name);
        ds->SetDatabase(Database());
        ds->SetTransaction(fibtDct());
        ds->SetSelectSQL(sql);
        return ds;
    };
    auto mainBirds = dataSet(QStringLiteral("fdsMainBirds"), QStringLiteral("select * from sp_Report_Bird_FeedReq_Bld(:BLD_ID)"));
    mainBirds->ParamByName(QStringLiteral("BLD_ID")).SetValue(kRootBuilding);
    TDataSource dsMainBirds(mainBirds.get());
    auto brigades = dataSet(QStringLiteral("fdsChildBrigade"), QStringLiteral("select * from sp_report_bird_Feed_Req_Bld(:BLD_ID)"));
    brigades->SetDataSource(&dsMainBirds);
    TDataSource dsBrigades(brigades.get());
    auto birds = dataSet(QStringLiteral("fdsChildBirds"),
                         QStringLiteral("select h.NAME, b.*, cast('не используется' as varchar(20)) SUMMA,\n"
                                        "  cast(coalesce(nullif(trim(d.STRNUM), ''), cast(d.DOC_NUM as varchar(20))) as varchar(32)) STRNUM,\n"
                                        "  p.RAW_NAME PROD_NAME, b.HEAD_COUNT * 0.001 * b.EAT_VALUE DAY_KG\n"
                                        "from BIRD_GROUPS b join BUILDINGS h on h.BLD_ID = b.BLD_ID\n"
                                        "left join DOC_DCT d on d.DOC_ID = b.RCP_ID\n"
                                        "left join V_RAW_DICT p on p.RAW_ID = b.RAW_ID\n"
                                        "where h.PARENT = :BLD_ID\norder by h.SEQUENCE_ID, h.NAME, b.PARTY"));
    birds->SetDataSource(&dsBrigades);
    TDataSource dsBirds(birds.get());
    auto rawByBirds = dataSet(QStringLiteral("fdsRawByBirds"),
                              QStringLiteral("select * from sp_Report_Bird_FeedReq(:BLD_ID, :PARTY, null)"));
    rawByBirds->SetDataSource(&dsBirds);
    auto raws = dataSet(QStringLiteral("fdsRaws"), QStringLiteral("select * from sp_Report_Bird_Feed_Req_Raws"));
    auto rcps = dataSet(QStringLiteral("fdsRcps"), QStringLiteral("select * from sp_Report_Bird_Feed_Req_Rcps"));
    raws->Open();
    if (kind == brRawsByHouses && raws->IsEmpty()) {
        AppMessageBox(LC("Не задано ни одного рецепта для птичников. \r\nЗадайте рецепт хотя бы для одного птичника и повторите "
                         "попытку."),
                      CONFMSG_ERROR);
        return false;
    }
    const bool byRaws = kind == brRawsByHouses;
    const QString caption = byRaws ? acRawReqReport->text() : acFeedReqReport->text();
    TfrxDataSetOwner* owner = report.Owner();
    TfrxDBDataset frdsMainBirds(owner, QStringLiteral("frdsMainBirds"), mainBirds.get());
    TfrxDBDataset frdsChildBrigade(owner, QStringLiteral("frdsChildBrigade"), brigades.get());
    TfrxDBDataset frdsChildBirds(owner, QStringLiteral("frdsChildBirds"), birds.get());
    TfrxDBDataset frdsRawByBirds(owner, QStringLiteral("frdsRawByBirds"), rawByBirds.get());
    TfrxDBDataset frdsRaws(owner, QStringLiteral("frdsRaws"), raws.get());
    TfrxDBDataset frdsRcps(owner, QStringLiteral("frdsRcps"), rcps.get());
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
            if (name.compare(QLatin1String("RawQnt"), Qt::CaseInsensitive) != 0)
                return;
            double kg = 0;
            const int rawID = raws->FieldByName(QStringLiteral("RAW_ID")).AsInteger();
            for (rawByBirds->First(); !rawByBirds->Eof(); rawByBirds->Next())
                if (rawByBirds->FieldByName(QStringLiteral("RAW_ID")).AsInteger() == rawID)
                    kg += rawByBirds->FieldByName(QStringLiteral("DAY_KG")).AsFloat();
            value = kg * PeriodDays();
        };
        report.PrepareReport();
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
        TfrxDataSetOwner owner;
        TfrxReport report(&owner);
        if (PrepareRequirementReport(kind, report))
            report.ShowPreparedReport(this);
    });
}

QWidget* OpenBirdsGroupsBrowser(const TAppContext& context, QWidget* owner)
{
    return ShowBrowser<TfmBirdsGroupsBrowser>(context, owner);
}
