// The premix editor: its attributes (concentration, mixer volume), the
// commands of its components in the grids' menus, the doses of the current
// component, what a premix does not offer, and its modal opening by id.
#include "recipes/editors/forms/PremixEditor.h"

#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/raw/RawDct.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/MultiBlendPriceLists.h"
#include "recipes/editing/MultiBlendRaws.h"
#include "recipes/editing/PremixBlendDM.h"
#include "recipes/editing/forms/MixEditorSources.h"
#include "recipes/editors/forms/PremixComponentMenus.h"
#include "recipes/editors/forms/PrmxDoseDlgs.h"
#include "recipes/editors/forms/PrmxPrintActions.h"
#include "recipes/model/PremixRcpData.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpQlt.h"

#include <QAction>
#include <QActionGroup>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

// The premix's line under the raw grid's cursor.
TPremixRaw* CurrentPremixLine(const TAbstMultiBlendDM& dm)
{
    // Null without a current raw or when it is not a premix line; the commands below test for it.
    return dynamic_cast<TPremixRaw*>(dm.Grids().GetCurrentRaw());
}

// A cross-cast to the interface: null when the module does not offer the premix commands.
IPremixComponents* PremixModule(TAbstMultiBlendDM& dm) { return dynamic_cast<IPremixComponents*>(&dm); }

// A radio item of the group, checking itself when clicked.
QAction* RadioItem(QMenu& menu, QActionGroup& group, const QString& text, int tag)
{
    QAction* item = menu.addAction(text);
    item->setCheckable(true);
    item->setData(tag);
    group.addAction(item);
    return item;
}

// The decimal separator of the program's own format settings.
QString Separator() { return FormatSettings().DecimalSeparator; }

// The name of a raw of the dictionary, its short name when it has no other.
QString RawDisplayName(const TRaw& raw) { return raw.RawName().isEmpty() ? raw.RawShortName() : raw.RawName(); }

const QColor kDosedRaw = QColor(Qt::blue);

} // namespace

// The attributes and menus are made before HideCompoundFeedCommands and TranslateForm, so that
// both find them in place. The print commands are added just when the form has both a print menu
// and Prints.
TfmPremixEditor::TfmPremixEditor(TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly)
    : TfmRecipeEditor(std::move(args), std::move(commands), readOnly, true, mixPrmx)
{
    setObjectName(QStringLiteral("fmPremixEditor"));
    CreatePremixAttributes();
    CreateComponentActions();
    if (QMenu* printMenu = mmMain->findChild<QMenu*>(QStringLiteral("mnuPrint")); printMenu && Prints)
        PremixPrints = new TPrmxPrintActions(*this, *Prints, *printMenu);
    HideCompoundFeedCommands();
    TranslateForm(this);
}

TfmPremixEditor::~TfmPremixEditor()
{
    // The handler set in CreateComponentActions captures this window, and the module lives on, so
    // the saved handler must be back before the window is gone.
    MixDM().Grids().mdsMultiBlendData.AfterScroll = FRawScroll;
}

QString TfmPremixEditor::GetDocKindName() const { return LC("Премикс"); }

// Casting to a reference throws std::bad_cast for another kind of module, so the editor has to be
// opened on a TPrmxDM, as ShowModalBrowser does.
TPrmxDM& TfmPremixEditor::PrmxDM() const { return dynamic_cast<TPrmxDM&>(MixDM()); }

TPremixRaw* TfmPremixEditor::CurrentLine() const { return CurrentPremixLine(MixDM()); }

// ------------------------------------------------------------ attributes

