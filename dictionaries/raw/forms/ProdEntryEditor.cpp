/*
 * Fills, checks and saves the property dialogs of a product, a ration product and a product group.
 * LoadObjToControls copies the product into the controls, the checks compare the typed name,
 * external key and code with the other products of the same dictionary, and SaveControlsToObj
 * writes the values back. The animal kind and the group are shown as plain names, so their IDs are
 * kept in FBstID and FGroupID between the pickers, loading and saving. A read-only product may
 * still have a few texts written, through a shorter path in bbOKClick that shares SaveKeptFields
 * with the full save. The pickers and the test for showing the loss field are hooks fetched from
 * the context.
 */
#include "dictionaries/raw/forms/ProdEntryEditor.h"

#include "core/forms/ControlUtils.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/forms/FeedRanges.h"
#include "dictionaries/raw/forms/RawFormsHost.h"
#include "dictionaries/raw/storage/RawListsStorage.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/GuarantedQlt.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/forms/BeastPickers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* NewLabel(QWidget* parent, const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

// An edit without typing and its "…" button, side by side.
QWidget* ButtonEdit(QWidget* parent, const char* name, QLineEdit*& edit, QToolButton*& button)
{
    // The edit takes no typing, so its text changes only from code and can't drift from the ID
    // kept beside it. The button is named after the edit: "cbxBeast" gives "cbxBeastButton".
    edit = NewReadOnlyEdit(parent, name);
    button = NewToolButton(parent, QString::fromLatin1(name) + QStringLiteral("Button"), QStringLiteral("…"));
    return BoxWithButtons(parent, edit, {button});
}

// ID 0 means nothing chosen and clears the selection. findData gives -1 for an ID the list lacks,
// which clears it as well, so the combo must be filled before this call.
void SelectByID(QComboBox* combo, int id) { combo->setCurrentIndex(id == 0 ? -1 : combo->findData(id)); }

// The reverse of SelectByID: no selection reads back as 0, the same value a blank entry with data
// 0 gives.
int SelectedID(const QComboBox* combo) { return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt(); }

bool PickBeast(const TAppContext& context, int& beastID)
{
    return PickBeastFromTree(context.FirstUseDct<TBeastDct>(OwnedDct::BeastDct), beastID, LC("Виды животных"));
}

// The product's dictionary, else the context's.
TProdDct* ProdsOf(const TAppContext& context, const TProd* prod)
{
    // A product without an owner, or no product, falls back to the dictionary of the context; the
    // result can still be null, so callers test it.
    return prod && prod->Owner() ? dynamic_cast<TProdDct*>(prod->Owner()) : AppProdDct(context);
}

// Another product of the dictionary with that external key, none when none has it.
const TProd* OtherWithExternalID(const TAppContext& context, const TProd* prod, const QString& key)
{
    // The key must come in already trimmed, since only the other product's side is trimmed here.
    // An empty key matches nothing, so products without a key never clash with each other.
    const TProdDct* prods = ProdsOf(context, prod);
    if (!prods || key.isEmpty())
        return nullptr;
    for (const auto& [id, item] : prods->Items())
        if (const auto* other = dynamic_cast<const TProd*>(item); other && other != prod && other->ExternalID().trimmed() == key)
            return other;
    return nullptr;
}

bool PickProdGroup(const TAppContext& context, TProd* prod, int& groupID)
{
    // groupID is both the group the tree opens on and the result. It is written only after a real
    // choice, so a false return leaves the caller's value as it was.
    TProdDct* prods = ProdsOf(context, prod);
    if (!prods)
        return false;
    const TAbstDctBrowserParams chosen =
        TfmSimpleGroupObjectBrowser::ShowGroups(context, prods->DctTree(), groupID, 0, QStringLiteral("Группа"));
    // A choice with key 0 counts as cancelled, so this picker can't take a product out of its
    // group.
    if (chosen.Canceled || chosen.SelKey == 0)
        return false;
    groupID = chosen.SelKey;
    return true;
}

} // namespace

// ================================================================ product

TfmAbstProdEntryEditor::THooks::THooks()
    // The database's flag, as the raw-material dialog reads it.
    : LossesByRawMaterial([](const TAppContext& context) { return RawFormsHostOf(context).IsPctLostByRaw(context); }),
      PickBeast(&::PickBeast), PickGroup(&PickProdGroup)
{
}

