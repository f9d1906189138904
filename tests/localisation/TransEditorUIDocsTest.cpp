// The language file editor's documents: merging a saved target into the
// base language's files, entry states, hash resets, machine translation,
// saving with recovery copies and switching languages.
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/TransEditorUIDocs.h"
#include "localisation/TransUIMgr.h"
#include "localisation/UITranslator.h"
#include "tests/localisation/FakeTranslationService.h"
#include "tests/localisation/TransEditorSamples.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Checks the documents behind the editor without any lists: a working copy has the base language's
// structure and takes over the texts and hashes of the saved target. States come from comparing
// that copy with the base and, for form properties, with the saved target. Tests change nodes in
// the working copy directly, then ask for states, save, or switch languages, and read the result
// from memory or from the files on disk. Forms and strings live in one document and report memos
// in a second, and saving writes both. Machine translation reads the base documents and writes
// into the working ones.
const QString kOwn = QStringLiteral("Object properties");

// The folder and the dictionary are declared before Docs, because its constructor takes the
// folder's path and the dictionary's address. Init has to run before a document is used, which
// SetUp does for each test.
class TransEditorUIDocs : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLCStringDefaults();
        Docs.Init();
    }
    QString WorkVal(int kind, const QString& obj, const QString& comp, const QString& prop) const
    {
        return GetTransValue(Docs.Mgr().XMLNewTransTo, kind, obj, comp, prop, QStringLiteral("<none>"));
    }
    // Leaving out prop asks for the state of a whole component, and leaving out comp as well for
    // that of the whole object.
    TStateError State(int kind, const QString& obj, const QString& comp = {}, const QString& prop = {}) const
    {
        return Docs.GetStateError(kind, obj, comp, prop);
    }

    loc_test::TEditorSampleFolder Folder;
    TLangDct Dct{QStringLiteral("Software\\qel\\PabulonTest\\Multilang")};
    TTransEditorUIDocs Docs{&Dct, Folder.Path(), 1, 2};
};

} // namespace

TEST_F(TransEditorUIDocs, TheWorkingDocumentIsTheBaseWithTheTargetsTranslations)
{
    const IXMLMetaInfo work = Docs.Mgr().XMLNewTransTo;
    // The base's structure and root: names, order, version.
    EXPECT_EQ(work.LngCode(), QStringLiteral("RU"));
    EXPECT_EQ(work.AppVersion(), QStringLiteral("1.0.2.0"));
    ASSERT_EQ(work.Forms().Count(), 2);
    EXPECT_EQ(work.Forms()[0].Name(), QStringLiteral("fmMain"));
    // Forms pair by class although the target knew the form under another name.
    EXPECT_EQ(WorkVal(okForm, QStringLiteral("fmMain"), kOwn, QStringLiteral("Caption")), QStringLiteral("Main window"));
    EXPECT_EQ(WorkVal(okForm, QStringLiteral("fmMain"), QStringLiteral("btnOK"), QStringLiteral("Caption")),
              QStringLiteral("Save"));
    // The hint keeps the target's text and its old hash.
    const IXMLTransNode hint = FindTransNode(work, okForm, QStringLiteral("fmMain"), QStringLiteral("btnOK"), QStringLiteral("Hint"));
    EXPECT_EQ(hint.Val(), QStringLiteral("Save the changes"));
    EXPECT_EQ(hint.Hash(), QStringLiteral("H-HINT-1"));
    // A frame new in the base comes with the base text.
    EXPECT_EQ(WorkVal(okForm, QStringLiteral("fmMain"), QStringLiteral("frNew"), QStringLiteral("Caption")), QStringLiteral("Новое"));
    // Strings: translated, new in the base, gone from the base.
    EXPECT_EQ(WorkVal(okString, QStringLiteral("SAVE"), {}, {}), QStringLiteral("Save"));
    EXPECT_EQ(WorkVal(okString, QStringLiteral("NEWSTR"), {}, {}), QStringLiteral("Новая строка"));
    EXPECT_EQ(WorkVal(okString, QStringLiteral("OLDSTR"), {}, {}), QStringLiteral("<none>"));
    // Reports.
    EXPECT_EQ(FindFR3MemoNode(Docs.Mgr().XMLFR3NewTransTo, QStringLiteral("Rep.fr3"), QStringLiteral("mTitle")).Text(),
              QStringLiteral("Heading"));
    EXPECT_EQ(FindFR3MemoNode(Docs.Mgr().XMLFR3NewTransTo, QStringLiteral("Rep.fr3"), QStringLiteral("mNote")).Text(),
              QStringLiteral("Примечание"));
    // The base documents are separate objects and keep their texts.
    EXPECT_EQ(GetTransValue(Docs.Mgr().XMLTransFrom, okString, QStringLiteral("SAVE"), {}, {}, {}), QStringLiteral("Сохранить всё"));
}

