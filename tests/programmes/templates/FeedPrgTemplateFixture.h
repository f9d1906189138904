#pragma once
// The feed-programme templates on a copy of the distribution database: the
// demo set in the recipes' context (with the requirement scripts of the
// rations), and the application's dictionaries the templates read (ration
// parameters, their enumerated values, animal kinds and the templates
// themselves) made and loaded as the application loads them.
#include "tests/recipes/optimisation/DemoRcpContext.h"

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "formulas/rations/RacionServices.h"
#include "programmes/MultiBlendDataModule.h"
#include "programmes/templates/FeedPrgTemplateClasses.h"
#include "recipes/data/RcpStorage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class TFeedPrgTemplateFixture : public ::testing::Test {
protected:
    static constexpr int kBroilerTemplate = 1;
    static constexpr int kDairyTemplate = 2;

    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        const ::testing::AssertionResult opened = Rcp.Open(QStringLiteral("templates.fdb"));
        ASSERT_TRUE(opened) << opened.message();
        Scripts = std::make_unique<TDemoRacionScripts>(Rcp);
        Rcp.RcpParamsDct = &Scripts->Params;
        RegisterReferenceDictionaries(Records);
        RegisterRacionFormulas(Records);
        RegisterFeedPrgTemplates(Records);
        App.Database = [this] { return Rcp.Copy.Db.get(); };
        Dictionaries = std::make_unique<TOwnedDictionaries>(App, Records);
        App.Dictionaries = Dictionaries.get();
        for (const TOwnedDctKey key : {OwnedDct::RcpParamsDct, OwnedDct::RcpEnumParamList, OwnedDct::FeedPrgTemplateDct})
            Dictionaries->Ensure(key)->Load();
        Host.Rcp = &Rcp;
        Host.PriceLists = Rcp.PriceLists;
    }
    void TearDown() override
    {
        App.Dictionaries = nullptr;
        if (Dictionaries)
            Dictionaries->FreeAll();
        Dictionaries.reset();
        Rcp.RcpParamsDct = nullptr;
        Scripts.reset();
    }

    TFeedPrgTemplateDct& Templates() const { return *AppFeedPrgTemplateDct(App); }
    TFeedPrgTemplate& Template(int id) const { return *Templates().GetByID(id); }

    // The templates as stored now, read by a dictionary of their own.
    std::unique_ptr<TFeedPrgTemplateDct> StoredTemplates()
    {
        auto stored = std::make_unique<TFeedPrgTemplateDct>(&App, nullptr);
        auto tran = CreateReadCommittedTransaction(Rcp.Copy.Db.get());
        stored->Load(tran.get());
        tran->Commit();
        return stored;
    }
    // A template in one text: its own fields, then each phase with its rows.
    static QStringList Describe(const TFeedPrgTemplate& tpl)
    {
        QStringList text{QStringLiteral("%1|%2|%3|%4|%5").arg(tpl.ID()).arg(tpl.Name()).arg(tpl.GroupID()).arg(tpl.BeastID())
                             .arg(tpl.CalcMethod())};
        for (const auto& item : tpl.TemplateItemList()) {
            text << QStringLiteral("  %1|%2|%3|%4|%5").arg(item->ID()).arg(item->Name()).arg(item->BeastID())
                        .arg(item->ProdID()).arg(item->SequenceID());
            for (const auto& row : item->Rows())
                text << QStringLiteral("    %1=%2").arg(row->ParamID()).arg(row->StoredValue());
        }
        return text;
    }

    TDemoDbKeysContext Rcp;
    std::unique_ptr<TDemoRacionScripts> Scripts;
    TAppContext App;
    TOwnedDctRegistry Records;
    std::unique_ptr<TOwnedDictionaries> Dictionaries;
    TMultiBlendHost Host;
};
