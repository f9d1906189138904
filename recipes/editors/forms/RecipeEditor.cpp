// The compound-feed recipe editor: its attributes, its caption, saving as
// new, the save question on closing, and its modal opening by recipe id.
#include "recipes/editors/forms/RecipeEditor.h"

#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/raw/Prod.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/SingleRcpDM.h"
#include "recipes/editing/forms/MixEditorSources.h"
#include "recipes/editing/storage/RcpDbStore.h"
#include "recipes/editing/forms/MixEditorConcActions.h"
#include "recipes/editing/forms/MixEditorToolActions.h"
#include "recipes/editors/forms/ProdTypes.h"
#include "recipes/editors/forms/RcpPrintActions.h"
#include "recipes/editors/forms/RcpPQlt.h"
#include "recipes/editors/forms/RecipeEconomics.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpPriceSetup.h"
#include "recipes/model/undo/UndoRedoMgr.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <utility>

namespace {

// A parameter of the bag as a flag: a text is true for "1", "True" or
// "yes" in any case; Null or a missing name is false.
bool FlagParam(const TParamStore& params, const QString& name)
{
    if (!params.CheckExists(name))
        return false;
    const QVariant value = params.GetVar(name);
    if (value.isNull())
        return false;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        return text == QStringLiteral("1") || text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0
               || text.compare(QStringLiteral("yes"), Qt::CaseInsensitive) == 0;
    }
    // Numbers and booleans end here: any value other than 0 is true.
    return value.toDouble() != 0;
}

// Shared by the module's reports and by RefreshCostAttributes, so a price looks the same whichever
// of them wrote it last.
QString MoneyEditText(double value, bool hasParts)
{
    return FormatMoney(value, hasParts);
}

} // namespace

// The plain compound-feed editor: it opens as a single-recipe editor and leaves the kind at its
// default.
TfmRecipeEditor::TfmRecipeEditor(TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly)
    : TfmRecipeEditor(std::move(args), std::move(commands), readOnly, true)
{
}

// The order matters. CreateRecipeActions reads the tools and the concentrate actions out of
// FCommands, the economics add their switch to a menu, and the translation runs over the finished
// form. The read-only state comes last because ApplyReadOnly touches the actions and controls made
// before it.
TfmRecipeEditor::TfmRecipeEditor(TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly, bool singleRcpEditor,
                                 TMixType kind)
    : TfmAbstMixEditor(std::move(args)), FReadOnly(readOnly), FSingleRcpEditor(singleRcpEditor), FKind(kind)
{
    setObjectName(QStringLiteral("fmRecipeEditor"));
    FCommands = new TMixEditorCommands(*this, std::move(commands));
    CreateAttributeControls();
    CreateRecipeActions();
    CreateOptionActions();
    CreatePopupActions();
    // A ration feeds cattle: its economics is the cattle sheet alone.
    FEconomics = new TRecipeEconomics(*this, MixDM(), pgcRcpQM, tsRcpQM,
                                      IsRacionMixType(kind) ? TEconomicTypes{etCow}
                                                            : TEconomicTypes{etLayer, etBroiler, etPig, etCow});
    // A null position appends the action at the end of the menu.
    if (QMenu* rcpMenu = mmMain->findChild<QMenu*>(QStringLiteral("mnuRcp")))
        rcpMenu->insertAction(nullptr, FEconomics->acBeastEconomy);
    TranslateForm(this);
    if (FReadOnly)
        ApplyReadOnly();
}

TfmRecipeEditor::~TfmRecipeEditor() = default;

QString TfmRecipeEditor::GetDocKindName() const { return LC("Рецепт"); }

// The pattern adds the Russian case ending to the lower-case kind name: "Рецепт" becomes "рецепт",
// then "Свойства рецепта". A kind name of another form would need its own pattern.
QString TfmRecipeEditor::GetAttributesTitle() const
{
    // A title starts with a capital in every language ("recipe properties" in English).
    QString title = Fmt(LC("Свойства %sа"), GetDocKindName().toLower());
    if (!title.isEmpty())
        title[0] = title[0].toUpper();
    return title;
}

// Null when the module is of another class; the callers check for that before they save as new or
// delete.
TSingleRcpDM* TfmRecipeEditor::SingleDM() const { return dynamic_cast<TSingleRcpDM*>(&MixDM()); }

