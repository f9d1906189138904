// The nutrients printed in a recipe's wide report.
#include "recipes/editors/forms/RcpPQlt.h"
#include "dictionaries/framework/AppContext.h"

#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpQlt.h"

#include <QAction>
#include <QLayout>
#include <QTabBar>

namespace {

const QString kQltID = QStringLiteral("QLT_ID");
const QString kPrintable = QStringLiteral("Printable");
// Must match the order in which the constructor adds the tabs: the chosen nutrients are 0, the
// whole list is 1.
constexpr int kAllTab = 1;

} // namespace

TfmRcpPQlt::TfmRcpPQlt(const TBrowserArgs& args) : TfmAbstDctBrowser(args)
{
    setObjectName(QStringLiteral("fmRcpPQlt"));
    mdsRcpPQlt.AddField(kQltID, ftInteger);
    mdsRcpPQlt.AddField(QStringLiteral("QLT_NAME"), ftString, 32).SetDisplayLabel(LC("Наименование"));
    // The order of these fields matters: FillAll appends its values by position, as tick, ID,
    // name, sequence.
    mdsAllQlt.AddField(kPrintable, ftInteger).SetDisplayLabel(LC("Выб."));
    mdsAllQlt.AddField(kQltID, ftInteger);
    mdsAllQlt.AddField(QStringLiteral("QLT_NAME"), ftString, 32).SetDisplayLabel(LC("Наименование"));
    mdsAllQlt.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    // The one way from a tick to the recipe: TogglePrintable changes the field too, so it needs no
    // recipe code of its own.
    mdsAllQlt.FieldByName(kPrintable).OnChange = [this](TField* field) { PrintableChanged(field); };
    // The search narrows the whole list only.
    mdsRcpPQlt.Filtering().OnFilterRecord = [](TDataSet*, bool& accept) { accept = true; };
    mdsAllQlt.Filtering().OnFilterRecord = [this](TDataSet* ds, bool& accept) { FilterRecord(ds, accept); };
    FPrintableSource = new TDataSource(&mdsRcpPQlt, this);
    FPrintableSource->setObjectName(QStringLiteral("dsRcpPQlt"));
    FAllSource = new TDataSource(&mdsAllQlt, this);
    FAllSource->setObjectName(QStringLiteral("dsAllQlt"));

    tcQT = NewNamed<QTabBar>(TopPanel, "tcQT");
    tcQT->addTab(LC("Выбранные показатели"));
    tcQT->addTab(LC("Весь список"));
    TopPanel->layout()->addWidget(tcQT);
    TopPanel->show();
    connect(tcQT, &QTabBar::currentChanged, this, [this](int index) { RunUserOperation([this, index] { ShowTab(index); }); });

    // In the whole list Space turns the tick over at any time, Enter only while no cell is being
    // edited, so that Enter can still finish an edit. Setting key to 0 marks the key as used; the
    // other keys, and these on the first tab, go to the common handler.
    dgrDDB->Events().OnKeyDown = [this](TDBGridEh* grid, int& key, Qt::KeyboardModifiers shift) {
        const bool toggles = key == Qt::Key_Space || ((key == Qt::Key_Return || key == Qt::Key_Enter) && !grid->EditorMode());
        if (tcQT->currentIndex() == kAllTab && toggles) {
            RunUserOperation([this] { TogglePrintable(); });
            key = 0;
            return;
        }
        RunUserOperation([&] { dgrDDBKeyDown(grid, key, shift); });
    };
    BindGrid();
    resize(420, 520);
}

QString TfmRcpPQlt::GetWindowCaption() const
{
    QString number;
    // The text number wins; with an empty STRNUM and DOC_NUM 15 the caption shows 15. Without a
    // recipe the number stays empty.
    if (FRcp)
        number = FRcp->Doc().STRNUM.isEmpty() ? QString::number(FRcp->Header().DOC_NUM()) : FRcp->Doc().STRNUM;
    return Fmt(LC("Качественные показатели для печати. Рецепт №%s."), number);
}

TDataSet* TfmRcpPQlt::GetDefaultDataSet() const
{
    // The tab bar is tested because it is null until the constructor makes it. The cast is needed
    // since a const method sees its own tables as const.
    return const_cast<TMemTableEh*>(tcQT && tcQT->currentIndex() == kAllTab ? &mdsAllQlt : &mdsRcpPQlt);
}

void TfmRcpPQlt::PrepareData()
{
    // The recipe is borrowed from the caller and must outlive the window. It is set before the
    // base prepares its data, and the title is written last because it shows the recipe's number.
    // Without a recipe both lists stay empty.
    FRcp = InParams.CheckExists(QStringLiteral("Rcp")) ? InParams.GetObjectVar<TAbstRcpData>(QStringLiteral("Rcp")) : nullptr;
    TfmAbstDctBrowser::PrepareData();
    FillAll();
    FillPrintable();
    setWindowTitle(GetWindowCaption());
}

void TfmRcpPQlt::UpdateActions(QWidget* control)
{
    TfmAbstDctBrowser::UpdateActions(control);
    // Done after the base, whose pass could otherwise leave these commands on: nutrients are
    // neither added nor deleted here.
    for (QAction* action : {acAdd, acDelete, acEdit, acCopy}) {
        action->setEnabled(false);
        Commands().ShowAction(action, false);
    }
}

