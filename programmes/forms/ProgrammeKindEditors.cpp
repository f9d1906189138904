// The ration and premix programme editors.
#include "programmes/forms/ProgrammeKindEditors.h"

#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "programmes/PrmxFeedPrgDM.h"
#include "programmes/RacionFeedPrgDM.h"
#include "recipes/editing/MultiBlendGrids.h"
#include "recipes/editing/forms/MixAttrChoices.h"
#include "recipes/editing/forms/MixEditorCommands.h"
#include "recipes/editors/forms/PremixComponentMenus.h"
#include "recipes/editors/forms/PremixEditor.h"
#include "recipes/editors/forms/RacionCalcRequirement.h"
#include "recipes/editors/forms/RacionSectionDlg.h"
#include "recipes/editing/MultiBlendQltLists.h"
#include "core/forms/WidgetKit.h"
#include "recipes/model/RcpContext.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QMenuBar>
#include <QTabWidget>
#include <utility>

namespace {

// Finds the panel's form layout by itself, so callers pass only the panel. The panel is parent of
// both new widgets and deletes them; the returned pointer is for use, not for deletion. Without a
// form layout the edit is still made and returned, just not laid out in a row.
QLineEdit* AddAttributeRow(QWidget* panel, const char* name, const QString& label)
{
    auto* form = panel->findChild<QFormLayout*>();
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(QLatin1String(name));
    auto* lb = new QLabel(label, panel);
    // The label's name swaps the three-letter prefix for "lb": "edtMixerVolume" gives
    // "lbMixerVolume". Names passed in must therefore start with a prefix of exactly three
    // letters.
    lb->setObjectName(QStringLiteral("lb") + QLatin1String(name).mid(3));
    lb->setBuddy(edit);
    if (form)
        form->addRow(lb, edit);
    return edit;
}

} // namespace

// ------------------------------------------------------------ rations

