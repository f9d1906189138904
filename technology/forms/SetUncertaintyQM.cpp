/*
 * Runs two linked grids over memory tables: the recipe's components, and the nutrients of the
 * current component with three exclusive check boxes. Scrolling the components reaches
 * ReadSituations, which refills the nutrients from the store. Ticking a box reaches Choose through
 * the field's OnChange; it settles the other boxes and writes the choice. FShownRaw remembers
 * which component the nutrient rows belong to, and -1 forces a reload. FChoosing mutes Choose
 * while the code itself changes the fields.
 */
#include "technology/forms/SetUncertaintyQM.h"

#include "core/ParamStore.h"
#include "dictionaries/framework/AppContext.h"
#include "core/forms/GridUtils.h"
#include "localisation/LCStrings.h"
#include "platform/base/ScopeGuard.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpRaw.h"
#include "technology/storage/VariationStore.h"
#include "technology/variation/RcpVariationRecipe.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QToolBar>
#include <QMetaObject>
#include <algorithm>
#include <exception>

namespace {

// Pairs each check field with its situation code. The field holds that code when checked and 0
// when not. The constructor's titles are indexed in step with this table, so both must keep the
// same order.
const struct {
    const char* Field;
    int Situation;
} kChecks[] = {{"CHECKANALYSIS", vcAnalysis}, {"CHECKSUPPLIER", vcSupplier}, {"CHECKTABLE", vcTable}};

} // namespace

TfmSetUncertaintyQM::TfmSetUncertaintyQM(const TBrowserArgs& args) : TfmAbstDctBrowser(args)
{
    setObjectName(QStringLiteral("fmSetUncertaintyQM"));
    mdsComponents.AddField(QStringLiteral("RAW_NAME"), ftWideString, 128);
    mdsComponents.AddField(QStringLiteral("RAW_ID"), ftInteger);
    mdsComponents.AddField(QStringLiteral("RAW_PERCENT"), ftFloat);
    FSource = new TDataSource(&mdsComponents, this);
    dgrDDB->SetDataSource(FSource);
    dgrDDB->SetReadOnly(true);
    dgrDDB->SetEditing(false);
    dgrDDB->SetOption(dgRowSelect, true);
    QFont bold = dgrDDB->font();
    bold.setBold(true);
    dgrDDB->setFont(bold);
    AddGridColumn(dgrDDB, QStringLiteral("RAW_NAME"), LC("Компоненты рецепта"), 0, 0, true, false, 240);
    AddGridColumn(dgrDDB, QStringLiteral("RAW_PERCENT"), LC("% ввода"), 0, 0, true, false, 70);

    fdsDctQM.AddField(QStringLiteral("QLT_ID"), ftInteger);
    fdsDctQM.AddField(QStringLiteral("QLT_NAME"), ftWideString, 150);
    for (const auto& c : kChecks)
        fdsDctQM.AddField(QLatin1String(c.Field), ftInteger);
    FSourceQM = new TDataSource(&fdsDctQM, this);
    lbQM = new QLabel(LC("Показатели питательности"), RightPanel);
    lbQM->setObjectName(QStringLiteral("lbQM"));
    lbQM->setAlignment(Qt::AlignCenter);
    RightPanel->layout()->addWidget(lbQM);
    dgrQM = new TDBGridEh(RightPanel);
    dgrQM->setObjectName(QStringLiteral("dgrQM"));
    dgrQM->setFont(bold);
    dgrQM->SetDataSource(FSourceQM);
    dgrQM->SetEditing(true);
    dgrQM->SetOption(dgRowSelect, false);
    RightPanel->layout()->addWidget(dgrQM);
    RightPanel->setMinimumWidth(560);
    RightPanel->show();
    AddGridColumn(dgrQM, QStringLiteral("QLT_NAME"), LC("Наименование"), 0, 0, true, false, 180);
    const QString titles[] = {LC("Аналитические данные"), LC("Данные поставщика"), LC("Табличные данные")};
    for (size_t i = 0; i < 3; ++i) {
        TColumnEh* col = AddGridColumn(dgrQM, QLatin1String(kChecks[i].Field), titles[i], 0, 0, false, false, 120);
        col->SetCheckboxes(true);
        // The first key is the checked value, the second the cleared one: a tick puts the
        // situation's own code in the field, not 1, and Choose compares with that code.
        col->SetKeyList({QString::number(kChecks[i].Situation), QStringLiteral("0")});
        const QString field = QLatin1String(kChecks[i].Field);
        const int situation = kChecks[i].Situation;
        // Field and situation are captured by value because the handler outlives this pass of the
        // loop.
        fdsDctQM.FieldByName(field).OnChange = [this, field, situation](TField*) { Choose(field, situation); };
    }

    acFilterQltID = new QAction(LC("Показывать только балансируемые показатели питальности"), this);
    acFilterQltID->setObjectName(QStringLiteral("acFilterQltID"));
    acFilterQltID->setToolTip(LC("Показывать только балансируемые показатели питальности"));
    acFilterQltID->setProperty("category", LC("Основные"));
    acFilterQltID->setCheckable(true);
    // Set before toggled is connected, so the starting state triggers no reload.
    acFilterQltID->setChecked(true);
    addAction(acFilterQltID);
    if (tbrMain)
        tbrMain->addAction(acFilterQltID);
    connect(acFilterQltID, &QAction::toggled, this, [this] {
        // The component has not changed, so without this reset ReadSituations would return early
        // and the filter would have no effect.
        FShownRaw = -1;
        ReadSituations();
    });
    resize(1000, 480);
}

QString TfmSetUncertaintyQM::GetWindowCaption() const { return LC("Установка степени неопределенности показателей питательности"); }

