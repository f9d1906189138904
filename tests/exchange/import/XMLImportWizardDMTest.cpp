// The import wizard's model and the conflict resolver's model on a real
// package between two database files: loading and its refusals, the ticks
// of the main objects, the map of types with undecided objects, every
// decision on a resolver page, and the run compared with the database.
#include "exchange/import/XMLConflictResolverDM.h"
#include "exchange/import/XMLImportWizardDM.h"
#include "localisation/LCStrings.h"
#include "tests/exchange/import/WizardPackage.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace wizard_test;

namespace {

// One change of action as a resolver page reported it: the object's id in the package, the action
// before and the action after.
struct TReport {
    int ID;
    TObjectAction Old, New;
};

// Each test gets its own pair of databases and package, so decisions and imported rows of one test
// do not reach another. Told gathers the wizard's messages and Reports the changes from all pages
// of a test; both keep growing until a test clears them or remembers their size.
class WizardModelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(P.Make()); }

    // The importer comes from a factory so that the wizard can make a new one for each load. The
    // callbacks hold the fixture, which therefore has to outlive the wizard.
    std::unique_ptr<TdmXMLImportWizard> Wizard(TImportingObjectTypeUI kind = iotUIQlt)
    {
        auto dm = std::make_unique<TdmXMLImportWizard>(
            kind, [this] { return NewImporter(P.Dst.get()); },
            [this](const QString& text, TSeverityCode, TMsgButtons) {
                Told << text;
                return Answer;
            });
        return dm;
    }

    // Keeps the order of the wizard's map, so a comparison checks the order of the types along
    // with their presence.
    static std::vector<TImportingObjectType> Types(const TdmXMLImportWizard& dm)
    {
        std::vector<TImportingObjectType> t;
        for (const auto& [type, list] : dm.BadImpObjectList())
            t.push_back(type);
        return t;
    }

    // The resolver page of a type, with its reports recorded.
    std::unique_ptr<TdmXMLConflictResolver> Page(TdmXMLImportWizard& dm, TImportingObjectType type)
    {
        auto page = std::make_unique<TdmXMLConflictResolver>();
        // Records the report and then hands it to the wizard, as the window around a page has to
        // do. Without the second call a decision on a page would not reach the ticks of the main
        // objects. The lambda holds dm by reference, so a page must go before its wizard.
        page->OnChangedActionBadObject = [this, &dm](TImportingObjectHolder* h, TObjectAction o, TObjectAction n) {
            Reports.push_back({h->SrcID(), o, n});
            dm.DoChangedActionBadObject(h, o, n);
        };
        // Without an importer the page is built on no list at all.
        page->BuildData(dm.Importer() ? &dm.Importer()->GetImportingObjectsList(type) : nullptr);
        return page;
    }

    // Leaves the cursor on the row it read.
    static int Sel(TdmXMLImportWizard& dm, int id)
    {
        EXPECT_TRUE(dm.mdsImpObjects.Locate(QStringLiteral("ID"), id));
        return dm.mdsImpObjects.FieldByName(QStringLiteral("SEL")).AsInteger();
    }

    // What a click into the tick column does.
    static void Tick(TdmXMLImportWizard& dm, int id, bool on)
    {
        // The tick is written to the current row, so it has to be the right one before editing
        // starts.
        ASSERT_TRUE(dm.mdsImpObjects.Locate(QStringLiteral("ID"), id));
        dm.mdsImpObjects.Edit();
        try {
            // Entered as text, as a grid editor does; a refusal arrives as EAbort and the checks
            // after the click show what remained.
            dm.mdsImpObjects.FieldByName(QStringLiteral("SEL")).SetText(on ? QStringLiteral("1") : QStringLiteral("0"));
        } catch (const EAbort&) {
        }
        // Ends an edit that is still open, whether the value was taken or refused.
        if (dm.mdsImpObjects.IsEditing())
            dm.mdsImpObjects.Post();
    }

    // Walks the whole data set and joins one field of its rows: groups 1, 500 and 501 give
    // "1|500|501". It leaves the cursor at the end, so a test must locate its row again before
    // using the current one.
    static QString Column(TDataSet& ds, const char* field)
    {
        QStringList v;
        for (ds.First(); !ds.Eof(); ds.Next())
            v << ds.FieldByName(QString::fromLatin1(field)).AsString();
        return v.join(QLatin1Char('|'));
    }

    // Owns the databases that the wizards and pages of a test work on.
    TWizardPackage P;
    QStringList Told;
    TMsgAnswer Answer = TMsgAnswer::Yes;
    std::vector<TReport> Reports;
};

