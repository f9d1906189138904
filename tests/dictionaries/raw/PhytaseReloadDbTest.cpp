// The phytase versions reloaded with the raw materials on a copy of the
// distribution database: a reload of the nutrients reloads the raw
// materials, and they the phytase versions, so that what another
// workstation changed arrives.
#include "tests/dictionaries/raw/RawDbFixture.h"

#include "dictionaries/reference/PhytaseTensor.h"

namespace {

constexpr int Ca = 49, P = 50, Layers = 24;

class PhytaseTensors : public RawDbTest {
protected:
    TPhytaseTensorListVersionDct& Versions() { return *PhytaseTensorDct(); }
    // A version with the layers' matrix: P at 250, 500 and 1000 units, Ca at 500.
    TPhytaseTensorListVersion* LayersVersion(const QString& name)
    {
        TPhytaseTensorListVersion* version = Versions().NewPhytaseTensorListVersion(name);
        TPhytaseTensorList* list = version->PhytaseTensorList();
        list->SetCoefficient(Layers, P, 250, 0.08);
        list->SetCoefficient(Layers, P, 500, 0.12);
        list->SetCoefficient(Layers, P, 1000, 0.15);
        list->SetCoefficient(Layers, Ca, 500, 0.1);
        return version;
    }
};

TEST_F(PhytaseTensors, AnotherWorkstationsChangesArriveWithTheDictionaryReload)
{
    const int id = LayersVersion(QStringLiteral("Общая"))->ID();
    Versions().Save(nullptr);
    Exec(QStringLiteral("update FTU_TENSOR_LIST set FTL_NAME = 'Изменена' where FTL_ID = ?"), {id});
    Dictionaries->ReloadDictionaries(OwnedDct::QltDct);
    EXPECT_EQ(PhytaseTensorDct()->GetByID(id)->Name(), QStringLiteral("Изменена"));
}

} // namespace