TEST_F(TransEditorUIDocs, AColumnsTextsFollowTheColumnOfTheSameFieldAndTheBindingStays)
{
    const QString grid = QStringLiteral("dgrRaw");
    // Each title is checked together with the field of its column. A title matched by index alone
    // could end up over a column that shows other data.
    EXPECT_EQ(WorkVal(okForm, QStringLiteral("fmMain"), grid, QStringLiteral("Columns[0].FieldName")), QStringLiteral("CODE"));
    EXPECT_EQ(WorkVal(okForm, QStringLiteral("fmMain"), grid, QStringLiteral("Columns[0].Title.Caption")), QStringLiteral("Code"));
    EXPECT_EQ(WorkVal(okForm, QStringLiteral("fmMain"), grid, QStringLiteral("Columns[1].FieldName")), QStringLiteral("NAME"));
    EXPECT_EQ(WorkVal(okForm, QStringLiteral("fmMain"), grid, QStringLiteral("Columns[1].Title.Caption")), QStringLiteral("Name"));
    // FieldName ties a column to its data, so a translated one would no longer find its field. The
    // exception holds for form properties only: the same name under a string, or an empty name,
    // still takes part.
    EXPECT_FALSE(TUITranslator::CompPropRequereTrans(okForm, {}, {}, QStringLiteral("Columns[1].FieldName")));
    EXPECT_TRUE(TUITranslator::CompPropRequereTrans(okForm, {}, {}, QStringLiteral("Columns[1].Title.Caption")));
    EXPECT_TRUE(TUITranslator::CompPropRequereTrans(okString, {}, {}, QStringLiteral("Columns[1].FieldName")));
    EXPECT_TRUE(TUITranslator::CompPropRequereTrans(okForm, {}, {}, {}));
}

// The calculation is static and needs only two texts and two hashes, so this test does without the
// fixture and its files.
TEST(TransEditorUIStates, AnEntryIsUntranslatedWhenItKeepsABaseTextInRussianOrAccentedLetters)
{
    // The texts are UTF-8 bytes and go through fromUtf8 below, as the Russian and accented letters
    // decide the outcome.
    struct TCase {
        const char *Base, *Work, *BaseHash, *WorkHash;
        TStateError State;
    };
    const TCase cases[] = {
        {"Отмена", "Отмена", "h", "h", kStateNotTranslated}, // Russian copied unchanged
        {"ОТМЕНА", "ОТМЕНА", "h", "h", kStateNotTranslated},
        {"Précédent", "Précédent", "h", "h", kStateNotTranslated},
        {"OK", "OK", "h", "h", kStateOk},                    // the same in every language
        {"%s: %d", "%s: %d", "h", "h", kStateOk},
        {"Отмена", "Cancel", "h", "h", kStateOk},
        {"Отмена", "Cancel", "h2", "h1", kStateHashChanged},  // translated before the base changed
        {"Отмена", "cancel", "h", "H", kStateHashChanged},    // hashes compare with case
    };
    // The texts are added to the failure message because the loop's line number alone would not
    // tell which case failed.
    for (const TCase& c : cases)
        EXPECT_EQ(TTransEditorUIDocs::CalcStateError(QString::fromUtf8(c.Base), QString::fromUtf8(c.Work),
                                                     QString::fromUtf8(c.BaseHash), QString::fromUtf8(c.WorkHash)),
                  c.State)
            << c.Base << " / " << c.Work;
}