TfmRacionPrgEditor::TfmRacionPrgEditor(TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly,
                                       TFeedPrgEditorHooks hooks, std::vector<TIDName> equationSystems)
    : TfmFeedPrgEditor(std::move(args), std::move(commands), readOnly, std::move(hooks), mixRacionPrg)
{
    setObjectName(QStringLiteral("fmRacionPrgEditor"));
    acAddRcp->setText(LC("Добавить рационы"));
    acDelRcp->setText(LC("Удалить активный рацион"));
    acMoveLeftRcp->setText(LC("Переместить рацион влево"));
    acMoveRightRcp->setText(LC("Переместить рацион вправо"));
    // The icon text and tooltip are set before the menu text. Once set explicitly they no longer
    // follow the action's text, so the setText below changes the menu caption alone.
    acCopyRecipe->setIconText(LC("Скопировать рацион"));
    acCopyRecipe->setToolTip(acCopyRecipe->iconText());
    acCopyRecipe->setText(LC("Копировать рацион"));
    acRcpOptWithoutVolumeRaws->setText(LC("Оптимизация активного рациона"));
    // Rations are optimised one by one: one command for the programme.
    HideAction(acFeedPrgOptWithoutVolumeRaws);
    HideAction(acRawParametricAnalysisFromFeedPrg);
    // A read-only editor leaves this action as the base constructor set it; only an editable one
    // turns it on.
    if (!IsReadOnly()) {
        acFeedPrgOptimization->setVisible(true);
        acFeedPrgOptimization->setEnabled(true);
    }
    edtAttrDaysOfFeeding = AddAttributeRow(pnlMixAttributes, "edtAttrDaysOfFeeding", LC("Количество дней:"));
    edtAttrDaysOfFeeding->setReadOnly(readOnly);
    // The signal comes on Enter and on loss of focus, also when nothing was typed; the commit
    // method tells these apart by the edit's modified flag.
    connect(edtAttrDaysOfFeeding, &QLineEdit::editingFinished, this, [this] { CommitDaysOfFeeding(); });
    // Digits with at most one decimal separator of the program's numbers.
    edtMixerVolume = AddAttributeRow(pnlMixAttributes, "edtMixerVolume", LC("Объем миксера, т:"));
    // With a comma as separator "12" and "12,5" pass, while ",5" and "1,2,3" do not. An emptied
    // box is not acceptable input either, so Qt sends no editingFinished for it and nothing is
    // committed.
    edtMixerVolume->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\d]+[%1]?[\\d]*")
                               .arg(QRegularExpression::escape(QString(FormatSettings().DecimalSeparator)))),
        edtMixerVolume));
    edtMixerVolume->setReadOnly(readOnly);
    connect(edtMixerVolume, &QLineEdit::editingFinished, this, [this] { CommitAttribute(edtMixerVolume, paMixerVolume); });
    // A ration costs what a head eats in a day, not a tonne of feed.
    if (auto* form = pnlMixAttributes->findChild<QFormLayout*>()) {
        // The captions are found through the form layout by their field, so a field that is null
        // or has no label row is skipped.
        const std::pair<QWidget*, QString> perHead[] = {
            {edtAttrCost1T, LC("Стоимость на голову в сутки:")},
            {edtAttrRawCost1T, LC("Стоимость сырья на голову в сутки:")},
            {edtAttrAvgCost, Fmt(LC("Средневзвешенная стоимость рациона, %s на голову в сутки:"), Settings().CurrencyShortName)}};
        for (const auto& [field, caption] : perHead)
            if (auto* label = field ? qobject_cast<QLabel*>(form->labelForField(field)) : nullptr)
                label->setText(caption);
        // Nor is a ration a compound feed of a type.
        if (AttrChoices && AttrChoices->cbxTypeKorm)
            form->setRowVisible(AttrChoices->cbxTypeKorm, false);
    }

    // Must come before the lines below: they use the requirement page straight away, without a
    // null check. The list of equation systems is moved away here and is empty of use afterwards.
    TRacionPages::CreateRacionPages(*this, pgcRcpQM, MixDM(), RacionPrgDM().ActiveRacion(), std::move(equationSystems));
    // The page calls back in two steps: OnCalculate has the module compute, OnCalculated then
    // renews the costs and the undo commands. The cost refresh also brings the page itself up to
    // date through SyncRequirementPage.
    fmRacionCalcRequirement->OnCalculate = [this] { RacionPrgDM().CalculateRequirement(); };
    fmRacionCalcRequirement->OnCalculated = [this] {
        RefreshCostAttributes();
        RefreshUndoActions();
    };
    connect(pgcRcpQM, &QTabWidget::currentChanged, this, [this] { SyncRequirementPage(); });
    connect(acAddRacionSection, &QAction::triggered, this, [this] { AddRacionSection(); });
    connect(acDelRacionSection, &QAction::triggered, this, [this] { DelRacionSection(); });
    acRacionVolume = NewAction(this, "acRacionVolume", LC("Изменить массу корма"));
    dxbRacion = Named(mmMain->addMenu(LC("Рацион")), "dxbRacion");
    dxbRacion->addAction(acRacionVolume);
    connect(acRacionVolume, &QAction::triggered, this, [this] { RacionVolumeChange(); });
    acPrintRacionSection = NewAction(this, "acPrintRacionSection", LC("Лист раздачи кормов"));
    // The same action goes into both menus, so enabling or hiding it once affects both. Without a
    // print menu it is still reachable from the programme menu.
    if (QMenu* print = mmMain->findChild<QMenu*>(QStringLiteral("mnuPrint")))
        print->addAction(acPrintRacionSection);
    mnuFeedPrg->addAction(acPrintRacionSection);
    connect(acPrintRacionSection, &QAction::triggered, this, [this] { PrintRacionSection(); });
    // Only the commands that change a ration are closed here; the distribution list can still be
    // printed from a read-only editor.
    if (readOnly) {
        dxbRacion->menuAction()->setVisible(false);
        fmRacionCalcRequirement->setEnabled(false);
    }
    UpdateSectionGridEditing();
}

void TfmRacionPrgEditor::SyncRequirementPage() { ShowRequirementOf(pgcRcpQM, RacionPrgDM().ActiveRacion()); }

// Depends on the number of sections, so it has to run again after each change of that number:
// after adding, after deleting and on a full refresh of the view.
void TfmRacionPrgEditor::UpdateSectionGridEditing()
{
    SetSectionGridEditing(MixDM().Qlts().SectionsCount(), IsReadOnly());
}

// The common path of the section and feed-mass commands. Cell edits still open are posted first,
// so the change works on what the user sees typed. A failure is shown by RunReported and does not
// leave this method, so the refreshes run after a refused change too.
void TfmRacionPrgEditor::RunRacionChange(const std::function<void()>& change)
{
    PostGridEdits();
    RunReported(change, ShowFailure);
    RefreshCostAttributes();
    RefreshUndoActions();
}

