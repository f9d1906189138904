// The list windows as forms: the form translation finds their components
// by the names the language files use, also through the base classes, and
// the per-user layout (column widths, placement) is kept and reset.

#include "tests/dictionaries/framework/browsers/BrowserTestDb.h"

#include "core/AbstApplication.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/browsers/DctEditors.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "localisation/TransUIMgr.h"
#include "localisation/XMLMetaInfo.h"
#include "localisation/ui/FormTranslation.h"
#include "platform/system/SettingsStore.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace browser_test;

namespace {

class BrowserForm : public BrowserDbTest {};

using testing_support::LngComp;
using testing_support::LngForm;
using testing_support::LngProp;

TEST_F(BrowserForm, TheLanguageFilesEntriesOfTheBaseFormsTranslateEveryList)
{
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><MetaInfo FormatVersion=\"1\"><Forms>")
        + LngForm("TfmAbstDctBrowser", "fmAbstDctBrowser",
               LngComp("acAdd", LngProp("Caption", "Add")) + LngComp("acDelete", LngProp("Caption", "Delete (Del)"))
                   + LngComp("bbCancel", LngProp("Caption", "Cancel")) + LngComp("lblFindFilter", LngProp("Caption", "Find:"))
                   + LngComp("miEdit", LngProp("Caption", "Edit")))
        + LngForm("TfmGroupDctBrowser", "fmGroupDctBrowser",
               LngComp("pnlGrTitle", LngProp("Caption", "Groups")) + LngComp("acGroupUp", LngProp("Caption", "Move the group up")))
        + QStringLiteral("</Forms><Strings/></MetaInfo>");
    const TTransPropList entries(LoadMetaInfoFromString(xml));
    TTransFormMgr translator;

    TfmTestGroups* b = Open<TfmTestGroups>();
    translator.Translate(entries, b);
    EXPECT_EQ(b->acAdd->text(), QStringLiteral("Add"));
    EXPECT_EQ(b->acDelete->text(), QStringLiteral("Delete (Del)"));
    EXPECT_EQ(b->bbCancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(b->lblFindFilter->text(), QStringLiteral("Find:"));
    EXPECT_EQ(b->miEdit->title(), QStringLiteral("Edit"));
    EXPECT_EQ(b->pnlGrTitle->text(), QStringLiteral("Groups"));
    EXPECT_EQ(b->acGroupUp->text(), QStringLiteral("Move the group up"));
    EXPECT_EQ(b->acEdit->text(), QStringLiteral("Изменить")); // no entry
}

TEST_F(BrowserForm, ColumnWidthsAndPlacementAreKeptPerUserUntilReset)
{
    TPropStorageManager storage(QStringLiteral("Software\\qel\\PabulonTest\\PropStorage"));
    auto grids = std::make_unique<TProgramGridServices>(storage.Path);
    const QString key = storage.Path + QStringLiteral("\\browser_test::TfmTestItems");

    TfmTestItems* b = Open<TfmTestItems>();
    b->resize(640, 420);
    b->dgrDDB->SetAutoFitColWidths(false);
    b->dgrDDB->Columns()[1]->SetWidth(155);
    Close(b);
    {
        TSettingsStore reg(TRegRoot::CurrentUser, true);
        ASSERT_TRUE(reg.OpenKeyReadOnly(key));
        EXPECT_FALSE(reg.ReadString(QStringLiteral("dgrDDB.Columns")).isEmpty());
        ASSERT_TRUE(reg.OpenKeyReadOnly(key + QStringLiteral("\\Placement")));
        EXPECT_EQ(reg.ReadInteger(QStringLiteral("Width")), 640);
    }
    b = Open<TfmTestItems>();
    b->dgrDDB->SetAutoFitColWidths(false);
    EXPECT_EQ(b->dgrDDB->Columns()[1]->Width(), 155);
    EXPECT_EQ(b->width(), 640);

    b->findChild<QAction*>(QStringLiteral("miResetLayout"))->trigger();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Закройте окно и откройте его снова!"));
    Close(b); // writes nothing after a reset
    {
        TSettingsStore reg(TRegRoot::CurrentUser, true);
        EXPECT_FALSE(reg.OpenKeyReadOnly(key));
    }
    grids.reset();
}

} // namespace

namespace {

TEST(GrpEntryEditor, NamesAGroupAsTypedAndRefusesBlanks)
{
    testing_support::TMessageBoxRecorder boxes;
    TParamStore params;
    params.SetVar(QStringLiteral("SelName"), QStringLiteral("Зерно"));
    QString shown;
    bool stayedOpen = false;
    TModalDriverScope driver([&](QDialog& dialog) {
        auto& editor = dynamic_cast<TfmGrpEntryEditor&>(dialog);
        shown = editor.edtName->text();
        editor.edtName->setText(QStringLiteral("  "));
        editor.bbOK->click();
        stayedOpen = editor.isVisible();
        editor.edtName->setText(QStringLiteral(" Соли "));
        editor.bbOK->click();
    });
    EXPECT_EQ(TfmGrpEntryEditor::ShowDialog(&params, QStringLiteral("Группа")), mrOk);
    EXPECT_EQ(shown, QStringLiteral("Зерно"));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Название не должно быть пустым."));
    EXPECT_EQ(params.GetVar(QStringLiteral("SelName")).toString(), QStringLiteral(" Соли ")); // as typed
}

TEST(GrpEntryEditor, AReadOnlyNameIsShownButNotConfirmed)
{
    TParamStore params;
    params.SetVar(QStringLiteral("SelName"), QStringLiteral("Зерно"));
    params.SetVar(QStringLiteral("ReadOnly"), true);
    TModalDriverScope driver([&](QDialog& dialog) {
        auto& editor = dynamic_cast<TfmGrpEntryEditor&>(dialog);
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Свойства (ТОЛЬКО ПРОСМОТР)"));
        EXPECT_FALSE(editor.bbOK->isEnabled());
        EXPECT_TRUE(editor.edtName->isReadOnly());
    });
    EXPECT_EQ(TfmGrpEntryEditor::ShowDialog(&params, QStringLiteral("Свойства")), mrCancel);
}

} // namespace