TEST_F(TransEditorUIDocs, StatesOfEntriesComponentsAndObjects)
{
    const QString form = QStringLiteral("fmMain");
    EXPECT_EQ(State(okForm, form, kOwn), kStateOk);
    // The Hint's changed hash is enough to mark the whole button, although its Caption is in
    // order.
    EXPECT_EQ(State(okForm, form, QStringLiteral("btnOK")), kStateHashChanged);
    EXPECT_EQ(State(okForm, form, QStringLiteral("btnOK"), QStringLiteral("Caption")), kStateOk);
    EXPECT_EQ(State(okForm, form, QStringLiteral("dgrRaw")), kStateOk);
    EXPECT_EQ(State(okForm, form, QStringLiteral("frNew")), kStateNotTranslated);
    // Not translated wins over everything else in the object.
    EXPECT_EQ(State(okForm, form), kStateNotTranslated);
    EXPECT_EQ(State(okForm, QStringLiteral("MAINFORM")), kStateOk);
    // Names that are not found are answered by kind: an unknown form counts as ok, while an
    // unknown memo in a report further down counts as not translated.
    EXPECT_EQ(State(okForm, QStringLiteral("nosuch")), kStateOk);
    EXPECT_EQ(State(okString, QStringLiteral("CANCEL")), kStateNotTranslated);
    EXPECT_EQ(State(okString, QStringLiteral("SAVE")), kStateHashChanged);
    EXPECT_EQ(State(okString, QStringLiteral("NEWSTR")), kStateNotTranslated);
    EXPECT_EQ(State(okReport, QStringLiteral("Rep.fr3"), QStringLiteral("mTitle")), kStateOk);
    EXPECT_EQ(State(okReport, QStringLiteral("Rep.fr3"), QStringLiteral("mNote")), kStateNotTranslated);
    EXPECT_EQ(State(okReport, QStringLiteral("Rep.fr3"), QStringLiteral("mNone")), kStateNotTranslated);
    EXPECT_EQ(State(okReport, QStringLiteral("Rep.fr3")), kStateNotTranslated);
    // 7 is none of the known object kinds, and such a kind is reported as ok instead of raising an
    // error.
    EXPECT_EQ(State(7, QStringLiteral("Rep.fr3")), kStateOk);

    // An edit of a form property differs from the saved target: edited.
    const QString other = QStringLiteral("MAINFORM");
    // The caption's hash still matches and its text differs from the base, so the entry would be
    // ok if it were not also compared with the saved target.
    FindTransNode(Docs.Mgr().XMLNewTransTo, okForm, other, QStringLiteral("lbOK"), QStringLiteral("Caption"))
        .SetVal(QStringLiteral("Fine"));
    EXPECT_EQ(State(okForm, other, QStringLiteral("lbOK")), kStateEdited);
    EXPECT_EQ(State(okForm, other), kStateEdited);
    // A form the saved target knew under another name has nothing to compare with.
    FindTransNode(Docs.Mgr().XMLNewTransTo, okForm, form, kOwn, QStringLiteral("Caption")).SetVal(QStringLiteral("Main"));
    EXPECT_EQ(State(okForm, form, kOwn), kStateOk);
    // Strings have no edited state.
    FindTransNode(Docs.Mgr().XMLNewTransTo, okString, QStringLiteral("CANCEL"), {}, {}).SetVal(QStringLiteral("Cancel"));
    EXPECT_EQ(State(okString, QStringLiteral("CANCEL")), kStateOk);
}

TEST_F(TransEditorUIDocs, AResetHashAcknowledgesTheChangedBaseAndKeepsTheText)
{
    const QString form = QStringLiteral("fmMain");
    // The entry takes over the base's current hash. The Hint was the only entry of btnOK with a
    // difference, so the whole component becomes ok.
    Docs.ResetPropHash(okForm, form, QStringLiteral("btnOK"), QStringLiteral("Hint"));
    EXPECT_EQ(State(okForm, form, QStringLiteral("btnOK")), kStateOk);
    EXPECT_EQ(WorkVal(okForm, form, QStringLiteral("btnOK"), QStringLiteral("Hint")), QStringLiteral("Save the changes"));
    // A string has a single component named like itself, so its name is passed twice, as the
    // component list would supply it.
    Docs.ResetCompHash(okString, QStringLiteral("SAVE"), QStringLiteral("SAVE"));
    EXPECT_EQ(State(okString, QStringLiteral("SAVE")), kStateOk);
    // A missing entry changes nothing.
    Docs.ResetPropHash(okForm, form, QStringLiteral("nosuch"), QStringLiteral("Hint"));
    // The hashes of the form's own properties match already, so this reset must leave their state
    // as it was.
    Docs.ResetCompHash(okForm, form, kOwn);
    EXPECT_EQ(State(okForm, form, kOwn), kStateOk);
}