// The dialog keeps no copy of the hooks; each use asks the context for them.
TfmAbstProdEntryEditor::THooks& TfmAbstProdEntryEditor::HooksOf(const TAppContext& context)
{
    return context.Service<THooks>();
}

// Only builds the controls and connects the two pickers. The values come later, in
// LoadObjToControls, which also decides whether the loss field is visible.
TfmAbstProdEntryEditor::TfmAbstProdEntryEditor(const TAppContext& context, TAbstDctObject* dctObj, bool readOnly,
                                               bool isNew)
    : TfmAbstDctObjEditor(context, dctObj, readOnly, isNew)
{
    setObjectName(QStringLiteral("fmAbstProdEntryEditor"));
    setWindowTitle(LC("Свойства продукта"));
    auto* root = new QVBoxLayout(InfoPanel);
    root->setContentsMargins(0, 0, 0, 0);

    auto* main = new QWidget(InfoPanel);
    main->setObjectName(QStringLiteral("pnlMain"));
    auto* mainForm = new QFormLayout(main);
    edtName = NewNamed<QLineEdit>(main, "edtName");
    edtKProd = NewNamed<QLineEdit>(main, "edtKProd");
    edtKProd->setMaxLength(32);
    cbxProdKind = NewNamed<QComboBox>(main, "cbxProdKind");
    QWidget* beast = ButtonEdit(main, "cbxBeast", cbxBeast, btnBeast);
    QWidget* group = ButtonEdit(main, "cbxGroup", cbxGroup, btnGroup);
    edtProdDestination = NewNamed<QLineEdit>(main, "edtProdDestination");
    edtCoeffLost = NewNamed<QLineEdit>(main, "edtCoeffLost");
    lblName = NewLabel(main, LC("Наименование:"), edtName);
    lblKProd = NewLabel(main, LC("Код:"), edtKProd);
    lblProdKind = NewLabel(main, LC("Вид продукции:"), cbxProdKind);
    lblBeast = NewLabel(main, LC("Вид животных:"), cbxBeast);
    lblGroup = NewLabel(main, LC("Группа:"), cbxGroup);
    lblProdDestination = NewLabel(main, LC("Назначение:"), edtProdDestination);
    lblCoeffLost = NewLabel(main, LC("% потерь:"), edtCoeffLost);
    lblCoeffLost->setObjectName(QStringLiteral("lblCoeffLost"));
    mainForm->addRow(lblName, edtName);
    mainForm->addRow(lblKProd, edtKProd);
    mainForm->addRow(lblProdKind, cbxProdKind);
    mainForm->addRow(lblBeast, beast);
    mainForm->addRow(lblGroup, group);
    mainForm->addRow(lblProdDestination, edtProdDestination);
    mainForm->addRow(lblCoeffLost, edtCoeffLost);
    root->addWidget(main);

    pnlSuppInfo = new QWidget(InfoPanel);
    pnlSuppInfo->setObjectName(QStringLiteral("pnlSuppInfo"));
    auto* supp = new QFormLayout(pnlSuppInfo);
    edtNormativeDocument = NewNamed<QLineEdit>(pnlSuppInfo, "edtNormativeDocument");
    edtCertif = NewNamed<QLineEdit>(pnlSuppInfo, "edtCertif");
    cbxProdTypes = NewNamed<QComboBox>(pnlSuppInfo, "cbxProdTypes");
    edtOKP = NewNamed<QLineEdit>(pnlSuppInfo, "edtOKP");
    edtStorageTime = NewNamed<QLineEdit>(pnlSuppInfo, "edtStorageTime");
    edtUsabilityPeriod = NewNamed<QLineEdit>(pnlSuppInfo, "edtUsabilityPeriod");
    cbxGuarantedQltGroups = NewNamed<QComboBox>(pnlSuppInfo, "cbxGuarantedQltGroups");
    supp->addRow(NewLabel(pnlSuppInfo, LC("Нормативный документ:"), edtNormativeDocument), edtNormativeDocument);
    supp->addRow(NewLabel(pnlSuppInfo, LC("Декларация о соответствии:"), edtCertif), edtCertif);
    supp->addRow(NewLabel(pnlSuppInfo, LC("Тип продукции:"), cbxProdTypes), cbxProdTypes);
    supp->addRow(NewLabel(pnlSuppInfo, LC("Код ОКПД 2:"), edtOKP), edtOKP);
    supp->addRow(NewLabel(pnlSuppInfo, LC("Срок хранения:"), edtStorageTime), edtStorageTime);
    supp->addRow(NewLabel(pnlSuppInfo, LC("Срок годности:"), edtUsabilityPeriod), edtUsabilityPeriod);
    supp->addRow(NewLabel(pnlSuppInfo, LC("Группа гарантированных показателей:"), cbxGuarantedQltGroups),
                 cbxGuarantedQltGroups);
    root->addWidget(pnlSuppInfo);

    gbExternal = new QGroupBox(LC("Связь с другими программами"), InfoPanel);
    gbExternal->setObjectName(QStringLiteral("gbExternal"));
    auto* external = new QFormLayout(gbExternal);
    edtExternalID = NewNamed<QLineEdit>(gbExternal, "edtExternalID");
    external->addRow(NewLabel(gbExternal, LC("Внешний ключ:"), edtExternalID), edtExternalID);
    root->addWidget(gbExternal);
    resize(460, 520);

    connect(btnBeast, &QToolButton::clicked, this, [this] { ChooseBeast(); });
    connect(btnGroup, &QToolButton::clicked, this, [this] { ChooseGroup(); });
}