void TfmRacionPrgEditor::AddRacionSection()
{
    if (IsReadOnly())
        return;
    // The bag carries data both ways: the dialog gets the next number (3 when there are two
    // sections) and the module's address, and leaves the chosen ration and the section's name in
    // it. The module is only borrowed.
    TParamStore bag;
    bag.SetVar(QStringLiteral("SectionNum"), MixDM().Qlts().SectionsCount() + 1);
    bag.SetObjectVar(QStringLiteral("MultiBlendDM"), &MixDM());
    if (ShowDialog<TfmRacionSectionDlg>(&bag) != mrOk)
        return;
    auto* racion = bag.GetObjectVar<TRacionRcpData>(QStringLiteral("RacionObj"));
    const QString name = bag.GetVar(QStringLiteral("SectionName")).toString();
    // Without a ration in the bag nothing is added, even though the dialog was accepted. The
    // lambda may hold references to locals because it runs before RunRacionChange returns.
    if (racion)
        RunRacionChange([&] { MixDM().Qlts().AddSection(*racion, name); });
    UpdateSectionGridEditing();
}

void TfmRacionPrgEditor::DelRacionSection()
{
    // With no sections there is nothing to delete, and the method returns before posting edits or
    // refreshing anything.
    if (IsReadOnly() || MixDM().Qlts().SectionsCount() == 0)
        return;
    RunRacionChange([&] { MixDM().Qlts().DeleteSection(0); });
    UpdateSectionGridEditing();
}

void TfmRacionPrgEditor::RacionVolumeChange()
{
    double value = 0;
    TRacionVolumeChangeType type = rvcPct;
    // The read-only test stands first, so such an editor never shows the dialog. The dialog's
    // answer arrives in value and type, and the module is changed only when it reports success.
    if (!IsReadOnly() && AskRacionVolume(*acCalcMixByManually, FRacionVolumeParams, value, type))
        RunRacionChange([&] { RacionPrgDM().ChangeRacionVolume(value, type); });
}

void TfmRacionPrgEditor::PrintRacionSection()
{
    // Posts the open cell edit, so the printed list includes the value just typed.
    PostGridEdits();
    // Plain pointers to recipes the module owns, good only for the call below; they must not be
    // kept.
    std::vector<TAbstRcpData*> rations;
    for (const auto& rcp : MixDM().Recipes())
        rations.push_back(rcp.get());
    PrintFeedDistributionList(*this, RacionPrgDM().ActiveRacion(), rations, edtMixerVolume);
}

// The module's active ration may have changed since the last refresh, so the requirement page is
// synchronised along with the costs. The null check allows a refresh before the page exists.
void TfmRacionPrgEditor::RefreshCostAttributes()
{
    TfmFeedPrgEditor::RefreshCostAttributes();
    if (fmRacionCalcRequirement)
        SyncRequirementPage();
}

void TfmRacionPrgEditor::RefreshView()
{
    TfmFeedPrgEditor::RefreshView();
    if (dgrRacionSection)
        UpdateSectionGridEditing();
}

// An unchecked cast: the module must really be a TRacionFeedPrgDM. NewFeedPrgDM and
// NewFeedPrgEditor keep this by choosing module and editor by the same kind, and OpenFeedPrgEditor
// refuses a loaded programme of another kind.
TRacionFeedPrgDM& TfmRacionPrgEditor::RacionPrgDM() const { return static_cast<TRacionFeedPrgDM&>(MixDM()); }

QString TfmRacionPrgEditor::GetFeedPrgKindName() const { return LC("Программа кормления КРС"); }

QString TfmRacionPrgEditor::GetDocKindName() const { return LC("Программа кормления КРС"); }

void TfmRacionPrgEditor::SetupRcpQntColumns()
{
    // The base builds the columns first; the changes below look them up or insert among them.
    TfmFeedPrgEditor::SetupRcpQntColumns();
    TColumnsEh& columns = dgrRcpQnt->Columns();
    // A ration has no supplementary number, and its losses are not priced.
    for (const char* hidden : {"RCP_SUPP_NUMBER", "RCP_COST_W_LOST"})
        if (TColumnEh* column = columns.FindByField(QLatin1String(hidden)))
            column->SetVisible(false);
    // Positions count from zero, so the head count becomes the fourth column, hidden ones
    // included. Its footer adds up the rations: 120 and 80 heads show 200.
    TColumnEh* heads = columns.Insert(3, QStringLiteral("RCP_HEAD_NUMBER"));
    heads->Title().SetCaption(LC("Голов"));
    heads->Footer().SetValueType(fvtSum);
    // The tonnes follow from the other figures and are not typed: 20 kg a day for 100 heads over
    // 30 days is 60 t.
    if (TColumnEh* qnt = columns.FindByField(QStringLiteral("RCP_QNT")))
        qnt->SetReadOnly(true);
    if (TColumnEh* cost = columns.FindByField(QStringLiteral("RCP_COST")))
        cost->Title().SetCaption(LC("Цена, руб"));
}

