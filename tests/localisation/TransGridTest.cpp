// The translation of the data grid's columns and of the data-aware edits'
// captions by component name.

#include "localisation/TransUIMgr.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DBEdits.h"
#include "platform/grid/DBGridEh.h"
#include "tests/localisation/LocTestSupport.h"

#include <QWidget>
#include <gtest/gtest.h>

// Builds a form with a grid, a check box and a radio group in Russian, writes a small English
// language file for it and checks each text after translation. The file finds the form by class
// and object name, its controls by object name, and grid columns by their index. Keys, field
// bindings and the record stay untouched, so the new texts must still stand for the same stored
// values.
class TfmGridTrans : public QWidget {
    Q_OBJECT
public:
    TfmGridTrans()
    {
        setObjectName(QStringLiteral("fmGridTrans"));
        Table.AddField(QStringLiteral("ID"), ftInteger);
        Table.AddField(QStringLiteral("STATUS"), ftInteger);
        Table.AddField(QStringLiteral("USED"), ftBoolean);
        Table.CreateDataSet();
        // The one record holds STATUS 0, the value that the grid cell and the radio group are
        // later asked to show.
        Table.AppendRecord({1, 0, true});
        dgrRaw = new TDBGridEh(this);
        dgrRaw->setObjectName(QStringLiteral("dgrRaw"));
        dgrRaw->SetDataSource(&Source);
        dgrRaw->Columns().Add(QStringLiteral("ID"))->Title().SetCaption(QStringLiteral("Код"));
        TColumnEh* status = dgrRaw->Columns().Add(QStringLiteral("STATUS"));
        status->Title().SetCaption(QStringLiteral("Статус"));
        // Keys and pick list texts pair by position: 0 stands for the first text and 1 for the
        // second. A translated list therefore has to keep its order.
        status->SetKeyList({QStringLiteral("0"), QStringLiteral("1")});
        status->SetPickList({QStringLiteral("Черновик"), QStringLiteral("Архив")});
        // A static footer shows its own Value, which gives the language file a text to replace.
        status->Footer().SetValueType(fvtStaticText);
        status->Footer().SetValue(QStringLiteral("Итого"));
        chkUsed = new TDBCheckBoxEh(this);
        chkUsed->setObjectName(QStringLiteral("chkUsed"));
        chkUsed->setText(QStringLiteral("Используется"));
        rgStatus = new TDBRadioGroupEh(this);
        rgStatus->setObjectName(QStringLiteral("rgStatus"));
        rgStatus->setTitle(QStringLiteral("Статус"));
        // The items are given without values, so at first the group can match the field only
        // against the item texts themselves.
        rgStatus->SetItems({QStringLiteral("Черновик"), QStringLiteral("Архив")});
        rgStatus->SetDataSource(&Source);
        rgStatus->SetDataField(QStringLiteral("STATUS"));
    }
    TMemTableEh Table;
    TDataSource Source{&Table};
    TDBGridEh* dgrRaw;
    TDBCheckBoxEh* chkUsed;
    TDBRadioGroupEh* rgStatus;
};

namespace {

// The value goes into the XML as it is, without escaping. A caller writes line breaks as
// &#13;&#10;, because a plain line break in an attribute would be read as a space.
QString Prop(const char* name, const char* val)
{
    return QStringLiteral("<Property Name=\"%1\" PropKind=\"1\" Val=\"%2\" Hash=\"\"/>")
        .arg(QString::fromUtf8(name), QString::fromUtf8(val));
}

// Takes properties that are already XML. Both arguments are filled in by one arg call, so a
// percent sign inside them is not mistaken for a placeholder.
QString Comp(const char* name, const QString& props)
{
    return QStringLiteral("<Component Name=\"%1\" ClassName=\"T\" IsFrame=\"false\"><Properties>%2</Properties></Component>")
        .arg(QString::fromUtf8(name), props);
}

} // namespace

TEST(TransGrid, ColumnTitlesHintsPickListsFootersAndEditCaptions)
{
    loc_test::TLangTestApp t;
    const QString forms = QStringLiteral("<Forms><Form ClassName=\"TfmGridTrans\" Name=\"fmGridTrans\"><Components>")
        + Comp("dgrRaw", Prop("Columns[0].Title.Caption", "Code") + Prop("Columns[0].Title.Hint", "The code")
                             + Prop("Columns[1].Title.Caption", "Status") + Prop("Columns[1].PickList.Strings", "Draft&#13;&#10;Archive")
                             + Prop("Columns[1].Footer.Value", "Total"))
        + Comp("chkUsed", Prop("Caption", "In use"))
        + Comp("rgStatus", Prop("Caption", "State") + Prop("Items.Strings", "Draft&#13;&#10;Archive"))
        + QStringLiteral("</Components><Properties/></Form></Forms>");
    // The file has to be in place before the manager is asked for language 2, which reads its
    // texts from it.
    t.WriteLng(QStringLiteral("EN"), loc_test::LngXml({}, forms));
    TfmGridTrans form;
    t.Mgr().Translate(2, &form);
    TColumnEh* code = form.dgrRaw->Columns()[0];
    TColumnEh* status = form.dgrRaw->Columns()[1];
    EXPECT_EQ(code->Title().Caption(), QStringLiteral("Code"));
    EXPECT_EQ(code->Title().Hint(), QStringLiteral("The code"));
    EXPECT_EQ(status->Title().Caption(), QStringLiteral("Status"));
    // The single attribute value is split at its line break into one text per key.
    EXPECT_EQ(status->PickList(), (QStringList{QStringLiteral("Draft"), QStringLiteral("Archive")}));
    EXPECT_EQ(status->Footer().Value(), QStringLiteral("Total"));
    // The cell shows the translated text of the key it holds.
    EXPECT_EQ(form.dgrRaw->Model()->data(form.dgrRaw->Model()->index(0, 1)).toString(), QStringLiteral("Draft"));
    EXPECT_EQ(form.chkUsed->text(), QStringLiteral("In use"));
    EXPECT_EQ(form.rgStatus->title(), QStringLiteral("State"));
    EXPECT_EQ(form.rgStatus->Items(), (QStringList{QStringLiteral("Draft"), QStringLiteral("Archive")}));
    // Translated item texts keep the values they stood for.
    EXPECT_EQ(form.rgStatus->ItemIndex(), -1); // STATUS 0 is no item text without values
    // With values set, 0 is found at position 0 and the first item is chosen, without moving the
    // record or setting the field again.
    form.rgStatus->SetValues({QStringLiteral("0"), QStringLiteral("1")});
    EXPECT_EQ(form.rgStatus->ItemIndex(), 0);
}

#include "TransGridTest.moc"
