// Translating a small form tree through the interface translation manager.
#include "localisation/LangDct.h"
#include "localisation/ui/FormTranslation.h"
#include "localisation/ui/TransProps.h"
#include "localisation/TransUIMgr.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DBEdits.h"
#include "platform/grid/DBGridEh.h"
#include "tests/localisation/LocTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

// The frame base the original's frames derive from.
class TFrame : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Holds a label whose object name the enclosing form repeats on a label of its own. The two texts
// differ, so a test can see whether an entry was looked up under the frame's class or under the
// form's.
class TfrTestFrame : public TFrame {
    Q_OBJECT
public:
    explicit TfrTestFrame(QWidget* parent) : TFrame(parent)
    {
        // The instance name ends in 1, while EnglishForms() records the frame as frTestFrame. The
        // label inside is still expected to be translated, so component entries have to be found
        // by class and not by instance name.
        setObjectName(QStringLiteral("frTestFrame1"));
        lblInFrame = new QLabel(QStringLiteral("Метка кадра"), this);
        lblInFrame->setObjectName(QStringLiteral("lblInFrame"));
    }
    QLabel* lblInFrame;
};

// Ancestor with an entry of its own in the language file. Q_OBJECT gives it a separate name in
// Qt's meta-object chain; without it the class would report itself as QDialog.
class TfmTestBase : public QDialog {
    Q_OBJECT
public:
    TfmTestBase()
    {
        // TfmTestDlg does not set a title of its own, so this text is what the tests look for when
        // the form's Caption must stay untranslated.
        setWindowTitle(QStringLiteral("Базовая форма"));
        lblBase = new QLabel(QStringLiteral("Базовая метка"), this);
        lblBase->setObjectName(QStringLiteral("lblBase"));
    }
    QLabel* lblBase;
};

// The form most tests translate. Its children are owned through their Qt parent, so the public
// pointers are valid only while the dialog lives. Texts and object names are fixed here and
// repeated in EnglishForms() and in the expectations; a change in one place has to be made in the
// others.
class TfmTestDlg : public TfmTestBase {
    Q_OBJECT
public:
    TfmTestDlg()
    {
        // Compared with the Name of the form entry: the form's own Caption is applied only when
        // both agree, while component entries do not depend on it.
        setObjectName(QStringLiteral("fmTestDlg"));
        acSave = new QAction(QStringLiteral("Сохранить"), this);
        acSave->setObjectName(QStringLiteral("acSave"));
        btnOK = new QPushButton(QStringLiteral("Да"), this);
        btnOK->setObjectName(QStringLiteral("btnOK"));
        // This hint differs from the caption, and btnCancel below sets none. The pair covers both
        // starting points: with no Hint entry each ends up with its caption as the hint, which
        // here means that an existing hint is replaced.
        btnOK->setToolTip(QStringLiteral("Подсказка"));
        btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
        btnCancel->setObjectName(QStringLiteral("btnCancel"));
        tbMain = new QToolBar(QStringLiteral("Панель"), this);
        tbMain->setObjectName(QStringLiteral("tbMain"));
        // Parented to the toolbar and so a grandchild of the form. A walk over the form's direct
        // children alone would miss it, and so would one that skipped the toolbar together with
        // its contents.
        tbPrint = new QToolButton(tbMain);
        tbPrint->setObjectName(QStringLiteral("tbPrint"));
        tbPrint->setText(QStringLiteral("Печать"));
        cbKind = new QComboBox(this);
        cbKind->setObjectName(QStringLiteral("cbKind"));
        // Three items against two lines in the language entry. The list must be replaced as a
        // whole; replacing item by item would leave the third one standing.
        cbKind->addItems({QStringLiteral("Один"), QStringLiteral("Два"), QStringLiteral("Три")});
        lblEmpty = new QLabel(QStringLiteral("Пустая"), this);
        lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
        frame = new TfrTestFrame(this);
        lblSameName = new QLabel(QStringLiteral("Вне кадра"), this);
        // Deliberately the same object name as the label inside the frame. A search by name
        // through all descendants could return either label, so the translation has to keep the
        // frame's children apart from the form's.
        lblSameName->setObjectName(QStringLiteral("lblInFrame"));
        // No rows are needed, since only the column headers carry texts. Column 0 is ID and column
        // 1 is NAME.
        model = new QStandardItemModel(0, 2, this);
        model->setHorizontalHeaderLabels({QStringLiteral("Код"), QStringLiteral("Имя")});
        // The field name sits in a role of its own beside the visible header text. This lets an
        // entry's Columns[n].FieldName find its column after the title has changed or the columns
        // have moved.
        model->setHeaderData(0, Qt::Horizontal, QStringLiteral("ID"), kFieldNameRole);
        model->setHeaderData(1, Qt::Horizontal, QStringLiteral("NAME"), kFieldNameRole);
        dgrMain = new QTableView(this);
        dgrMain->setObjectName(QStringLiteral("dgrMain"));
        dgrMain->setModel(model);
    }
    QAction* acSave;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QToolBar* tbMain;
    QToolButton* tbPrint;
    QComboBox* cbKind;
    QLabel* lblEmpty;
    TfrTestFrame* frame;
    QLabel* lblSameName;
    QStandardItemModel* model;
    QTableView* dgrMain;
};

