#pragma once
// A signed-in application on a copy of the distribution database, for the
// roads through the whole program that start at the raw materials: the
// application's dictionary, row counts of another connection.

#include "tests/app/AppDbTestSupport.h"
#include "tests/dictionaries/raw/RawDbFixture.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"

class AppRawDbTest : public AppDbTest {
protected:
    // Statements run on the copy before the application starts.
    virtual QStringList BeforeStart() const { return {}; }

    void SetUp() override
    {
        AppDbTest::SetUp();
        for (const QString& sql : BeforeStart())
            Exec(sql);
        Start();
        ASSERT_TRUE(Online()) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes()[0].Text.toStdString());
        ASSERT_TRUE(AppRawDct(App->Context()));
    }
    TRawDct& Raws() { return *AppRawDct(App->Context()); }
    TRaw& Raw(int id)
    {
        TRaw* raw = Raws().GetByID(id);
        if (!raw)
            throw Exception(QStringLiteral("no raw %1").arg(id));
        return *raw;
    }
    TFbDatabase* MainDb() { return App->MainDBConnection()->fdbApp.get(); }
    int Count(const QString& sql, const QVariantList& params = {}) { return Scalar(sql, params).toInt(); }
    // A new raw of the dictionary in a group, named.
    TRaw* NewRaw(const QString& name, int groupID = DemoRaw::GrainsGroup)
    {
        std::unique_ptr<TAbstDctObject> created = TRaw(nullptr).CreateNew(&Raws(), groupID);
        created->SetName(name);
        return static_cast<TRaw*>(Raws().Attach(std::move(created)));
    }
};
