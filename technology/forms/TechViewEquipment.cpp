/*
 * Shows the dosing-unit and mixer models under a tree of their kinds, lets the user type them in
 * the grid, and lets a schema element pick one. FKind drives the tables, keys, statements and
 * columns, and SetKind changes them together. A typed figure passes ValueTyped, the whole row
 * passes CheckRowBeforePost, and a refusal by the database ends in PostFailed. The shared fClose
 * flag silences the last two while the window closes. The pickers post the pending row first, then
 * hand the model back through the result and the caller's vector.
 */
#include "technology/forms/TechViewEquipment.h"

#include "core/AccessTypes.h"
#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/ParamStore.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/storage/DctQueries.h"
#include "dictionaries/framework/storage/DctTransaction.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "technology/forms/TechDozatorFixRaw.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

namespace {

// The largest figure a model may carry: a dose or a capacity in kilograms,
// an error in percent.
constexpr double kMaxKilograms = 100000;
// ValueTyped applies this bound to ERROR_PRODUCTIVITY alone; UNIFORMITY_MIXING has its own range
// of 0 to 1.
constexpr double kMaxPercent = 100;

// One grid column: the dataset field, its title and its width limits. Title goes through LC at
// each use, so the tables hold the untranslated text.
struct TColumnLook {
    const char* Field;
    const char* Title;
    int MinWidth, MaxWidth;
};

// The order here is the order of the grid columns. TitleOf reads the same rows, so a title changed
// here changes in the error messages too.
const TColumnLook kDozatorColumns[] = {
    {"NAME", "Наименование и тип изделия", 175, 195},
    {"DOZ_MIN", "НмПД", 65, 75},
    {"DOZ_MAX", "НПД", 65, 75},
    {"ERROR_PRODUCTIVITY", "Предел погрешности, %", 175, 195},
};
const TColumnLook kMixerColumns[] = {
    {"NAME", "Наименование и тип изделия", 175, 195},
    {"CAPACITY", "Вместимость", 105, 125},
    {"UNIFORMITY_MIXING", "Однородность смешивания, %", 165, 185},
};

// The grid title of a checked field, as the user reads it in the message.
QString TitleOf(TEquipmentKind kind, const QString& field)
{
    // Generic because the two tables differ in length and are therefore different array types; a
    // reference keeps the length for the loop.
    auto find = [&](const auto& columns) -> QString {
        for (const TColumnLook& c : columns)
            if (field == QLatin1String(c.Field))
                return LC(c.Title);
        // A field without a column is named by its database name, so the message still says which
        // one is meant.
        return field;
    };
    return kind == TEquipmentKind::Dozator ? find(kDozatorColumns) : find(kMixerColumns);
}

// Shows the refusal and refuses the typed value (the field keeps its value).
[[noreturn]] void Refuse(const QString& message)
{
    // The message has to come first: Abort does not return, and nothing after it would run.
    AppMessageBox(message, CONFMSG_ERROR);
    Abort();
}

// Null is tested first because QVariant turns it into 0, which would otherwise count as a number.
// Infinity and NaN are refused by isfinite.
bool IsNumber(const QVariant& v) { return !v.isNull() && std::isfinite(v.toDouble()); }

} // namespace

// ---------------------------------------------------------------- TfmAbstEquipmentBrowser

TfmAbstEquipmentBrowser::TfmAbstEquipmentBrowser(const TBrowserArgs& args, TEquipmentKind kind)
    : TfmGroupDctBrowser(args), FKind(kind)
{
    // The models are edited cell by cell, and selecting whole rows would keep the cell editor from
    // opening, so that option is switched off. The tree beside the grid only chooses the kind.
    dgrDDB->SetReadOnly(false);
    dgrDDB->SetEditing(true);
    dgrDDB->SetOption(dgRowSelect, false);
    dbtGroups->SetReadOnly(true);
    resize(860, 460);
    fdsDct.AfterOpen = [this](TDataSet*) { ModelsOpened(); };
    fdsDct.BeforePost = [this](TDataSet* ds) { CheckRowBeforePost(ds); };
    fdsDct.OnPostError = [this](TDataSet*, const std::exception& e) { PostFailed(e); };
    SetKind(kind);
}