void TfmRecipeEditor::CreateAttributeControls()
{
    // Without a form layout no row is made and the edit pointers stay null, which is why
    // DoAttributeChange tests each one before use.
    auto* form = pnlMixAttributes->findChild<QFormLayout*>();
    if (!form)
        return;
    // A negative row appends the field at the end of the form, any other inserts it at that
    // position.
    const auto edit = [&](const char* name, const QString& label, int row) {
        auto* e = new QLineEdit(pnlMixAttributes);
        e->setObjectName(QLatin1String(name));
        auto* lb = new QLabel(label, pnlMixAttributes);
        // Drops the "edt" prefix: "edtAttrNumber" gives the label "lbAttrNumber". Names passed
        // here must start with those three letters.
        lb->setObjectName(QStringLiteral("lb") + QLatin1String(name).mid(3));
        lb->setBuddy(e);
        if (row < 0)
            form->addRow(lb, e);
        else
            form->insertRow(row, lb, e);
        return e;
    };
    // The number stands first; the prices and the quantity after the costs.
    edtAttrNumber = edit("edtAttrNumber", LC("Номер:"), 0);
    edtAttrNumber->setValidator(new QIntValidator(0, 2147483647, edtAttrNumber));
    // Row 0 is the number's row just made, so the version and the supplementary number go into
    // rows 1 and 2. Created before the number, they would end up elsewhere.
    FAttrs = new TRecipeAttrControls(*this, *form, 0);
    edtAttrCostWLost = edit("edtAttrCostWLost", LC("Стоимость сырья с уч. потерь, 1 т:"), -1);
    // A calculated cost: it is filled from the module and never committed.
    edtAttrCostWLost->setReadOnly(true);
    edtAttrMinPrice = edit("edtAttrMinPrice", LC("Мин. цена:"), -1);
    edtAttrMaxPrice = edit("edtAttrMaxPrice", LC("Макс. цена:"), -1);
    edtAttrProdQnt = edit("edtAttrProdQnt", LC("Количество, т:"), -1);
    edtExternalID = edit("edtExternalID", LC("Внеш. ключ:"), -1);
    if (!Settings().DisplayExternalID) {
        form->setRowVisible(edtExternalID, false);
    }
    // A concentrate tells the share it goes into a feed with.
    edtAttrConcPct = edit("edtAttrConcPct", LC("% ввода:"), -1);
    // Read once, at construction, so the module must have its recipe loaded before the editor is
    // made.
    const bool concentrate = MixDM().RcpCount() > 0 && MixDM().GetRcp(0)->DocTypeID() == RcpIDs::DocConcentrate;
    form->setRowVisible(edtAttrConcPct, concentrate && FSingleRcpEditor);
    connect(edtAttrNumber, &QLineEdit::editingFinished, this, [this] { CommitNumber(); });
    // These edits share CommitAttribute. The number is connected on its own because it is first
    // checked for being unique.
    for (const auto& edit : {std::pair{edtAttrMinPrice, paMinPrice}, std::pair{edtAttrMaxPrice, paMaxPrice},
                             std::pair{edtAttrProdQnt, paProdQnt}, std::pair{edtExternalID, paExternalID},
                             std::pair{edtAttrConcPct, paConcentratePercent}}) {
        // Named copies: not every compiler the tests build with captures a structured binding.
        QLineEdit* e = edit.first;
        const auto attribute = edit.second;
        connect(e, &QLineEdit::editingFinished, this, [this, e, attribute] { CommitAttribute(e, attribute); });
    }
}