TfmSetUncertaintyQM* TfmSetUncertaintyQM::Create(const TAppContext& context, TMixedFeedRcpData& rcp, QWidget* owner,
                                                 bool modal)
{
    TParamStore params;
    params.SetObjectVar(QStringLiteral("Rcp"), &rcp);
    auto* w = ::CreateBrowser<TfmSetUncertaintyQM>({context, owner, &params, rcp.Tran(), modal});
    // Rcp is still null while CreateBrowser runs; a scroll that comes that early stops at the
    // guard in ReadSituations.
    w->Rcp = &rcp;
    w->FBalanced = TRcpVariationRecipe(rcp).BalancedQltIDs();
    std::vector<std::vector<QVariant>> rows;
    for (const auto& raw : rcp.RawList())
        rows.push_back({raw->RawName(), raw->RawID(), raw->RawPct()});
    // Largest percent first, and equal percents keep the recipe's order: 12, 40, 12 becomes 40,
    // then the two 12s as they stood.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a[2].toDouble() > b[2].toDouble(); });
    w->mdsComponents.CreateDataSet();
    w->mdsComponents.AppendRows(std::move(rows));
    w->fdsDctQM.CreateDataSet();
    w->PrepareData();
    w->mdsComponents.First();
    // If the steps above have already scrolled to the first component, FShownRaw matches and this
    // call returns at once.
    w->ReadSituations();
    return w;
}

void TfmSetUncertaintyQM::Execute(const TAppContext& context, TMixedFeedRcpData& rcp)
{
    std::unique_ptr<TfmSetUncertaintyQM> w(Create(context, rcp, nullptr, true));
    TBrowserOpening::RunModal(*w, bm4Browse);
}

void TfmSetUncertaintyQM::UpdateActions(QWidget* control)
{
    TfmAbstDctBrowser::UpdateActions(control);
    Commands().HideEditingCommands();
}

void TfmSetUncertaintyQM::DataScrolled()
{
    TfmAbstDctBrowser::DataScrolled();
    ReadSituations();
}

void TfmSetUncertaintyQM::ReadSituations()
{
    if (!Rcp || !fdsDctQM.Active() || !mdsComponents.Active())
        return;
    // An empty component table gives 0, which leaves the nutrient grid empty. It differs from the
    // initial -1, so even the first call for an empty recipe goes through.
    const int raw = mdsComponents.IsEmpty() ? 0 : mdsComponents.FieldByName(QStringLiteral("RAW_ID")).AsInteger();
    if (raw == FShownRaw)
        return;
    FShownRaw = raw;
    std::vector<std::vector<QVariant>> rows;
    if (raw != 0) {
        TRcpQltDispersionStore store(Context().Database ? Context().Database() : nullptr, Rcp->Tran());
        for (const TRcpQltSituation& s : store.Situations(Rcp->RcpID(), raw)) {
            if (acFilterQltID->isChecked() && std::find(FBalanced.begin(), FBalanced.end(), s.QltID) == FBalanced.end())
                continue;
            std::vector<QVariant> row{s.QltID, s.QltName};
            // A nutrient with vcSupplier gets that code in CHECKSUPPLIER and 0 in the other two
            // fields; a situation that matches none of the three leaves all the boxes clear.
            for (const auto& c : kChecks)
                row.push_back(s.Situation == c.Situation ? c.Situation : 0);
            rows.push_back(std::move(row));
        }
    }
    // Keeps a field change raised during the refill from being taken for the user's choice and
    // written back. The scope guard lowers the flag on an exception too.
    FChoosing = true;
    const auto done = ScopeExit([this] { FChoosing = false; });
    fdsDctQM.EmptyTable();
    fdsDctQM.AppendRows(std::move(rows));
    fdsDctQM.First();
}

// Called after the field has taken its new value, so the box's new state is read from the field
// itself. Ticking a box clears the other two and stores its situation. Clearing the only ticked
// box puts it back and stores the same situation again. Clearing a box while another is ticked
// writes nothing.
void TfmSetUncertaintyQM::Choose(const QString& field, int situation)
{
    if (FChoosing || !Rcp)
        return;
    // The SetValue calls below raise OnChange again; the flag makes those nested calls return at
    // the top.
    FChoosing = true;
    const auto done = ScopeExit([this] { FChoosing = false; });
    const bool checked = fdsDctQM.FieldByName(field).AsInteger() == situation;
    int chosen = situation;
    if (checked) {
        for (const auto& c : kChecks)
            if (QLatin1String(c.Field) != field)
                fdsDctQM.FieldByName(QLatin1String(c.Field)).SetValue(0);
    } else {
        // One of the three stays chosen: a cleared box with no other checked comes back.
        chosen = 0;
        for (const auto& c : kChecks)
            if (QLatin1String(c.Field) != field && fdsDctQM.FieldByName(QLatin1String(c.Field)).AsInteger() == c.Situation)
                chosen = c.Situation;
        if (chosen == 0) {
            fdsDctQM.FieldByName(field).SetValue(situation);
            chosen = situation;
        } else {
            return;
        }
    }
    TRcpQltDispersionStore store(Context().Database ? Context().Database() : nullptr, Rcp->Tran());
    try {
        // The component comes from FShownRaw, the one the nutrient rows were read for, and the
        // nutrient from the current row of fdsDctQM.
        store.Write(chosen, Rcp->RcpID(), FShownRaw, fdsDctQM.FieldByName(QStringLiteral("QLT_ID")).AsInteger());
    } catch (const std::exception&) {
        // Not stored: the boxes show again what is stored.
        FShownRaw = -1;
        // Queued because the reload empties the table whose field is still inside its change
        // handler. By the time it runs, Choose has returned and FChoosing is down.
        QMetaObject::invokeMethod(this, [this] { ReadSituations(); }, Qt::QueuedConnection);
    }
}