void TfmPremixEditor::CreatePremixAttributes()
{
    auto* form = pnlMixAttributes->findChild<QFormLayout*>();
    if (!form)
        return;
    // The price limits and the animal kind belong to an optimised feed.
    for (QWidget* w : std::initializer_list<QWidget*>{edtAttrMinPrice, edtAttrMaxPrice})
        if (w)
            form->setRowVisible(w, false);
    if (QWidget* beastRow = AttrControls().btnAttrBeast ? AttrControls().btnAttrBeast->parentWidget() : nullptr)
        form->setRowVisible(beastRow, false);
    const auto edit = [&](const char* name, const char* label, const QString& text, const QString& mask, int row) {
        auto* e = NewNamed<QLineEdit>(pnlMixAttributes, name);
        auto* lb = new QLabel(text, pnlMixAttributes);
        lb->setObjectName(QLatin1String(label));
        lb->setBuddy(e);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(mask), e));
        form->insertRow(row, lb, e);
        return e;
    };
    // Digits with the program's decimal separator.
    const QString number = QStringLiteral("[0-9]*[%1]?[0-9]*").arg(QRegularExpression::escape(Separator()));
    // The new rows go around the quantity. If it is in row 3, the concentration takes row 3, the
    // quantity moves to 4, and quantityRow + 2 puts the mixer volume in row 5. If the quantity is
    // not in the form, rowCount is used and both rows land at the end.
    const int quantityRow = [&] {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(edtAttrProdQnt, &row, &role);
        return row < 0 ? form->rowCount() : row;
    }();
    edtAttrPrmxConc = edit("edtAttrPrmxConc", "lbAttrPrmxConc", LC("Концентрация, %:"), number, quantityRow);
    edtAttrPrmxConc->setToolTip(LC("Концентрация премикса, %:"));
    edtMixerVolume = edit("edtMixerVolume", "lbMixerVolume", LC("Объем миксера, кг:"), number, quantityRow + 2);
    connect(edtAttrPrmxConc, &QLineEdit::editingFinished, this,
            [this] { CommitPremixAttribute(edtAttrPrmxConc, paConcentration); });
    connect(edtMixerVolume, &QLineEdit::editingFinished, this,
            [this] { CommitPremixAttribute(edtMixerVolume, paMixerVolume); });
    lblDoses = new QLabel(pnlMixAttributes);
    lblDoses->setObjectName(QStringLiteral("lblDoses"));
    lblDoses->setWordWrap(true);
    lblDoses->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(lblDoses);
}

// Runs when a field is left or Enter is pressed. The order matters: pending grid edits are posted
// first, then the module takes the value, and then the costs and doses that depend on it are
// shown.
void TfmPremixEditor::CommitPremixAttribute(QLineEdit* edit, TParamAttribute attribute)
{
    // editingFinished also comes when nothing was typed, and isModified keeps such calls from
    // writing the premix.
    if (IsReadOnly() || !edit->isModified())
        return;
    // Cleared before the work, so a second editingFinished, for instance when a message takes the
    // focus, does not commit the value twice.
    edit->setModified(false);
    double value = 0;
    if (!ReadNumber(*edit, value))
        return;
    PostGridEdits();
    // A refused value gives way to the one the premix keeps.
    if (!RunReported([&] { MixDM().AttributeChange(attribute, value); }, ShowFailure))
        DoAttributeChange(attribute, attribute == paConcentration ? PrmxDM().GetConcentration() : PrmxDM().GetMixerVolume());
    RefreshCostAttributes();
    ShowDoses();
    AttributeWritten();
}

// Shows a value in its field and writes nothing to the premix. setText also clears the modified
// mark, so the shown value is not committed again when the field is left.
void TfmPremixEditor::DoAttributeChange(TParamAttribute attribute, const QVariant& value)
{
    switch (attribute) {
    case paConcentration:
        if (edtAttrPrmxConc)
            edtAttrPrmxConc->setText(FloatToStr(VarToFloatZ(value)));
        break;
    case paMixerVolume:
        if (edtMixerVolume)
            edtMixerVolume->setText(FloatToStr(VarToFloatZ(value)));
        break;
    default:
        TfmRecipeEditor::DoAttributeChange(attribute, value);
        break;
    }
}

// ------------------------------------------------------------ doses