// Null when the edited object is not a product; the methods that load and save test for that and
// do nothing.
TProd* TfmAbstProdEntryEditor::Prod() const { return dynamic_cast<TProd*>(DctObj()); }

void TfmAbstProdEntryEditor::ClearRequiredFields()
{
    TfmAbstDctObjEditor::ClearRequiredFields();
    // The animal kind is not among the required fields, so a product may be saved with FBstID 0.
    for (QLabel* label : {lblGroup, lblName, lblProdKind, lblKProd, lblProdDestination})
        AddRequiredField(label);
}

// The controls that stay editable in a read-only dialog. They must match the fields SaveKeptFields
// writes: one listed only here would lose what the user types, one written only there could not be
// edited. The group box is listed with its edit because a disabled Qt parent disables its children
// too.
bool TfmAbstProdEntryEditor::IsKeptEditable(const QObject* component) const
{
    return component == edtExternalID || component == gbExternal || component == cbxGuarantedQltGroups
        || component == edtNormativeDocument || component == edtCertif || component == edtStorageTime
        || component == edtUsabilityPeriod || component == edtOKP;
}

void TfmAbstProdEntryEditor::LoadObjToControls()
{
    TProd* prod = Prod();
    if (!prod)
        return;
    // The three lists are filled before any SelectByID below, because a selection is found by the
    // ID stored with each entry. Each list is cleared first, so loading again doesn't double the
    // entries.
    TFbDatabase* db = Context().MainDatabase();
    cbxProdKind->clear();
    const TRawFormsStorage storage(db, Transaction());
    for (const TNamedID& kind : storage.ProdKinds())
        cbxProdKind->addItem(kind.Name, kind.ID);
    cbxProdTypes->clear();
    for (const TNamedID& type : storage.ProdTypes())
        cbxProdTypes->addItem(type.Name, type.ID);
    cbxGuarantedQltGroups->clear();
    // The blank entry lets the user take the group off again. SelectByID doesn't select it for ID
    // 0 but leaves the combo without a selection; SelectedID returns 0 either way.
    cbxGuarantedQltGroups->addItem(QString(), 0);
    if (const auto* lists = Context().Dct<TGuarantedQltDct>(OwnedDct::GuarantedQltDct))
        for (int i = 0; i < lists->Count(); ++i)
            cbxGuarantedQltGroups->addItem(lists->Items(i)->Name(), lists->Items(i)->ID());

    // From here the dialog works on its own copies of the two IDs; the product gets them back only
    // in SaveControlsToObj.
    FBstID = prod->BstID();
    FGroupID = prod->GroupID();
    const TProdDct* prods = ProdsOf(Context(), prod);
    const TProdGroup* group = prods && FGroupID != 0 ? prods->GetGroup(FGroupID) : nullptr;
    cbxGroup->setText(group ? group->Name() : QString());
    const TBeast* beast = prod->Beast();
    cbxBeast->setText(beast ? beast->Name() : QString());
    SelectByID(cbxProdKind, prod->ProdKindID());
    SelectByID(cbxProdTypes, prod->ProdTypeID());
    SelectByID(cbxGuarantedQltGroups, prod->GuarantedQltGroupID());
    edtKProd->setText(prod->KPROD());
    edtName->setText(prod->Name().trimmed());
    edtProdDestination->setText(prod->ProdDestination());
    edtNormativeDocument->setText(prod->NormativeDocument());
    edtCertif->setText(prod->Certif());
    edtOKP->setText(prod->OKP());
    edtStorageTime->setText(prod->DefaultStorageTime());
    edtUsabilityPeriod->setText(prod->DefaultUsabilityPeriod());
    // A new product (a copy) does not take another product's external key:
    // the key names one product in the other program.
    QString externalID = prod->ExternalID();
    // Clearing the text is enough: it then differs from the key the copy carries, so
    // SaveKeptFields writes the empty key to the new product. An existing product keeps showing
    // its key even if another one has the same.
    if (IsNewDctObj() && OtherWithExternalID(Context(), prod, externalID.trimmed()))
        externalID.clear();
    edtExternalID->setText(externalID);
    // The text as shown is remembered, so that saving can tell an edit from a value that merely
    // lost digits when formatted. An untouched field never changes the stored loss.
    FShownLoss = FloatToStr(prod->PctLost());
    edtCoeffLost->setText(FShownLoss);
    const THooks& hooks = HooksOf(Context());
    const bool losses = hooks.LossesByRawMaterial && hooks.LossesByRawMaterial(Context());
    lblCoeffLost->setVisible(losses);
    edtCoeffLost->setVisible(losses);
}

