// The language file editor's data module: the three lists, their filters,
// following the current rows, and a typed translation.
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/TransEditorUIDM.h"
#include "tests/localisation/FakeTranslationService.h"
#include "tests/localisation/TransEditorSamples.h"

#include <gtest/gtest.h>

namespace {

// Runs the data module against a sample folder of language files and a fake translation service,
// and reads the outcome back from its three datasets. A move in the object or component list only
// starts a timer, so a test has to fire that timer by hand before it looks at the entry list. A
// posted translation goes straight to the working document, while the states in the object and
// component rows wait for a rebuild. Filters, hash resets, machine translation and language
// changes are then checked from the rows that are current.
const QString kOwn = QStringLiteral("Object properties");

// DM is declared last and so is destroyed first, before the dictionary whose address it was given
// and the folder its files come from.
class TransEditorUIDM : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLCStringDefaults();
        // Language 1 is the Russian base and 2 the English target, so native values read in
        // Russian and translated ones in English.
        DM = std::make_unique<TdmTransEditorUI>(nullptr, &Dct, 1, 2, Folder.Path(), kTransSysYandex, fleAll,
                                                Service.Services());
        DM->Init();
        // There are no current rows to come back to yet, so the lists open on their first rows; a
        // later rebuild passes true to keep the position.
        DM->BuildData(false);
    }
    // Moves to an object and a component as the grids would, the entry
    // list following once the timer fires.
    void Go(const QString& obj, const QString& comp)
    {
        ASSERT_TRUE(DM->mdsObjects.Locate(QStringLiteral("OBJ_NAME"), obj));
        if (!comp.isEmpty()) {
            ASSERT_TRUE(DM->mdsComponents.Locate(QStringLiteral("COMP_NAME"), comp));
        }
        // The move itself must have asked for the refresh; calling the handler without this check
        // would hide a lost notification.
        EXPECT_TRUE(DM->tmNaviTrans.isActive());
        DM->tmNaviTransTimer();
    }

    loc_test::TEditorSampleFolder Folder;
    loc_test::TFakeTranslationService Service;
    TLangDct Dct{QStringLiteral("Software\\qel\\PabulonTest\\Multilang")};
    std::unique_ptr<TdmTransEditorUI> DM;
};

} // namespace

TEST_F(TransEditorUIDM, ListsObjectsComponentsAndEntriesWithTheirStates)
{
    EXPECT_TRUE(DM->IsLoaded());
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsObjects, "OBJ_NAME"),
              (QStringList{QStringLiteral("fmMain"), QStringLiteral("MAINFORM"), QStringLiteral("CANCEL"), QStringLiteral("SAVE"),
                           QStringLiteral("NEWSTR"), QStringLiteral("Rep.fr3")}));
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsObjects, "OBJ_KIND"),
              (QStringList{QStringLiteral("Form"), QStringLiteral("Form"), QStringLiteral("String"), QStringLiteral("String"),
                           QStringLiteral("String"), QStringLiteral("Report-FR3")}));
    // An object's number sums up its entries: fmMain has 1 for its untranslated frame although a
    // button in it has a changed hash, MAINFORM has 0, and SAVE has 2 because only its hash
    // differs.
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsObjects, "STATE_ERROR"), (QStringList{"1", "0", "1", "2", "1", "1"}));
    // The first object is current with its components and the first one's entries.
    EXPECT_EQ(DM->CurrObjName(), QStringLiteral("fmMain"));
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsComponents, "COMP_NAME"),
              (QStringList{kOwn, QStringLiteral("btnOK"), QStringLiteral("dgrRaw"), QStringLiteral("frNew")}));
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsComponents, "IS_FRAME"), (QStringList{"False", "False", "False", "True"}));
    EXPECT_EQ(DM->CurrPropName(), QStringLiteral("Caption"));
    EXPECT_EQ(DM->CurrPropNativeValue(), QStringLiteral("Главное окно"));
    EXPECT_EQ(DM->CurrPropTransValue(), QStringLiteral("Main window"));

    // A form without properties of its own has no "Object properties" row.
    Go(QStringLiteral("MAINFORM"), {});
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsComponents, "COMP_NAME"), QStringList{QStringLiteral("lbOK")});
    // A string: one component named like it, one entry named by its hash.
    Go(QStringLiteral("SAVE"), {});
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsComponents, "COMP_NAME"), QStringList{QStringLiteral("SAVE")});
    // The entry's name is the hash stored with the translation, S-S-1, while HASH_NATIVE holds the
    // base's S-S-2. That difference is what gives SAVE its state 2.
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsProperties, "PROP_NAME"), QStringList{QStringLiteral("S-S-1")});
    EXPECT_EQ(DM->mdsProperties.FieldByName(QStringLiteral("HASH_NATIVE")).AsString(), QStringLiteral("S-S-2"));
    EXPECT_EQ(DM->CurrPropNativeValue(), QStringLiteral("Сохранить всё"));
    // A report: one component per text view.
    Go(QStringLiteral("Rep.fr3"), QStringLiteral("mNote"));
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsComponents, "COMP_NAME"), (QStringList{QStringLiteral("mTitle"), QStringLiteral("mNote")}));
    EXPECT_EQ(DM->CurrPropTransValue(), QStringLiteral("Примечание"));
    EXPECT_EQ(DM->mdsProperties.FieldByName(QStringLiteral("STATE_ERROR")).AsInteger(), kStateNotTranslated);
}

