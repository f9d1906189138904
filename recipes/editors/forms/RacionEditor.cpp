// The ration editor: the ration's attributes, the requirement page, the
// feeding sections, the feed-mass change, and its modal opening by id.
#include "recipes/editors/forms/RacionEditor.h"

#include <utility>

#include "core/Logger.h"
#include "core/forms/ControlUtils.h"
#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/RacionDM.h"
#include "recipes/editing/forms/MixAttrChoices.h"
#include "recipes/editing/forms/MixEditorSources.h"
#include "recipes/editors/forms/RacionCalcRequirement.h"
#include "recipes/editors/forms/RcpPrintActions.h"
#include "recipes/print/RacionRcpDM.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

// The base class builds the general recipe editor, and this constructor then adapts it to a
// ration. The order of the three Create calls matters: CreateRacionActions connects the section
// actions and sets up the grid that CreateRacionPages makes, and the read-only block needs the
// results of all three.
TfmRacionEditor::TfmRacionEditor(TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly,
                                 std::vector<TIDName> equationSystems)
    : TfmRecipeEditor(std::move(args), std::move(commands), readOnly, true, mixRacion)
{
    setObjectName(QStringLiteral("fmRacionEditor"));
    acRcpOptimization->setText(LC("Оптимизация рациона"));
    acRcpOptimization->setToolTip(acRcpOptimization->text());
    acCalcMixByManually->setText(LC("Составление рациона вручную"));
    acCalcMixByManually->setToolTip(acCalcMixByManually->text());
    // The page is found by its widget, not by a fixed index, so the renaming does not depend on
    // the order of the tabs.
    if (TMixEditorSourcePages* pages = Commands().SourcePages; pages && pages->tsFeedPrg)
        pages->pgcMain->setTabText(pages->pgcMain->indexOf(pages->tsFeedPrg), LC("Рацион"));
    // Dosing over the whole mass serves compound feeds only.
    if (acOuterDoze) {
        acOuterDoze->setEnabled(false);
        acOuterDoze->setVisible(false);
    }
    // Without a form layout the panel's rows simply stay as the base class made them.
    if (auto* form = pnlMixAttributes->findChild<QFormLayout*>()) {
        // A ration is no compound feed of a type, and costs what a head eats in a day.
        if (AttrChoices && AttrChoices->cbxTypeKorm)
            form->setRowVisible(AttrChoices->cbxTypeKorm, false);
        if (auto* cost = qobject_cast<QLabel*>(form->labelForField(edtAttrCost1T)))
            cost->setText(LC("Стоимость:"));
        // Nor does its raw cost stand per tonne.
        if (edtAttrRawCost1T)
            form->setRowVisible(edtAttrRawCost1T, false);
        // Losses of raws in the mill do not apply to a ration fed on the farm.
        if (edtAttrCostWLost)
            form->setRowVisible(edtAttrCostWLost, false);
    }
    CreateRacionAttributes();
    CreateRacionPages(std::move(equationSystems));
    CreateRacionActions();
    // The line edits turn read-only rather than disabled, so their text can still be selected and
    // copied. The sections grid is not handled here: UpdateSectionGridEditing passes it the
    // read-only state.
    if (IsReadOnly()) {
        dxbRacion->menuAction()->setVisible(false);
        for (QLineEdit* e : {edtAttrDaysOfFeeding, edtAttrNumberOfHeads, edtMixerVolume})
            e->setReadOnly(true);
        fmRacionCalcRequirement->setEnabled(false);
    }
}

TfmRacionEditor::~TfmRacionEditor() = default;

// Hands ShowModalEditor two factories, one for the data module and one for the window, and returns
// its result unchanged. The module has to be a TRacionDM, since RacionDM() casts to it. Both
// lambdas hold env and params by reference, so they must not be kept after this call returns.
int TfmRacionEditor::ShowModalBrowser(const TRcpEditorEnv& env, TParamStore& params, QWidget* owner)
{
    return ShowModalEditor(
        env, params, owner,
        [&env](TMultiBlendHost host, IMultiBlendStore* store, bool needLock) -> std::unique_ptr<TSingleRcpDM> {
            auto dm = std::make_unique<TRacionDM>(std::move(host), store, needLock);
            dm->FeedTypeName = env.FeedTypeName;
            return dm;
        },
        [&env, &params](TMixEditorArgs args, TMixEditorCommandsEnv commands,
                        bool readOnly) -> std::unique_ptr<TfmRecipeEditor> {
            auto editor = std::make_unique<TfmRacionEditor>(
                std::move(args), std::move(commands), readOnly,
                env.RacionEquationSystems ? env.RacionEquationSystems() : std::vector<TIDName>{});
            // A ration made by the factorial way starts from its animal's requirements.
            if (params.CheckExists(QStringLiteral("CalculatedReq"))
                && params.GetVar(QStringLiteral("CalculatedReq")).toBool())
                editor->OpenOnRequirementPage();
            return editor;
        });
}