// A form with a data grid and data-aware edits.
class TfmGridTrans : public QWidget {
    Q_OBJECT
public:
    TfmGridTrans()
    {
        setObjectName(QStringLiteral("fmGridTrans"));
        // The fields have to exist before CreateDataSet(), and AppendRecord() takes its values in
        // the same order: ID 1, STATUS 0, USED true.
        Table.AddField(QStringLiteral("ID"), ftInteger);
        Table.AddField(QStringLiteral("STATUS"), ftInteger);
        Table.AddField(QStringLiteral("USED"), ftBoolean);
        Table.CreateDataSet();
        Table.AppendRecord({1, 0, true});
        dgrRaw = new TDBGridEh(this);
        dgrRaw->setObjectName(QStringLiteral("dgrRaw"));
        dgrRaw->SetDataSource(&Source);
        dgrRaw->Columns().Add(QStringLiteral("ID"))->Title().SetCaption(QStringLiteral("Код"));
        TColumnEh* status = dgrRaw->Columns().Add(QStringLiteral("STATUS"));
        status->Title().SetCaption(QStringLiteral("Статус"));
        // Keys and pick texts pair up by position: 0 stands for the first text and 1 for the
        // second. The record's STATUS 0 therefore shows the first pick text, and it must show the
        // translated one once the pick list is replaced, with the keys left as they are.
        status->SetKeyList({QStringLiteral("0"), QStringLiteral("1")});
        status->SetPickList({QStringLiteral("Черновик"), QStringLiteral("Архив")});
        // With a static text footer the value is itself a text to translate, reached as
        // Columns[1].Footer.Value.
        status->Footer().SetValueType(fvtStaticText);
        status->Footer().SetValue(QStringLiteral("Итого"));
        // Not bound to a data source: only its caption matters to the test.
        chkUsed = new TDBCheckBoxEh(this);
        chkUsed->setObjectName(QStringLiteral("chkUsed"));
        chkUsed->setText(QStringLiteral("Используется"));
        rgStatus = new TDBRadioGroupEh(this);
        rgStatus->setObjectName(QStringLiteral("rgStatus"));
        rgStatus->setTitle(QStringLiteral("Статус"));
        // No values are set beside the items, so the field is compared with the item texts
        // themselves. STATUS 0 matches neither text until the test calls SetValues().
        rgStatus->SetItems({QStringLiteral("Черновик"), QStringLiteral("Архив")});
        rgStatus->SetDataSource(&Source);
        rgStatus->SetDataField(QStringLiteral("STATUS"));
    }
    TMemTableEh Table;
    // Has to stay below Table, whose address its initialiser takes; members are constructed in the
    // order of declaration.
    TDataSource Source{&Table};
    TDBGridEh* dgrRaw;
    TDBCheckBoxEh* chkUsed;
    TDBRadioGroupEh* rgStatus;
};