QString TfmPremixEditor::CurrentDosesText() const
{
    // With no premix line or no active premix the text is empty, which clears the label.
    const TPremixRaw* line = CurrentLine();
    const TPremixRcpData* premix = PrmxDM().ActivePremix();
    if (!line || !premix)
        return {};
    const TPremixLineDoses doses = premix->LineDoses(*line);
    QString text = Fmt(LC("%s: %s г/т премикса, %s г/т корма; на замес %s кг"), line->RawShortName(),
                       FormatFloat(QStringLiteral("#,##0.###"), doses.GramsPerTonne),
                       FormatFloat(QStringLiteral("#,##0.###"), doses.GramsPerTonneOfFeed),
                       FormatFloat(QStringLiteral("#,##0.###"), doses.KgPerMixer));
    if (doses.KgInLastMixer != 0)
        text += Fmt(LC(", на последний замес %s кг"), FormatFloat(QStringLiteral("#,##0.###"), doses.KgInLastMixer));
    if (doses.Quanta != 0)
        text += Fmt(LC(", тактов: %d"), doses.Quanta);
    text += Fmt(LC("; наполнитель %s %%"), FormatFloat(QStringLiteral("0.####"), premix->FillerQnt()));
    return text;
}

void TfmPremixEditor::ShowDoses()
{
    if (lblDoses)
        lblDoses->setText(CurrentDosesText());
}

// The column and the state are ignored: the answer depends on the current raw alone, so the cells
// of a line agree.
bool TfmPremixEditor::GetRawCellColor(TColumnEh*, TGridDrawState, QColor& color)
{
    return DosedRawColor(MixDM(), color);
}

// One dose other than 0 is enough, so 0 per load and 2.5 per cycle colours the line. On false the
// colour is left as the caller passed it.
bool TfmPremixEditor::DosedRawColor(const TAbstMultiBlendDM& dm, QColor& color)
{
    const TPremixRaw* line = CurrentPremixLine(dm);
    if (!line || (line->DosePerMixer() == 0 && line->DosePerQuantum() == 0))
        return false;
    color = kDosedRaw;
    return true;
}

// ------------------------------------------------------------ commands

void TfmPremixEditor::CreateComponentActions()
{
    TRawDct* raws = MixDM().Host().Rcp ? MixDM().Host().Rcp->RawDct() : nullptr;
    ComponentMenus = new TPremixComponentMenus(*this, MixDM(), *Commands().pmDefault, *Commands().pmRcpQM, raws,
                                               [this] { return IsReadOnly(); },
                                               [this](const std::function<void()>& command) { RunComponentCommand(command); });

    // The current component's doses follow the raw grid's cursor; the
    // module outlives the window, which gives the handler back.
    TMemTableEh& rows = MixDM().Grids().mdsMultiBlendData;
    // The former handler is kept for two uses: it is called first on each scroll, and the
    // destructor sets it again.
    FRawScroll = rows.AfterScroll;
    rows.AfterScroll = [this](TDataSet* ds) {
        if (FRawScroll)
            FRawScroll(ds);
        ShowDoses();
    };
}

// Wraps a menu command in its common steps. Pending edits are posted so the command sees the typed
// values, and the line's id is read after that and before the command, which may change the line.
// The refresh runs whether or not the command was refused, so the result of RunReported is not
// used.
void TfmPremixEditor::RunComponentCommand(const std::function<void()>& command)
{
    PostGridEdits();
    const int rawID = CurrentLine() ? CurrentLine()->RawID() : 0;
    RunReported(command, ShowFailure);
    // The grids show the cells the command changed (a refused one shows the
    // premix as it stays); the raw grid stays on the component.
    MixDM().Grids().ShowRecipeChangesOnRaw(rawID);
    RefreshCostAttributes();
    RefreshUndoActions();
    dgrDDB->viewport()->update();
    ShowDoses();
}

bool TfmPremixEditor::AskDose(bool perMixer, double& grams, QWidget* owner)
{
    const int result = perMixer ? TfmPrmxDosePerMixerDlg::ShowDialog(grams, owner)
                                : TfmPrmxDosePerQuantumDlg::ShowDialog(grams, owner);
    return result == mrOk;
}

// The line is named by id, not by the cursor, and a dose of 0 switches the dose off. A module
// without IPremixComponents is left as it is.
void TfmPremixEditor::SetDose(TAbstMultiBlendDM& dm, int rawID, bool perMixer, double grams)
{
    if (IPremixComponents* premix = PremixModule(dm)) {
        if (perMixer)
            premix->SetDosePerMixer(rawID, grams);
        else
            premix->SetDosePerQuantum(rawID, grams);
    }
}