// Despite the name, true means that the dialog may go on, and false comes with a message.
bool TfmAbstProdEntryEditor::GetMissingRequiredFields(QString& message)
{
    if (!TfmAbstDctObjEditor::GetMissingRequiredFields(message))
        return false;
    TProd* prod = Prod();
    const TProdDct* prods = ProdsOf(Context(), prod);
    const QString name = edtName->text().trimmed();
    // Names are compared without outer spaces but with case: "Feed A " clashes with "Feed A",
    // "feed a" does not. The check runs even when the name was not edited, and the product itself
    // is skipped by its pointer.
    if (prods)
        for (const auto& [id, other] : prods->Items())
            if (other != prod && other->Name().trimmed() == name) {
                message = Fmt(LC("Наименование \"%s\" повторяет уже существующее!"), edtName->text());
                edtName->setFocus(Qt::OtherFocusReason);
                return false;
            }
    return !ExternalIDTaken(message);
}

// True means that the key is refused, the message is set and the focus is on the field. An
// existing product whose key is unchanged passes even if another product shares it, so an old
// duplicate doesn't block other edits; a new product is checked in any case.
bool TfmAbstProdEntryEditor::ExternalIDTaken(QString& message)
{
    const TProd* prod = Prod();
    const QString key = edtExternalID->text().trimmed();
    if (!prod || key.isEmpty() || (!IsNewDctObj() && key == prod->ExternalID().trimmed()))
        return false;
    const TProd* other = OtherWithExternalID(Context(), prod, key);
    if (!other)
        return false;
    message = Fmt(LC("Внешний ключ \"%s\" уже есть у продукта \"%s\"."), key, other->Name().trimmed());
    edtExternalID->setFocus(Qt::OtherFocusReason);
    return true;
}

void TfmAbstProdEntryEditor::bbOKClick()
{
    // A product of the program keeps its own attributes, but the texts of
    // other programs and print-outs may still be written.
    if (DlgReadOnly() && KeptWritable()) {
        // This path doesn't reach GetMissingRequiredFields, so the key is checked here, before
        // anything is written.
        if (QString message; ExternalIDTaken(message)) {
            AppMessageBox(message, CONFMSG_ERROR);
            Abort();
        }
        if (TProd* prod = Prod())
            SaveKeptFields(prod);
        // The dialog is closed with OK here, and Abort leaves the handler so that the base click,
        // meant for the full save, does not run.
        done(mrOk);
        Abort();
    }
    TfmAbstDctObjEditor::bbOKClick();
}

// Shared by the read-only path and the full save. It refuses nothing itself, so both callers must
// have checked the external key before.
void TfmAbstProdEntryEditor::SaveKeptFields(TProd* prod)
{
    prod->SetNormativeDocument(edtNormativeDocument->text());
    prod->SetCertif(edtCertif->text());
    prod->SetOKP(edtOKP->text());
    prod->SetDefaultStorageTime(edtStorageTime->text());
    prod->SetDefaultUsabilityPeriod(edtUsabilityPeriod->text());
    // The key is stored as typed, outer spaces included. The duplicate search trims both sides, so
    // such spaces don't hide a clash.
    if (edtExternalID->text() != prod->ExternalID()) {
        prod->SetExternalID(edtExternalID->text());
        prod->SetModified(true);
    }
    prod->SetGuarantedQltGroupID(SelectedID(cbxGuarantedQltGroups));
}