namespace {

using testing_support::LngComp;
using testing_support::LngForm;
using testing_support::LngProp;

// Builds the English entries for the dialog, its ancestor and the frame. The argument changes only
// the Name recorded for the dialog's own entry, so a test can make the form name disagree while
// the class still matches.
QString EnglishForms(const char* formName = "fmTestDlg")
{
    // The class is written in capitals although the C++ class is TfmTestDlg, so each text found
    // under it also shows that class names match regardless of case. btnCancel has no entry on
    // purpose. Line breaks are written as character references because an XML parser turns raw
    // ones inside an attribute into spaces.
    return QStringLiteral("<Forms>")
        + LngForm("TFMTESTDLG", formName,
               LngComp("acSave", LngProp("Caption", "Save") + LngProp("Hint", "Save the document"))
                   + LngComp("btnOK", LngProp("caption", "Yes")) // component property names ignore case
                   + LngComp("tbMain", LngProp("Caption", "Toolbar"))
                   + LngComp("tbPrint", LngProp("Caption", "Print"))
                   + LngComp("cbKind", LngProp("Items.Strings", "One&#13;&#10;Two"))
                   + LngComp("lblEmpty", LngProp("Caption", ""))
                   + LngComp("lblInFrame", LngProp("Caption", "Outside the frame"))
                   + LngComp("dgrMain", LngProp("Columns[1].Title.Caption", "Name") + LngProp("Columns[1].Title.Hint", "The name")),
               LngProp("Caption", "Test dialog"))
        + LngForm("TfmTestBase", "fmTestBase",
               LngComp("lblBase", LngProp("Caption", "Base label"))
                   + LngComp("dgrMain", LngProp("Columns[0].Title.Caption", "Code from the ancestor")))
        + LngForm("TfrTestFrame", "frTestFrame", LngComp("lblInFrame", LngProp("Caption", "Frame label")))
        + QStringLiteral("</Forms>");
}

} // namespace

// The list runs from the object's own class up to its ancestors, nearest first. That order lets an
// entry for the derived class win over one for the ancestor.
TEST(TransUIMgr, ClassListEndsBeforeTheFrameworkClasses)
{
    TfmTestDlg dlg;
    EXPECT_EQ(GetTransClassList(&dlg), (QStringList{QStringLiteral("TfmTestDlg"), QStringLiteral("TfmTestBase")}));
    // TFrame is missing from the result although it is declared with Q_OBJECT like the others: the
    // list ends at it just as it ends at QDialog.
    EXPECT_EQ(GetTransClassList(dlg.frame), QStringList{QStringLiteral("TfrTestFrame")});
    // A plain Qt widget has no class of its own to look up, so the list is empty and not a
    // failure.
    EXPECT_TRUE(GetTransClassList(dlg.btnOK).isEmpty());
}

TEST(TransUIMgr, TranslatesAFormTree)
{
    loc_test::TLangTestApp t;
    // The file must be there before the manager is asked for language 2, which maps to EN.lng.
    t.WriteLng(QStringLiteral("EN"), loc_test::LngXml({}, EnglishForms()));
    TfmTestDlg dlg;
    TranslateForm(t.Mgr(), 2, &dlg);
    // The table copies the texts while it is being initialised, so it has to stand below
    // TranslateForm(); above it, each row would hold the Russian text.
    const struct {
        QString actual;
        const char* expected;
    } cases[] = {
        {dlg.windowTitle(), "Test dialog"},
        {dlg.acSave->text(), "Save"},
        {dlg.acSave->toolTip(), "Save the document"},
        {dlg.btnOK->text(), "Yes"},
        {dlg.btnOK->toolTip(), "Yes"},            // no Hint entry: the caption becomes the hint
        {dlg.btnCancel->text(), "Отмена"},        // no entry at all
        {dlg.btnCancel->toolTip(), "Отмена"},
        {dlg.tbMain->windowTitle(), "Панель"},    // a toolbar is left alone
        {dlg.tbPrint->text(), "Print"},           // but the buttons the form owns are not
        {dlg.lblEmpty->text(), "Пустая"},         // an empty Val changes nothing
        {dlg.lblBase->text(), "Base label"},      // found under the ancestor class
        {dlg.frame->lblInFrame->text(), "Frame label"}, // only under the frame's class
        {dlg.lblSameName->text(), "Outside the frame"},
        {dlg.model->headerData(1, Qt::Horizontal).toString(), "Name"},
        {dlg.model->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), "The name"},
        {dlg.model->headerData(0, Qt::Horizontal).toString(), "Код"}, // ancestor's column entry is not applied
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));
    // The value "One CR LF Two" makes exactly two items, so the third Russian item must be gone.
    ASSERT_EQ(dlg.cbKind->count(), 2);
    EXPECT_EQ(dlg.cbKind->itemText(1), QStringLiteral("Two"));
}