QString TfmAbstEquipmentBrowser::RootName() const
{
    // ModelsReadOnly compares this text with the DESCRIPTION of the current group. The two must
    // stay identical, translation included, or the top node would be taken for a kind and accept
    // models.
    return FKind == TEquipmentKind::Dozator ? LC("Виды дозаторов") : LC("Виды смесителей");
}

QString TfmAbstEquipmentBrowser::GetDefaultNewObjectName() const
{
    return FKind == TEquipmentKind::Dozator ? LC("Новый дозатор") : LC("Новый смеситель");
}

QString TfmAbstEquipmentBrowser::FillAllFieldsMessage() const { return LC("Заполните все поля!"); }

QString TfmAbstEquipmentBrowser::UniformityMessage() const
{
    return LC("Однородность смешивания должна быть в диапазоне от 0 до 1!");
}

void TfmAbstEquipmentBrowser::SetKind(TEquipmentKind kind)
{
    // Set before anything else, since the table, key and statement overrides of this class all
    // read FKind.
    FKind = kind;
    // Both datasets are closed before their statements change; the caller opens them again, as
    // acSetEquipmentExecute does.
    fdsDct.Close();
    fdsGroups.Close();
    TEquipmentStorage::PrepareModels(fdsDct, kind);
    fdsGroups.SetSelectSQL(TEquipmentStorage::KindsSelectSQL(kind));
    // Without clearing, the columns of the previous kind would stay beside the new ones and point
    // to fields the new statement need not have.
    dgrDDB->Columns().Clear();
    auto add = [this](const auto& columns) {
        for (const TColumnLook& c : columns)
            AddGridColumn(dgrDDB, QString::fromLatin1(c.Field), LC(c.Title), c.MinWidth, c.MaxWidth, false, true, -1);
    };
    if (kind == TEquipmentKind::Dozator)
        add(kDozatorColumns);
    else
        add(kMixerColumns);
}

void TfmAbstEquipmentBrowser::InitBrowser()
{
    // Lowered on every start, so that the checks before a post show their messages again after an
    // earlier close had silenced them.
    fClose = false;
    TfmGroupDctBrowser::InitBrowser();
    // Added with a bitwise or after the base has run, so the flags set there are kept.
    Flag |= dfSmartInsert;
}

void TfmAbstEquipmentBrowser::PrepareData()
{
    TfmGroupDctBrowser::PrepareData();
    SelectFirstKind();
}

void TfmAbstEquipmentBrowser::SelectFirstKind()
{
    // Fewer than two nodes means there is at most the top node and no kind to go to.
    if (!fdsGroups.Active() || dbtGroups->NodeCount() < 2)
        return;
    // The first kind below the top node.
    const QModelIndex root = dbtGroups->model()->index(0, 0);
    const QModelIndex first = dbtGroups->model()->index(0, 0, root);
    // The tree supplies the key and the group dataset is moved to it, so the dataset's current row
    // is what later code reads as the chosen kind.
    if (first.isValid())
        fdsGroups.Locate(GroupKeyField(), dbtGroups->KeyOf(first));
    // A disabled tree cannot take the focus, hence the test.
    if (dbtGroups->isEnabled())
        SetActiveControl(dbtGroups);
}

bool TfmAbstEquipmentBrowser::ModelsReadOnly() const
{
    // Without a current group there is no kind a model could belong to, so the answer is
    // read-only. The test also protects the field read below, which needs an open dataset with a
    // row.
    if (BrowserReadOnly() || !fdsGroups.Active() || fdsGroups.IsEmpty())
        return true;
    return fdsGroups.FieldByName(QStringLiteral("DESCRIPTION")).AsString() == RootName();
}

void TfmAbstEquipmentBrowser::AfterGroupMove()
{
    // The base handles the move first, then the grid's typing is set from the new node. In a
    // read-only window this step is skipped, so moving to a kind cannot open the grid for typing.
    TfmGroupDctBrowser::AfterGroupMove();
    // Models always belong to a kind below the top node.
    if (!BrowserReadOnly())
        dgrDDB->SetReadOnly(ModelsReadOnly());
}

void TfmAbstEquipmentBrowser::AfterDataChanged()
{
    // A new model stays in the grid's insert until it is typed and posted.
    if (fdsDct.State() == dsInsert)
        return;
    TfmGroupDctBrowser::AfterDataChanged();
}

