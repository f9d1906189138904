#pragma once
// The raw materials' context on a copy of the distribution database, made
// as the application makes its own (ReferenceDbTest) with the raw
// materials' dictionaries registered and loaded: the dictionary, row counts
// of another connection, the keys of the shipped demo raw materials and the
// values a grid's rows show.

#include "tests/dictionaries/reference/ReferenceDbFixture.h"

#include "core/database/QueryHelpers.h"

#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/raw/RawQlt.h"
#include "platform/base/Exceptions.h"
#include "platform/dataset/DataSet.h"

#include <QVariantList>
#include <vector>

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

class RawDbTest : public ReferenceDbTest {
protected:
    void SetUp() override
    {
        ReferenceDbTest::SetUp();
        ASSERT_TRUE(AppRawDct(Context));
    }
    void RegisterLayer() override
    {
        ReferenceDbTest::RegisterLayer();
        RegisterRawDictionaries(Records);
        RegisterRawDocumentLists(DocLists);
    }

    TRawDct& Raws() { return *AppRawDct(Context); }
    TRaw& Raw(int id)
    {
        TRaw* raw = Raws().GetByID(id);
        if (!raw)
            throw Exception(QStringLiteral("no raw %1").arg(id));
        return *raw;
    }
    // A new raw of the dictionary in a group, named.
    TRaw* NewRaw(const QString& name, int groupID = DemoRaw::GrainsGroup)
    {
        std::unique_ptr<TAbstDctObject> created = TRaw(nullptr).CreateNew(&Raws(), groupID);
        created->SetName(name);
        return static_cast<TRaw*>(Raws().Attach(std::move(created)));
    }
};