void TfmRecipeEditor::CreateRecipeActions()
{
    acSaveAs = new QAction(LC("Сохранить как новый рецепт"), this);
    acSaveAs->setObjectName(QStringLiteral("acSaveAs"));
    addAction(acSaveAs);
    connect(acSaveAs, &QAction::triggered, this, [this] { SaveAsNewMix(); });
    acRcpOptimization->setText(LC("Оптимизация рецепта с учётом кол-ва сырья"));
    acRcpOptimization->setToolTip(acRcpOptimization->text());
    if (QMenu* rcpMenu = mmMain->findChild<QMenu*>(QStringLiteral("mnuRcp")))
        rcpMenu->insertAction(nullptr, acSaveAs);
    // Without a store there is nowhere to save a new recipe.
    acSaveAs->setVisible(MixDM().Store() != nullptr);
    acPrintRcpPQlt = new QAction(LC("Показатели качества для вывода на печать"), this);
    acPrintRcpPQlt->setObjectName(QStringLiteral("acPrintRcpPQlt"));
    acPrintRcpPQlt->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F4));
    addAction(acPrintRcpPQlt);
    connect(acPrintRcpPQlt, &QAction::triggered, this, [this] {
        if (ActiveRcp())
            TfmRcpPQlt::Show4Recipe(MixDM().Host().WindowContext(), *ActiveRcp());
    });
    // A compound feed's wide report prints no chosen nutrients.
    acPrintRcpPQlt->setEnabled(false);
    acPrintRcpPQlt->setVisible(false);
    // Shares Shift+F4 with acPrintRcpPQlt. Qt fires neither of two enabled actions with one
    // shortcut in the same window, so at most one of them may be enabled at a time.
    acRefreshAlgoCalcConcPrice = NewAction(this, "acRefreshAlgoCalcConcPrice", LC("Расчет цены концентрата"),
                                           TActionLook{.Key = QKeySequence(Qt::SHIFT | Qt::Key_F4)});
    connect(acRefreshAlgoCalcConcPrice, &QAction::triggered, this, [this] { SetupConcentratePrice(); });
    // Placed before the mix price action where the tools exist, otherwise at the end of the menu.
    if (QMenu* rcpMenu = mmMain->findChild<QMenu*>(QStringLiteral("mnuRcp")))
        rcpMenu->insertAction(FCommands->Tools ? FCommands->Tools->acRefreshAlgoCalcMixPrice : nullptr,
                              acRefreshAlgoCalcConcPrice);
    acLoadRcpTech = new QAction(LC("Технологическая карта производства комбикорма"), this);
    acLoadRcpTech->setObjectName(QStringLiteral("acLoadRcpTech"));
    addAction(acLoadRcpTech);
    // Offered when the host supplies the callback. This is read once, so the host's callbacks must
    // be set before the editor is made.
    acLoadRcpTech->setVisible(static_cast<bool>(MixDM().Host().LoadRcpTech));
    if (QMenu* rcpMenu = mmMain->findChild<QMenu*>(QStringLiteral("mnuRcp")))
        rcpMenu->addAction(acLoadRcpTech);
    connect(acLoadRcpTech, &QAction::triggered, this, [this] { LoadRcpTech(); });
    acCalcVariation = new QAction(LC("Статистическое управление качеством"), this);
    acCalcVariation->setObjectName(QStringLiteral("acCalcVariation"));
    addAction(acCalcVariation);
    acCalcVariation->setVisible(static_cast<bool>(MixDM().Host().CalcVariation));
    if (QMenu* rcpMenu = mmMain->findChild<QMenu*>(QStringLiteral("mnuRcp")))
        rcpMenu->addAction(acCalcVariation);
    connect(acCalcVariation, &QAction::triggered, this, [this] { CalcVariation(); });
    QMenu* printMenu = mmMain->addMenu(LC("Печать"));
    printMenu->setObjectName(QStringLiteral("mnuPrint"));
    // The print commands follow the concentrate mode through acConc and get null where there are
    // no concentrate actions. FCommands must therefore be complete by now.
    Prints = new TRcpPrintActions(*this, printMenu, FCommands->Conc ? FCommands->Conc->acConc : nullptr,
                                  [this](const QString& refusal) { ShowCalcStatus(refusal); });
}

// Hands the active recipe to the host's callback after three conditions: there is a recipe and a
// callback, the recipe is calculated, and it could be saved.
void TfmRecipeEditor::LoadRcpTech()
{
    TMixedFeedRcpData* rcp = ActiveRcp();
    if (!rcp || !MixDM().Host().LoadRcpTech)
        return;
    if (!rcp->Calc().isCalculated()) {
        AppMessageBox(Fmt(LC(" Не рассчитанный %s нельзя вывести на печать."), DocKindName().toLower()), CONFMSG_ERROR);
        return;
    }
    // The loading reads the recipe's lines as they are stored.
    bool saved = false;
    // The flag is set after SaveRcp returns, so a save that throws leaves it false and the card is
    // not loaded.
    RunReported([this, &saved] {
        SaveRcp();
        saved = true;
    });
    if (saved)
        MixDM().Host().LoadRcpTech(*rcp);
}

