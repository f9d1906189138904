/*
 * Lists the feed programme templates by group and shows the current one in an entry editor below.
 * The data module copies each template into a record of mdsDct and gets back from the current
 * record to its template object. When the current object changes, the window first settles whether
 * it may be edited and then hands it to the entry editor. The property dialog holds its own state:
 * LoadObjToControls fills the controls and two keys from the template, the pickers change just
 * those, and SaveControlsToObj writes them back.
 */
#include "programmes/forms/templates/FeedPrgTplDict.h"

#include "core/forms/ControlUtils.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/controls/ProgramObjectNote.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/grid/DBEdits.h"
#include "platform/grid/DBGridEh.h"
#include "programmes/forms/templates/FeedPrgTplEntryEditor.h"
#include "programmes/templates/FeedPrgTemplateClasses.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Used for the note label and for the reason given to the entry editor, so the user reads the same
// words in both places.
QString ProgramTemplateNote()
{
    return LC("Это шаблон программы: он доступен только для просмотра. Чтобы изменить его, "
              "сделайте свою копию командой «Копировать» (F2).");
}

// Prefers the dictionary that owns the object, so its groups and names are looked up among its own
// neighbours. A null object, or one with another kind of owner, falls back to the application's
// dictionary.
TFeedPrgTemplateDct* DctOf(const TAppContext& context, const TAbstDctObject* object)
{
    auto* own = object ? dynamic_cast<TFeedPrgTemplateDct*>(object->Owner()) : nullptr;
    return own ? own : AppFeedPrgTemplateDct(context);
}

} // namespace

// ================================================================ data module