// A cast to a reference cannot give null: a module of another type throws std::bad_cast.
TRacionDM& TfmRacionEditor::RacionDM() const { return dynamic_cast<TRacionDM&>(MixDM()); }

QString TfmRacionEditor::GetDocKindName() const { return LC("Рацион"); }

void TfmRacionEditor::showEvent(QShowEvent* event)
{
    TfmRecipeEditor::showEvent(event);
    // After the recipe editor has put up the page its recipe asks for.
    if (std::exchange(FOpenOnRequirementPage, false))
        pgcRcpQM->setCurrentWidget(tsRacionFactorial);
}

QString TfmRacionEditor::GetAttributesTitle() const { return LC("Свойства рациона"); }

// The common path for commands that change the ration. Open grid edits are posted first, so that
// the change works on what the user has typed. The costs and attributes are refreshed afterwards,
// since a change of sections or feed mass may alter them.
void TfmRacionEditor::RunChange(const std::function<void()>& change)
{
    PostGridEdits();
    RunReported(change, ShowFailure);
    RefreshCostAttributes();
    AttributeWritten();
}

// ----------------------------------------------------------------- attributes

void TfmRacionEditor::CreateRacionAttributes()
{
    auto* form = pnlMixAttributes->findChild<QFormLayout*>();
    // Makes one labelled field and adds it as a row of the form. The label's name swaps the
    // three-letter prefix for "lb": edtMixerVolume gets lbMixerVolume.
    const auto edit = [&](const char* name, const QString& label, const QString& mask) {
        auto* e = NewNamed<QLineEdit>(pnlMixAttributes, name);
        // The validator matches the whole text. An emptied field does not satisfy the mask, so
        // QLineEdit holds back editingFinished and nothing is committed.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(mask), e));
        auto* lb = new QLabel(label, pnlMixAttributes);
        lb->setObjectName(QStringLiteral("lb") + QLatin1String(name).mid(3));
        lb->setBuddy(e);
        if (form)
            form->addRow(lb, e);
        return e;
    };
    edtAttrDaysOfFeeding = edit("edtAttrDaysOfFeeding", LC("Количество дней:"), QStringLiteral("\\d+"));
    edtAttrNumberOfHeads = edit("edtAttrNumberOfHeads", LC("Количество голов:"), QStringLiteral("\\d+"));
    // Digits with at most one decimal separator of the program's numbers.
    const QString separator = QRegularExpression::escape(QString(FormatSettings().DecimalSeparator));
    // With a comma as separator, "12", "12," and "12,5" are accepted, while ",5" is not, because a
    // digit has to come first. The separator is escaped so that it cannot act as a pattern sign.
    edtMixerVolume = edit("edtMixerVolume", LC("Объем миксера, т:"), QStringLiteral("[\\d]+[%1]?[\\d]*").arg(separator));
    for (const auto& [e, attribute] : {std::pair{edtAttrDaysOfFeeding, paDaysOfFeeding},
                                       std::pair{edtAttrNumberOfHeads, paNumberOfHeads}, std::pair{edtMixerVolume, paMixerVolume}}) {
        // Plain copies for the lambda, as C++17 does not let it capture structured bindings.
        QLineEdit* line = e;
        const TParamAttribute a = attribute;
        connect(line, &QLineEdit::editingFinished, this, [this, line, a] { CommitAttribute(line, a); });
    }
}

// The way back from the data to the fields. setText does not emit editingFinished, so showing a
// value here does not commit it again. Attributes a ration does not add itself go to the recipe
// editor.
void TfmRacionEditor::DoAttributeChange(TParamAttribute attribute, const QVariant& value)
{
    switch (attribute) {
    case paDaysOfFeeding:
        edtAttrDaysOfFeeding->setText(QString::number(value.toInt()));
        break;
    case paNumberOfHeads:
        edtAttrNumberOfHeads->setText(QString::number(value.toInt()));
        break;
    case paMixerVolume:
        edtMixerVolume->setText(FloatToStr(VarToFloatZ(value)));
        break;
    default:
        TfmRecipeEditor::DoAttributeChange(attribute, value);
    }
}

// ----------------------------------------------------------------- pages