// Hands the calculated recipe itself to the host's callback, then optimises it again so that the
// window shows a solution of its own.
void TfmRecipeEditor::CalcVariation()
{
    TMixedFeedRcpData* rcp = ActiveRcp();
    if (!rcp || !MixDM().Host().CalcVariation)
        return;
    if (!rcp->Calc().isCalculated()) {
        AppMessageBox(LC("Вариации рассчитываются только для рассчитанного рецепта."), CONFMSG_ERROR);
        return;
    }
    // A value still being typed in a grid cell must reach the recipe before the callback reads it.
    PostGridEdits();
    MixDM().Host().CalcVariation(*rcp);
    // The solution the user sees is the optimiser's again.
    if (!rcp->Calc().ManualModifiedRcp())
        RcpOptimization();
}

// Lets the user set how the concentrate's price is worked out and records the change as one undo
// step. The step is filled by SetupConcOVPAlg and passed on to the module.
void TfmRecipeEditor::SetupConcentratePrice()
{
    TMixedFeedRcpData* rcp = ActiveRcp();
    // The enabled state is part of the condition, so the read-only mode, which disables the
    // action, also stops a direct call.
    if (!rcp || !acRefreshAlgoCalcConcPrice->isEnabled())
        return;
    PostGridEdits();
    TAbstMultiBlendDM& dm = MixDM();
    TMultiobjectUndoRedoItem* step = nullptr;
    // A false result ends the command before the module or the view is touched.
    if (!SetupConcOVPAlg(*rcp, &step, [&dm](TAbstUndoRedoItem& item) { dm.UndoRedoProc(item); }))
        return;
    // The module takes the change first; the grids are then rebuilt from it, and the view, costs,
    // footers and undo buttons read the new state.
    dm.ConcentrateOVPDataChange(step);
    dm.Grids().BuildData(false);
    RefreshView();
    RefreshCostAttributes();
    RefreshPriceFooters();
    RefreshUndoActions();
}

// Called from the constructor, on showing and after each refresh, so it must bear being repeated.
// It turns things off and has no way back: an editor made read-only stays so until it closes.
void TfmRecipeEditor::ApplyReadOnly()
{
    // Reading only: nothing that changes or saves the recipe is offered.
    for (QAction* action : {acRcpOptimization, acSave, acSaveAs, acCalcMixByManually, acUndo, acRedo,
                            FCommands->acAdd, FCommands->acDelete, FCommands->acRefreshPriceQlt,
                            FCommands->acRefreshPrice, FCommands->acRefreshQlt, FCommands->acCustomSortRcpRawList,
                            FCommands->acAutoSortRcpRawList, FCommands->acCurrencyRates, acOuterDoze, acDavalRaw,
                            acCorrectME, acRefreshAlgoCalcConcPrice}) {
        action->setEnabled(false);
        action->setVisible(false);
    }
    UndoList().btnUndoList->setVisible(false);
    FCommands->SetReadOnly();
    FCommands->Tools->SetReadOnly();
    if (FCommands->SourcePages)
        FCommands->SourcePages->SetReadOnly();
    dxbOptions->menuAction()->setVisible(false);
    for (TDBGridEh* grid : {dgrDDB, dgrRcpQM, dgrRawQM})
        grid->SetReadOnly(true);
    // Searches the whole panel, so edits placed there by other classes are covered as well.
    for (QLineEdit* e : pnlMixAttributes->findChildren<QLineEdit*>())
        e->setReadOnly(true);
    if (FAttrs)
        FAttrs->SetReadOnly(true);
    AttrChoices->SetReadOnly(true);
    AttrPickers->SetReadOnly(true);
    if (FEconomics)
        FEconomics->SetReadOnly(true);
}

// ------------------------------------------------------------ attributes

void TfmRecipeEditor::CommitAttribute(QLineEdit* edit, TParamAttribute attribute)
{
    // Text written by the module's report does not set the modified flag, so leaving an untouched
    // edit writes nothing and adds no undo step.
    if (FReadOnly || !edit->isModified())
        return;
    // Cleared before the write so that a second end of editing does not repeat it. ReadNumber sets
    // it again when the text is no number.
    edit->setModified(false);
    const QString text = edit->text().trimmed();
    // These attributes reach the module as numbers; the others, such as the external key, go as
    // trimmed text. A new numeric attribute has to be added to this list.
    if (attribute == paProdQnt || attribute == paMinPrice || attribute == paMaxPrice || attribute == paMixerVolume
        || attribute == paConcentratePercent) {
        double value = 0;
        if (!ReadNumber(*edit, value))
            return;
        RunReported([&] { MixDM().AttributeChange(attribute, value); },
                    ShowFailure);
    } else {
        RunReported([&] { MixDM().AttributeChange(attribute, text); },
                    ShowFailure);
    }
    // Runs after a refused write too, so the costs shown are those the module holds.
    RefreshCostAttributes();
    AttributeWritten();
}