void TfmAbstProdEntryEditor::SaveControlsToObj()
{
    TProd* prod = Prod();
    if (!prod)
        return;
    // The loss is checked first: a refused text changes nothing.
    double loss = prod->PctLost();
    // A field hidden by LoadObjToControls is not read, and the loss keeps the product's value. The
    // same holds while the dialog itself is not on screen, since isVisible also needs visible
    // parents.
    if (edtCoeffLost->isVisible() && edtCoeffLost->text() != FShownLoss) {
        QString caption = lblCoeffLost->text();
        // The caption goes into the message without its colon: "% потерь:" becomes "% потерь".
        caption.remove(QLatin1Char(':'));
        if (!TryStrToFloatLoose(edtCoeffLost->text().trimmed(), loss)) {
            AppMessageBox(Fmt(LC("В поле \"%s\" неверное значение."), caption), CONFMSG_ERROR);
            edtCoeffLost->setFocus();
            Abort();
        }
        if (!kLossPctRange.Contains(loss)) {
            AppMessageBox(kLossPctRange.Message(), CONFMSG_ERROR);
            edtCoeffLost->setFocus();
            Abort();
        }
    }
    // The question about the code may also end in Abort, so it stands before the first setter: a
    // user who answers no leaves the product untouched.
    ConfirmSharedCode(prod);
    prod->SetProdKindID(SelectedID(cbxProdKind));
    prod->SetKPROD(edtKProd->text());
    // The typed name is trimmed but the stored one is not, so a stored name with outer spaces is
    // rewritten without them and the product is marked as modified, even if the user typed
    // nothing.
    if (edtName->text().trimmed() != prod->Name()) {
        prod->SetName(edtName->text().trimmed());
        prod->SetModified(true);
    }
    prod->SetProdDestination(edtProdDestination->text());
    // loss started as the stored value, so the setter runs only when a new, accepted number was
    // entered.
    if (loss != prod->PctLost())
        prod->SetPctLost(loss);
    prod->SetBstID(FBstID);
    if (FGroupID != prod->GroupID()) {
        prod->SetGroupID(FGroupID);
        prod->SetModified(true);
    }
    prod->SetProdTypeID(SelectedID(cbxProdTypes));
    SaveKeptFields(prod);
}

void TfmAbstProdEntryEditor::ConfirmSharedCode(const TProd* prod)
{
    // Codes need not be unique, but two products of one code are usually a
    // slip: the user decides.
    // A new product (a copy) is asked about the code it came with too.
    const QString code = edtKProd->text().trimmed();
    // An empty code is never asked about, nor is the unchanged code of an existing product;
    // otherwise each OK on a product with a shared code would repeat the question.
    if (code.isEmpty() || (!IsNewDctObj() && code == prod->KPROD().trimmed()))
        return;
    const TProdDct* prods = ProdsOf(Context(), prod);
    if (!prods)
        return;
    for (const auto& [id, item] : prods->Items()) {
        const auto* other = dynamic_cast<const TProd*>(item);
        if (other && other != prod && other->KPROD().trimmed() == code) {
            // Only the first product with the code is named. Yes ends the search, so three
            // products sharing a code still give one question; any other answer returns to the
            // code field and stops the save.
            if (AppMessageBox(Fmt(LC("Код \"%s\" уже есть у продукта \"%s\".\r\nСохранить продукт с этим кодом?"), code,
                                  other->Name().trimmed()),
                              CONFMSG_QUESTION)
                == TMsgAnswer::Yes)
                return;
            edtKProd->setFocus(Qt::OtherFocusReason);
            Abort();
        }
    }
}

void TfmAbstProdEntryEditor::ChooseBeast()
{
    // The picker works on a copy of the ID, so cancelling leaves FBstID and the shown name as they
    // were. A read-only dialog or an unset hook makes the button do nothing.
    int id = FBstID;
    if (DlgReadOnly() || !HooksOf(Context()).PickBeast || !HooksOf(Context()).PickBeast(Context(), id))
        return;
    FBstID = id;
    const TBeastDct* kinds = Context().FirstUseDct<TBeastDct>(OwnedDct::BeastDct);
    const TBeast* beast = kinds ? kinds->Find(id) : nullptr;
    cbxBeast->setText(beast ? beast->Name() : QString());
}