bool TfmAbstEquipmentBrowser::IsAddDisabled(QObject* sender) const
{
    // With the focus in the tree an addition would concern a kind, and on the top node a model
    // would have no kind; both are refused on top of the base's own reasons.
    return TfmGroupDctBrowser::IsAddDisabled(sender) || ActiveControl() == dbtGroups || ModelsReadOnly();
}

bool TfmAbstEquipmentBrowser::DeleteCurrentRecord()
{
    // Kinds are never deleted here.
    if (ActiveControl() == dbtGroups)
        return false;
    return TfmGroupDctBrowser::DeleteCurrentRecord();
}

void TfmAbstEquipmentBrowser::UpdateActions(QWidget* control)
{
    // The base goes first because it sets the same actions; run afterwards, it could undo the
    // settings below.
    TfmGroupDctBrowser::UpdateActions(control);
    // The kinds come with the database: they are neither renamed nor moved.
    for (QAction* a : {acEdit, acCopy, acGroupRename, acGroupUp, acGroupDown}) {
        a->setEnabled(false);
        // Hidden as well as disabled; the two separators below go too, so no empty gap stays in
        // the toolbar.
        a->setVisible(false);
    }
    tbGroupSep1->setVisible(false);
    tbGroupSep2->setVisible(false);
    if (control == dbtGroups) {
        acAdd->setEnabled(false);
        acDelete->setEnabled(false);
    } else if (!BrowserReadOnly()) {
        // Only a writable window gets here, so a read-only one keeps what the base decided for
        // adding.
        acAdd->setEnabled(!ModelsReadOnly());
    }
}

void TfmAbstEquipmentBrowser::NewRowDefaults(TDataSet* dataSet)
{
    TfmGroupDctBrowser::NewRowDefaults(dataSet);
    // Null when no group is current, so the row then carries no kind instead of a wrong one.
    const QVariant kind = fdsGroups.Active() && !fdsGroups.IsEmpty() ? fdsGroups.FieldByName(GroupKeyField()).Value()
                                                                      : QVariant();
    dataSet->FieldByName(QStringLiteral("NAME")).SetValue(GetDefaultNewObjectName());
    if (FKind == TEquipmentKind::Dozator) {
        // Zeros lie within every range ValueTyped checks. A DOZ_MAX of 0 also tells it that the
        // upper limit has not been given yet.
        for (const char* f : {"DOZ_MIN", "DOZ_MAX", "ERROR_PRODUCTIVITY"})
            dataSet->FieldByName(QString::fromLatin1(f)).SetValue(0.0);
        // This key ties the new model to the kind selected in the tree; the mixer branch does the
        // same with its own field.
        dataSet->FieldByName(QStringLiteral("DOZATOR_TYPE_ID")).SetValue(kind);
    } else {
        dataSet->FieldByName(QStringLiteral("UNIFORMITY_MIXING")).SetValue(0.0);
        dataSet->FieldByName(QStringLiteral("CAPACITY")).SetValue(0);
        dataSet->FieldByName(QStringLiteral("MIXER_TYPE_ID")).SetValue(kind);
    }
}

// Runs after each opening of the models and hooks ValueTyped onto the figures of the current kind.
// It has to be repeated because SetKind closes the dataset and changes its statement, and with it
// the fields.
void TfmAbstEquipmentBrowser::ModelsOpened()
{
    const char* const dozator[] = {"DOZ_MIN", "DOZ_MAX", "ERROR_PRODUCTIVITY"};
    const char* const mixer[] = {"CAPACITY", "UNIFORMITY_MIXING"};
    auto attach = [this](const auto& names) {
        // A name the dataset does not have is passed over without an error, and such a field goes
        // unchecked.
        for (const char* name : names)
            if (TField* f = fdsDct.FindField(QString::fromLatin1(name)))
                f->OnValidate = [this](TField* field) { ValueTyped(field); };
    };
    if (FKind == TEquipmentKind::Dozator)
        attach(dozator);
    else
        attach(mixer);
}