void TfmRacionPrgEditor::CommitDaysOfFeeding()
{
    if (IsReadOnly() || !edtAttrDaysOfFeeding->isModified())
        return;
    // Cleared before any message appears: the message box takes the focus, which can send
    // editingFinished again, and the nested call then returns at the check above.
    edtAttrDaysOfFeeding->setModified(false);
    bool ok = false;
    const int days = edtAttrDaysOfFeeding->text().trimmed().toInt(&ok);
    // Text that is no whole number, such as "10,5" or an empty box, fails the conversion; "0"
    // converts but is refused by the second test.
    if (!ok || days <= 0) {
        // The edit keeps the text and the focus; nothing is written.
        AppMessageBox(LC("Количество дней должно быть больше нуля."), CONFMSG_ERROR);
        // Marks the text as uncommitted again, so the next Enter or loss of focus repeats the
        // check instead of passing over the refused value.
        edtAttrDaysOfFeeding->setModified(true);
        edtAttrDaysOfFeeding->setFocus();
        return;
    }
    RunReported([&] { RacionPrgDM().AttributeChange(paDaysOfFeeding, days); }, ShowFailure);
    RefreshCostAttributes();
    AttributeWritten();
}

// The way back from a value to its edit. Setting text from code clears the modified flag and sends
// no editingFinished, so showing a value does not commit it again. Attributes without an edit of
// this class go to the base.
void TfmRacionPrgEditor::DoAttributeChange(TParamAttribute attribute, const QVariant& value)
{
    if (attribute == paDaysOfFeeding && edtAttrDaysOfFeeding) {
        edtAttrDaysOfFeeding->setText(QString::number(value.toInt()));
        return;
    }
    if (attribute == paMixerVolume && edtMixerVolume) {
        edtMixerVolume->setText(FloatToStr(VarToFloatZ(value)));
        return;
    }
    TfmFeedPrgEditor::DoAttributeChange(attribute, value);
}

// ------------------------------------------------------------ premixes

TfmPremixPrgEditor::TfmPremixPrgEditor(TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly,
                                       TFeedPrgEditorHooks hooks)
    : TfmFeedPrgEditor(std::move(args), std::move(commands), readOnly, std::move(hooks), mixPrmxPrg)
{
    setObjectName(QStringLiteral("fmPremixPrgEditor"));
    // Premixes are composed by hand.
    for (QAction* action : {acRcpOptimization, acFeedPrgOptimization, acFeedPrgOptWithoutVolumeRaws,
                            acRcpOptWithoutVolumeRaws, acCalcMixByManually, acRawParametricAnalysisFromFeedPrg,
                            acIsPrgRawDisabled, acPrintFPConcCommPropos})
        HideAction(action);
    edtAttrPrmxConc = AddAttributeRow(pnlMixAttributes, "edtAttrPrmxConc", LC("Концентрация, %:"));
    edtAttrPrmxConc->setToolTip(LC("Концентрация премикса, %:"));
    edtAttrPrmxConc->setReadOnly(readOnly);
    // Unlike the ration editor's mixer volume, the two boxes here have no validator; CommitNumber
    // reads the text and drops what is not a number.
    connect(edtAttrPrmxConc, &QLineEdit::editingFinished, this,
            [this] { CommitNumber(edtAttrPrmxConc, [this](double value) { PrmxPrgDM().SetConcentration(value); }); });
    edtMixerVolume = AddAttributeRow(pnlMixAttributes, "edtMixerVolume", LC("Объем миксера, кг:"));
    edtMixerVolume->setReadOnly(readOnly);
    connect(edtMixerVolume, &QLineEdit::editingFinished, this, [this] {
        CommitNumber(edtMixerVolume, [this](double value) { PrmxPrgDM().AttributeChange(paMixerVolume, value); });
    });
    // Without both popup menus no component items are made and ComponentMenus stays null. The raw
    // dictionary may be null as well, when the host has no recipe context.
    if (Commands().pmDefault && Commands().pmRcpQM) {
        TRawDct* raws = MixDM().Host().Rcp ? MixDM().Host().Rcp->RawDct() : nullptr;
        // Read-only state is passed as a question, asked when needed, and commands are routed
        // through RunComponentCommand, so they get the same posting, error display and refresh.
        ComponentMenus = new TPremixComponentMenus(
            *this, MixDM(), *Commands().pmDefault, *Commands().pmRcpQM, raws, [this] { return IsReadOnly(); },
            [this](const std::function<void()>& command) { RunComponentCommand(command); });
    }
}