TdmFeedPrgTplDict::TdmFeedPrgTplDict(const TAppContext& context) : TdmAbstDict(context)
{
    setObjectName(QStringLiteral("dmFeedPrgTplDict"));
    // The keys travel with the record but get no column in the window, which shows the three name
    // fields.
    for (const char* key : {"FPT_ID", "FPTG_ID", "SEQUENCE_ID", "SEQ_GROUP_ID", "BST_ID"})
        mdsDct.AddField(QLatin1String(key), ftInteger);
    // The length matches the 48 characters edtName accepts in the property dialog; change both
    // together.
    mdsDct.AddField(QStringLiteral("NAME"), ftWideString, 48).SetDisplayLabel(LC("Наименование"));
    mdsDct.AddField(QStringLiteral("BST_NAME"), ftWideString, 64).SetDisplayLabel(LC("Животное"));
    mdsDct.AddField(QStringLiteral("CALC_METHOD_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("CALC_METHOD_NAME"), ftWideString, 64).SetDisplayLabel(LC("Уравнение"));
}

TBaseDct* TdmFeedPrgTplDict::GetDct() const
{
    return AppFeedPrgTemplateDct(Context());
}

const CAbstDctObjClass& TdmFeedPrgTplDict::GetDctObjClass() const
{
    // Static, so one class object serves all instances and the returned reference stays valid.
    static const TDctObjClassOf<TFeedPrgTemplate> cls;
    return cls;
}

TFeedPrgTemplate* TdmFeedPrgTplDict::CurrFPTmpl() const
{
    // Null when nothing is current or the current object is not a template.
    return dynamic_cast<TFeedPrgTemplate*>(CurrDctObj());
}

void TdmFeedPrgTplDict::FillDctDSRecord(TAbstDctObject* object, bool refresh)
{
    auto* tpl = dynamic_cast<TFeedPrgTemplate*>(object);
    if (!tpl)
        return;
    // Must be worked out before FPTG_ID is overwritten below. For a template moved from group 3 to
    // group 5 the record still says 3 here; two lines further on both sides would say 5 and the
    // move would go unnoticed. On a first fill refresh is false and nothing counts as moved.
    const bool moved = refresh && mdsDct.FieldByName(QStringLiteral("FPTG_ID")).AsInteger() != tpl->GroupID();
    mdsDct.FieldByName(QStringLiteral("FPT_ID")).SetValue(tpl->ID());
    mdsDct.FieldByName(QStringLiteral("FPTG_ID")).SetValue(tpl->GroupID());
    mdsDct.FieldByName(QStringLiteral("NAME")).SetValue(tpl->Name());
    mdsDct.FieldByName(QStringLiteral("BST_ID")).SetValue(tpl->BeastID());
    mdsDct.FieldByName(QStringLiteral("BST_NAME")).SetValue(tpl->BeastName());
    mdsDct.FieldByName(QStringLiteral("CALC_METHOD_ID")).SetValue(tpl->CalcMethod());
    mdsDct.FieldByName(QStringLiteral("CALC_METHOD_NAME")).SetValue(tpl->CalcMethodName());
    mdsDct.FieldByName(QStringLiteral("SEQUENCE_ID")).SetValue(tpl->SequenceID());
    mdsDct.FieldByName(QStringLiteral("SEQ_GROUP_ID")).SetValue(tpl->SeqGroupID());
    // A new group changes the record's place in the list, so it is posted and the list sorted
    // again. In the other cases this method does not post.
    if (moved) {
        mdsDct.Post();
        SortDctDS();
    }
}

// ================================================================ window

TfmFeedPrgTplDict::TfmFeedPrgTplDict(const TBrowserArgs& args) : TfmAbstGroupDict(args)
{
    setObjectName(QStringLiteral("fmFeedPrgTplDict"));
    AddGridColumn(dgrDDB, QStringLiteral("NAME"), LC("Наименование"), 0, 0, true, false, 260);
    AddGridColumn(dgrDDB, QStringLiteral("BST_NAME"), LC("Животное"), 0, 0, true, false, 87);
    AddGridColumn(dgrDDB, QStringLiteral("CALC_METHOD_NAME"), LC("Уравнение"), 0, 0, true, false, 196);
    // The panel holds the note and the entry editor together, so hiding the note gives its room to
    // the editor.
    pnlDetail = new QWidget(MainPanel);
    pnlDetail->setObjectName(QStringLiteral("pnlDetail"));
    auto* detail = new QVBoxLayout(pnlDetail);
    detail->setContentsMargins(0, 0, 0, 0);
    lblProgramTpl = NewProgramObjectNote(QStringLiteral("lblProgramTpl"), ProgramTemplateNote(), pnlDetail);
    detail->addWidget(lblProgramTpl);
    fmFPTplEntryEditor = new TfmFeedPrgTplEntryEditor(Context(), pnlDetail);
    detail->addWidget(fmFPTplEntryEditor);
    MainPanel->layout()->addWidget(pnlDetail);
    pnlDetail->setMinimumHeight(220);
    // Printing and the exchange through XML are switched off for this dictionary.
    for (QAction* off : {acPrint, acSaveObjToXML, acSaveObjListToXML, acLoadObjListFromXML})
        DisableAction(off);
    SetSaveToXMLVisible(false);
}

TfmFeedPrgTplDict::~TfmFeedPrgTplDict() = default;

TDctDMClass TfmFeedPrgTplDict::GetDctDMClass() const
{
    // Gives a factory and not an instance: a module is made on each call, with the context passed
    // in that call.
    return [](const TAppContext& context) { return std::make_unique<TdmFeedPrgTplDict>(context); };
}

TDctObjEditorClass TfmFeedPrgTplDict::GetDctObjEditorClass() const
{
    return EditorClass<TfmFeedPrgTplPropDlg>();
}

QString TfmFeedPrgTplDict::GetDictionaryName() const
{
    return LCKey(QStringLiteral("FEED_PRG_TEMPLATE"));
}

void TfmFeedPrgTplDict::CurrDctObjChanged(TAbstDctObject* object)
{
    // A null object is allowed and empties the entry editor. An own template in an editable window
    // gives an open editor and no note; a template of the program gives a locked editor and the
    // note; in a read-only window the editor is locked and the note hidden.
    auto* tpl = dynamic_cast<TFeedPrgTemplate*>(object);
    const bool programTpl = tpl && !CanEditObject(tpl->ID());
    // The reason is passed for a template of the program alone; in a merely read-only window it
    // stays empty, and the editor then has no special text to show.
    fmFPTplEntryEditor->SetReadOnly(BrowserReadOnly() || programTpl, programTpl ? ProgramTemplateNote() : QString());
    // A window that may change nothing at all needs no way to an own copy.
    lblProgramTpl->setVisible(programTpl && !BrowserReadOnly());
    // Position is kept, so on moving to another template the cursor stays on the same parameter if
    // that template has it as well.
    fmFPTplEntryEditor->Refresh(tpl, true);
}

void TfmFeedPrgTplDict::ObjectAccepted(TAbstDctObject* object, bool isNew)
{
    // Acceptance may change the current template without making another one current, so after the
    // base class has done its part the entry editor is loaded again explicitly.
    TfmAbstGroupDict::ObjectAccepted(object, isNew);
    if (FPTplDM())
        CurrDctObjChanged(FPTplDM()->CurrDctObj());
}

// ================================================================ property dialog

TfmFeedPrgTplPropDlg::TfmFeedPrgTplPropDlg(const TAppContext& context, TAbstDctObject* object, bool readOnly, bool isNew)
    : TfmAbstDctObjEditor(context, object, readOnly, isNew)
{
    setObjectName(QStringLiteral("fmFeedPrgTplPropDlg"));
    DlgCapt = LC("Свойства шаблона кормовой программы");
    setWindowTitle(DlgCapt);
    auto* form = new QFormLayout(InfoPanel);
    edtName = new QLineEdit(InfoPanel);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(48);
    lbName = new QLabel(LC("Наименование:"), InfoPanel);
    lbName->setBuddy(edtName);
    cbxGroup = new TDBEditEh(InfoPanel);
    cbxGroup->setObjectName(QStringLiteral("cbxGroup"));
    // The edit shows a name while the key is kept in FGroupID, so typing is blocked: typed text
    // would have no key. The button is the way to change both together. The animal edit works
    // alike with FBeastID.
    cbxGroup->setReadOnly(true);
    cbxGroup->AddEditButton(QStringLiteral("…"), LC("Группа:"), [this] { cbxGroupButtonClick(); });
    lbGroup = new QLabel(LC("Группа:"), InfoPanel);
    lbGroup->setBuddy(cbxGroup);
    cbxBeast = new TDBEditEh(InfoPanel);
    cbxBeast->setObjectName(QStringLiteral("cbxBeast"));
    cbxBeast->setReadOnly(true);
    cbxBeast->AddEditButton(QStringLiteral("…"), LC("Животное:"), [this] { cbxBeastButtonClick(); });
    lbBeast = new QLabel(LC("Животное:"), InfoPanel);
    lbBeast->setBuddy(cbxBeast);
    cbxEquation = new QComboBox(InfoPanel);
    cbxEquation->setObjectName(QStringLiteral("cbxEquation"));
    lbEquation = new QLabel(LC("Уравнение:"), InfoPanel);
    lbEquation->setBuddy(cbxEquation);
    form->addRow(lbName, edtName);
    form->addRow(lbGroup, cbxGroup);
    form->addRow(lbBeast, cbxBeast);
    form->addRow(lbEquation, cbxEquation);
    resize(460, 190);
}

TFeedPrgTemplate* TfmFeedPrgTplPropDlg::FeedPrgTpl() const
{
    return dynamic_cast<TFeedPrgTemplate*>(DctObj());
}

void TfmFeedPrgTplPropDlg::ClearRequiredFields()
{
    // The base class goes first, so the two labels are added to the list as it leaves it.
    TfmAbstDctObjEditor::ClearRequiredFields();
    AddRequiredField(lbGroup);
    AddRequiredField(lbName);
}

bool TfmFeedPrgTplPropDlg::GetMissingRequiredFields(QString& message)
{
    // True means that nothing is missing; a false from the base class ends the check with its own
    // message. The two checks below both run, so with a repeated name and no equation the message
    // and the focus end up on the equation.
    if (!TfmAbstDctObjEditor::GetMissingRequiredFields(message))
        return false;
    const QString name = edtName->text().trimmed();
    bool ok = true;
    if (DctObj() && !DctObj()->IsNameUnique(name, false, DctOf(Context(), DctObj()))) {
        message = Fmt(LC("Наименование \"%s\" повторяет уже существующее!"), name);
        edtName->setFocus();
        ok = false;
    }
    if (cbxEquation->currentIndex() < 0) {
        // The label names the field in the message, stripped of the shortcut mark and the colon.
        message = Fmt(LC("Укажите значение в поле \"%s\""),
                      lbEquation->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        cbxEquation->setFocus();
        ok = false;
    }
    return ok;
}

void TfmFeedPrgTplPropDlg::LoadObjToControls()
{
    TFeedPrgTemplate* tpl = FeedPrgTpl();
    if (!tpl)
        return;
    FGroupID = tpl->GroupID();
    const TFeedPrgTemplateDct* dct = DctOf(Context(), tpl);
    // A group key of 0, or one with no node in the tree, gives an empty text; FGroupID still keeps
    // the template's key, so saving does not change the group.
    TAbstObjectTreeNode* node = dct && dct->DctTree() && FGroupID != 0 ? dct->DctTree()->FindNode(FGroupID) : nullptr;
    cbxGroup->setText(node && node->NodeObject() ? node->NodeObject()->Name() : QString());
    FBeastID = tpl->BeastID();
    cbxBeast->setText(tpl->BeastName());
    edtName->setText(tpl->Name().trimmed());
    cbxEquation->clear();
    if (dct) {
        std::vector<int> keys;
        for (const auto& [id, name] : dct->CalcMethods())
            keys.push_back(id);
        // Sorts by size without the sign: 3, -1, 2 become -1, 2, 3. Ids that differ just in sign
        // keep the order they had in CalcMethods.
        std::stable_sort(keys.begin(), keys.end(), [](int a, int b) { return std::abs(a) < std::abs(b); });
        for (const int id : keys)
            cbxEquation->addItem(dct->CalcMethods().at(id), id);
    }
    // A method that is not in the list gives -1 and leaves the box without a choice, which
    // GetMissingRequiredFields then reports.
    cbxEquation->setCurrentIndex(cbxEquation->findData(tpl->CalcMethod()));
}

void TfmFeedPrgTplPropDlg::SaveControlsToObj()
{
    TFeedPrgTemplate* tpl = FeedPrgTpl();
    if (!tpl)
        return;
    tpl->SetName(edtName->text().trimmed());
    tpl->SetBeastID(FBeastID);
    // The setter is called for a real change of group alone, so an edit of the name does not touch
    // the group.
    if (FGroupID != tpl->GroupID())
        tpl->SetGroupID(FGroupID);
    // Without a choice the data would turn into 0, a state that GetMissingRequiredFields refuses.
    tpl->SetCalcMethod(cbxEquation->currentData().toInt());
    tpl->SetModified(true);
}

void TfmFeedPrgTplPropDlg::cbxGroupButtonClick()
{
    TFeedPrgTemplateDct* dct = DctOf(Context(), DctObj());
    if (DlgReadOnly() || !dct || !dct->DctTree())
        return;
    const TAbstDctBrowserParams chosen =
        TfmSimpleGroupObjectBrowser::ShowGroups(Context(), dct->DctTree(), FGroupID, 1, QString(LC("Группа:")).remove(QLatin1Char(':')));
    // Cancelling and a choice with key 0 both leave the group as it was. An accepted choice
    // changes the dialog alone until SaveControlsToObj runs.
    if (chosen.Canceled || chosen.SelKey == 0)
        return;
    FGroupID = chosen.SelKey;
    cbxGroup->setText(chosen.SelName);
}

void TfmFeedPrgTplPropDlg::cbxBeastButtonClick()
{
    if (DlgReadOnly())
        return;
    // The picker returns 0 for no choice and otherwise an id that Find knows in the same
    // dictionary, which is why the name can be read below without a null test.
    if (const int chosen = PickFeedPrgTplBeast(Context(), FBeastID, QString(lbBeast->text()).remove(QLatin1Char(':')))) {
        FBeastID = chosen;
        cbxBeast->setText(Context().FirstUseDct<TBeastDct>(OwnedDct::BeastDct)->Find(chosen)->Name());
    }
}