// FormTextLines() gives one line per text with five fields split by tabs: class, form name,
// component, property and text. These are the same keys by which TranslateForm() finds an entry,
// so what is collected here can be addressed from a language file.
TEST(TransUIMgr, AFormsTextsAreCollectedAsTheLanguageFileAddressesThem)
{
    TfmTestDlg dlg;
    auto* count = new QLabel(QStringLiteral("Записей: 12"), &dlg); // data: not a text of the program
    count->setObjectName(QStringLiteral("lblCount"));
    const QStringList lines = FormTextLines(&dlg);
    // The form's own properties leave the component field empty, which gives two tabs in a row:
    // TfmTestDlg, fmTestDlg, nothing, Caption, text. The three-argument arg() fills the places in
    // one pass, so a percent sign in a text is not taken for another place.
    const auto line = [](const char* comp, const char* prop, const char* text) {
        return QStringLiteral("TfmTestDlg\tfmTestDlg\t%1\t%2\t%3")
            .arg(QString::fromUtf8(comp), QString::fromUtf8(prop), QString::fromUtf8(text));
    };
    // lblBase is listed under the dialog's class though the ancestor creates it, while the frame's
    // label goes under the frame's class and instance name. Each grid title comes with a FieldName
    // line, which is what later ties the entry to its column.
    for (const QString& expected : {line("", "Caption", "Базовая форма"), line("acSave", "Caption", "Сохранить"),
                                    line("btnOK", "Caption", "Да"), line("btnOK", "Hint", "Подсказка"),
                                    line("tbPrint", "Caption", "Печать"), line("lblBase", "Caption", "Базовая метка"),
                                    line("dgrMain", "Columns[1].FieldName", "NAME"),
                                    line("dgrMain", "Columns[1].Title.Caption", "Имя"),
                                    QStringLiteral("TfrTestFrame\tfrTestFrame1\tlblInFrame\tCaption\tМетка кадра")})
        EXPECT_TRUE(lines.contains(expected)) << expected.toStdString();
    EXPECT_FALSE(lines.contains(line("btnCancel", "Hint", "Отмена"))); // a hint that repeats the caption
    for (const QString& l : lines) {
        EXPECT_FALSE(l.contains(QStringLiteral("lblCount"))) << l.toStdString();
        // The text is part of the check because the form has its own lblInFrame with another text.
        // Only the frame's text must not turn up under the form's class.
        EXPECT_FALSE(l.contains(QStringLiteral("\tlblInFrame\tCaption\tМетка кадра")) && l.startsWith(QLatin1String("TfmTestDlg")));
    }
}