// ------------------------------------------------------------ the class operations

bool TfmPremixEditor::AllowFiller(const TPremixRaw& line)
{
    if (line.PrimaryQltID() == 0)
        return true;
    const QString question = LC("Внимание!") + QLatin1Char('\n')
                             + LC("Вы делаете наполнителем ингредиент с активным веществом. Активное вещество будет обнулено.")
                             + QLatin1Char('\n') + LC("Продолжать?");
    return AppMessageBox(question, CONFMSG_QUESTION, TMsgButtons::YesNo) == TMsgAnswer::Yes;
}

// The change goes through the history as one step, whose caption is made from the line before the
// change. The question of AllowFiller is not asked here; FillerClicked does that first.
void TfmPremixEditor::SetIsFiller(TAbstMultiBlendDM& dm, bool isFiller)
{
    IPremixComponents* premix = PremixModule(dm);
    const TPremixRaw* line = CurrentPremixLine(dm);
    if (!premix || !line)
        return;
    const QString text = Fmt(isFiller ? LC("Наполнитель %s") : LC("Не наполнитель %s"), line->RawShortName());
    dm.History().ChangeRcpsAsOneStep(text, [&] { premix->SetIsFiller(0, isFiller); });
}

void TfmPremixEditor::ChangeRawActivity(const QAction& item, TAbstMultiBlendDM& dm)
{
    IPremixComponents* premix = PremixModule(dm);
    const TPremixRaw* line = CurrentPremixLine(dm);
    if (!premix || !line)
        return;
    const int qltID = item.data().toInt();
    // Picking the present substance again would put a step that changes nothing into the history.
    if (qltID == line->PrimaryQltID())
        return;
    if (qltID != 0 && line->IsFiller()) {
        const QString question = LC("Внимание!") + QLatin1Char('\n')
                                 + LC("Вы включаете активное вещество у наполнителя. В этом случае автоматически "
                                      "вычислить корректную дозировку будет невозможно.")
                                 + QLatin1Char('\n') + LC("Продолжать?");
        if (AppMessageBox(question, CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
            return;
    }
    dm.History().ChangeRcpsAsOneStep(Fmt(LC("Активное вещество %s"), line->RawShortName()),
                                     [&] { premix->SetPrimaryQltID(0, qltID); });
}

// Swaps the raw of the current line and keeps its nutrient and ratio. If the current nutrient is
// 12, the line's primary nutrient must also be 12, and the chosen raw must differ from the line's
// own, else nothing happens.
void TfmPremixEditor::ChangeSourceNutrient(const QAction& item, TAbstMultiBlendDM& dm)
{
    const TPremixRaw* line = CurrentPremixLine(dm);
    const TRcpQlt* qlt = dm.Grids().GetCurrentRcpQlt();
    const int rawID = item.data().toInt();
    // Only the source of the current nutrient is replaced.
    if (!line || !qlt || rawID == 0 || line->PrimaryQltID() != qlt->ID() || line->RawID() == rawID)
        return;
    // The ids and the ratio are copied because DeleteRaw takes the line out, and the pointer must
    // not be used after that.
    const int oldRaw = line->RawID();
    const int qltID = qlt->ID();
    // The new source covers the nutrient as the old one did.
    const double ratio = line->RawRatio();
    // One history step covers both the removal and the addition, so a single undo brings the old
    // source back.
    dm.History().ChangeRcpsAsOneStep(Fmt(LC("Замена источника %s"), line->RawShortName()), [&] {
        dm.Raws().DeleteRaw(oldRaw);
        auto* added = dynamic_cast<TPremixRaw*>(dm.PriceLists().SmartAddRaw(rawID));
        auto* premix = dynamic_cast<TPremixRcpData*>(dm.ActiveRcp());
        if (!added || !premix)
            return;
        added->SetPrimaryQltID(qltID);
        added->SetRawRatio(ratio);
        premix->CalcIntegrals();
    });
    // The rows have changed, so the grid data is built again, with the new raw's id since the old
    // line is gone.
    dm.Grids().BuildData(false, rawID);
}

void TfmPremixEditor::PrepareMenuRawActivity(TAbstMultiBlendDM& dm, QMenu& menu, const std::function<void(QAction*)>& click)
{
    // The items belong to the menu, so clear deletes them with their connections, and a reopened
    // menu does not run old handlers.
    menu.clear();
    menu.setIcon({});
    const TPremixRaw* line = CurrentPremixLine(dm);
    auto* premix = dynamic_cast<TPremixRcpData*>(dm.ActiveRcp());
    if (!line || !premix)
        return;
    auto* group = new QActionGroup(&menu);
    group->setExclusive(true);
    QAction* none = RadioItem(menu, *group, LC("Не задано"), 0);
    bool matched = false;
    for (TRcpQlt* qlt : premix->DisplayedQltList()) {
        QAction* item = RadioItem(menu, *group, qlt->QltName(), qlt->ID());
        item->setChecked(qlt->ID() == line->PrimaryQltID());
        item->setEnabled(!line->IsFiller());
        matched = matched || item->isChecked();
    }
    // If the line's substance is not among the displayed nutrients, say 9 with just 3 and 7 shown,
    // no item matches and the item for none is checked. Clicking it still clears the substance,
    // since ChangeRawActivity compares 0 with 9.
    none->setChecked(!matched);
    if (line->IsFiller()) {
        // A filler may only lose an active substance it still carries.
        none->setEnabled(line->PrimaryQltID() != 0);
        if (line->PrimaryQltID() != 0)
            menu.setIcon(QIcon::fromTheme(QStringLiteral("dialog-warning")));
    }
    // Connected once all items exist, so the item for none is covered too. Each connection holds
    // its own copy of click, as the caller's function may be gone when the menu is used.
    for (QAction* item : menu.actions())
        QObject::connect(item, &QAction::triggered, &menu, [item, click] { click(item); });
}

// Lists the raws of the dictionary that are premix sources with the current nutrient as their
// primary one; the line's own raw is checked. The nutrient and the line come from separate
// cursors, so they need not fit together, and ChangeSourceNutrient checks that they do.
void TfmPremixEditor::PrepareMenuSourceNutrient(TRawDct* raws, TAbstMultiBlendDM& dm, QMenu& menu,
                                                const std::function<void(QAction*)>& click)
{
    menu.clear();
    const TPremixRaw* line = CurrentPremixLine(dm);
    const TRcpQlt* qlt = dm.Grids().GetCurrentRcpQlt();
    auto* premix = dynamic_cast<TPremixRcpData*>(dm.ActiveRcp());
    if (line && qlt && raws && premix) {
        auto* group = new QActionGroup(&menu);
        group->setExclusive(true);
        for (const auto& [id, object] : raws->Items()) {
            const auto* raw = static_cast<const TRaw*>(object);
            if (!raw->IsPremixSource() || raw->PrimaryQltID() != qlt->ID())
                continue;
            QAction* item = RadioItem(menu, *group, RawDisplayName(*raw), raw->RawID());
            item->setChecked(raw->RawID() == line->RawID());
            QObject::connect(item, &QAction::triggered, &menu, [item, click] { click(item); });
        }
        // Two sources of the nutrient in the premix: which to replace is not clear.
        int sources = 0;
        for (int i = 0; i < premix->RawList().Count(); ++i)
            if (const TPremixRaw* other = premix->PremixLine(i);
                other && other->IsPremixSource() && other->PrimaryQltID() == qlt->ID())
                ++sources;
        if (sources >= 2)
            for (QAction* item : menu.actions())
                item->setEnabled(false);
    }
    // Reached also without a line, nutrient, dictionary or premix, so the submenu has at least one
    // item. This one has no click handler.
    if (menu.actions().isEmpty())
        menu.addAction(LC("отсутствует"))->setEnabled(false);
}

namespace {

// The dose itself is the state: 0 is off, anything else on. For 12.5 the switch is checked, gets
// its submenu, and the edit caption tells 12.5; for 0 the submenu is detached and the caption is
// the plain one.
void PrepareDoseItems(double dose, const QString& format, QAction& switchAction, QAction& editAction)
{
    const bool on = dose != 0;
    switchAction.setChecked(on);
    // Switched on, the item opens its edit and off items; else a click runs
    // the switch, which opens the dialog.
    auto* sub = qobject_cast<QMenu*>(switchAction.property("doseMenu").value<QObject*>());
    // Taking the menu off does not delete it, as its parent is the owner widget, so it can be
    // attached again.
    switchAction.setMenu(on ? sub : nullptr);
    if (on)
        editAction.setText(Fmt(format, dose));
    else
        editAction.setText(LC("Изменить"));
}

} // namespace

void TfmPremixEditor::PrepareMenuDosePerMixer(const TPremixRaw* line, QAction& switchAction, QAction& editAction)
{
    PrepareDoseItems(line ? line->DosePerMixer() : 0, LC("Изменить (текущ. знач. %4.1f г на порцию)"), switchAction,
                     editAction);
}

void TfmPremixEditor::PrepareMenuDosePerQuantum(const TPremixRaw* line, QAction& switchAction, QAction& editAction)
{
    PrepareDoseItems(line ? line->DosePerQuantum() : 0, LC("Изменить (текущ. знач. %4.1f г на 1 такт)"), switchAction,
                     editAction);
}

// ------------------------------------------------------------ what a premix does not offer

void TfmPremixEditor::HideCompoundFeedCommands()
{
    // Optimisation, concentrates, economics, enzymes and the checks of an
    // optimised feed; the premix print commands wait for the premix print
    // module.
    static const char* const names[] = {
        "acRcpOptimization", "acCalcMixByManually", "acOuterDoze",      "acDavalRaw",        "acCorrectME",
        "acConc",            "acConcDown",          "acSaveConc",       "acRcpValidate",     "acAnalizeParamRaw",
        "acAnalizeParamQlt", "acBalanceQlt",        "acReloadQltConstraints", "acShowQltFmnt", "acCalcFmntAffection",
        "acDisplayRcpQMPanelVert", "acRefreshAlgoCalcConcPrice", "acBeastEconomy", "acIsRcpRawDisabled"};
    // Found by object name among the window's children; a name without an action is passed over.
    // Disabling as well as hiding also stops an action's shortcut.
    for (const char* name : names)
        for (QAction* a : findChildren<QAction*>(QLatin1String(name))) {
            a->setVisible(false);
            a->setEnabled(false);
        }
    // A premix is not made of premixes: their archive is not offered.
    if (TMixEditorSourcePages* pages = Commands().SourcePages; pages && pages->tsArchivPrmx)
        pages->pgcMain->setTabVisible(pages->pgcMain->indexOf(pages->tsArchivPrmx), false);
    // The printable nutrients of the certificates are chosen here.
    if (acPrintRcpPQlt) {
        acPrintRcpPQlt->setVisible(true);
        acPrintRcpPQlt->setEnabled(true);
    }
}

// The info line tells the dose being typed, not the one before it.
void TfmPremixEditor::AfterPercentChange() { ShowDoses(); }

// The base class goes first, as its refresh may set the commands' states again; hiding them twice
// does no harm.
void TfmPremixEditor::RefreshView()
{
    TfmRecipeEditor::RefreshView();
    HideCompoundFeedCommands();
    ShowDoses();
}

void TfmPremixEditor::showEvent(QShowEvent* event)
{
    TfmRecipeEditor::showEvent(event);
    HideCompoundFeedCommands();
    ShowDoses();
}

// ------------------------------------------------------------ opening

int TfmPremixEditor::ShowModalBrowser(const TRcpEditorEnv& env, TParamStore& params, QWidget* owner)
{
    // The two factories belong together: the editor casts its module to TPrmxDM, so the first must
    // make that type. The lock and read-only flags are handed in by ShowModalEditor and passed on
    // unchanged.
    return ShowModalEditor(
        env, params, owner,
        [](TMultiBlendHost host, IMultiBlendStore* store, bool needLock) {
            return std::make_unique<TPrmxDM>(std::move(host), store, needLock);
        },
        [](TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly) -> std::unique_ptr<TfmRecipeEditor> {
            return std::make_unique<TfmPremixEditor>(std::move(args), std::move(commands), readOnly);
        });
}
