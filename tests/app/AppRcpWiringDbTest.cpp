// The recipes' wiring of the running program, on a copy of the
// distribution database: the recipe context the application hands the
// archives and editors answers from the user's settings and from the
// naming dictionary the application holds; the editors' optimisation takes
// the optimiser of the recipe's kind and, with "SimplexDebugFlag" on, leaves
// the dumps of its solves where only the user may read them; the editors'
// price-list rights are the signed-in user's and nobody's without the
// security manager.
#include "app/AppServices.h"
#include "AppDbTestSupport.h"

#include "app/ProcessContext.h"
#include "core/NumericHelpers.h"
#include "core/ParamStore.h"
#include "platform/grid/DBGridEh.h"

#include "core/AttributesList.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/RawDct.h"
#include "recipes/data/OVPTemplateList.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/MultiBlendHost.h"
#include "recipes/editing/MultiBlendSources.h"
#include "recipes/editing/SingleRcpDM.h"
#include "recipes/editors/forms/RcpArchiveHost.h"
#include "recipes/editors/forms/RecipeEditor.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/RcpIngredients.h"
#include "recipes/optimisation/SOptimizer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <map>
#include <set>
#include <sys/stat.h>

namespace {

constexpr int kDemoPriceList = 2;
constexpr int kDairyRation = 2109;

class AppRcpWiringDb : public AppDbTest {
protected:
    bool WithDemoRecipes() const override { return true; }
    IRcpContext& Context() const
    {
        IRcpContext* context = AppRcpArchiveHost().RcpContext ? AppRcpArchiveHost().RcpContext() : nullptr;
        EXPECT_NE(context, nullptr) << "the application hands the archives its recipe context";
        return *context;
    }
    TFbDatabase* Db() const { return App->MainDBConnection()->fdbApp.get(); }
    int ProductID(const char* externalID)
    {
        return Scalar(QStringLiteral("select p.RAW_ID from PROD_DICT p join RAW_DICT r on r.RAW_ID = p.RAW_ID "
                                     "where r.EXTERNAL_ID = ?"),
                      {QString::fromLatin1(externalID)})
            .toInt();
    }
    // The archive of compound feeds keeps the user's price list so.
    void SetLastCompoundFeedPriceList(int listID)
    {
        const QString key = QStringLiteral("TfmRcpListBrowser.PriceListID");
        App->VList->BindUserVar(key, CFGVT_INT, 0);
        App->VList->SetVarValues(key, listID);
    }
    // The mode bits of a file or folder.
    static unsigned Mode(const QString& path)
    {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
    }
    // The model the first solve of the last optimisation wrote, as text.
    QString FirstModel() const
    {
        QFile model(FirstSolveFolder() + QStringLiteral("1-model.csv"));
        return model.open(QIODevice::ReadOnly) ? QString::fromUtf8(model.readAll()) : QString();
    }
    QString FirstSolveFolder() const { return App->StartupDir + QStringLiteral("DebugSimplex/000001/000000-FirstTouch/"); }
    // Whether the model has a row of that name.
    static bool HasRow(const QString& model, const QString& name)
    {
        return model.contains(QStringLiteral("\r\n") + name + QLatin1Char(';'));
    }
};

TEST_F(AppRcpWiringDb, RecipesTakeTheUsersLastPriceListAndTheApplicationsNames)
{
    // A name of the naming dictionary for the compound feeds' production costs.
    Exec(QStringLiteral("insert into V_OVP_ALG_VAL_NAMING (OAVN_ID, OAVN_NAME) values (-77, 'Доставка')"));
    Exec(QStringLiteral("update OVP_ALG_TEMPLATE_VALUES set OAVN_ID = -77 where OVP_ALG_TEMPLATE_VALUE_ID = 2"));
    // A stored compound feed without a price list.
    const int stored = Scalar(QStringLiteral("select min(d.DOC_ID) from DOC_DCT d join RCPLIST r on r.RCP_ID = d.DOC_ID "
                                             "where d.DOC_TYPE_ID = 21"))
                           .toInt();
    ASSERT_NE(stored, 0);
    Exec(QStringLiteral("update RCPLIST set HOT_RAW_LIST_ID = null where RCP_ID = ?"), {stored});
    Start();
    ASSERT_TRUE(Online());
    ASSERT_TRUE(App->Dictionaries().As<TOVPNamingList>(OwnedDct::OVPNamingDict)) << "held by the application";
    IRcpContext& context = Context();

    // The last price list of the kind, as the archive of the kind keeps it.
    EXPECT_EQ(context.LastActiveHotRawList(rtRcp), 0) << "no archive opened yet";
    SetLastCompoundFeedPriceList(777);
    EXPECT_EQ(context.LastActiveHotRawList(rtRcp), 0) << "a price list that is no more";
    SetLastCompoundFeedPriceList(kDemoPriceList);
    EXPECT_EQ(context.LastActiveHotRawList(rtRcp), kDemoPriceList);
    EXPECT_EQ(context.LastActiveHotRawList(rtRacion), 0) << "the rations' archive keeps its own";

    // A stored recipe without a price list loads on it, and in the editing
    // module a recipe without one offers it for new recipes.
    TFbTransaction tran(Db());
    TRcpDbStore store(context, tran);
    TSingleRcpDM dm(AppRcpArchiveHost().RecipeEditorEnv().Host, &store, false);
    ASSERT_EQ(dm.Load(stored), 1);
    EXPECT_EQ(dm.ActiveRcp()->Header().HotRawListID(), kDemoPriceList);
    dm.SetHotRawListID(0);
    EXPECT_EQ(dm.ActiveRcp()->Header().HotRawListID(), 0);
    EXPECT_EQ(dm.GetHotRawListID(), kDemoPriceList);

    // A new recipe's selling-price rows take the names of the application's dictionary.
    auto rcp = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(context, &tran, ProductID("BR_START"), 21, 1, 0,
                                                                 nullptr, kDemoPriceList);
    const TOVPItem* delivery = rcp->Prices().OVPCalculator().GetByNamingID(-77);
    ASSERT_NE(delivery, nullptr) << "from the template";
    EXPECT_EQ(delivery->Naming(), QStringLiteral("Доставка"));
    QString name;
    EXPECT_FALSE(context.OVPNaming(-78, name));
    // Renamed and read again with the raw materials, as after their window saved.
    Exec(QStringLiteral("update V_OVP_ALG_VAL_NAMING set OAVN_NAME = 'Доставка до фермы' where OAVN_ID = -77"));
    EXPECT_EQ(delivery->Naming(), QStringLiteral("Доставка")) << "the names as the application read them";
    App->ReloadDictionaries(AppRawDct(AppContext()));
    EXPECT_EQ(delivery->Naming(), QStringLiteral("Доставка до фермы"));
    tran.Rollback();
}

TEST_F(AppRcpWiringDb, TheEditorOptimisesARationWithItsOwnOptimiserAndDumpsForTheUserOnly)
{
    Start();
    ASSERT_TRUE(Online());
    App->SetSimplexDebugFlag(true); // "Отладка симплекс-метода"
    IRcpContext& context = Context();
    const TMultiBlendHost host = AppRcpArchiveHost().RecipeEditorEnv().Host;
    ASSERT_TRUE(host.SolverOptions);
    TFbTransaction tran(Db());
    tran.StartTransaction();
    // Each recipe optimised in an editing module of its own, as its editor does.
    std::vector<std::unique_ptr<TAbstMultiBlendDM>> modules;
    const auto optimise = [&](std::unique_ptr<TMixedFeedRcpData> rcp) -> TMixedFeedRcpData& {
        auto& dm = *modules.emplace_back(std::make_unique<TAbstMultiBlendDM>(host, nullptr, false));
        TMixedFeedRcpData& held = *dm.GetRcp(dm.AttachRcp(std::move(rcp)));
        dm.PerformOptimization(held);
        return held;
    };

    // A compound feed: each line keeps its share as solved before it took its digits.
    auto made = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(context, &tran, ProductID("BR_START"), 21, 1, 0,
                                                                 nullptr, kDemoPriceList);
    // As the archive makes a new recipe: the vitamins of every raw counted
    // (as in the product's demo recipe), the lines from the price list.
    made->Options().SetCalcNativeBAV(true);
    ComposeFromHotRawList(*made, AppPriceListDct(AppContext()), false);
    ASSERT_GT(made->RawList().Count(), 5);
    TMixedFeedRcpData* feed = &optimise(std::move(made));
    ASSERT_NE(feed->OptResult(), OptResults::NoSolution)
        << feed->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
    // Rounded to its digits, a line's share before rounding gives its share,
    // but for the one line of each group of equal digits that took the
    // group's remainder.
    double solved = 0;
    int moved = 0;
    std::set<int> digits;
    std::map<int, int> remainders;
    for (const auto& line : feed->RawList()) {
        solved += line->RawPctBeforeRounding();
        digits.insert(line->RoundDigits());
        moved += line->RawPctBeforeRounding() != line->RawPct() ? 1 : 0;
        if (std::fabs(RoundToDigits(line->RawPctBeforeRounding(), line->RoundDigits()) - line->RawPct()) > 1e-9)
            ++remainders[line->RoundDigits()];
    }
    EXPECT_NEAR(solved, 100, 1e-6) << "the shares as solved";
    EXPECT_GT(moved, 0) << "the solver's shares have more digits than the lines";
    for (const auto& [group, lines] : remainders)
        EXPECT_EQ(lines, 1) << "digits " << group;
    // The dumps beside the program (its folder is the user's here), the
    // folders and files the user's only.
    const QString folder = FirstSolveFolder();
    for (const QString& made : {App->StartupDir + QStringLiteral("DebugSimplex"),
                                App->StartupDir + QStringLiteral("DebugSimplex/000001"), folder})
        EXPECT_EQ(Mode(made), 0700u) << made.toStdString();
    for (const char* file : {"1-model.csv", "2-matrix.tst", "3-log.tst", "4-results.tst", "simplex-5.tst"})
        EXPECT_EQ(Mode(folder + QLatin1String(file)), 0600u) << file;
    EXPECT_TRUE(QFileInfo::exists(App->StartupDir + QStringLiteral("DebugSimplex/000001/000001-SecondPhaseOpt")));

    // A ration: its optimiser adds the row of the ration's dry-matter share.
    auto madeRation = TAbstRcpData::CreateNewRecipe<TRacionRcpData>(context, &tran, kDairyRation, RcpIDs::DocRacion);
    TRacionRcpData* ration = madeRation.get();
    ration->Header().SetHotRawListID(kDemoPriceList);
    ComposeFromHotRawList(*ration, AppPriceListDct(AppContext()), false);
    for (const auto& qlt : ration->QltList())
        if (qlt->Visible() && (qlt->QltMin() != 0 || qlt->QltMax() != 0))
            qlt->SetBalanced(true);
    TRcpQlt* dmShare = ration->GetQltByID(RcpIDs::RacionDMPercent);
    if (!dmShare)
        dmShare = ration->AddQltConstraint(RcpIDs::RacionDMPercent);
    ASSERT_NE(dmShare, nullptr);
    dmShare->SetQltMin(10);
    dmShare->SetQltMax(90);
    dmShare->SetBalanced(true);
    ration->RebuildQltLists();
    optimise(std::move(madeRation));
    EXPECT_EQ(ration->OptResult(), OptResults::Optimal)
        << ration->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(HasRow(FirstModel(), dmShare->QltName())) << FirstModel().toStdString();

    tran.Rollback();
}

// F5 in the editor of a stored feed, as the archive opens it: with the
// setting on the solves leave their dumps, with it off nothing is written.
TEST_F(AppRcpWiringDb, F5InTheEditorLeavesTheDumpsOnlyWhileTheDebugSettingIsOn)
{
    const int stored = Scalar(QStringLiteral("select min(d.DOC_ID) from DOC_DCT d join RCPLIST r on r.RCP_ID = d.DOC_ID "
                                             "where d.DOC_TYPE_ID = 21"))
                           .toInt();
    ASSERT_NE(stored, 0);
    Start();
    ASSERT_TRUE(Online());
    Boxes.SetAnswer(TMsgAnswer::No); // the optimised recipe is not saved
    const QString dumps = App->StartupDir + QStringLiteral("DebugSimplex");
    const auto optimiseInEditor = [&] {
        TParamStore params;
        params.SetVar(QStringLiteral("SelKey"), stored);
        QStringList status;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* editor = qobject_cast<TfmRecipeEditor*>(w); editor && editor->isVisible()) {
                    QApplication::setActiveWindow(editor);
                    editor->dgrDDB->setFocus();
                    QTest::keyClick(editor, Qt::Key_F5);
                    status = editor->ActiveRcp()->Calc().StatusMsg();
                    editor->close();
                }
        });
        EXPECT_EQ(TfmRecipeEditor::ShowModalBrowser(AppRcpArchiveHost().RecipeEditorEnv(), params), 1);
        ASSERT_FALSE(status.isEmpty()) << "optimised";
        EXPECT_EQ(status.front(), QStringLiteral("Получен оптимальный рецепт")) << status.join(QLatin1Char('\n')).toStdString();
    };
    App->SetSimplexDebugFlag(true);
    optimiseInEditor();
    EXPECT_EQ(Mode(FirstSolveFolder() + QStringLiteral("1-model.csv")), 0600u);
    EXPECT_EQ(Mode(dumps), 0700u);
    ASSERT_TRUE(QDir(dumps).removeRecursively());
    App->SetSimplexDebugFlag(false);
    optimiseInEditor();
    EXPECT_FALSE(QFileInfo::exists(dumps));
}