TEST_F(WizardModelTest, LoadsTheMainObjectsTheirTicksTheInformationAndTheTypesToDecide)
{
    auto dm = Wizard();
    dm->BuildData(P.Package);
    ASSERT_TRUE(dm->IsLoadedPackage());
    EXPECT_EQ(dm->GetMainImportType(), iotQlt);
    EXPECT_EQ(Column(dm->mdsImpObjects, "NAME"), QStringLiteral("Фит.н|Ксил.н")) << "nutrients show their short names";
    EXPECT_EQ(Column(dm->mdsImpObjects, "SEL"), QStringLiteral("1|1")) << "new objects start ticked";
    EXPECT_EQ(Column(dm->mdsImpObjects, "STATE"), QStringLiteral("0|0"));
    EXPECT_FALSE(dm->mdsImpObjects.FindField(QStringLiteral("IS_NESTED_RCP"))) << "recipe columns only for recipes";
    EXPECT_EQ(dm->ImpObjCount(), 2);
    EXPECT_EQ(dm->ProgressStepCount(), 5);
    // The nutrients are listed although their ticks already mean "add as new", and the units
    // although one of the two was matched by name. Being listed therefore does not mean that every
    // object of the type is undecided.
    EXPECT_EQ(Types(*dm), (std::vector<TImportingObjectType>{iotMeasureUnit, iotQlt, iotQltGroup}));
    EXPECT_FALSE(dm->PackageInfo().CompName().isEmpty());
    EXPECT_FALSE(dm->PackageInfo().RawExportTime().isEmpty());
    EXPECT_FALSE(dm->IsAllObjectsHasAssignedAction()) << "the new units and groups wait for a decision";
    // The check has to refuse with a text for the user, since two groups, the root and one unit
    // have no action yet.
    QString msg;
    EXPECT_FALSE(dm->CheckBeforeImporting(msg));
    EXPECT_EQ(msg, LC("Не все объекты имеют назначенные действия.\r\nНеобходимо для каждого объекта во вкладках указать действие, "
                      "которое к нему следует применить."));
}

TEST_F(WizardModelTest, RefusesAPackageOfAnotherKindThanItsWindowImports)
{
    // The window without a kind takes any of these packages; the others must find their own kind
    // among the main objects.
    const struct {
        TImportingObjectTypeUI Kind;
        bool Accepted;
    } cases[] = {{iotUINone, true}, {iotUIQlt, true}, {iotUIProd, false}, {iotUIRaw, false}, {iotUIRecipe, false}, {iotUIFeedPrg, false}};
    for (const auto& c : cases) {
        auto dm = Wizard(c.Kind);
        try {
            dm->BuildData(P.Package);
            // Reached only if nothing was thrown, so a wrongly accepted package fails here and a
            // wrongly refused one in the handler.
            EXPECT_TRUE(c.Accepted) << int(c.Kind);
        } catch (const EPackageKindRefused& e) {
            EXPECT_FALSE(c.Accepted) << int(c.Kind);
            EXPECT_EQ(e.Message(), LC("В выбранном файле отсутствуют объекты необходимого типа."));
        }
        EXPECT_EQ(dm->IsLoadedPackage(), c.Accepted);
        EXPECT_EQ(dm->Importer() != nullptr, c.Accepted) << "a refused package keeps no importer";
    }
}