void TfmAbstProdEntryEditor::ChooseGroup()
{
    // Works like ChooseBeast, but the hook also gets the product, so that the tree shown is that
    // of the product's own dictionary. The product moves to the group only when the dialog is
    // saved.
    int id = FGroupID;
    if (DlgReadOnly() || !HooksOf(Context()).PickGroup || !HooksOf(Context()).PickGroup(Context(), Prod(), id))
        return;
    FGroupID = id;
    TProd* prod = Prod();
    const TProdDct* prods = ProdsOf(Context(), prod);
    const TProdGroup* group = prods ? prods->GetGroup(id) : nullptr;
    cbxGroup->setText(group ? group->Name() : QString());
}

TfmRacionProdEntryEditor::TfmRacionProdEntryEditor(const TAppContext& context, TAbstDctObject* dctObj, bool readOnly,
                                                   bool isNew)
    : TfmAbstProdEntryEditor(context, dctObj, readOnly, isNew)
{
    setObjectName(QStringLiteral("fmRacionProdEntryEditor"));
}

void TfmRacionProdEntryEditor::PrepareToShow()
{
    TfmAbstProdEntryEditor::PrepareToShow();
    // isVisibleTo tells whether the panel would show once the dialog does; isVisible would be
    // false before the dialog is on screen. A second call finds the panel hidden and doesn't
    // shrink the window again. The hidden controls stay loaded, so saving writes their values
    // back.
    if (pnlSuppInfo->isVisibleTo(this)) {
        const int height = pnlSuppInfo->sizeHint().height();
        pnlSuppInfo->hide();
        // The window gives up the panel's height but stays at least 200 high: 520 with a panel of
        // 180 becomes 340, with one of 400 it becomes 200 instead of 120.
        resize(width(), std::max(200, this->height() - height));
    }
}

// ================================================================ product group

TfmProdGrpEntryEditor::TfmProdGrpEntryEditor(QWidget* parent) : TfmGrpEntryEditor(parent)
{
    setObjectName(QStringLiteral("fmProdGrpEntryEditor"));
    // A Qt widget holds one layout and ignores a second, so the inherited one is deleted first.
    // That doesn't delete the widgets, and the name label and edit are placed again in the new
    // form.
    delete InfoPanel->layout();
    auto* form = new QFormLayout(InfoPanel);
    form->addRow(lbName, edtName);
    mDirectionToUse = new QPlainTextEdit(InfoPanel);
    mDirectionToUse->setObjectName(QStringLiteral("mDirectionToUse"));
    lbDirectionToUse = NewLabel(InfoPanel, LC("Указания по применению:"), mDirectionToUse);
    edtOKP = NewNamed<QLineEdit>(InfoPanel, "edtOKP");
    lbOKP = NewLabel(InfoPanel, LC("Код ОКП:"), edtOKP);
    form->addRow(lbDirectionToUse, mDirectionToUse);
    form->addRow(lbOKP, edtOKP);
    resize(420, 260);
}

int TfmProdGrpEntryEditor::ShowDlg(TObjectGroup* group, PParamStore params, const QString& caption)
{
    // Stored before the base dialog runs, because PrepareToShow and bbOKClick read the group from
    // here. It is not owned and must outlive the dialog's run.
    FProdGroup = group;
    return TfmGrpEntryEditor::ShowDlg(group, params, caption.isEmpty() ? LC("Свойства") : caption);
}

void TfmProdGrpEntryEditor::PrepareToShow()
{
    TfmGrpEntryEditor::PrepareToShow();
    // With no group, or one of another type, the cast gives null and both fields are left as they
    // are.
    if (const auto* group = dynamic_cast<const TProdGroup*>(FProdGroup)) {
        edtOKP->setText(group->OKP());
        mDirectionToUse->setPlainText(group->DirectionToUse());
    }
    // The state of the OK button stands for read-only here, so the base call above must come
    // first. Read-only texts can still be selected and copied.
    if (!bbOK->isEnabled()) {
        edtOKP->setReadOnly(true);
        mDirectionToUse->setReadOnly(true);
    }
}

void TfmProdGrpEntryEditor::bbOKClick()
{
    // The base click runs first: if it throws, Assign is not reached and the group keeps its old
    // name, code and directions.
    TfmGrpEntryEditor::bbOKClick();
    if (auto* group = dynamic_cast<TProdGroup*>(FProdGroup))
        group->Assign(edtName->text(), edtOKP->text(), mDirectionToUse->toPlainText());
}