// An empty text counts as 0 and succeeds: clearing the minimum price writes 0. A text such as
// "abc" is reported and gives false, and the caller then writes nothing.
bool TfmRecipeEditor::ReadNumber(QLineEdit& edit, double& value)
{
    const QString text = edit.text().trimmed();
    value = 0;
    if (text.isEmpty() || TryStrToFloat(text, value))
        return true;
    // The edit keeps the text and the focus; nothing is written.
    AppMessageBox(Fmt(LC("%s не является числом!"), text), CONFMSG_ERROR);
    // CommitAttribute has just cleared this flag. Without setting it again, the next attempt to
    // leave the edit would pass over the wrong text in silence.
    edit.setModified(true);
    edit.setFocus();
    return false;
}

// Checks the typed number before writing it. FOldRcpAttrNum holds the number to go back to: with
// 12 shown and a refused 15 typed, the edit returns to 12.
void TfmRecipeEditor::CommitNumber()
{
    if (FReadOnly || !edtAttrNumber->isModified())
        return;
    edtAttrNumber->setModified(false);
    const int number = edtAttrNumber->text().toInt();
    // The question of the check must not commit the edit a second time.
    const QSignalBlocker block(edtAttrNumber);
    // The signal block above lasts until the method returns, so it covers the question as well as
    // the writing of the number.
    if (!MixDM().CheckDocNumIsUnique(number)) {
        edtAttrNumber->setText(FOldRcpAttrNum.toString());
        return;
    }
    RunReported([&] { MixDM().AttributeChange(paNum, number); },
                ShowFailure);
    FOldRcpAttrNum = number;
    AttributeWritten();
}

// An attribute is offered to the rows of FAttrs first, then to the rows made here, and finally to
// the base editor. One that FAttrs claims never reaches the switch.
void TfmRecipeEditor::DoAttributeChange(TParamAttribute attribute, const QVariant& value)
{
    if (FAttrs && FAttrs->ShowAttribute(attribute, value))
        return;
    const bool parts = Settings().CurrencyHasParts;
    switch (attribute) {
    case paNum:
        // Remembered even without an edit, as the number CommitNumber falls back to.
        FOldRcpAttrNum = value;
        if (edtAttrNumber)
            edtAttrNumber->setText(value.toString());
        break;
    case paProdQnt:
        if (edtAttrProdQnt)
            edtAttrProdQnt->setText(FloatToStr(VarToFloatZ(value)));
        break;
    case paMinPrice:
        if (edtAttrMinPrice)
            edtAttrMinPrice->setText(MoneyEditText(VarToFloatZ(value), parts));
        break;
    case paMaxPrice:
        if (edtAttrMaxPrice)
            edtAttrMaxPrice->setText(MoneyEditText(VarToFloatZ(value), parts));
        break;
    case paCostWLost:
        if (edtAttrCostWLost)
            edtAttrCostWLost->setText(MoneyEditText(VarToFloatZ(value), parts));
        break;
    case paExternalID:
        if (edtExternalID)
            edtExternalID->setText(value.toString());
        break;
    case paConcentratePercent:
        if (edtAttrConcPct)
            edtAttrConcPct->setText(FloatToStr(VarToFloatZ(value)));
        break;
    default:
        TfmAbstMixEditor::DoAttributeChange(attribute, value);
        break;
    }
}

// The base calls for this refresh before the window has first been shown. FEconomicsPrepared keeps
// the economics out until PrepareData has been started.
void TfmRecipeEditor::RefreshCostAttributes()
{
    TfmAbstMixEditor::RefreshCostAttributes();
    if (edtAttrCostWLost && ActiveRcp())
        edtAttrCostWLost->setText(MoneyEditText(MixDM().Costs().GetCostWLost(0), Settings().CurrencyHasParts));
    // After every optimisation and price refresh, while its page is shown.
    if (FEconomics && FEconomicsPrepared)
        FEconomics->RefreshEconomics(true);
}

// ------------------------------------------------------------ caption, save as new, close

