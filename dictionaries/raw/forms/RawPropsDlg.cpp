/*
 * Shows the properties of one raw material in a modal dialog and writes them back when it is
 * confirmed. LoadObjToControls copies the raw into the controls and into working fields such as
 * FGroupID and FRawCategoryIDs; the pickers change those fields, and SaveControlsToObj moves them
 * to the raw. Use constraints and matrix values are the exception: their dialogs edit the raw
 * itself, so flags record what was touched, and done() has UndoInPlaceChanges roll it back on any
 * result but OK. Numbers are written only when they differ from what was shown, so display
 * rounding never reaches the raw.
 */
#include "dictionaries/raw/forms/RawPropsDlg.h"

#include "core/forms/ControlUtils.h"
#include "core/Logger.h"
#include "core/ProgramSettings.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/raw/FeedType.h"
#include "dictionaries/raw/RawCategory.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/raw/forms/RawPickers.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/raw/forms/FeedRanges.h"
#include "dictionaries/raw/forms/RawFormsHost.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/FermentCategory.h"
#include "dictionaries/reference/PhytaseTensor.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/forms/ReferencePickers.h"
#include "dictionaries/reference/forms/QltTensorList.h"
#include "dictionaries/reference/forms/RawUseConstraintsDict.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "platform/grid/NumberInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Log message types of the event log.
constexpr int kLogCreate = 1;
constexpr int kLogChange = 2;

QString JoinNames(const QStringList& names) { return names.join(QStringLiteral("; ")); }

// The validator limits typing only: text set by code, as in LoadObjToControls, is not checked by
// it. It is a child of the edit and goes with it.
QLineEdit* NewNumberEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setValidator(new TLooseNumberValidator(edit));
    return edit;
}

// Qt's default range of 0 to 99.99 would clamp larger or negative stored values on loading, hence
// the wide one. The box also rounds to `decimals`, so what it returns may differ from what was put
// in; SaveControlsToObj allows for that.
QDoubleSpinBox* NewDecimalBox(QWidget* parent, const QString& name, int decimals)
{
    auto* box = new TDecimalSpinBox(parent);
    box->setObjectName(name);
    box->setDecimals(decimals);
    box->setRange(-1e9, 1e9);
    return box;
}

// Text that cannot be read as a number counts as 0, and it is this 0 that the range check and the
// setters in SaveControlsToObj then see.
double NumberOf(const QLineEdit* edit)
{
    double value = 0;
    return TryStrToFloatLoose(edit->text().trimmed(), value) ? value : 0;
}

// An id that is not in the list gives index -1, which leaves the box with nothing selected.
// SaveControlsToObj tests for that index before it writes the currency or the feed type.
void SelectItemData(QComboBox* box, int id)
{
    box->setCurrentIndex(box->findData(id));
}

} // namespace

// The two lists created here are the dialog's own copies for the animal kind and ferment category
// pickers; the raw's lists stay untouched until SaveControlsToObj.
TfmRawEntryEditor::TfmRawEntryEditor(const TAppContext& context, TAbstDctObject* dctObj, bool readOnly, bool isNew)
    : TfmAbstDctObjEditor(context, dctObj, readOnly, isNew), FBeastList(std::make_unique<TBeastList>()),
      FFermentCategories(std::make_unique<TFermentCategoriesList>())
{
    setObjectName(QStringLiteral("fmRawEntryEditor"));
    setWindowTitle(LC("Свойства сырья"));
    BuildControls();
}

// Defined here, where the headers above make the list types complete, as deleting them through
// their owning pointers requires.
TfmRawEntryEditor::~TfmRawEntryEditor() = default;

// `keptWritable` matters together with `readOnly`: the external key and the loss percentage then
// stay open in a dialog that is otherwise for viewing (see IsKeptEditable).
int TfmRawEntryEditor::Execute(const TAppContext& context, TRaw* raw, bool readOnly, bool isNew,
                               TFbTransaction* transaction, bool keptWritable)
{
    return ShowDialog<TfmRawEntryEditor>(context, raw, readOnly, isNew, transaction, keptWritable);
}

// Null when the edited object is not a TRaw. LoadObjToControls and GetRawDctTree allow for that;
// the pickers and SaveControlsToObj use the result directly and need a real raw.
TRaw* TfmRawEntryEditor::Raw() const { return dynamic_cast<TRaw*>(DctObj()); }