// Checks one figure as it is typed: its range first, then for the two doses the relation to the
// other limit. Leaving normally accepts the value; a refusal shows its message and does not
// return.
void TfmAbstEquipmentBrowser::ValueTyped(TField* field)
{
    // Put in upper case so that it matches the names below and in the column tables, whatever case
    // the driver reports.
    const QString name = field->FieldName().toUpper();
    const QVariant value = field->Value();
    if (name == QLatin1String("UNIFORMITY_MIXING")) {
        // Both ends are allowed: 0 and 1 pass, while 95 typed as a percentage is refused.
        if (!IsNumber(value) || value.toDouble() < 0 || value.toDouble() > 1) {
            AppMessageBox(UniformityMessage(), CONFMSG_ERROR);
            // This refusal goes through CancelAndAbort with the row's dataset, where the other
            // figures use Refuse and only turn down the typed value.
            CancelAndAbort(field->DataSet());
        }
        return;
    }
    // Doses and the capacity share the kilogram bound. An error of 100 passes and 100.5 is
    // refused, while a dose of 100.5 is fine.
    const double top = name == QLatin1String("ERROR_PRODUCTIVITY") ? kMaxPercent : kMaxKilograms;
    if (!IsNumber(value) || value.toDouble() < 0 || value.toDouble() > top)
        Refuse(Format(LC("%s: значение должно быть числом от 0 до %s"), {TitleOf(FKind, name), FloatToStr(top)}));
    // The smallest dose above the largest one is refused where it is typed
    // once the other limit is given.
    TDataSet* ds = field->DataSet();
    if (name == QLatin1String("DOZ_MIN")) {
        const TField& max = ds->FieldByName(QStringLiteral("DOZ_MAX"));
        // A largest dose of 0 counts as not given yet. In a new row, where both are 0, a smallest
        // dose of 5 is accepted; without this exception the user would have to type the largest
        // dose first.
        if (!max.IsNull() && max.AsFloat() > 0 && value.toDouble() > max.AsFloat())
            Refuse(LC("Наименьший предел дозирования (НмПД) больше наибольшего (НПД)"));
    } else if (name == QLatin1String("DOZ_MAX")) {
        const TField& min = ds->FieldByName(QStringLiteral("DOZ_MIN"));
        // No exception for 0 is needed on this side: with a smallest dose of 5, typing 3 here is
        // refused, and with 0 any allowed value passes.
        if (!min.IsNull() && value.toDouble() < min.AsFloat())
            Refuse(LC("Наименьший предел дозирования (НмПД) больше наибольшего (НПД)"));
    }
}

void TfmAbstEquipmentBrowser::CheckRowBeforePost(TDataSet* dataSet)
{
    // The row stays in editing: the user completes it or cancels it.
    if (dataSet->FieldByName(QStringLiteral("NAME")).AsString().trimmed().isEmpty()) {
        // While the window closes only the message is left out; the Abort below still keeps the
        // incomplete row from being posted.
        if (!fClose)
            AppMessageBox(FillAllFieldsMessage(), CONFMSG_WARNING);
        Abort();
    }
    if (FKind == TEquipmentKind::Dozator) {
        const TField& min = dataSet->FieldByName(QStringLiteral("DOZ_MIN"));
        const TField& max = dataSet->FieldByName(QStringLiteral("DOZ_MAX"));
        // Repeats the comparison for the whole row, since ValueTyped lets a smallest dose of 5
        // pass while the largest is still 0. Such a row stops here. Equal limits pass, and so does
        // a row with either limit null.
        if (!min.IsNull() && !max.IsNull() && min.AsFloat() > max.AsFloat()) {
            if (!fClose)
                AppMessageBox(LC("Наименьший предел дозирования (НмПД) больше наибольшего (НПД)"), CONFMSG_ERROR);
            Abort();
        }
    }
}

void TfmAbstEquipmentBrowser::PostFailed(const std::exception& error)
{
    // What the server said, in the program's sentence; nothing while the window closes.
    if (!fClose)
        AppMessageBox(Format(LC("Модель не записана: %s"), {DctDbErrorOf(error).Message}), CONFMSG_WARNING);
    // Also reached while closing, so the failed post never counts as done even when nothing was
    // shown.
    Abort();
}

// ---------------------------------------------------------------- TfmTechViewEquipment