QString TfmRecipeEditor::RecipeCaption() const
{
    // Without a recipe the caption is the kind alone. Otherwise, with ID 15, STRNUM "K7", number
    // 12 and a product named "A", it reads "РЕЦЕПТ (ID 15) K7 №12 для A", followed by the
    // normative document in brackets if the product has one.
    const QString kind = GetDocKindName().toUpper();
    const TMixedFeedRcpData* rcp = ActiveRcp();
    if (!rcp)
        return kind;
    QString product;
    QString normative;
    // A missing dictionary or an unknown product leaves both texts empty; the rest of the caption
    // is still built.
    if (TProdDct* products = MixDM().Host().Rcp ? MixDM().Host().Rcp->ProdDct() : nullptr)
        if (const TProd* prod = products->GetByID(rcp->Header().ProdID())) {
            product = prod->Name();
            normative = prod->NormativeDocument().trimmed();
        }
    QString caption =
        Fmt(LC("%s (ID %d) %s №%d для %s"), kind, rcp->RcpID(), rcp->Doc().STRNUM, rcp->Header().DOC_NUM(), product);
    if (!normative.isEmpty())
        caption += QStringLiteral(" (") + normative + QLatin1Char(')');
    return caption;
}

void TfmRecipeEditor::UpdateCaption() { setWindowTitle(RecipeCaption()); }

// Stores the recipe as a new document and goes on editing it in the same window. The steps run
// inside RunReported, so a failure in one skips those after it.
void TfmRecipeEditor::SaveAsNewMix()
{
    TSingleRcpDM* dm = SingleDM();
    if (!dm || FReadOnly)
        return;
    RunReported(
        [&] {
            PostGridEdits();
            // Read before SaveAsNew, while the active recipe still has the id it was opened with;
            // it is needed below to delete that document.
            const int oldID = dm->ActiveRcp() ? dm->ActiveRcp()->RcpID() : 0;
            const TParamStore result = dm->SaveAsNew(TParamStore{});
            // No new number in the result means that nothing was saved. The editor stays as it
            // was, and a new recipe still counts as unsaved.
            if (!result.CheckExists(QStringLiteral("DOC_NUM")))
                return;
            // A new recipe never saved leaves no row of its own behind.
            if (std::exchange(FNewUnsaved, false) && oldID != 0)
                dm->DeleteDocument(oldID);
            // The recipe now has another id and number, so the caption, the grids, the costs and
            // the undo buttons are all brought up to date before the caller is told.
            UpdateCaption();
            SetupGrids();
            RefreshGridColumns();
            RefreshCostAttributes();
            RefreshUndoActions();
            if (OnRcpSaved && ActiveRcp())
                OnRcpSaved(ActiveRcp()->DocTypeID(), ActiveRcp()->RcpID());
            AppMessageBox(Fmt(LC("%s сохранен под новым номером № %d"), GetDocKindName(),
                              result.GetVar(QStringLiteral("DOC_NUM")).toInt()),
                          CONFMSG_INFO);
        },
        ShowFailure);
}

// The pattern adds a case ending to the kind name: "рецепт" gives "в рецепте". Without a recipe
// the number is 0 and the product name is empty.
QString TfmRecipeEditor::SaveQuestion() const
{
    const TMixedFeedRcpData* rcp = ActiveRcp();
    QString product;
    if (TProdDct* products = rcp && MixDM().Host().Rcp ? MixDM().Host().Rcp->ProdDct() : nullptr)
        if (const TProd* prod = products->GetByID(rcp->Header().ProdID()))
            product = prod->Name();
    return Fmt(LC("Сохранить изменения в %sе № %d \"%s\"?"), GetDocKindName().toLower(),
               rcp ? rcp->Header().DOC_NUM() : 0, product);
}

// True lets the window close. The question is asked when the recipe is new and unsaved, when there
// is something to undo, or when the economics were edited; a read-only editor or one without a
// store closes at once.
bool TfmRecipeEditor::ConfirmClose()
{
    if (FReadOnly || !MixDM().Store() || (!FNewUnsaved && !MixDM().History().CanUndo() && !FEconomics->IsEdited()))
        return true;
    PostGridEdits();
    const TMsgAnswer answer = AppMessageBox(SaveQuestion(), CONFMSG_QUESTION, TMsgButtons::YesNoCancel);
    // A dialog dismissed without an answer counts as Cancel, so the window stays and nothing is
    // lost.
    if (answer == TMsgAnswer::Cancel || answer == TMsgAnswer::None)
        return false;
    if (answer == TMsgAnswer::No) {
        // Discards the changes. A new recipe already has a stored document from its creation, so
        // that is deleted as well.
        MixDM().Cancel();
        if (FNewUnsaved)
            if (TSingleRcpDM* dm = SingleDM())
                RunReported([&] { dm->DeleteDocument(); },
                            ShowFailure);
        return true;
    }
    // Stays false when SaveRcp throws; the window then remains open with the user's changes.
    bool saved = false;
    RunReported(
        [&] {
            SaveRcp();
            saved = true;
        },
        ShowFailure);
    return saved;
}