TEST_F(TransEditorUIDocs, TwoSavesLeaveTwoNumberedCopiesAndTheProgramLoadsTheSavedFile)
{
    FindTransNode(Docs.Mgr().XMLNewTransTo, okString, QStringLiteral("NEWSTR"), {}, {}).SetVal(QStringLiteral("New line"));
    Docs.SaveTranslation();
    Docs.SaveTranslation();
    const QString recovery = Folder.File(QStringLiteral("recovery"));
    // Each save adds one copy per document under the next number, and sorting by name puts the EN
    // pair before the FR3_EN pair.
    EXPECT_EQ(QDir(recovery).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("EN~1.lng"), QStringLiteral("EN~2.lng"), QStringLiteral("FR3_EN~1.lng"),
                           QStringLiteral("FR3_EN~2.lng")}));
    // Asking for the recovery name gives the next free number: 1 and 2 are taken, so a third save
    // would use 3.
    EXPECT_EQ(Docs.GetLngFileName(2, true, {}), recovery + QStringLiteral("/EN~3.lng"));
    // The saved target: the base's structure with the target's texts.
    const IXMLMetaInfo saved = LoadMetaInfo(Folder.File(QStringLiteral("EN.lng")));
    // The three are the base's SAVE, CANCEL and NEWSTR. OLDSTR existed only in the old target and
    // is lost from the file with the first save.
    EXPECT_EQ(saved.Strings().Count(), 3);
    EXPECT_EQ(saved.AppVersion(), QStringLiteral("1.0.2.0"));
    EXPECT_EQ(GetTransValue(saved, okString, QStringLiteral("OLDSTR"), {}, {}, QStringLiteral("<none>")), QStringLiteral("<none>"));
    // The program's own loader reads it.
    TTransUIMgr mgr(&Dct, Folder.Path(), Folder.Path());
    EXPECT_EQ(mgr.LoadLCStr(2, QStringLiteral("NEWSTR")), QStringLiteral("New line"));
    EXPECT_EQ(mgr.LoadLCStr(2, QStringLiteral("SAVE")), QStringLiteral("Save"));
    const IXMLFR3MetaInfo fr3 = LoadFR3MetaInfo(Folder.File(QStringLiteral("FR3_EN.lng")));
    EXPECT_EQ(FindFR3MemoNode(fr3, QStringLiteral("Rep.fr3"), QStringLiteral("mNote")).Text(), QStringLiteral("Примечание"));
    // The copies hold what was saved.
    EXPECT_EQ(LoadMetaInfo(recovery + QStringLiteral("/EN~2.lng")).SaveToString(), saved.SaveToString());
    // State "edited" now compares with the saved file.
    FindTransNode(Docs.Mgr().XMLNewTransTo, okForm, QStringLiteral("fmMain"), kOwn, QStringLiteral("Caption"))
        .SetVal(QStringLiteral("Main"));
    // The earlier saves wrote the form under the name fmMain, so there is now a saved caption to
    // compare with. This save makes it equal to "Main", and the entry is no longer edited.
    Docs.SaveTranslation();
    EXPECT_EQ(State(okForm, QStringLiteral("fmMain"), kOwn), kStateOk);
}