// Creates the controls, hides the conditional ones and connects the signals; no value of the raw
// is read yet. Boxes paired with a picker button are read-only text: the choice itself lives in a
// working field or list, or for the use constraints in the raw, and the text is redrawn from
// there.
void TfmRawEntryEditor::BuildControls()
{
    resize(460, 640);
    auto* layout = new QVBoxLayout(InfoPanel);
    layout->setContentsMargins(6, 6, 6, 6);

    // "Основные"
    gbMain = new QGroupBox(QStringLiteral("Основные"), InfoPanel);
    gbMain->setObjectName(QStringLiteral("gbMain"));
    auto* main = new QGridLayout(gbMain);
    main->setColumnStretch(1, 1);
    cbxGroup = NewReadOnlyEdit(gbMain, QStringLiteral("cbxGroup"));
    btnGroup = NewToolButton(gbMain, QStringLiteral("btnGroup"));
    lblGroup = AddFormRow(main, QStringLiteral("Группа:"), BoxWithButtons(gbMain, cbxGroup, {btnGroup}), QStringLiteral("lblGroup"));
    edtBeast = NewReadOnlyEdit(gbMain, QStringLiteral("edtBeast"));
    btnBeast = NewToolButton(gbMain, QStringLiteral("btnBeast"));
    lblBeast = AddFormRow(main, QStringLiteral("Вид животных:"), BoxWithButtons(gbMain, edtBeast, {btnBeast}), QStringLiteral("lblBeast"));
    edtName = new QLineEdit(gbMain);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(128);
    lblName = AddFormRow(main, QStringLiteral("Наименование:"), edtName, QStringLiteral("lblName"));
    edtShortName = new QLineEdit(gbMain);
    edtShortName->setObjectName(QStringLiteral("edtShortName"));
    edtShortName->setMaxLength(32);
    lblShortName = AddFormRow(main, QStringLiteral("Сокр. наим.:"), edtShortName, QStringLiteral("lblShortName"));
    edtRawCategories = NewReadOnlyEdit(gbMain, QStringLiteral("edtRawCategories"));
    btnRawCategories = NewToolButton(gbMain, QStringLiteral("btnRawCategories"));
    lblRawCategories = AddFormRow(main, QStringLiteral("Категория сырья:"), BoxWithButtons(gbMain, edtRawCategories, {btnRawCategories}), QStringLiteral("lblRawCategories"));
    edtFermentCategories = NewReadOnlyEdit(gbMain, QStringLiteral("edtFermentCategories"));
    btnFermentCategories = NewToolButton(gbMain, QStringLiteral("btnFermentCategories"));
    lblFermentCategories = AddFormRow(main, QStringLiteral("Категория фермента:"), BoxWithButtons(gbMain, edtFermentCategories, {btnFermentCategories}), QStringLiteral("lblFermentCategories"));
    cbxPhytaseTensor = new QComboBox(gbMain);
    cbxPhytaseTensor->setObjectName(QStringLiteral("cbxPhytaseTensor"));
    btnRawQltTensor = new QPushButton(QStringLiteral("Матричные значения"), gbMain);
    btnRawQltTensor->setObjectName(QStringLiteral("btnRawQltTensor"));
    lblPhytaseTensor = AddFormRow(main, QStringLiteral("Фитазная активность:"), BoxWithButtons(gbMain, cbxPhytaseTensor, {btnRawQltTensor}), QStringLiteral("lblPhytaseTensor"));
    edtComment = new QLineEdit(gbMain);
    edtComment->setObjectName(QStringLiteral("edtComment"));
    edtComment->setMaxLength(64);
    lblComment = AddFormRow(main, QStringLiteral("Комментарий:"), edtComment, QStringLiteral("lblComment"));
    cePrmxConc = NewDecimalBox(gbMain, QStringLiteral("cePrmxConc"), 4);
    lblPrmxConc = AddFormRow(main, QStringLiteral("Конц. премикса, %:"), cePrmxConc, QStringLiteral("lblPrmxConc"));
    seRoundDidits = new QSpinBox(gbMain);
    seRoundDidits->setObjectName(QStringLiteral("seRoundDidits"));
    seRoundDidits->setRange(0, 9);
    lblRoundDigits = AddFormRow(main, QStringLiteral("Точность округления:"), seRoundDidits, QStringLiteral("lblRoundDigits"));
    cbValuta = new QComboBox(gbMain);
    cbValuta->setObjectName(QStringLiteral("cbValuta"));
    lblValuta = AddFormRow(main, QStringLiteral("Валюта:"), cbValuta, QStringLiteral("lblValuta"));
    cbFeedType = new QComboBox(gbMain);
    cbFeedType->setObjectName(QStringLiteral("cbFeedType"));
    lblFeedType = AddFormRow(main, QStringLiteral("Вид кормов:"), cbFeedType, QStringLiteral("lblFeedType"));
    layout->addWidget(gbMain);

    // "Активное вещество"
    gbActiveQlt = new QGroupBox(QStringLiteral("Активное вещество"), InfoPanel);
    gbActiveQlt->setObjectName(QStringLiteral("gbActiveQlt"));
    auto* active = new QGridLayout(gbActiveQlt);
    active->setColumnStretch(1, 1);
    cbActiveQlt = NewReadOnlyEdit(gbActiveQlt, QStringLiteral("cbActiveQlt"));
    btnActiveQlt = NewToolButton(gbActiveQlt, QStringLiteral("btnActiveQlt"));
    btnClearActiveQlt = NewToolButton(gbActiveQlt, QStringLiteral("btnClearActiveQlt"), QStringLiteral("X"));
    active->addWidget(BoxWithButtons(gbActiveQlt, cbActiveQlt, {btnActiveQlt, btnClearActiveQlt}), 0, 0, 1, 2);
    ceActivity = NewDecimalBox(gbActiveQlt, QStringLiteral("ceActivity"), 4);
    lblActivity = AddFormRow(active, QStringLiteral("Активность:"), ceActivity, QStringLiteral("lblActivity"));
    layout->addWidget(gbActiveQlt);

    // "Дополнительные параметры"
    gbExtra = new QGroupBox(QStringLiteral("Дополнительные параметры"), InfoPanel);
    gbExtra->setObjectName(QStringLiteral("gbExtra"));
    auto* extra = new QGridLayout(gbExtra);
    extra->setColumnStretch(1, 1);
    // Each box goes below the rows added so far and spans three columns, because the dose row
    // further down uses three: check box, number and unit.
    auto addCheck = [&](const QString& caption, const QString& name) {
        auto* box = new QCheckBox(caption, gbExtra);
        box->setObjectName(name);
        extra->addWidget(box, extra->rowCount(), 0, 1, 3);
        return box;
    };
    cbIsBAV = addCheck(QStringLiteral("Является источником БАВ"), QStringLiteral("cbIsBAV"));
    cbIsFerment = addCheck(QStringLiteral("Является ферментом"), QStringLiteral("cbIsFerment"));
    cbIsForPremix = addCheck(QStringLiteral("Сырьё для премикса"), QStringLiteral("cbIsForPremix"));
    cbIsFiller = addCheck(QStringLiteral("Наполнитель премикса"), QStringLiteral("cbIsFiller"));
    cbIsTara = addCheck(QStringLiteral("Является тарой"), QStringLiteral("cbIsTara"));
    edtCoeffLoss = NewNumberEdit(gbExtra, QStringLiteral("edtCoeffLoss"));
    lblCoeffLoss = AddFormRow(extra, QStringLiteral("% потерь:"), edtCoeffLoss, QStringLiteral("lblCoeffLoss"));
    edtCreditPct = NewNumberEdit(gbExtra, QStringLiteral("edtCreditPct"));
    lblCreditPct = AddFormRow(extra, QStringLiteral("% за кредит:"), edtCreditPct, QStringLiteral("lblCreditPct"));
    cbOver100 = new QCheckBox(LC("Дозировка сверх 100%"), gbExtra);
    cbOver100->setObjectName(QStringLiteral("cbOver100"));
    edtOver100 = NewNumberEdit(gbExtra, QStringLiteral("edtOver100"));
    lblOver100Unit = new QLabel(LC("г/т"), gbExtra);
    lblOver100Unit->setObjectName(QStringLiteral("lblOver100Unit"));
    // The row number is taken once, before the first addWidget. Adding a widget makes rowCount()
    // grow, so asking again for each control would spread the dose over three rows.
    const int doseRow = extra->rowCount();
    extra->addWidget(cbOver100, doseRow, 0);
    extra->addWidget(edtOver100, doseRow, 1);
    extra->addWidget(lblOver100Unit, doseRow, 2);
    layout->addWidget(gbExtra);

    // "Ограничения по применению"
    gbUseConstraints = new QGroupBox(QStringLiteral("Ограничения по применению"), InfoPanel);
    gbUseConstraints->setObjectName(QStringLiteral("gbUseConstraints"));
    auto* constraints = new QGridLayout(gbUseConstraints);
    constraints->setColumnStretch(1, 1);
    cbxRawUseConstraints = NewReadOnlyEdit(gbUseConstraints, QStringLiteral("cbxRawUseConstraints"));
    btnRawUseConstraints = NewToolButton(gbUseConstraints, QStringLiteral("btnRawUseConstraints"));
    lblUseConstraints = AddFormRow(constraints, QStringLiteral("Вид животных:"), BoxWithButtons(gbUseConstraints, cbxRawUseConstraints, {btnRawUseConstraints}), QStringLiteral("lblUseConstraints"));
    layout->addWidget(gbUseConstraints);

    // "Связь с другими программами"
    gbLinks = new QGroupBox(QStringLiteral("Связь с другими программами"), InfoPanel);
    gbLinks->setObjectName(QStringLiteral("gbLinks"));
    auto* links = new QGridLayout(gbLinks);
    links->setColumnStretch(1, 1);
    edtExternalID = new QLineEdit(gbLinks);
    edtExternalID->setObjectName(QStringLiteral("edtExternalID"));
    edtExternalID->setMaxLength(38);
    lblExternalID = AddFormRow(links, QStringLiteral("Внешний ключ:"), edtExternalID, QStringLiteral("lblExternalID"));
    layout->addWidget(gbLinks);
    layout->addStretch(1);

    // Shown only under their conditions (see ApplyVisibility); the feed type
    // is required, so its list is always there to be chosen.
    cbIsFerment->setVisible(false);
    // Hidden here so that ApplyVisibility and PremixSourceClicked only have to show what applies.
    // A hidden control is still loaded: a check box that stays hidden, cbIsFerment among them,
    // hands its loaded state back unchanged on saving.
    for (QWidget* w : std::initializer_list<QWidget*>{cbIsTara, cbIsForPremix, cbIsFiller, lblCreditPct, edtCreditPct,
                                                      lblCoeffLoss, edtCoeffLoss, gbActiveQlt})
        w->setVisible(false);

    connect(btnGroup, &QToolButton::clicked, this, &TfmRawEntryEditor::PickGroup);
    connect(btnBeast, &QToolButton::clicked, this, &TfmRawEntryEditor::PickBeasts);
    connect(btnRawCategories, &QToolButton::clicked, this, &TfmRawEntryEditor::PickRawCategories);
    connect(btnFermentCategories, &QToolButton::clicked, this, &TfmRawEntryEditor::PickFermentCategories);
    connect(btnRawUseConstraints, &QToolButton::clicked, this, &TfmRawEntryEditor::PickRawUseConstraints);
    connect(btnRawQltTensor, &QPushButton::clicked, this, &TfmRawEntryEditor::EditRawQltTensors);
    connect(btnActiveQlt, &QToolButton::clicked, this, &TfmRawEntryEditor::PickActiveQlt);
    connect(btnClearActiveQlt, &QToolButton::clicked, this, &TfmRawEntryEditor::ClearActiveQlt);
    connect(cbActiveQlt, &QLineEdit::textChanged, this, &TfmRawEntryEditor::ActiveQltTextChanged);
    // clicked fires for the user's clicks but not for setChecked, so loading a raw does not run
    // this slot. PrepareToShow therefore calls it once by hand.
    connect(cbIsForPremix, &QCheckBox::clicked, this, &TfmRawEntryEditor::PremixSourceClicked);
    // activated fires only when the user chooses, so refilling the box does not touch
    // FPhytaseTensorID. If the raw has tensor 7 and the list lacks it, the box shows nothing
    // selected, but the field still holds 7 and saving writes 7 back.
    connect(cbxPhytaseTensor, &QComboBox::activated, this,
            [this](int index) { FPhytaseTensorID = cbxPhytaseTensor->itemData(index).toInt(); });
    // textChanged is not sent when an empty box is set to empty text, so the activity box gets its
    // first enabled state here. A raw without an active substance would otherwise open with it
    // enabled.
    ActiveQltTextChanged();
}