TEST_F(TransEditorUIDM, TheEntryListFollowsTheComponentsOnceTheyStandStill)
{
    Go(QStringLiteral("fmMain"), QStringLiteral("btnOK"));
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsProperties, "PROP_NAME"), (QStringList{QStringLiteral("Caption"), QStringLiteral("Hint")}));
    // A burst of moves starts the timer once; the list waits for it.
    DM->mdsComponents.Next();
    // Two steps lead from btnOK over dgrRaw to frNew. The entries of dgrRaw are never loaded, and
    // until the timer fires the list still shows the two of btnOK.
    DM->mdsComponents.Next();
    EXPECT_TRUE(DM->tmNaviTrans.isActive());
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsProperties, "PROP_NAME"), (QStringList{QStringLiteral("Caption"), QStringLiteral("Hint")}));
    DM->tmNaviTransTimer();
    EXPECT_FALSE(DM->tmNaviTrans.isActive());
    EXPECT_EQ(DM->CurrCompName(), QStringLiteral("frNew"));
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsProperties, "PROP_NAME"), QStringList{QStringLiteral("Caption")});
    // Rebuilding keeps the current rows.
    DM->mdsObjects.Locate(QStringLiteral("OBJ_NAME"), QStringLiteral("fmMain"));
    DM->LocateRows(QStringLiteral("fmMain"), QStringLiteral("btnOK"), QStringLiteral("Hint"));
    DM->BuildData(true);
    EXPECT_EQ(DM->CurrObjName(), QStringLiteral("fmMain"));
    EXPECT_EQ(DM->CurrCompName(), QStringLiteral("btnOK"));
    EXPECT_EQ(DM->CurrPropName(), QStringLiteral("Hint"));
    // A rebuild fills the entry list itself, so no refresh may be left pending that would load it
    // a second time.
    EXPECT_FALSE(DM->tmNaviTrans.isActive());
}

TEST_F(TransEditorUIDM, StateFiltersApplyToAllThreeLists)
{
    DM->SetFilterByError(fleTRANS);
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsObjects, "OBJ_NAME"), QStringList{QStringLiteral("MAINFORM")});
    DM->SetFilterByError(fleBad);
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsObjects, "OBJ_NAME"),
              (QStringList{QStringLiteral("fmMain"), QStringLiteral("CANCEL"), QStringLiteral("SAVE"), QStringLiteral("NEWSTR"),
                           QStringLiteral("Rep.fr3")}));
    // Within fmMain the filter keeps btnOK with its changed hash and the untranslated frNew; the
    // form's own properties and dgrRaw are in order and drop out.
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsComponents, "COMP_NAME"), (QStringList{QStringLiteral("btnOK"), QStringLiteral("frNew")}));
    // fmMain contains a changed hash too, but its row carries the stronger state 1, so SAVE alone
    // matches.
    DM->SetFilterByError(fleHASH);
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsObjects, "OBJ_NAME"), QStringList{QStringLiteral("SAVE")});
    // The object's own state decides: an edited object is not "problematic"
    // although a component after the edit is untranslated.
    DM->SetFilterByError(fleAll);
    Go(QStringLiteral("MAINFORM"), QStringLiteral("lbOK"));
    DM->mdsProperties.Edit();
    DM->mdsProperties.FieldByName(QStringLiteral("TRANSLATED")).SetAsString(QStringLiteral("Fine"));
    DM->mdsProperties.Post();
    // MAINFORM held state 0 before the edit. It can appear here only because setting a filter
    // works the states out afresh.
    DM->SetFilterByError(fleModified);
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsObjects, "OBJ_NAME"), QStringList{QStringLiteral("MAINFORM")});
    for (int state = 0; state <= 3; ++state)
        EXPECT_EQ(TdmTransEditorUI::PassesFilterByError(fleBad, static_cast<TStateError>(state)), state == 1 || state == 2);
}

TEST_F(TransEditorUIDM, TheNameFilterComparesLatinLettersInAnyCase)
{
    // The text may stand anywhere in the name: "main" is found at the end of fmMain and at the
    // start of MAINFORM.
    DM->SetFilterByObjName(QStringLiteral("main"));
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsObjects, "OBJ_NAME"), (QStringList{QStringLiteral("fmMain"), QStringLiteral("MAINFORM")}));
    DM->SetFilterByObjName(QStringLiteral("ep.F"));
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsObjects, "OBJ_NAME"), QStringList{QStringLiteral("Rep.fr3")});
    // An empty text switches filtering off altogether instead of being compared with each name.
    DM->SetFilterByObjName({});
    EXPECT_FALSE(DM->mdsObjects.Filtering().Filtered());
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsObjects, "OBJ_NAME").size(), 6);
}