TEST_F(TransEditorUIDocs, AFailedSaveKeepsTheTargetsFile)
{
    // The bytes are read before the attempt and compared raw afterwards, so even a rewrite with
    // the same meaning but another layout would be noticed.
    const QByteArray before = [&] {
        QFile f(Folder.File(QStringLiteral("EN.lng")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // The recovery folder cannot be made: a file stands in its place.
    Folder.Write(QStringLiteral("recovery"), QStringLiteral("not a folder"));
    // The recovery copies have to be dealt with before the target's file is touched. Were the
    // target written first, this error would come too late to keep it.
    EXPECT_THROW(Docs.SaveTranslation(), Exception);
    QFile f(Folder.File(QStringLiteral("EN.lng")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(TransEditorUIDocs, SwitchingTheTargetAwayAndBackKeepsTheEdits)
{
    Folder.WriteGerman();
    FindTransNode(Docs.Mgr().XMLNewTransTo, okString, QStringLiteral("NEWSTR"), {}, {}).SetVal(QStringLiteral("New line"));
    // Each target language has a working document of its own. The English edit is not carried
    // over, so NEWSTR shows the base text under German.
    Docs.SetLangIDTo(3);
    EXPECT_EQ(Docs.LangIDTo(), 3);
    EXPECT_EQ(WorkVal(okForm, QStringLiteral("fmMain"), kOwn, QStringLiteral("Caption")), QStringLiteral("Hauptfenster"));
    EXPECT_EQ(WorkVal(okString, QStringLiteral("NEWSTR"), {}, {}), QStringLiteral("Новая строка"));
    Docs.SetLangIDTo(2);
    // No save was called in between, so the edit comes back from the document kept for English and
    // not from its file.
    EXPECT_EQ(WorkVal(okString, QStringLiteral("NEWSTR"), {}, {}), QStringLiteral("New line"));
    // "Edited" compares with the English saved file again.
    EXPECT_EQ(State(okForm, QStringLiteral("fmMain"), kOwn), kStateOk);
}

TEST_F(TransEditorUIDocs, ALanguageWhoseFilesAreMissingCannotBeChosen)
{
    // The message is examined as well, which needs a catch block; ADD_FAILURE covers the case
    // where nothing is thrown.
    try {
        Docs.SetLangIDTo(5);
        ADD_FAILURE() << "no error";
    } catch (const ELngFileNotFound& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Interface localization file is not found.\r\n"))) << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ES.lng"))) << e.what();
    }
    // The new files must be loaded before the language number and the documents are replaced, so
    // that a failure leaves the old pair in use together.
    EXPECT_EQ(Docs.LangIDTo(), 2);
    EXPECT_EQ(WorkVal(okString, QStringLiteral("SAVE"), {}, {}), QStringLiteral("Save"));
    EXPECT_THROW(Docs.SetLangIDFrom(5), ELngFileNotFound);
    EXPECT_EQ(Docs.LangIDFrom(), 1);
    // A broken file is refused the same way.
    Folder.Write(QStringLiteral("DE.lng"), QStringLiteral("<MetaInfo><Forms>"));
    Folder.Write(QStringLiteral("FR3_DE.lng"), QStringLiteral("<FR3MetaInfo/>"));
    EXPECT_THROW(Docs.SetLangIDTo(3), ELngFileNotFound);
    EXPECT_EQ(Docs.LangIDTo(), 2);
}

TEST_F(TransEditorUIDocs, TheSameLanguageOnBothSidesSavesTheBaseFilesUnchanged)
{
    // Base and target are the same files here, so the merge has to give back the base's own texts,
    // and the save writes over the files it was read from.
    TTransEditorUIDocs same(&Dct, Folder.Path(), 1, 1);
    same.Init();
    same.SaveTranslation();
    TTransUIMgr mgr(&Dct, Folder.Path(), Folder.Path());
    EXPECT_EQ(mgr.LoadLCStr(1, QStringLiteral("SAVE")), QStringLiteral("Сохранить всё"));
    const IXMLMetaInfo saved = LoadMetaInfo(Folder.File(QStringLiteral("RU.lng")));
    EXPECT_EQ(GetTransValue(saved, okForm, QStringLiteral("fmMain"), kOwn, QStringLiteral("Caption"), {}),
              QStringLiteral("Главное окно"));
    EXPECT_EQ(saved.LngCode(), QStringLiteral("RU"));
    EXPECT_TRUE(QFile::exists(Folder.File(QStringLiteral("recovery/RU~1.lng"))));
    EXPECT_TRUE(QFile::exists(Folder.File(QStringLiteral("recovery/FR3_RU~1.lng"))));
}

TEST_F(TransEditorUIDocs, MachineTranslationFillsTheSelectionFromTheBaseTexts)
{
    loc_test::TFakeTranslationService service;
    TUITranslator translator(&Dct, service.Services());
    // One property.
    ASSERT_TRUE(translator.Translate(kTransSysYandex, 1, 2, Docs.Mgr(), okForm, QStringLiteral("fmMain"),
                                     QStringLiteral("btnOK"), QStringLiteral("Hint")));
    EXPECT_EQ(WorkVal(okForm, QStringLiteral("fmMain"), QStringLiteral("btnOK"), QStringLiteral("Hint")),
              QStringLiteral("en:Сохранить все изменения"));
    // The entry therefore still counts as changed in the base until its hash is reset, even though
    // its text is fresh.
    EXPECT_EQ(FindTransNode(Docs.Mgr().XMLNewTransTo, okForm, QStringLiteral("fmMain"), QStringLiteral("btnOK"),
                            QStringLiteral("Hint")).Hash(),
              QStringLiteral("H-HINT-1")); // hashes stay
    // Everything: forms, strings and reports in one list; column bindings stay out.
    service.ClearRequests();
    // Empty names select everything of the kinds asked for, so each further empty argument widens
    // the selection.
    ASSERT_TRUE(translator.Translate(kTransSysYandex, 1, 2, Docs.Mgr(), okAllKinds, {}, {}, {}));
    const auto batches = service.YandexBatches();
    // All twelve texts travel in a single request, so replies have to be matched to their entries
    // by position across forms, strings and reports.
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_FALSE(batches[0].contains(QStringLiteral("CODE")));
    EXPECT_EQ(batches[0].size(), 6 + 1 + 3 + 2); // fmMain 6 (own, 2 button, 2 titles, frame), MAINFORM 1, strings 3, memos 2
    EXPECT_EQ(WorkVal(okForm, QStringLiteral("fmMain"), QStringLiteral("dgrRaw"), QStringLiteral("Columns[0].FieldName")),
              QStringLiteral("CODE"));
    EXPECT_EQ(WorkVal(okString, QStringLiteral("CANCEL"), {}, {}), QStringLiteral("en:Отмена"));
    EXPECT_EQ(FindFR3MemoNode(Docs.Mgr().XMLFR3NewTransTo, QStringLiteral("Rep.fr3"), QStringLiteral("mNote")).Text(),
              QStringLiteral("en:Примечание"));
    // Nothing that takes part: false, no request.
    service.ClearRequests();
    // The selection does contain an entry, but a column binding takes no part, so the result is
    // the same as for a string that does not exist.
    EXPECT_FALSE(translator.Translate(kTransSysGoogle, 1, 2, Docs.Mgr(), okForm, QStringLiteral("fmMain"),
                                      QStringLiteral("dgrRaw"), QStringLiteral("Columns[0].FieldName")));
    EXPECT_FALSE(translator.Translate(kTransSysGoogle, 1, 2, Docs.Mgr(), okString, QStringLiteral("nosuch"), {}, {}));
    EXPECT_TRUE(service.Requests().empty());
    // A failure changes nothing.
    service.SetMode(loc_test::TFakeTranslationService::BadKey);
    EXPECT_THROW(translator.Translate(kTransSysGoogle, 1, 2, Docs.Mgr(), okString, QStringLiteral("SAVE"), {}, {}),
                 ETranslationError);
    // This is the text from the full run above. Entries are written only once a reply has arrived,
    // so a refused key cannot blank them.
    EXPECT_EQ(WorkVal(okString, QStringLiteral("SAVE"), {}, {}), QStringLiteral("en:Сохранить всё"));
}

TEST_F(TransEditorUIDocs, MachineTranslationSendsNoReportExpressionAndPutsThemBack)
{
    loc_test::TFakeTranslationService service;
    TUITranslator translator(&Dct, service.Services());
    // Puts a text into the base memo, drops earlier requests and returns the working memo's text
    // after translation. It expects true on every call, including a text in which nothing is left
    // to send.
    const auto translate = [&](const QString& base) {
        FindFR3MemoNode(Docs.Mgr().XMLFR3TransFrom, QStringLiteral("Rep.fr3"), QStringLiteral("mNote")).SetText(base);
        service.ClearRequests();
        EXPECT_TRUE(translator.Translate(kTransSysYandex, 1, 2, Docs.Mgr(), okReport, QStringLiteral("Rep.fr3"),
                                         QStringLiteral("mNote"), {}));
        return FindFR3MemoNode(Docs.Mgr().XMLFR3NewTransTo, QStringLiteral("Rep.fr3"), QStringLiteral("mNote")).Text();
    };
    // The bracket inside the quoted 'a]' does not end the expression, which runs on to the ")]".
    // The two pieces around it are sent without their outer spaces, and those are put back
    // afterwards: one after the colon, two before [Page#].
    EXPECT_EQ(translate(QStringLiteral("Итого: [SUM(<ds.\"PRICE\">, 'a]')] руб.  [Page#]")),
              QStringLiteral("en:Итого: [SUM(<ds.\"PRICE\">, 'a]')] en:руб.  [Page#]"));
    const auto batches = service.YandexBatches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0], (QStringList{QStringLiteral("Итого:"), QStringLiteral("руб.")}));
    // A bracket of a reply opens no expression.
    EXPECT_EQ(translate(QStringLiteral("Цена [за тонну")), QStringLiteral("en:Цена (за тонну"));
    // Nothing but expressions: nothing is sent, the text stays.
    EXPECT_EQ(translate(QStringLiteral("[Page#] [TotalPages#]")), QStringLiteral("[Page#] [TotalPages#]"));
    EXPECT_TRUE(service.Requests().empty());
}