void TfmPremixPrgEditor::RunComponentCommand(const std::function<void()>& command)
{
    PostGridEdits();
    // The component's id is noted after posting and before the command, since the command may
    // change the lines and leave the pointer stale. With no current line the id is 0.
    const TRcpRaw* line = MixDM().Grids().GetCurrentRaw();
    const int rawID = line ? line->RawID() : 0;
    RunReported(command, ShowFailure);
    // The grids show the cells the command changed (a refused one shows the
    // premixes as they stay); the raw grid stays on the component.
    MixDM().Grids().ShowRecipeChangesOnRaw(rawID);
    RefreshCostAttributes();
    RefreshUndoActions();
    // Queues a repaint of the whole visible grid, beyond the cells rewritten above.
    dgrDDB->viewport()->update();
}

void TfmPremixPrgEditor::DoAttributeChange(TParamAttribute attribute, const QVariant& value)
{
    if (attribute == paConcentration && edtAttrPrmxConc) {
        edtAttrPrmxConc->setText(FloatToStr(VarToFloatZ(value)));
        return;
    }
    TfmFeedPrgEditor::DoAttributeChange(attribute, value);
}

// Column and state are ignored: the colour depends on the module alone, so the cells of a row are
// treated alike.
bool TfmPremixPrgEditor::GetRawCellColor(TColumnEh*, TGridDrawState, QColor& color)
{
    return TfmPremixEditor::DosedRawColor(MixDM(), color);
}

// Unchecked like the ration editor's cast: this editor may only be built over a TPrmxFeedPrgDM.
TPrmxFeedPrgDM& TfmPremixPrgEditor::PrmxPrgDM() const { return static_cast<TPrmxFeedPrgDM&>(MixDM()); }

QString TfmPremixPrgEditor::GetFeedPrgKindName() const { return LC("Программа премиксов"); }

QString TfmPremixPrgEditor::GetDocKindName() const { return LC("Премикс"); }

void TfmPremixPrgEditor::SetupRcpQntColumns()
{
    TfmFeedPrgEditor::SetupRcpQntColumns();
    TColumnsEh& columns = dgrRcpQnt->Columns();
    // Looks for the place right after the quantity: found at index 4, the new column goes to 5. If
    // there is no such column, the concentration goes to the end.
    const int after = [&] {
        for (int i = 0; i < columns.Count(); ++i)
            if (columns[i]->FieldName() == QStringLiteral("RCP_QNT"))
                return i + 1;
        return columns.Count();
    }();
    columns.Insert(after, QStringLiteral("PRMX_CONCENTRARION"))->Title().SetCaption(LC("Конц."));
    for (const char* hidden : {"RCP_MIN_PRICE", "RCP_MAX_PRICE", "RCP_CALC_MODE"})
        if (TColumnEh* column = columns.FindByField(QLatin1String(hidden)))
            column->SetVisible(false);
}

void TfmPremixPrgEditor::CommitNumber(QLineEdit* edit, const std::function<void(double)>& apply)
{
    if (IsReadOnly() || !edit->isModified())
        return;
    // Cleared before reading, so one typed value is handled once, even if the signal comes again
    // during the work below.
    edit->setModified(false);
    double value = 0;
    // Text that cannot be read ends the commit here: no grid edit is posted and the module stays
    // as it was.
    if (!ReadNumber(*edit, value))
        return;
    PostGridEdits();
    // The setter passed in runs under RunReported, so a refusal is shown and the refreshes below
    // still follow, putting the module's own value back into a box that has lost the focus.
    RunReported([&] { apply(value); }, ShowFailure);
    RefreshCostAttributes();
    RefreshUndoActions();
}

void TfmPremixPrgEditor::RefreshCostAttributes()
{
    TfmFeedPrgEditor::RefreshCostAttributes();
    // A box with the focus is left alone, otherwise a refresh started elsewhere would overwrite
    // the number while it is being typed.
    if (edtAttrPrmxConc && !edtAttrPrmxConc->hasFocus())
        edtAttrPrmxConc->setText(FloatToStr(PrmxPrgDM().Concentration()));
    // The active premix's (a refused value gives way to it).
    if (edtMixerVolume && !edtMixerVolume->hasFocus())
        edtMixerVolume->setText(FloatToStr(PrmxPrgDM().ActiveMixerVolume()));
}