TfmTechViewEquipment::TfmTechViewEquipment(const TBrowserArgs& args)
    : TfmAbstEquipmentBrowser(args, TEquipmentKind::Dozator)
{
    setObjectName(QStringLiteral("fmTechViewEquipment"));
    // An action group is exclusive by default, so one of the two actions is checked at a time.
    // That is why acSetEquipmentExecute needs to look only at acSetMixer.
    auto* modes = new QActionGroup(this);
    acSetDozator = NewAction(this, "acSetDozator", LC("Дозаторы"), {.Category = QStringLiteral("Оборудование")}, alDct);
    acSetMixer = NewAction(this, "acSetMixer", LC("Смесители"), {.Category = QStringLiteral("Оборудование")}, alDct);
    for (QAction* a : {acSetDozator, acSetMixer}) {
        a->setCheckable(true);
        modes->addAction(a);
        // Qt emits triggered for a user's choice and not for setChecked, so checking the default
        // below does not start a switch.
        connect(a, &QAction::triggered, this, [this] { RunUserOperation([this] { acSetEquipmentExecute(); }); });
    }
    acSetDozator->setChecked(true);
    pmEquipment = new QMenu(this);
    pmEquipment->setObjectName(QStringLiteral("pmEquipment"));
    pmEquipment->addAction(acSetDozator);
    pmEquipment->addAction(acSetMixer);
    tbEquipment = new QToolButton(tbrMain);
    tbEquipment->setObjectName(QStringLiteral("tbEquipment"));
    tbEquipment->setText(LC("Список оборудования"));
    tbEquipment->setToolTip(LC("Список оборудования"));
    tbEquipment->setIcon(QIcon::fromTheme(QStringLiteral("view-list-details")));
    tbEquipment->setMenu(pmEquipment);
    // The button has no action of its own, so a click anywhere on it opens the menu.
    tbEquipment->setPopupMode(QToolButton::InstantPopup);
    tbrMain->addSeparator();
    tbrMain->addWidget(tbEquipment);
    acAllowedRaws = NewAction(this, "acAllowedRaws", LC("Допустимые компоненты"), {.Category = QStringLiteral("Оборудование")}, alDct);
    connect(acAllowedRaws, &QAction::triggered, this, [this] { RunUserOperation([this] { ShowAllowedRaws(); }); });
    tbrMain->addAction(acAllowedRaws);
    // The window menu takes the same action objects as the toolbar, so check marks, visibility and
    // enabling stay in step in both places.
    QMenu* miEquipment = mmWindowMenu->addMenu(LC("Оборудование"));
    miEquipment->setObjectName(QStringLiteral("miEquipment"));
    miEquipment->addAction(acSetDozator);
    miEquipment->addAction(acSetMixer);
    miEquipment->addSeparator();
    miEquipment->addAction(acAllowedRaws);
}

void TfmTechViewEquipment::UpdateActions(QWidget* control)
{
    TfmAbstEquipmentBrowser::UpdateActions(control);
    // The pointer is null until the constructor creates the action; an update that comes earlier
    // has nothing to set.
    if (!acAllowedRaws)
        return;
    // A stored dosing-unit model: its raw groups are bound in their own window.
    const bool dozator = Kind() == TEquipmentKind::Dozator;
    acAllowedRaws->setVisible(dozator && !BrowserReadOnly());
    // Besides a dosing unit in a writable window, the row must be out of editing: a model still
    // being typed has no stored row to bind to.
    acAllowedRaws->setEnabled(dozator && !BrowserReadOnly() && fdsDct.State() == dsBrowse && DataSetHasRecords(&fdsDct));
}

void TfmTechViewEquipment::ShowAllowedRaws()
{
    // Posting comes before the record test, so a row just typed counts, and a row that fails its
    // checks stops the command here.
    PostIfEditing(&fdsDct);
    if (Kind() != TEquipmentKind::Dozator || !DataSetHasRecords(&fdsDct))
        return;
    // A binding refers to a stored model: the models typed so far are
    // stored first, as a posted model row always was. The bindings are kept
    // by the binding window's "Сохранить" and dropped by its Cancel.
    CommitDctRetaining(fibtDct());
    TParamStore params;
    // Read after the post and the commit, so the key belongs to the stored row.
    params.SetVar(QStringLiteral("ModelID"), fdsDct.FieldByName(QStringLiteral("DOZATOR_ID")).AsInteger());
    ::ShowModalBrowser<TfmTechDozatorFixRaw>(Context(), &params, bm4Browse);
}