// ---------------------------------------------------------------- required fields and checks

void TfmRawEntryEditor::ClearRequiredFields()
{
    // A required field is registered by its label, and the buddy is the link from that label to
    // its control. A new required field needs both calls.
    TfmAbstDctObjEditor::ClearRequiredFields();
    lblGroup->setBuddy(cbxGroup);
    lblName->setBuddy(edtName);
    lblShortName->setBuddy(edtShortName);
    lblFeedType->setBuddy(cbFeedType);
    lblValuta->setBuddy(cbValuta);
    for (QLabel* label : {lblGroup, lblName, lblShortName, lblFeedType, lblValuta})
        AddRequiredField(label);
}

// Returns true when the fields pass and false when one does not, the reverse of what the name
// suggests. The base check runs first; then the name and the short name are compared with the
// others in the tree, and the first clash sets `message`, moves the focus there and stops. Both
// are trimmed just as SaveControlsToObj trims them, so the text checked is the text stored.
bool TfmRawEntryEditor::GetMissingRequiredFields(QString& message)
{
    if (!TfmAbstDctObjEditor::GetMissingRequiredFields(message))
        return false;
    TRaw* raw = Raw();
    TBaseDct* dct = GetRawDctTree();
    const QString name = edtName->text().trimmed();
    if (!raw->IsNameUnique(name, false, dct)) {
        message = Fmt(LC("Наименование \"%s\" повторяет уже существующее!"), name);
        edtName->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const QString shortName = edtShortName->text().trimmed();
    if (!raw->IsShortNameUnique(shortName, false, dct)) {
        message = Fmt(LC("Сокращенное наименование \"%s\" повторяет уже существующее!"), shortName);
        edtShortName->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool TfmRawEntryEditor::IsKeptEditable(const QObject* component) const
{
    // The external key (which the price import and the accounting link
    // match on) and the loss percentage are set also for a raw material
    // that may only be looked at; the matrices can be looked at, their
    // editor opens read-only too. The boxes holding them stay usable and
    // their other controls are locked one by one.
    if (component == btnRawQltTensor || component == gbMain || component == gbExtra)
        return true;
    // gbLinks has to be listed with edtExternalID because in Qt a disabled parent disables its
    // children. edtCoeffLoss needs no such entry here: its parent gbExtra has already been let
    // through above.
    return KeptWritable() && (component == edtExternalID || component == edtCoeffLoss || component == gbLinks);
}

// ---------------------------------------------------------------- loading

TRawDct* TfmRawEntryEditor::GetRawDctTree() const
{
    // The dictionary that owns the raw comes first, so that uniqueness checks and group lookups
    // run in the tree the raw belongs to. The application's dictionary serves a raw whose owner is
    // not a TRawDct.
    TRaw* raw = Raw();
    if (auto* own = raw ? dynamic_cast<TRawDct*>(raw->Owner()) : nullptr)
        return own;
    return AppRawDct(Context());
}

// Shows tiny positive remainders as a plain zero: 3e-12 gives "0", while 0.5 goes through
// FloatToStr. SaveControlsToObj calls it again to detect edits: an untouched "0" equals the text
// for 3e-12, so the stored value is left alone. A change to the format must therefore stay the
// same for loading and saving.
QString TfmRawEntryEditor::NumberText(double value)
{
    if (value > 0 && value < 1e-10)
        return QStringLiteral("0");
    return FloatToStr(value);
}

void TfmRawEntryEditor::PrepareToShow()
{
    // The order matters: the base class prepares first, then the conditional controls are shown,
    // and only then is the size fitted, so the window has room for whatever became visible.
    TfmAbstDctObjEditor::PrepareToShow();
    ApplyVisibility();
    // The group appears with a premix source that was loaded checked.
    PremixSourceClicked();
    adjustSize();
}

// Copies the raw into the controls and the working fields without changing the raw. The values
// kept alongside, such as FShownPrmxConc and FRawModifiedAtStart, are the reference points for
// saving and undoing, so they must be taken here, before the user can edit.
void TfmRawEntryEditor::LoadObjToControls()
{
    TRaw* raw = Raw();
    if (!raw)
        return;
    FRawModifiedAtStart = raw->Modified();
    FGroupID = raw->GroupID();
    ShowGroupName();
    edtName->setText(raw->Name().trimmed());
    edtShortName->setText(raw->ShortName().trimmed());
    edtComment->setText(raw->Comment().trimmed());
    seRoundDidits->setValue(raw->RoundDigits());
    cePrmxConc->setValue(raw->PremixConc());
    // Read back from the box, not from the raw, because the box rounds to 4 decimals. A
    // concentration of 0.123456 is shown as 0.1235; compared with the raw's number it would look
    // edited although nobody touched it. FShownActivity below works the same way.
    FShownPrmxConc = cePrmxConc->value();
    cbIsBAV->setChecked(raw->IsPremix());
    cbIsFerment->setChecked(raw->IsFerment());
    cbIsForPremix->setChecked(raw->IsPremixSource());
    cbIsFiller->setChecked(raw->IsFiller());
    cbIsTara->setChecked(raw->IsTara());
    cbOver100->setChecked(raw->IsOuterDoze());
    edtExternalID->setText(raw->ExternalID());
    edtOver100->setText(NumberText(raw->Doze()));
    edtCoeffLoss->setText(NumberText(raw->PctLost()));
    edtCreditPct->setText(NumberText(raw->CreditPct()));

    // A copy, so that choices made in the picker are lost on cancel without any undo step.
    FBeastList->Assign(raw->BeastList());
    ShowBeastList();
    // Only the ids are kept, in the raw's order. SaveControlsToObj compares this vector with the
    // raw's current ids to see whether anything was chosen.
    FRawCategoryIDs.clear();
    for (int i = 0; i < raw->RawCategories().Count(); ++i)
        FRawCategoryIDs.push_back(raw->RawCategories().Items(i)->ID());
    ShowRawCategories();
    FFermentCategories->Clear();
    for (TFermentCategory* category : raw->FermentCategories().Categories().Items())
        FFermentCategories->Add(category);
    ShowFermentCategories();
    FillCurrencies();
    FillFeedTypes();

    // The id is kept even if no value with a name is found for it in the raw's list. The box then
    // stays empty and the activity disabled, yet saving writes the same id back.
    FPrimaryQltID = raw->PrimaryQltID();
    FPrimaryQltChanged = false;
    QString activeName;
    if (FPrimaryQltID != 0)
        if (TRawQlt* value = raw->RawQltList().GetByID(FPrimaryQltID); value && value->Qlt())
            activeName = value->Qlt()->QltName();
    cbActiveQlt->setText(activeName);
    ceActivity->setValue(raw->Activity());
    FShownActivity = ceActivity->value();

    ShowRawUseConstraints();
    FillPhytaseTensors();
}

// The box stays empty for group 0, without a dictionary, or when the tree has no node or object
// for the id.
void TfmRawEntryEditor::ShowGroupName()
{
    QString name;
    if (FGroupID != 0)
        if (TRawDct* dct = GetRawDctTree())
            if (TAbstObjectTreeNode* node = dct->DctTree()->FindNode(FGroupID); node && node->NodeObject())
                name = node->NodeObject()->Name();
    cbxGroup->setText(name);
}

void TfmRawEntryEditor::ShowBeastList()
{
    QStringList names;
    for (TBeast* beast : FBeastList->Items())
        names << beast->Name();
    edtBeast->setText(JoinNames(names));
}

// An id the dictionary does not know is left out of the text but stays in FRawCategoryIDs. With
// ids 3 and 9 and 9 unknown, only the name of 3 appears; if the picker is not confirmed, saving
// finds the ids equal and leaves the raw's categories alone.
void TfmRawEntryEditor::ShowRawCategories()
{
    QStringList names;
    if (TRawCategoryDct* dct = AppRawCategoryDct(Context()))
        for (int id : FRawCategoryIDs)
            if (TRawCategory* category = dct->GetByID(id))
                names << category->Name();
    edtRawCategories->setText(JoinNames(names));
}

void TfmRawEntryEditor::ShowFermentCategories()
{
    edtFermentCategories->setText(FFermentCategories->Names(QStringLiteral("; ")));
}

// Reads the raw itself, not a working copy, because the constraints dialog edits the raw's list
// directly. A constraint without an animal kind adds no name.
void TfmRawEntryEditor::ShowRawUseConstraints()
{
    TRaw* raw = Raw();
    QStringList names;
    for (const auto& [beastID, constraint] : raw->RawUseConstraints().Items())
        if (TBeast* beast = constraint->Beast())
            names << beast->Name();
    cbxRawUseConstraints->setText(names.isEmpty() ? LC("нет ограничений") : JoinNames(names));
}

void TfmRawEntryEditor::FillCurrencies()
{
    // Cleared first so that filling again does not double the entries. Each item carries its id as
    // item data, which is what SelectItemData searches and saving reads; without a dictionary the
    // box stays empty and the raw keeps its currency.
    cbValuta->clear();
    if (TCurrencyDct* dct = Context().Dct<TCurrencyDct>(OwnedDct::CurrencyDct))
        for (int i = 0; i < dct->Count(); ++i)
            cbValuta->addItem(dct->Items(i)->CurrencyName(), dct->Items(i)->CurrencyID());
    SelectItemData(cbValuta, Raw()->CurrencyID());
}

void TfmRawEntryEditor::FillFeedTypes()
{
    cbFeedType->clear();
    if (auto* list = Context().FirstUseDct<TFeedTypeList>(OwnedDct::FeedTypeList))
        for (int i = 0; i < list->Count(); ++i)
            cbFeedType->addItem(list->Items(i)->Name(), list->Items(i)->ID());
    SelectItemData(cbFeedType, Raw()->FeedTypeID());
}

void TfmRawEntryEditor::FillPhytaseTensors()
{
    FPhytaseTensorID = Raw()->PhytaseTensorID();
    cbxPhytaseTensor->clear();
    // The first entry carries id 0, so choosing it takes the tensor off the raw. The field is set
    // from the raw before the list is filled and does not depend on what the list contains.
    cbxPhytaseTensor->addItem(LC("Не задано"), 0);
    if (TPhytaseTensorListVersionDct* dct = AppPhytaseTensorDct(Context()))
        for (const TNamedID& version : dct->GetList())
            cbxPhytaseTensor->addItem(version.Name, version.ID);
    SelectItemData(cbxPhytaseTensor, FPhytaseTensorID);
}

// ---------------------------------------------------------------- visibility

void TfmRawEntryEditor::ApplyVisibility()
{
    // Only shows controls and never hides any, so it relies on BuildControls having hidden them.
    // The conditions are independent of each other; without settings the credit percentage stays
    // hidden.
    const TRawFormsHost& host = RawFormsHostOf(Context());
    if (host.IsStorageAccounting())
        cbIsTara->setVisible(true);
    if (host.IsPremixModulePresent()) {
        cbIsForPremix->setVisible(true);
        cbIsFiller->setVisible(true);
    }
    if (host.IsRacionModulePresent()) {
        lblFeedType->setVisible(true);
        cbFeedType->setVisible(true);
    }
    const TProgramSettings* settings = Context().Settings;
    if (settings && settings->HaveCreditPct()) {
        lblCreditPct->setVisible(true);
        edtCreditPct->setVisible(true);
    }
    if (host.IsPctLostByRaw(Context())) {
        lblCoeffLoss->setVisible(true);
        edtCoeffLoss->setVisible(true);
    }
}

// Shows the active substance group while the premix module is present and the raw is ticked as a
// premix source. Called on each click and once from PrepareToShow.
void TfmRawEntryEditor::PremixSourceClicked()
{
    const bool premix = RawFormsHostOf(Context()).IsPremixModulePresent();
    if (gbActiveQlt->isHidden() && !premix)
        return;
    const bool show = premix && cbIsForPremix->isChecked();
    // isHidden() is asked because isVisible() is false for every child until the window itself is
    // shown. When the group is already in the wanted state the window is not resized: ticked and
    // hidden gives true against false, so the group is shown; ticked and shown gives true against
    // true, so nothing happens.
    if (show == !gbActiveQlt->isHidden())
        return;
    gbActiveQlt->setVisible(show);
    adjustSize();
}

// An activity can be entered only with a substance named. Disabling the box does not reset its
// number.
void TfmRawEntryEditor::ActiveQltTextChanged() { ceActivity->setEnabled(!cbActiveQlt->text().isEmpty()); }

// ---------------------------------------------------------------- pickers

void TfmRawEntryEditor::PickGroup()
{
    TRawDct* dct = GetRawDctTree();
    if (!dct)
        return;
    const TAbstDctBrowserParams result =
        TfmSimpleGroupObjectBrowser::ShowGroups(Context(), dct->DctTree(), FGroupID, 0, LC("Группы сырья"));
    // Key 0 means no group, and the group is a required field, so it is treated like a cancelled
    // choice and the earlier group stays.
    if (result.Canceled || result.SelKey == 0)
        return;
    // The raw moves to the group only on OK.
    FGroupID = result.SelKey;
    ShowGroupName();
}

// The picker works on the dialog's own list. The text is redrawn only on OK, which counts on a
// cancelled picker leaving that list as it was.
void TfmRawEntryEditor::PickBeasts()
{
    if (SelectBeast(*FBeastList, false, Context().FirstUseDct<TBeastDct>(OwnedDct::BeastDct)) == mrOk)
        ShowBeastList();
}

// Builds a temporary list from the kept ids, lets SelectRawCategories change it, and reads the ids
// back on OK. Without a dictionary the ids could not be resolved, so nothing opens. Ids it cannot
// find do not enter the copy and are therefore gone after OK.
void TfmRawEntryEditor::PickRawCategories()
{
    TRawCategoryDct* dct = AppRawCategoryDct(Context());
    if (!dct)
        return;
    TRawCategoriesList copy(Raw());
    for (int id : FRawCategoryIDs)
        if (TRawCategory* category = dct->GetByID(id))
            copy.Add(category);
    if (SelectRawCategories(copy, dct) != mrOk)
        return;
    FRawCategoryIDs.clear();
    for (int i = 0; i < copy.Count(); ++i)
        FRawCategoryIDs.push_back(copy.Items(i)->ID());
    ShowRawCategories();
}

void TfmRawEntryEditor::PickFermentCategories()
{
    // The use of the raw in recipes is checked before the picker opens, so the user is told at
    // once, with the recipes named, and makes no choice that would be refused later.
    QString dependencies;
    if (Raw()->IsUsedInFmntAddMX(dependencies, true, Transaction())) {
        AppMessageBox(Fmt(LC("Изменить категорию фермента невозможно.\r\nДанное сырьё входит в рецепты, в которых "
                             "используется матрица аддитивности ферментов: %s"),
                          dependencies),
                      CONFMSG_ERROR);
        return;
    }
    if (SelectFermentCategories(*FFermentCategories, AppFermentCategoryDct(Context())) == mrOk)
        ShowFermentCategories();
}

void TfmRawEntryEditor::PickRawUseConstraints()
{
    TRawUseConstraints& constraints = Raw()->RawUseConstraints();
    // Must be read before the dialog opens: afterwards the flag may already reflect the edits made
    // in it.
    const bool modifiedBefore = constraints.Modified();
    if (TfmRawUseConstraintsDict::EditDlg(Context(), &constraints) != mrOk) {
        ShowRawUseConstraints();
        return;
    }
    // Only the first confirmed edit records the earlier state. Say the list starts unmodified: the
    // first OK stores false. On a second opening the flag is already true because of the first
    // edit; storing that would make UndoInPlaceChanges skip the rollback.
    if (!FUseConstraintsEdited)
        FUseConstraintsModifiedBefore = modifiedBefore;
    FUseConstraintsEdited = true;
    ShowRawUseConstraints();
}

// Opens the matrix values in place on the raw's own list. The browser's result is not looked at,
// so opening it in a writable dialog already counts as an edit; a read-only one leaves the flags
// alone.
void TfmRawEntryEditor::EditRawQltTensors()
{
    TRaw* raw = Raw();
    TRawQltTensorList& tensors = raw->RawQltTensorList();
    const bool modifiedBefore = tensors.Modified();
    TfmRawQltTensorList::ShowModalBrowser(Context(), this, &tensors, DlgReadOnly(), raw->Name());
    if (DlgReadOnly())
        return;
    // The first opening decides, as with the use constraints: later ones would see the flag set by
    // earlier edits.
    if (!FTensorsEdited)
        FTensorsModifiedBefore = modifiedBefore;
    FTensorsEdited = true;
}

// The picker is a function supplied by the host and may be absent, in which case the button does
// nothing. `id` goes in as the current substance and comes back as the chosen one.
void TfmRawEntryEditor::PickActiveQlt()
{
    const TRawFormsHost& host = RawFormsHostOf(Context());
    int id = FPrimaryQltID;
    QString name;
    if (!host.PickQlt || !host.PickQlt(Context(), id, name))
        return;
    // Compared before FPrimaryQltID is overwritten, and once true it stays true: going from 12 to
    // 15 and back to 12 still counts as a change, so saving writes the activity too.
    FPrimaryQltChanged = FPrimaryQltChanged || id != FPrimaryQltID;
    FPrimaryQltID = id;
    cbActiveQlt->setText(name);
}

// Clearing counts as a change only if a substance was set. Emptying the text also disables the
// activity box through ActiveQltTextChanged.
void TfmRawEntryEditor::ClearActiveQlt()
{
    FPrimaryQltChanged = FPrimaryQltChanged || FPrimaryQltID != 0;
    FPrimaryQltID = 0;
    cbActiveQlt->clear();
    cbActiveQlt->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- closing

void TfmRawEntryEditor::SaveControlsToObj()
{
    TRaw* raw = Raw();
    // Values no feed can have are refused before anything changes.
    const auto refuse = [](QWidget* control, const TFeedRange& range) {
        // Relies on Abort() not returning: the code after the checks writes to the raw, and a
        // refused value must leave it untouched.
        AppMessageBox(range.Message(), CONFMSG_ERROR);
        control->setFocus(Qt::OtherFocusReason);
        Abort();
    };
    // Only an edited number is checked. A stored concentration outside the range does not stop the
    // user from saving other properties as long as it is left alone.
    if (cePrmxConc->value() != FShownPrmxConc && !kPremixConcRange.Contains(cePrmxConc->value()))
        refuse(cePrmxConc, kPremixConcRange);
    // The same rule for the loss percentage, and only while its field is visible: the user could
    // not correct a field that is not shown.
    if (edtCoeffLoss->isVisible() && edtCoeffLoss->text() != NumberText(raw->PctLost())
        && !kLossPctRange.Contains(NumberOf(edtCoeffLoss)))
        refuse(edtCoeffLoss, kLossPctRange);
    raw->SetName(edtName->text().trimmed());
    raw->SetShortName(edtShortName->text().trimmed());
    raw->SetComment(edtComment->text().trimmed());
    raw->SetRoundDigits(seRoundDidits->value());
    // Written only when it differs from the number first shown. Otherwise opening a raw with
    // 0.123456 and pressing OK would store the rounded 0.1235.
    if (cePrmxConc->value() != FShownPrmxConc)
        raw->SetPremixConc(cePrmxConc->value());
    raw->SetIsPremix(cbIsBAV->isChecked());
    if (cbIsFerment->isChecked() != raw->IsFerment())
        raw->SetIsFerment(cbIsFerment->isChecked());
    raw->SetIsFiller(cbIsFiller->isChecked());
    raw->SetIsTara(cbIsTara->isChecked());
    raw->SetIsOuterDoze(cbOver100->isChecked());
    // Compared as text, through the same NumberText that filled the field, so an untouched field
    // never replaces the stored number with its shorter display form.
    if (edtOver100->text() != NumberText(raw->Doze()))
        raw->SetDoze(NumberOf(edtOver100));
    raw->SetIsPremixSource(cbIsForPremix->isChecked());
    raw->SetPrimaryQltID(FPrimaryQltID);
    // A changed substance forces the write even if the number is the one first shown, so the
    // activity is confirmed together with the substance it belongs to.
    if (ceActivity->value() != FShownActivity || FPrimaryQltChanged)
        raw->SetActivity(ceActivity->value());
    if (edtCreditPct->text() != NumberText(raw->CreditPct()))
        raw->SetCreditPct(NumberOf(edtCreditPct));
    // Index -1 means the raw's currency was not in the list or nothing is selected; the raw then
    // keeps its own. The feed type below follows the same rule.
    if (cbValuta->currentIndex() >= 0)
        raw->SetCurrencyID(cbValuta->currentData().toInt());
    if (edtCoeffLoss->isVisible() && edtCoeffLoss->text() != NumberText(raw->PctLost()))
        raw->SetPctLost(NumberOf(edtCoeffLoss));
    if (cbFeedType->currentIndex() >= 0)
        raw->SetFeedTypeID(cbFeedType->currentData().toInt());
    raw->SetExternalID(edtExternalID->text());
    raw->SetPhytaseTensorID(FPhytaseTensorID);
    raw->SetBeastList(*FBeastList);

    // What the pickers chose.
    if (FGroupID != raw->GroupID())
        raw->SetGroupID(FGroupID);
    TRawCategoriesList& categories = raw->RawCategories();
    std::vector<int> current;
    for (int i = 0; i < categories.Count(); ++i)
        current.push_back(categories.Items(i)->ID());
    // The comparison depends on order: 3, 5 against 5, 3 counts as different and rebuilds the
    // list. Equal ids skip the rebuild, which would drop any the dictionary cannot find. The ids
    // can differ only after PickRawCategories, and that needs the dictionary.
    if (current != FRawCategoryIDs) {
        categories.Clear();
        if (TRawCategoryDct* dct = AppRawCategoryDct(Context()))
            for (int id : FRawCategoryIDs)
                if (TRawCategory* category = dct->GetByID(id))
                    categories.Add(category);
    }
    if (raw->FermentCategories().Categories().IDs() != FFermentCategories->IDs())
        raw->FermentCategories().Assign(*FFermentCategories);
    // Kept: the raw's save writes them.
    FUseConstraintsEdited = false;
    FTensorsEdited = false;

    // Read after SetShortName, so the log entry carries the new short name, not the one the raw
    // had when the dialog opened.
    const QString shortName = raw->ShortName();
    const QString message = IsNewDctObj() ? Fmt(LC("Создание нового сырья %s в справочнике"), shortName)
                                          : Fmt(LC("Изменение свойств сырья %s в справочнике"), shortName);
    const QString context = Fmt(QStringLiteral("%s \"%s\" (ID=%d)"), LC("Сырье"), shortName, raw->ID());
    BrowserHostOf(Context()).LogEvent(message, context, IsNewDctObj() ? kLogCreate : kLogChange, Transaction());
}

void TfmRawEntryEditor::UndoInPlaceChanges()
{
    // Nothing was written: what changed is read again from the database.
    // Edits confirmed in an earlier dialog and not yet saved cannot be told
    // apart from this one's, so they are kept with them.
    TRaw* raw = Raw();
    // Rolled back only if edited here and unmodified before that. If the list already held unsaved
    // edits from an earlier dialog, a reload would wipe those out as well.
    if (FUseConstraintsEdited && !FUseConstraintsModifiedBefore)
        raw->RawUseConstraints().Cancel();
    if (FTensorsEdited && !FTensorsModifiedBefore) {
        raw->RawQltTensorList().Load();
        // Puts the raw's own modified flag back to its state when the controls were loaded, so a
        // cancelled matrix edit does not leave the raw marked as changed.
        raw->SetModified(FRawModifiedAtStart);
    }
    // With the flags down, a second call has nothing to roll back.
    FUseConstraintsEdited = false;
    FTensorsEdited = false;
}

// In Qt accept, reject and closing the window all end up here, so this one place covers each way
// out. Returning without the base call keeps the dialog open when the user decides not to drop the
// edits. The undo runs before the base call, so the caller gets control back with the in-place
// edits already rolled back.
void TfmRawEntryEditor::done(int result)
{
    if (result != mrOk) {
        if (!MayDropEdits())
            return;
        UndoInPlaceChanges();
    }
    TfmAbstDctObjEditor::done(result);
}