TEST_F(TransEditorUIDM, ATypedTranslationGoesIntoTheWorkingDocumentAtOnce)
{
    Go(QStringLiteral("fmMain"), QStringLiteral("btnOK"));
    // The field references are taken once and read the current row each time, so the state seen
    // after a Post is the new one.
    TField& translated = DM->mdsProperties.FieldByName(QStringLiteral("TRANSLATED"));
    TField& state = DM->mdsProperties.FieldByName(QStringLiteral("STATE_ERROR"));
    // The same text again changes nothing.
    DM->mdsProperties.Edit();
    translated.SetAsString(QStringLiteral("Save"));
    DM->mdsProperties.Post();
    EXPECT_EQ(state.AsInteger(), kStateOk);
    // Another text is written and marks the row edited.
    DM->mdsProperties.Edit();
    translated.SetAsString(QStringLiteral("Store"));
    DM->mdsProperties.Post();
    EXPECT_EQ(state.AsInteger(), kStateEdited);
    const IXMLTransNode node = FindTransNode(DM->Docs().Mgr().XMLNewTransTo, okForm, QStringLiteral("fmMain"),
                                             QStringLiteral("btnOK"), QStringLiteral("Caption"));
    EXPECT_EQ(node.Val(), QStringLiteral("Store"));
    // Typing replaces the text alone. The hash records which base text was translated, and only a
    // reset changes that.
    EXPECT_EQ(node.Hash(), QStringLiteral("H-OK"));
    // The object row keeps its state until the lists are rebuilt.
    EXPECT_EQ(DM->mdsObjects.FieldByName(QStringLiteral("STATE_ERROR")).AsInteger(), kStateNotTranslated);
}

TEST_F(TransEditorUIDM, ATextIsShownTrimmedWithCRLFAndWrittenBackOnlyWhenChanged)
{
    const IXMLTransNode node = FindTransNode(DM->Docs().Mgr().XMLNewTransTo, okString, QStringLiteral("NEWSTR"), {}, {});
    // The text is put into the document before the move, since the entry list copies it when the
    // timer fires.
    node.SetVal(QStringLiteral("  line 1\nline 2 "));
    Go(QStringLiteral("NEWSTR"), {});
    EXPECT_EQ(DM->CurrPropTransValue(), QStringLiteral("line 1\r\nline 2"));
    EXPECT_EQ(node.Val(), QStringLiteral("  line 1\nline 2 "));
    DM->mdsProperties.Edit();
    DM->mdsProperties.FieldByName(QStringLiteral("TRANSLATED")).SetAsString(QStringLiteral("line 1\r\nline two"));
    DM->mdsProperties.Post();
    // What is stored is the text as it was shown and edited, with CRLF and without the outer
    // spaces that the node had before.
    EXPECT_EQ(node.Val(), QStringLiteral("line 1\r\nline two"));
}

TEST_F(TransEditorUIDM, ResetsTranslationsAndLanguageChangesWorkOnTheCurrentRows)
{
    Go(QStringLiteral("fmMain"), QStringLiteral("btnOK"));
    // The move to btnOK leaves its first entry, Caption, current, and the reset works on whichever
    // entry is current.
    DM->mdsProperties.Locate(QStringLiteral("PROP_NAME"), QStringLiteral("Hint"));
    DM->ResetCurrPropHash();
    EXPECT_EQ(DM->Docs().GetStateError(okForm, QStringLiteral("fmMain"), QStringLiteral("btnOK"), {}), kStateOk);
    // The lists change only at the next rebuild.
    EXPECT_EQ(DM->mdsComponents.FieldByName(QStringLiteral("STATE_ERROR")).AsInteger(), kStateHashChanged);

    Go(QStringLiteral("SAVE"), {});
    DM->ResetCurrPropHash();
    EXPECT_EQ(DM->Docs().GetStateError(okString, QStringLiteral("SAVE"), {}, {}), kStateOk);

    Go(QStringLiteral("CANCEL"), {});
    ASSERT_TRUE(DM->Translate(okString, DM->CurrObjName(), {}, {}));
    // The entry row shows the reply at once, with no rebuild or timer between; the fake service
    // marks its answers with "en:".
    EXPECT_EQ(DM->CurrPropTransValue(), QStringLiteral("en:Отмена"));

    Folder.WriteGerman();
    DM->SetLangIDTo(3);
    EXPECT_EQ(DM->LangIDTo(), 3);
    // CANCEL is still the current row after the switch and now shows the base text, as the English
    // machine translation belongs to the English document.
    EXPECT_EQ(DM->CurrPropTransValue(), QStringLiteral("Отмена"));
    EXPECT_THROW(DM->SetLangIDTo(5), ELngFileNotFound);
    EXPECT_EQ(DM->LangIDTo(), 3);
}