void TfmRecipeEditor::SaveRcp()
{
    // The sheet goes into the recipe first.
    if (FEconomics && FEconomicsPrepared)
        FEconomics->StoreSheet();
    // The new-recipe flag is cleared and the callback runs after this returns. If it throws, a new
    // recipe still counts as unsaved and the caller is not told of a save.
    TfmAbstMixEditor::SaveRcp();
    FNewUnsaved = false;
    if (OnRcpSaved && ActiveRcp())
        OnRcpSaved(ActiveRcp()->DocTypeID(), ActiveRcp()->RcpID());
}

// Turns the editor read-only when its recipe belongs to a feeding programme and tells whether it
// did. It does not apply to an editor of several recipes.
bool TfmRecipeEditor::SetReadOnlyIfInFeedPrg()
{
    const TMixedFeedRcpData* rcp = ActiveRcp();
    if (!IsSingleRcpEditor() || !rcp)
        return false;
    // The lookup may throw, so its result is kept outside the reported block and starts as false.
    bool inProgramme = false;
    RunReported(
        [&] {
            QString programme;
            inProgramme = rcp->Sums().IsPartOfFeedPrg(programme);
        },
        ShowFailure);
    if (!inProgramme)
        return false;
    // Set before ApplyReadOnly because RefreshView and the commit methods rely on the flag from
    // now on.
    FReadOnly = true;
    ApplyReadOnly();
    return true;
}

TProdDictPicker TfmRecipeEditor::GetProdDictClass() const
{
    // Without an active recipe the compound-feed products are offered.
    return ProdDictPickerOf(MixDM().Host().WindowContext(), ActiveRcp() ? ActiveRcp()->DocTypeID() : RcpIDs::DocRcp);
}

void TfmRecipeEditor::RefreshView()
{
    TfmAbstMixEditor::RefreshView();
    // The option states can be shown once CreateOptionActions has made its actions.
    if (acShowQltFmnt)
        ShowOptionStates();
    // The base shows its commands again after every refresh.
    if (FReadOnly)
        ApplyReadOnly();
}

// The read-only question is settled before the base shows the window, and the economics are
// prepared after it. Both flags are exchanged for true as they are tested, so a window hidden and
// shown again repeats neither step.
void TfmRecipeEditor::showEvent(QShowEvent* event)
{
    // A programme's recipe is found out once, when the window first shows.
    if (!FReadOnly && !std::exchange(FFeedPrgChecked, true))
        SetReadOnlyIfInFeedPrg();
    else if (FReadOnly)
        ApplyReadOnly();
    TfmAbstMixEditor::showEvent(event);
    // The switch and the page follow the recipe once the window shows it.
    if (!std::exchange(FEconomicsPrepared, true))
        FEconomics->PrepareData();
}

// FClosing records that closing was agreed, so a further close event does not ask again. A refused
// close is ignored and leaves the window as it is.
void TfmRecipeEditor::closeEvent(QCloseEvent* event)
{
    if (!FClosing && !ConfirmClose()) {
        event->ignore();
        return;
    }
    FClosing = true;
    // The view settings are taken while the window is still whole, before the base handles the
    // close.
    ApplyViewSettings();
    TfmAbstMixEditor::closeEvent(event);
}

// ------------------------------------------------------------ opening

int TfmRecipeEditor::ShowModalBrowser(const TRcpEditorEnv& env, TParamStore& params, QWidget* owner)
{
    // Supplies the module and window classes of the compound-feed editor; the opening itself is
    // shared, so another editor can pass factories of its own.
    return ShowModalEditor(
        env, params, owner,
        [](TMultiBlendHost host, IMultiBlendStore* store, bool needLock) {
            return std::make_unique<TSingleRcpDM>(std::move(host), store, needLock);
        },
        [](TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly) {
            return std::make_unique<TfmRecipeEditor>(std::move(args), std::move(commands), readOnly);
        });
}