void TfmRacionEditor::CreateRacionPages(std::vector<TIDName> equationSystems)
{
    // The qualified name is needed because this class has its own CreateRacionPages, which hides
    // the inherited one.
    TRacionPages::CreateRacionPages(*this, pgcRcpQM, MixDM(), RacionDM().ActiveRacion(), std::move(equationSystems));
    // The calculation goes through the data module instead of the form's direct call to the
    // engine. What the engine refuses still reaches the form as an exception and is shown there.
    fmRacionCalcRequirement->OnCalculate = [this] { RacionDM().CalculateRequirement(); };
    fmRacionCalcRequirement->OnCalculated = [this] {
        RefreshCostAttributes();
        AttributeWritten();
    };
    // While its page is in the background the form may still hold an earlier ration; turning to
    // the page brings it up to date.
    connect(pgcRcpQM, &QTabWidget::currentChanged, this, [this] { SyncRequirementPage(); });
}

void TfmRacionEditor::SyncRequirementPage() { ShowRequirementOf(pgcRcpQM, RacionDM().ActiveRacion()); }

void TfmRacionEditor::UpdateSectionGridEditing()
{
    SetSectionGridEditing(RacionDM().Qlts().SectionsCount(), IsReadOnly());
}

// The read-only test here is needed: unlike the delete action, the add action is not disabled for
// a read-only ration.
void TfmRacionEditor::AddRacionSection()
{
    TRacionRcpData* racion = RacionDM().ActiveRacion();
    if (!racion || IsReadOnly())
        return;
    RunChange([&] {
        // The number is the present count plus one: with two sections the new one is named "Секция
        // №3".
        RacionDM().Qlts().AddSection(*racion, Fmt(LC("Секция №%d"), RacionDM().Qlts().SectionsCount() + 1));
    });
    UpdateSectionGridEditing();
}

void TfmRacionEditor::DelRacionSection()
{
    if (IsReadOnly())
        return;
    RunChange([&] { RacionDM().Qlts().DeleteSection(0); });
    // After the last section is gone, this makes the grid read-only and disables the delete
    // action.
    UpdateSectionGridEditing();
}

void TfmRacionEditor::RefreshView()
{
    TfmRecipeEditor::RefreshView();
    // The grid exists only after CreateRacionPages, so an earlier refresh passes over it.
    if (dgrRacionSection)
        UpdateSectionGridEditing();
    SyncRequirementPage();
}

// ----------------------------------------------------------------- commands

void TfmRacionEditor::CreateRacionActions()
{
    connect(acAddRacionSection, &QAction::triggered, this, [this] { AddRacionSection(); });
    connect(acDelRacionSection, &QAction::triggered, this, [this] { DelRacionSection(); });
    acPrintRacionSection = NewAction(this, "acPrintRacionSection", LC("Лист раздачи кормов"));
    // The action is placed in the menu only if a menu of this name exists; the connection below is
    // made either way.
    if (QMenu* print = mmMain->findChild<QMenu*>(QStringLiteral("mnuPrint")))
        print->addAction(acPrintRacionSection);
    connect(acPrintRacionSection, &QAction::triggered, this, [this] { PrintRacionSection(); });
    // The industry form and the recipe with its additives are compound-feed
    // documents: a ration does not offer them.
    if (Prints)
        for (QAction* action : {Prints->acPrintZPP118, Prints->acPrintWPremix}) {
            action->setEnabled(false);
            action->setVisible(false);
        }
    acRacionVolumeChange = NewAction(this, "acRacionVolumeChange", LC("Изменить массу корма"));
    dxbRacion = Named(mmMain->addMenu(LC("Рацион")), "dxbRacion");
    dxbRacion->addAction(acRacionVolumeChange);
    connect(acRacionVolumeChange, &QAction::triggered, this, [this] { RacionVolumeChange(); });
    // Sets the first state of the grid and the delete action, which otherwise change only on a
    // refresh or after adding or deleting a section.
    UpdateSectionGridEditing();
}

void TfmRacionEditor::RacionVolumeChange()
{
    double value = 0;
    TRacionVolumeChangeType type = rvcPct;
    // The read-only test comes first, so no dialog opens for such a ration. Both variables are
    // used only after AskRacionVolume has returned true and filled them.
    if (!IsReadOnly() && AskRacionVolume(*acCalcMixByManually, FRacionVolumeParams, value, type))
        RunChange([&] { RacionDM().ChangeRacionVolume(value, type); });
}

void TfmRacionEditor::PrintRacionSection()
{
    TRacionRcpData* racion = RacionDM().ActiveRacion();
    // Posted before printing, so that the list contains amounts still being typed in the grid.
    PostGridEdits();
    PrintFeedDistributionList(*this, racion, {racion}, edtMixerVolume, [this] {
        // The user is led to the field the list needs.
        if (QAction* hidden = Commands().acHidePanelInfo; hidden && hidden->isChecked())
            hidden->trigger();
    });
}