QString TfmTechViewEquipment::GetWindowCaption() const { return LC("Виды оборудования"); }

void TfmTechViewEquipment::InitBrowser()
{
    // The window opens on the dosing units.
    if (Kind() != TEquipmentKind::Dozator)
        SetKind(TEquipmentKind::Dozator);
    TfmAbstEquipmentBrowser::InitBrowser();
}

void TfmTechViewEquipment::acSetEquipmentExecute()
{
    // The group has already moved the check mark when this runs, so it shows the kind wanted.
    // Choosing the kind already shown changes nothing and returns below.
    const TEquipmentKind wanted = acSetMixer->isChecked() ? TEquipmentKind::Mixer : TEquipmentKind::Dozator;
    if (wanted == Kind())
        return;
    // What is typed goes with the kind it was typed in.
    PostIfEditing(&fdsDct);
    ++FSwitches;
    SetKind(wanted);
    // SetKind left both datasets closed. The transaction is bound before the groups are opened,
    // and PrepareData comes last because it needs them open to select the first kind.
    BindTransaction();
    fdsGroups.Open();
    PrepareData();
}

void TfmTechViewEquipment::DoCloseBrowser()
{
    // Raised before the base closes the window, so that a row refused on the way out raises no
    // message.
    fClose = true;
    TfmAbstEquipmentBrowser::DoCloseBrowser();
}

// ---------------------------------------------------------------- the pickers

TfmSelModelEquipment::TfmSelModelEquipment(const TBrowserArgs& args, TEquipmentKind kind)
    : TfmAbstEquipmentBrowser(args, kind)
{
    // The handler set by the base constructor is kept and called first. Replacing it outright
    // would lose ModelsOpened, and the figures typed in a picker would no longer be checked.
    fdsDct.AfterOpen = [this, previous = std::move(fdsDct.AfterOpen)](TDataSet* ds) {
        if (previous)
            previous(ds);
        LocateModel();
    };
}

void TfmSelModelEquipment::ApplyPrivileges()
{
    // A picker has no privilege of its own but follows that of the dictionary window. The right
    // can only narrow it: a picker already read-only stays so.
    const std::optional<TAccessType> access = Host().PrivilegeAccessOf(QStringLiteral("TfmTechViewEquipment"));
    if (access && IsAccessReadOnly(*access) && !BrowserReadOnly())
        SetBrowserReadOnly();
}

void TfmSelModelEquipment::PrepareData()
{
    // Calls the grandparent on purpose: the direct base would select the first kind before the
    // element's own kind is looked up.
    TfmGroupDctBrowser::PrepareData();
    // The kind the element has, else the first kind.
    const int type = InParams.GetVar(QStringLiteral("EquipmentType")).toInt();
    if (dbtGroups->NodeCount() > 1 && fdsGroups.Locate(GroupKeyField(), type)) {
        if (dbtGroups->isEnabled())
            SetActiveControl(dbtGroups);
    } else {
        SelectFirstKind();
    }
}

void TfmSelModelEquipment::LocateModel()
{
    // Called at each opening of the models, so the element's model is looked for again whenever
    // another kind's models are opened.
    if (InParams.CheckExists(QStringLiteral("ModelID")))
        fdsDct.Locate(KeyField(), InParams.GetVar(QStringLiteral("ModelID")).toInt());
}

TAParams TfmSelModelEquipment::CurrentModelParams() const
{
    TAParams params;
    // An empty vector means no model is current; callers must test for it before indexing.
    if (!DataSetHasRecords(&fdsDct) || !fdsGroups.Active() || fdsGroups.IsEmpty())
        return params;
    const int kind = fdsGroups.FieldByName(GroupKeyField()).AsInteger();
    const QString text = TEquipmentStorage(Database(), fibtDct()).KindDescription(Kind(), kind) + QStringLiteral(": ")
                         + fdsDct.FieldByName(QStringLiteral("NAME")).AsString();
    // The positions are a contract with the caller. A dosing unit gives five entries, for example
    // 3, 0.5, 20, 1 and the text, so index 1 is the smallest dose; a mixer gives four, with the
    // capacity at index 1.
    if (Kind() == TEquipmentKind::Dozator)
        params = {kind, fdsDct.FieldByName(QStringLiteral("DOZ_MIN")).AsFloat(),
                  fdsDct.FieldByName(QStringLiteral("DOZ_MAX")).AsFloat(),
                  fdsDct.FieldByName(QStringLiteral("ERROR_PRODUCTIVITY")).AsFloat(), text};
    else
        params = {kind, fdsDct.FieldByName(QStringLiteral("CAPACITY")).AsFloat(),
                  fdsDct.FieldByName(QStringLiteral("UNIFORMITY_MIXING")).AsFloat(), text};
    return params;
}