TEST_F(AppRcpWiringDb, ThePriceListRightsAreTheSignedInUsersAndNobodysWithoutSecurity)
{
    Start();
    ASSERT_TRUE(Online());
    const TMultiBlendHost host = AppRcpArchiveHost().RecipeEditorEnv().Host;
    EXPECT_TRUE(host.HasPriceListAccess(kDemoPriceList)) << "the administrator's";
    EXPECT_FALSE(host.HasPriceListAccess(0)) << "no price list: nobody's";
    TSecDM::Free();
    EXPECT_FALSE(host.HasPriceListAccess(kDemoPriceList)) << "nobody signed in to have rights";
}

} // namespace

TEST_F(AppRcpWiringDb, ARawTickedInTheEditorIsTakenAsAnotherWorkstationLeftIt)
{
    const int stored = Scalar(QStringLiteral("select min(d.DOC_ID) from DOC_DCT d join RCPLIST r on r.RCP_ID = d.DOC_ID "
                                             "where d.DOC_TYPE_ID = 21"))
                           .toInt();
    ASSERT_NE(stored, 0);
    Start();
    ASSERT_TRUE(Online());
    TFbTransaction tran(Db());
    TRcpDbStore store(Context(), tran);
    TSingleRcpDM dm(AppRcpArchiveHost().RecipeEditorEnv().Host, &store, false);
    ASSERT_EQ(dm.Load(stored), 1);
    TMultiBlendSources& sources = dm.Sources();
    sources.OpenRawGroups();
    TMemTableEh& all = sources.fdsAllRaw;
    sources.OpenRawList(all);
    // A raw of the list the recipe does not hold yet.
    int rawID = 0;
    for (all.First(); !all.Eof() && rawID == 0; all.Next())
        if (const int id = all.FieldByName(QStringLiteral("RAW_ID")).AsInteger(); !dm.ActiveRcp()->GetRawByID(id))
            rawID = id;
    ASSERT_NE(rawID, 0);
    ASSERT_TRUE(all.Locate(QStringLiteral("RAW_ID"), rawID));

    // Another workstation renames it after the editor read the dictionary.
    Exec(QStringLiteral("update V_RAW_DICT set RAW_NAME = 'Переименовано на другом месте' where RAW_ID = ?"), {rawID});
    Scalar(QStringLiteral("select gen_id(VER_RAW_DICT_GEN, 1) from RDB$DATABASE"));
    all.Edit();
    all.FieldByName(QStringLiteral("SEL")).SetValue(1);
    all.Post();
    const TRcpRaw* line = dm.ActiveRcp()->GetRawByID(rawID);
    ASSERT_NE(line, nullptr) << "the tick brings the raw in";
    EXPECT_EQ(line->RawName(), QStringLiteral("Переименовано на другом месте"));
    EXPECT_EQ(AppRawDct(AppContext())->GetByID(rawID)->RawName(), QStringLiteral("Переименовано на другом месте"));
    tran.Rollback();
}