void TfmRcpPQlt::FillPrintable()
{
    // The list is rebuilt from nothing, also after each tick, so the current nutrient is
    // remembered by ID and found again. 0 means there was none; if the nutrient has just been
    // unticked, the search finds no row for it.
    const int current = mdsRcpPQlt.Active() && !mdsRcpPQlt.IsEmpty() ? mdsRcpPQlt.FieldByName(kQltID).AsInteger() : 0;
    if (!mdsRcpPQlt.Active())
        mdsRcpPQlt.CreateDataSet();
    mdsRcpPQlt.DisableControls();
    const auto enable = ScopeExit([this] { mdsRcpPQlt.EnableControls(); });
    mdsRcpPQlt.EmptyTable();
    if (FRcp)
        for (const auto& qlt : FRcp->QltList())
            if (qlt->PrintableForWideReport())
                mdsRcpPQlt.AppendRecord({qlt->ID(), qlt->QltName()});
    mdsRcpPQlt.First();
    if (current != 0)
        mdsRcpPQlt.Locate(kQltID, current);
}

void TfmRcpPQlt::FillAll()
{
    // Appending rows sets the tick field, whose OnChange would otherwise treat the filling as the
    // user's ticks. The earlier value is restored rather than false, so a nested filling does not
    // lift the guard too soon.
    const bool filling = std::exchange(FFilling, true);
    const auto restore = ScopeExit([this, filling] { FFilling = filling; });
    if (!mdsAllQlt.Active())
        mdsAllQlt.CreateDataSet();
    mdsAllQlt.DisableControls();
    const auto enable = ScopeExit([this] { mdsAllQlt.EnableControls(); });
    mdsAllQlt.EmptyTable();
    if (FRcp)
        for (const auto& qlt : FRcp->QltList())
            if (!qlt->IsVirtualNutrient())
                mdsAllQlt.AppendRecord({qlt->PrintableForWideReport() ? 1 : 0, qlt->ID(), qlt->QltName(), qlt->SequenceID()});
    mdsAllQlt.Filtering().SortByFields(QStringLiteral("SEQUENCE_ID"));
    mdsAllQlt.First();
}

void TfmRcpPQlt::BindGrid()
{
    const bool all = tcQT->currentIndex() == kAllTab;
    // The columns are rebuilt at each switch, since only the whole list has the tick column. In
    // its key list "1" is the checked state and "0" the unchecked one, the values FillAll and
    // TogglePrintable write. The list of chosen nutrients is read-only.
    dgrDDB->Columns().Clear();
    dgrDDB->SetDataSource(all ? FAllSource : FPrintableSource);
    dgrDDB->SetOption(dgRowSelect, false);
    if (all) {
        TColumnEh* tick = AddGridColumn(dgrDDB, kPrintable, LC("Выб."), 0, 0, false, false, 25);
        tick->SetCheckboxes(true);
        tick->SetKeyList({QStringLiteral("1"), QStringLiteral("0")});
    }
    AddGridColumn(dgrDDB, QStringLiteral("QLT_NAME"), LC("Наименование"), 0, 0, true, false, 300);
    dgrDDB->SetReadOnly(!all);
    dgrDDB->SetEditing(all);
}

void TfmRcpPQlt::ShowTab(int index)
{
    if (tcQT->currentIndex() != index) {
        // Called from code: the tab bar's own signal brings us back here.
        tcQT->setCurrentIndex(index);
        return;
    }
    // By now the tab bar shows the new tab, so the list being left is the other one: for index 1
    // the current nutrient is read from the chosen ones. It is looked up after the search text is
    // applied, so that the filter does not move the row afterwards.
    const TDataSet* from = index == kAllTab ? static_cast<TDataSet*>(&mdsRcpPQlt) : &mdsAllQlt;
    const QVariant current = from->Active() && !from->IsEmpty() ? from->FieldByName(kQltID).Value() : QVariant();
    BindGrid();
    ApplyFindText();
    if (current.isValid())
        GetDefaultDataSet()->Locate(kQltID, current);
}

void TfmRcpPQlt::TogglePrintable()
{
    if (!mdsAllQlt.Active() || mdsAllQlt.IsEmpty())
        return;
    // SetValue fires PrintableChanged at once, so the recipe is already changed when the row is
    // posted.
    mdsAllQlt.Edit();
    TField& tick = mdsAllQlt.FieldByName(kPrintable);
    tick.SetValue(tick.AsInteger() == 1 ? 0 : 1);
    mdsAllQlt.Post();
}

void TfmRcpPQlt::PrintableChanged(TField* field)
{
    if (FFilling || !FRcp)
        return;
    // The recipe can only turn its mark over, not set it, so the two are compared first. Tick 1 on
    // a nutrient not printed yet toggles it; tick 1 on one already printed leaves it alone. The
    // list of chosen nutrients is refilled in both cases.
    TRcpQlt* qlt = FRcp->GetQltByID(field->DataSet()->FieldByName(kQltID).AsInteger(), 0);
    if (!qlt)
        return;
    // The tick follows the recipe: a change that would not change it is none.
    if (qlt->PrintableForWideReport() != (field->AsInteger() == 1))
        qlt->TogglePrintableForWideReport();
    FillPrintable();
}

// The parameters hold a pointer to rcp, which the modal call keeps valid. Ticks are written to the
// recipe as they are made, so mrCancel does not mean that the recipe is unchanged.
int TfmRcpPQlt::Show4Recipe(const TAppContext& context, TAbstRcpData& rcp)
{
    TParamStore params;
    params.SetObjectVar(QStringLiteral("Rcp"), &rcp);
    const TAbstDctBrowserParams result = ::ShowModalBrowser<TfmRcpPQlt>(context, &params, bm4Browse);
    return result.Canceled ? mrCancel : mrOk;
}