QString TfmSelModelEquipment::CurrentModelHtmlName() const
{
    if (!fdsGroups.Active() || fdsGroups.IsEmpty())
        return {};
    const int kind = fdsGroups.FieldByName(GroupKeyField()).AsInteger();
    return TEquipmentStorage(Database(), fibtDct()).KindDescription(Kind(), kind) + QStringLiteral(": ")
           + QStringLiteral("<FONT COLOR = ") + QStringLiteral("\"clRed\"") + QStringLiteral(">")
           + fdsDct.FieldByName(QStringLiteral("NAME")).AsString() + QStringLiteral("</FONT>");
}

void TfmSelModelEquipment::ChooseCurrent(bool aEdit)
{
    // Outside selection mode the base's behaviour applies. In selection mode an empty list leaves
    // the window open with nothing chosen.
    if (BrowseMode != bm4Select) {
        TfmAbstEquipmentBrowser::ChooseCurrent(aEdit);
        return;
    }
    if (!DataSetHasRecords(&fdsDct))
        return;
    TakeChoice();
    done(mrOk);
}

void TfmSelModelEquipment::bbOkClick()
{
    // With no model to take, the button falls through to the base instead of returning a choice.
    if (BrowseMode == bm4Select && DataSetHasRecords(&fdsDct)) {
        TakeChoice();
        done(mrOk);
        return;
    }
    TfmAbstEquipmentBrowser::bbOkClick();
}

void TfmSelModelEquipment::TakeChoice()
{
    // A row still being typed is posted first, so the figures and key below are those of the
    // posted row. If the post is refused, the Abort leaves before the callers reach done, and the
    // picker stays open.
    PostIfEditing(&fdsDct);
    if (auto* chosen = InParams.CheckExists(QStringLiteral("SelectedModelParams"))
                           ? InParams.GetObjectVar<TAParams>(QStringLiteral("SelectedModelParams"))
                           : nullptr) {
        *chosen = CurrentModelParams();
        // SuppData points to the caller's own vector, not to a copy, so it is valid only as long
        // as that vector lives.
        Params.SuppData = chosen;
    }
    Params.SelKey = fdsDct.FieldByName(KeyField()).AsInteger();
    Params.SelName = CurrentModelHtmlName();
}

TAbstDctBrowserParams TfmSelModelEquipment::Select(const TAppContext& context, TEquipmentKind kind, int equipmentType,
                                                   int modelID, TAParams& chosen)
{
    TParamStore params;
    params.SetVar(QStringLiteral("EquipmentType"), equipmentType);
    params.SetVar(QStringLiteral("ModelID"), modelID);
    params.SetObjectVar(QStringLiteral("SelectedModelParams"), &chosen);
    // Emptied before the window opens, so after a cancelled choice the caller finds no figures
    // left from an earlier one.
    chosen.clear();
    if (kind == TEquipmentKind::Dozator)
        return ::ShowModalBrowser<TfmSelModelDozator>(context, &params, bm4Select);
    return ::ShowModalBrowser<TfmSelModelAmalgamator>(context, &params, bm4Select);
}

QString TfmSelModelDozator::GetWindowCaption() const { return LC("Виды дозаторов"); }

QString TfmSelModelDozator::FillAllFieldsMessage() const { return LC("Заполните все поля."); }

QString TfmSelModelAmalgamator::GetWindowCaption() const { return LC("Виды смесителей"); }

QString TfmSelModelAmalgamator::UniformityMessage() const
{
    return LC("Однородность смешивания должна быть от 0 до 1");
}

QWidget* OpenTechViewEquipment(const TAppContext& context, QWidget* owner)
{
    return ::ShowBrowser<TfmTechViewEquipment>(context, owner);
}