// The class matches but the recorded form name does not. The title then keeps its text, while
// btnOK is still translated, since component entries are found through the class.
TEST(TransUIMgr, AFormOfAnotherNameGetsOnlyComponentEntries)
{
    loc_test::TLangTestApp t;
    t.WriteLng(QStringLiteral("EN"), loc_test::LngXml({}, EnglishForms("fmOtherName")));
    TfmTestDlg dlg;
    TranslateForm(t.Mgr(), 2, &dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Базовая форма"));
    EXPECT_EQ(dlg.btnOK->text(), QStringLiteral("Yes"));
}

// Component property names ignore case, the form's own do not: CAPTION reaches the button, but
// caption does not reach the window title.
TEST(TransUIMgr, FormLevelPropertyNamesMatchExactly)
{
    loc_test::TLangTestApp t;
    // Class and form name both agree here, so the letter case of the property is the only thing
    // that can keep the title from changing.
    const QString forms = QStringLiteral("<Forms>")
        + LngForm("TfmTestDlg", "fmTestDlg", LngComp("btnOK", LngProp("CAPTION", "Yes")), LngProp("caption", "Test dialog"))
        + QStringLiteral("</Forms>");
    t.WriteLng(QStringLiteral("EN"), loc_test::LngXml({}, forms));
    TfmTestDlg dlg;
    TranslateForm(t.Mgr(), 2, &dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Базовая форма"));
    EXPECT_EQ(dlg.btnOK->text(), QStringLiteral("Yes"));
}

// The index in Columns[n] only groups the entries of one recorded column; the FieldName under the
// same index decides which grid column they go to. Entries without a FieldName, as in
// EnglishForms(), go by position.
TEST(TransUIMgr, GridEntriesFollowTheirRecordedField)
{
    loc_test::TLangTestApp t;
    // Index 0 records NAME and so lands on model column 1. Index 2 records ID and lands on column
    // 0, although the grid has just two columns. Index 1 records a field the grid does not have;
    // taken by position it would write "Gone" over column 1.
    const QString forms = QStringLiteral("<Forms>")
        + LngForm("TfmTestDlg", "fmTestDlg",
               LngComp("dgrMain", LngProp("Columns[0].FieldName", "NAME") + LngProp("Columns[0].Title.Caption", "Name")
                                      + LngProp("Columns[1].FieldName", "GONE") + LngProp("Columns[1].Title.Caption", "Gone")
                                      + LngProp("Columns[2].FieldName", "ID") + LngProp("Columns[2].Title.Caption", "Code")))
        + QStringLiteral("</Forms>");
    t.WriteLng(QStringLiteral("EN"), loc_test::LngXml({}, forms));
    TfmTestDlg dlg;
    TranslateForm(t.Mgr(), 2, &dlg);
    // Moved columns follow their field, also from past the grid's column
    // count; a field the grid no longer shows names no column.
    EXPECT_EQ(dlg.model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(dlg.model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Code"));
}

// A language file without forms is valid. The captions stay, yet the pass over the components
// still runs and replaces btnOK's own hint with its caption.
TEST(TransUIMgr, FormWithoutEntriesKeepsItsTextsButHintsFollowCaptions)
{
    loc_test::TLangTestApp t;
    t.WriteLng(QStringLiteral("EN"), loc_test::LngXml({}));
    TfmTestDlg dlg;
    TranslateForm(t.Mgr(), 2, &dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Базовая форма"));
    EXPECT_EQ(dlg.btnOK->text(), QStringLiteral("Да"));
    EXPECT_EQ(dlg.btnOK->toolTip(), QStringLiteral("Да"));
}

// One language ID leads to a code, to the interface file and to the report file.
// LangCodeByLangID() answers an unknown ID with an empty string, while the two file name methods
// raise, as an empty code would give no usable name.
TEST(TransUIMgr, FileNamesAndLanguageCodes)
{
    loc_test::TLangTestApp t;
    EXPECT_EQ(t.Mgr().GetUILngFileName(2), t.Dir() + QStringLiteral("/EN.lng"));
    EXPECT_EQ(t.Mgr().GetReportLngFileName(3), t.Dir() + QStringLiteral("/FR3_DE.lng"));
    EXPECT_EQ(t.Mgr().LangCodeByLangID(51), QStringLiteral("UK"));
    EXPECT_TRUE(t.Mgr().LangCodeByLangID(99).isEmpty());
    // EXPECT_THROW would not show the message, so the exception is caught by hand. ADD_FAILURE()
    // is reached only if the call returns normally.
    try {
        t.Mgr().GetUILngFileName(99);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Unknown interface language ID=99."));
    }
    EXPECT_THROW(t.Mgr().GetReportLngFileName(0), Exception);
}

// The two ways of loading fail differently. TranslateForm() raises an ordinary exception the
// caller can handle; LoadLCStr() raises EProgramExit, which ends the program with code 7.
TEST(TransUIMgr, MissingAndBrokenFiles)
{
    loc_test::TLangTestApp t;
    TfmTestDlg dlg;
    try {
        // Nothing has written DE.lng in this test's directory, so loading language 3 fails. The
        // form must come out untouched, which the title check below confirms.
        TranslateForm(t.Mgr(), 3, &dlg);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Error loading interface language file.\r\n") + t.Dir() + QStringLiteral("/DE.lng."));
    }
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Базовая форма"));

    // The elements are never closed, so the file exists but cannot be parsed. Language 5 maps to
    // this code.
    t.WriteLng(QStringLiteral("ES"), QStringLiteral("<MetaInfo><Strings>"));
    // Has to exist before ShowExitMessage() runs, so that the box is recorded for the checks
    // below.
    testing_support::TMessageBoxRecorder boxes;
    try {
        t.Mgr().LoadLCStr(5, QStringLiteral("ERROR"));
        ADD_FAILURE() << "no exit";
    } catch (const EProgramExit& e) {
        EXPECT_EQ(e.ExitCode(), 7);
        ShowExitMessage(e); // as the program does where it catches the exit
    }
    // One box over both the failed load and ShowExitMessage(): the failure must not be reported
    // twice. The assertion also guards the index below.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Caption, QStringLiteral("Error"));
    // Only the beginning is compared; what follows the directory is left open.
    EXPECT_TRUE(boxes.Boxes()[0].Text.startsWith(QStringLiteral("Error loading localization file \r\n\r\n") + t.Dir()));
}

// A string ID without an entry gives an empty string from both methods and raises nothing, even
// when arguments for the format were passed. With an entry, %d and 7 give "Section No. 7".
TEST(TransUIMgr, LoadLCStrAndFormat)
{
    loc_test::TLangTestApp t;
    t.WriteLng(QStringLiteral("EN"), loc_test::LngXml({{QStringLiteral("SECTION_NUMBER"), QStringLiteral("Section No. %d")}}));
    EXPECT_EQ(t.Mgr().LoadLCStrAndFormat(2, QStringLiteral("SECTION_NUMBER"), {7}), QStringLiteral("Section No. 7"));
    EXPECT_TRUE(t.Mgr().LoadLCStrAndFormat(2, QStringLiteral("NONE"), {7}).isEmpty());
    EXPECT_TRUE(t.Mgr().LoadLCStr(2, QStringLiteral("NONE")).isEmpty());
}

TEST(TransGrid, ColumnTitlesHintsPickListsFootersAndEditCaptions)
{
    loc_test::TLangTestApp t;
    // These column entries carry no FieldName, so Columns[0] is ID and Columns[1] is STATUS by
    // position. The empty Properties element means the form has no texts of its own to change.
    const QString forms = QStringLiteral("<Forms><Form ClassName=\"TfmGridTrans\" Name=\"fmGridTrans\"><Components>")
        + LngComp("dgrRaw", LngProp("Columns[0].Title.Caption", "Code") + LngProp("Columns[0].Title.Hint", "The code")
                             + LngProp("Columns[1].Title.Caption", "Status") + LngProp("Columns[1].PickList.Strings", "Draft&#13;&#10;Archive")
                             + LngProp("Columns[1].Footer.Value", "Total"))
        + LngComp("chkUsed", LngProp("Caption", "In use"))
        + LngComp("rgStatus", LngProp("Caption", "State") + LngProp("Items.Strings", "Draft&#13;&#10;Archive"))
        + QStringLiteral("</Components><Properties/></Form></Forms>");
    t.WriteLng(QStringLiteral("EN"), loc_test::LngXml({}, forms));
    TfmGridTrans form;
    TranslateForm(t.Mgr(), 2, &form);
    TColumnEh* code = form.dgrRaw->Columns()[0];
    TColumnEh* status = form.dgrRaw->Columns()[1];
    EXPECT_EQ(code->Title().Caption(), QStringLiteral("Code"));
    EXPECT_EQ(code->Title().Hint(), QStringLiteral("The code"));
    EXPECT_EQ(status->Title().Caption(), QStringLiteral("Status"));
    EXPECT_EQ(status->PickList(), (QStringList{QStringLiteral("Draft"), QStringLiteral("Archive")}));
    EXPECT_EQ(status->Footer().Value(), QStringLiteral("Total"));
    // The cell shows the translated text of the key it holds.
    EXPECT_EQ(form.dgrRaw->Model()->data(form.dgrRaw->Model()->index(0, 1)).toString(), QStringLiteral("Draft"));
    EXPECT_EQ(form.chkUsed->text(), QStringLiteral("In use"));
    EXPECT_EQ(form.rgStatus->title(), QStringLiteral("State"));
    EXPECT_EQ(form.rgStatus->Items(), (QStringList{QStringLiteral("Draft"), QStringLiteral("Archive")}));
    // Translated item texts keep the values they stood for.
    EXPECT_EQ(form.rgStatus->ItemIndex(), -1); // STATUS 0 is no item text without values
    // The values pair up with the items by position. STATUS 0 now equals the first value, so the
    // index moves from -1 to 0 although the item texts are already English.
    form.rgStatus->SetValues({QStringLiteral("0"), QStringLiteral("1")});
    EXPECT_EQ(form.rgStatus->ItemIndex(), 0);
}

#include "TransUIMgrTest.moc"
