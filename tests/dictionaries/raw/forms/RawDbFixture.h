#pragma once
// A signed-in application on a copy of the distribution database, for the
// raw materials: the dictionary, row counts of another connection, the
// keys of the shipped demo raw materials and the values a grid's rows show.

#include "tests/app/AppDbTestSupport.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"
#include "platform/dataset/DataSet.h"

// Keys of demo raw materials and groups (their order in the demo data).
namespace DemoRaw {
constexpr int Maize = 2001, Wheat = 2002, Barley = 2003, Sbm = 2011, Limestone = 2020, Chol60 = 2029, Premix = 2030, Hay = 2037;
constexpr int GrainsGroup = 2001, ProteinGroup = 2003, AdditivesGroup = 2008;
} // namespace DemoRaw

// Each display row's values as a grid shows them.
inline std::vector<QVariantList> RowValues(TDataSet& rows)
{
    std::vector<QVariantList> values;
    for (int r = 0; r < rows.Rows().DisplayRowCount(); ++r) {
        const TDataSet::TRecordScope row(rows, r);
        QVariantList v;
        for (const auto& f : rows.Fields())
            v << f->Value();
        values.push_back(v);
    }
    return values;
}

class RawDbTest : public AppDbTest {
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