// Opens a recipe by the id in "SelKey" and returns when its window has closed. The result is 0
// when nothing could be opened and 1 when the editor was shown, whether or not the recipe was
// saved; a save is reported through env.RcpSaved.
int TfmRecipeEditor::ShowModalEditor(const TRcpEditorEnv& env, TParamStore& params, QWidget* owner,
                                     const TModuleFactory& makeModule, const TEditorFactory& makeEditor)
{
    const int rcpID = params.CheckExists(QStringLiteral("SelKey")) ? params.GetVar(QStringLiteral("SelKey")).toInt() : 0;
    const bool readOnly = FlagParam(params, QStringLiteral("ReadOnly"));
    // An absent "SelKey" reads as 0 and ends here, before a transaction is begun.
    if (!env.Host.Rcp || !env.Database || rcpID == 0)
        return 0;
    // The editor's own transaction, rolled back unless the recipe is saved.
    TRcpDbSession session(*env.Host.Rcp, env.Database);
    // A copy, so that adding the product question below does not change the caller's host.
    TMultiBlendHost host = env.Host;
    // A concentrate saved out of the recipe asks for its product here.
    if (!host.SelectConcentrateProduct)
        host.SelectConcentrateProduct = [&context = host.WindowContext()](int& prodID, int& docGroupID, QString& comment) {
            return TfmSelProdType::SelectConcentrateProduct(context, prodID, docGroupID, comment);
        };
    // The last argument asks for a lock, which an editor opened for reading does without.
    const std::unique_ptr<TSingleRcpDM> module = makeModule(host, &session.Store(), !readOnly);
    TSingleRcpDM& dm = *module;
    bool opened = false;
    RunReported(
        [&] {
            dm.Load(rcpID);
            dm.CheckOnOpen();
            // Reached when both the loading and the opening check passed without an exception; a
            // load that yields no recipe still counts as not opened.
            opened = dm.RcpCount() > 0;
        },
        ShowFailure);
    if (!opened) {
        session.Rollback();
        return 0;
    }
    TMixEditorArgs args;
    args.MixDM = &dm;
    args.Settings = env.Settings;
    args.Parent = owner;
    {
        // The inner block destroys the window before the rollback below and before the module,
        // which the window refers to.
        const std::unique_ptr<TfmRecipeEditor> window = makeEditor(std::move(args), env.Commands, readOnly);
        TfmRecipeEditor& editor = *window;
        editor.setWindowFlag(Qt::Window, true);
        editor.setWindowModality(Qt::ApplicationModal);
        // The unique_ptr owns the window. Deleting it on close would free it twice, and the loop
        // below would ask a dead window whether it is visible.
        editor.setAttribute(Qt::WA_DeleteOnClose, false);
        editor.OnRcpSaved = env.RcpSaved;
        // An editor opened for reading is never marked as new, so closing it cannot delete the
        // recipe.
        editor.SetNewRecipe(!readOnly && FlagParam(params, QStringLiteral("IsNewRcp")));
        editor.OnSortingBalansedQltFirstChange = env.SortingBalansedQltFirstChanged;
        editor.OnShowDeltaPriceSinceRcpOpenChange = env.ShowDeltaPriceSinceRcpOpenChanged;
        // An archived recipe opens for reading in an editor of its own, to be
        // put beside this one.
        if (TMixEditorSourcePages* pages = editor.Commands().SourcePages)
            pages->SetOpenArchivedRecipe([&env, window = &editor](int id) {
                // The nested call makes its own session, module and window and returns when that
                // window closes, so this recipe's transaction is not shared with it.
                TParamStore bag;
                bag.SetVar(QStringLiteral("SelKey"), id);
                bag.SetVar(QStringLiteral("ReadOnly"), true);
                ShowModalBrowser(env, bag, window);
            });
        editor.Initialize();
        // A loop of its own keeps this call waiting while the window works. WaitForMoreEvents lets
        // the thread sleep between events, and hiding the window ends the wait.
        QEventLoop loop;
        editor.show();
        // The window closes by itself (its close button, the save question).
        while (editor.isVisible())
            loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Ends a transaction that is still open, so changes the user chose not to save do not stay in
    // the database.
    if (session.Active())
        session.Rollback();
    // Tells the caller that the editor was shown; it is set after a close without saving too.
    params.SetCanceled(false);
    return 1;
}