TEST_F(WizardModelTest, AFailedSecondLoadHoldsNothingOfTheFirstPackage)
{
    auto dm = Wizard();
    dm->BuildData(P.Package);
    // Shows that the first load left a current object, which gives the null expected after the
    // failed one its meaning.
    ASSERT_TRUE(dm->CurrObj());
    const QString broken = P.Dir.filePath(QStringLiteral("broken.pbq"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file exists and can be read but is no archive, so the failure comes from its content and
    // not from a missing path.
    f.write("not a zip at all");
    f.close();
    EXPECT_THROW(dm->BuildData(broken), EExchangeError);
    EXPECT_FALSE(dm->IsLoadedPackage());
    // A closed data set and an open empty one are both accepted; what must not remain is a row.
    EXPECT_FALSE(dm->mdsImpObjects.Active() && !dm->mdsImpObjects.IsEmpty()) << "no row of the first package";
    EXPECT_TRUE(dm->BadImpObjectList().empty());
    EXPECT_EQ(dm->CurrObj(), nullptr);
    EXPECT_EQ(dm->Importer(), nullptr);
    EXPECT_FALSE(dm->ExistsObjToImport());
    // With no package loaded, a run has to be refused with an exception and not pass as an empty
    // import.
    EXPECT_THROW(dm->MakeImport(0), EImportError);
}

TEST_F(WizardModelTest, TicksSetTheActionsOfTheMainObjectsAndWhatTheyNeed)
{
    auto dm = Wizard();
    int changed = 0;
    // Attached before loading, so the count of 1 after the first click also shows that loading
    // itself sends no such notice.
    dm->OnImportObjectListChanged = [&](TDataSet*) { ++changed; };
    dm->BuildData(P.Package);
    // The list belongs to the importer of this load, so the reference holds only until the next
    // BuildData.
    TImportingObjectList& roots = dm->Importer()->GetImportingObjectsList(iotQlt);
    Tick(*dm, 901, false);
    EXPECT_EQ(roots.GetByID(901)->Action(), oaIgnore);
    EXPECT_EQ(Sel(*dm, 901), 0);
    EXPECT_EQ(dm->Importer()->GetImportingObjectsList(iotMeasureUnit).GetByID(501)->State(), stNotUsed)
        << "the unit only the cleared nutrient uses is out of use";
    EXPECT_EQ(changed, 1);
    // Ticking again restores the action and counts as one more change.
    Tick(*dm, 901, true);
    EXPECT_EQ(roots.GetByID(901)->Action(), oaAddAsNew);
    EXPECT_EQ(changed, 2);

    // The argument true clears all the ticks and false sets them; the checks below depend on this
    // sense.
    dm->SelectAllObjListToImport(true);
    EXPECT_EQ(Column(dm->mdsImpObjects, "SEL"), QStringLiteral("0|0"));
    EXPECT_FALSE(dm->ExistsObjToImport());
    EXPECT_TRUE(dm->BadImpObjectList().empty()) << "nothing to import needs a decision";
    EXPECT_EQ(changed, 3);
    // Called twice on purpose: the first call changes the ticks and brings the count to 4, the
    // second finds nothing to change.
    dm->SelectAllObjListToImport(false);
    dm->SelectAllObjListToImport(false);
    EXPECT_EQ(changed, 4) << "selecting what is all selected tells nothing";
    // The three types come back once something is to be imported again.
    EXPECT_EQ(Types(*dm).size(), 3u);
}

TEST_F(WizardModelTest, TheCandidateFollowsTheNameOfTheUndecidedObject)
{
    auto dm = Wizard();
    dm->BuildData(P.Package);
    TImportingObjectList& groups = dm->Importer()->GetImportingObjectsList(iotQltGroup);
    // Any undecided group would do; its name and the list of candidates are replaced below.
    TImportingObjectHolder* h = groups.GetByID(500);
    // The cases run from the best match to none. The same word in capitals wins over an earlier,
    // longer name that begins with it; the longer name wins over one sharing only its first
    // letters; those letters still beat the first entry; without a likeness the first entry stays.
    const struct {
        std::vector<const char*> Candidates;
        int Expected; // position in the candidates, -1: it stays on the first
    } cases[] = {
        {{"Ячмень", "Пшеница фуражная", "ПШЕНИЦА", "Пшено"}, 2},
        {{"Ячмень", "Пшено", "Пшеница фуражная"}, 2},
        {{"Ячмень", "Пшено"}, 1},
        {{"Ячмень", "Овёс"}, -1},
    };
    h->SetName(QStringLiteral("Пшеница"));
    for (const auto& c : cases) {
        // The target's own groups go, so that the names of the case are the sole candidates.
        groups.ExistingObjects().clear();
        // Raised before use, so the first candidate gets 1001. Expected position 2 means id 1003,
        // and -1 means 1001.
        int id = 1000;
        for (const char* name : c.Candidates)
            groups.ExistingObjects().push_back({++id, QStringLiteral("{00000000-0000-0000-0000-%1}").arg(id, 12, 10, QLatin1Char('0')),
                                                QString::fromUtf8(name)});
        // Made after the candidates were replaced, because it is built from the list as it stands
        // at that moment.
        auto page = Page(*dm, iotQltGroup);
        page->SetCurrBadObjID(0);
        page->SetCurrBadObjID(500);
        EXPECT_EQ(page->CurrMatchObjID(), c.Expected < 0 ? 1001 : 1001 + c.Expected) << c.Candidates.size();
    }
    // Works on the candidates of the last case, of which one contains the two letters in its
    // middle. The filter thus finds parts of names, and an empty filter brings both back.
    auto page = Page(*dm, iotQltGroup);
    page->FilterMatchObjList(QStringLiteral("вё"));
    EXPECT_EQ(Column(page->mdsMatchObjects, "NAME"), QStringLiteral("Овёс"));
    page->FilterMatchObjList(QString());
    EXPECT_EQ(page->mdsMatchObjects.RecordCount(), 2);
}

// The steps share one wizard and one growing list of reports, so each relies on the decisions
// before it. They cover mapping, adding all the rest, unassigning, cancelling an edit, ignoring
// and a refused choice.
TEST_F(WizardModelTest, EveryDecisionReachesItsHolderAndIsReportedOnce)
{
    auto dm = Wizard();
    dm->BuildData(P.Package);
    TImporter& imp = *dm->Importer();

    // Groups: the root mapped onto the second database's root, the rest added as new.
    auto groups = Page(*dm, iotQltGroup);
    EXPECT_EQ(Column(groups->mdsBadImpObjects, "ID"), QStringLiteral("1|500|501"));
    // The order matters: first the object, then its candidate, then the action, because mapping
    // takes the candidate that is current at that moment.
    groups->SetCurrBadObjID(1);
    groups->SetCurrMatchObjID(1);
    groups->SetActionBadObject(1, oaMapOnExisting);
    TImportingObjectHolder* root = imp.GetImportingObjectsList(iotQltGroup).GetByID(1);
    EXPECT_EQ(root->Action(), oaMapOnExisting);
    EXPECT_EQ(root->DstID(), 1);
    // Holds the name of the object mapped onto, for display beside the package's own.
    EXPECT_FALSE(groups->mdsBadImpObjects.FieldByName(QStringLiteral("NAME2")).AsString().isEmpty());
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Old, oaUnAssigned);
    EXPECT_EQ(Reports[0].New, oaMapOnExisting);
    // Choosing another candidate and the same action again is no change of action, so neither the
    // target nor the reports move. To map elsewhere the object has to be unassigned first.
    groups->SetCurrMatchObjID(2);
    groups->SetActionBadObject(1, oaMapOnExisting);
    EXPECT_EQ(root->DstID(), 1) << "a mapped object stays on its candidate";
    EXPECT_EQ(Reports.size(), 1u);

    // The mapped root keeps its 1 and the two undecided groups get 2. That adds two reports to the
    // one from the mapping, hence 3.
    groups->SetActioAllnBadObject(oaAddAsNew);
    EXPECT_EQ(Column(groups->mdsBadImpObjects, "ACTION_ID"), QStringLiteral("1|2|2")) << "only the undecided rows";
    EXPECT_EQ(Reports.size(), 3u);

    // Unassigning clears the mapping's name and is reported.
    groups->SetActionBadObject(1, oaUnAssigned);
    ASSERT_TRUE(groups->mdsBadImpObjects.Locate(QStringLiteral("ID"), 1));
    EXPECT_TRUE(groups->mdsBadImpObjects.FieldByName(QStringLiteral("NAME2")).AsString().isEmpty());
    EXPECT_EQ(Reports.back().Old, oaMapOnExisting);
    EXPECT_EQ(Reports.back().New, oaUnAssigned);
    EXPECT_EQ(root->Action(), oaUnAssigned);
    // The current candidate was left on 2 above, so it has to be set back before the root is
    // mapped again.
    groups->SetCurrMatchObjID(1);
    groups->SetActionBadObject(1, oaMapOnExisting);
    EXPECT_EQ(root->DstID(), 1);

    // Esc while a choice is being edited takes back that choice only.
    auto nutrients = Page(*dm, iotQlt);
    nutrients->SetCurrBadObjID(901);
    // Remembered because earlier decisions are already in the list; the cancelled choice must add
    // nothing to it.
    const size_t reported = Reports.size();
    nutrients->mdsBadImpObjects.Edit();
    // Set without posting, the state of a grid cell while its choice is open. The holder changes
    // now, so a cancel has to restore the holder as well as the row.
    nutrients->mdsBadImpObjects.FieldByName(QStringLiteral("ACTION_ID")).SetValue(int(oaIgnore));
    EXPECT_EQ(imp.GetImportingObjectsList(iotQlt).GetByID(901)->Action(), oaIgnore) << "the choice reaches the holder at once";
    nutrients->mdsBadImpObjects.Cancel();
    EXPECT_EQ(imp.GetImportingObjectsList(iotQlt).GetByID(901)->Action(), oaAddAsNew) << "Esc took it back";
    EXPECT_EQ(Reports.size(), reported) << "and told nobody";
    // The tick of the main object kept its value too, since the wizard was told of nothing.
    EXPECT_EQ(Sel(*dm, 901), 1);

    // Ignoring a main object clears its tick.
    nutrients->SetActionBadObject(901, oaIgnore);
    EXPECT_EQ(Sel(*dm, 901), 0);
    EXPECT_EQ(Reports.back().New, oaIgnore);
    nutrients->SetActionBadObject(901, oaAddAsNew);
    EXPECT_EQ(Sel(*dm, 901), 1);

    // The unit named as a local one was matched by name; added as new it is refused.
    auto units = Page(*dm, iotMeasureUnit);
    TImportingObjectHolder* named = imp.GetImportingObjectsList(iotMeasureUnit).GetByID(501);
    EXPECT_EQ(named->Action(), oaMapOnExisting);
    EXPECT_EQ(named->DstID(), 1);
    // A mapped object has to be freed first, or the next choice would start from a decided state.
    units->SetActionBadObject(501, oaUnAssigned);
    // Emptied so that the count below covers the refused choice alone.
    Told.clear();
    // The target already has a unit of this name, so the choice falls back to undecided in the
    // holder and in the row. The page was given no message callback, so the notice gathered in
    // Told comes from the wizard.
    units->SetActionBadObject(501, oaAddAsNew);
    EXPECT_EQ(named->Action(), oaUnAssigned);
    ASSERT_TRUE(units->mdsBadImpObjects.Locate(QStringLiteral("ID"), 501));
    EXPECT_EQ(units->mdsBadImpObjects.FieldByName(QStringLiteral("ACTION_ID")).AsInteger(), int(oaUnAssigned));
    ASSERT_EQ(Told.size(), 1) << "told once";
    EXPECT_TRUE(Told[0].startsWith(QStringLiteral("\"Добавить как новый\" невозможно.")));
    // The sole way left for this unit is the mapping it had.
    units->SetCurrMatchObjID(1);
    units->SetActionBadObject(501, oaMapOnExisting);
    // Unit 501 is mapped again and keeps that; unit 500, still undecided, becomes new.
    units->SetActioAllnBadObject(oaAddAsNew);
    // With the groups, the nutrients and both units settled, nothing waits for a decision.
    EXPECT_TRUE(dm->IsAllObjectsHasAssignedAction());
}

TEST_F(WizardModelTest, TheRunWritesWhatWasDecidedAndReloadsThePackage)
{
    auto dm = Wizard();
    dm->BuildData(P.Package);
    TImporter& imp = *dm->Importer();
    auto groups = Page(*dm, iotQltGroup);
    groups->SetCurrMatchObjID(1);
    groups->SetCurrBadObjID(1);
    groups->SetActionBadObject(1, oaMapOnExisting);
    // The root is mapped by now, so this reaches groups 500 and 501.
    groups->SetActioAllnBadObject(oaAddAsNew);
    auto units = Page(*dm, iotMeasureUnit);
    // Unit 501 was mapped by name while loading, so this decides unit 500 alone.
    units->SetActioAllnBadObject(oaAddAsNew);
    (void)imp;
    QString msg;
    ASSERT_TRUE(dm->CheckBeforeImporting(msg)) << msg.toStdString();
    // Counted before the run, so the checks below hold whatever number of rows the distribution
    // database brings.
    const int qlt = ScalarSql(P.Dst.get(), QStringLiteral("select count(*) from QLT_DICT")).toInt();
    const int groupsBefore = ScalarSql(P.Dst.get(), QStringLiteral("select count(*) from QLT_GROUPS")).toInt();
    const int unitsBefore = ScalarSql(P.Dst.get(), QStringLiteral("select count(*) from MEA_DICT")).toInt();
    int steps = 0;
    // Attached after loading, so the steps counted are those of the run: two nutrients and the
    // reload make 3.
    dm->OnProgressStep = [&] { ++steps; };
    dm->MakeImport(0);
    EXPECT_TRUE(dm->ImportPerformed());
    EXPECT_EQ(steps, 3) << "one per main object and one after the reload";
    EXPECT_TRUE(dm->BadImpObjectList().empty()) << "everything is in the database now";
    EXPECT_EQ(ScalarSql(P.Dst.get(), QStringLiteral("select count(*) from QLT_DICT")).toInt(), qlt + 2);
    EXPECT_EQ(ScalarSql(P.Dst.get(), QStringLiteral("select count(*) from QLT_GROUPS")).toInt(), groupsBefore + 2)
        << "the root was mapped, the two new groups added";
    EXPECT_EQ(ScalarSql(P.Dst.get(), QStringLiteral("select count(*) from MEA_DICT")).toInt(), unitsBefore + 1)
        << "one unit added, the one named as a local unit mapped";
    EXPECT_EQ(ScalarSql(P.Dst.get(), QStringLiteral("select g.PARENT from QLT_GROUPS g join QLT_GROUPS_LNG l on l.QLT_GROUP_ID = g.QLT_GROUP_ID "
                                                    "where l.QLT_GROUP_NAME = 'Ферменты'"))
                  .toInt(),
              1)
        << "the new group hangs under the mapped root";
    // In the package this nutrient refers to unit 501. Reading 1 here shows that the reference was
    // translated through the mapping and not copied.
    EXPECT_EQ(ScalarSql(P.Dst.get(), QStringLiteral("select q.MEASURE_ID from QLT_DICT q join QLT_DICT_LNG l on l.QLT_ID = q.QLT_ID "
                                                    "where l.QLT_NAME = 'Ксиланаза новая'"))
                  .toInt(),
              1)
        << "the nutrient takes the unit its unit was mapped onto";
    // Covers the language and synonym tables too, which the single counts above leave out.
    const QString after = DictCounts(P.Dst.get());
    // The same file once more: its objects are now found in the target, so their state turns from
    // 0 to 1 and nothing is left to decide. The last check shows that loading alone adds or
    // removes no rows.
    dm->BuildData(P.Package);
    EXPECT_TRUE(dm->BadImpObjectList().empty());
    EXPECT_EQ(Column(dm->mdsImpObjects, "STATE"), QStringLiteral("1|1"));
    EXPECT_EQ(Column(dm->mdsImpObjects, "SEL"), QStringLiteral("0|0")) << "existing objects start unticked";
    EXPECT_FALSE(dm->ExistsObjToImport());
    EXPECT_EQ(DictCounts(P.Dst.get()), after);
}

} // namespace
