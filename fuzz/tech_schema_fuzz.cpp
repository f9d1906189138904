// The technology schema text on any bytes: read as a stored schema, loaded
// as the tree of a line and asked every question loading and variation ask.
// The load ends with a code (never a crash or an endless walk), and a text
// the writer makes of the parsed elements reads back with the same fields.
#include "FuzzSupport.h"

#include "technology/loading/RcpTechLoadingText.h"
#include "technology/schema/TechSchema.h"

namespace {

class TFuzzSource : public ITechSchemaSource {
public:
    explicit TFuzzSource(QByteArray data) : FData(std::move(data)) {}
    std::optional<TTechSchemaRow> ReadSchema(int) override { return TTechSchemaRow{FData, true}; }
    double MixerCapacity(int) override { return 1000; }

private:
    QByteArray FData;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_support::Init();
    const QByteArray bytes = fuzz_support::Bytes(data, size);
    TFuzzSource source(bytes);
    TTechSchema schema(source, 1);
    schema.EnsureLoaded();
    const int code = schema.CodeError();
    if (code != 0 && code != 4 && code != 7 && code != 13)
        fuzz_support::Broken("a load ends with one of its codes");
    TCountBunker count;
    schema.GetCountBunker(count);
    for (const TInfBunker& b : schema.GetListInfBunker()) {
        schema.IsPremix(b.NumBunker);
        schema.GetCapacityMixerByBunker(b.NumBunker);
        TDynArrOfInt inPremix;
        schema.GetChildBunkerByPremix(b.NumBunker, inPremix);
    }
    schema.GetDozatorWithBunkers();
    schema.GetListAccountCapacity();

    // What parses writes and reads back the same.
    for (const QString& line : TTechSchemaText::ReadSectionValuesList(schema.Text(), TTechSchemaText::kEquipment)) {
        TInfEquipment info;
        if (!TTechSchemaText::ParserInfCode(line, info) || info.ClassEquipment != ecBunker)
            continue;
        try {
            TInfEquipment back;
            if (!TTechSchemaText::ParserInfCode(TTechSchemaText::FormatEquipmentLine(info), back) || !(back == info))
                fuzz_support::Broken("a written equipment line reads back with its fields");
        } catch (const ETechSchemaText&) {
            // A free text the grammar cannot hold is refused.
        }
    }
    TListInfBunkerEx loading;
    TRcpTechLoadingText::ParseLoading(QString::fromUtf8(bytes), loading);
    TTechParams params;
    TRcpTechLoadingText::ParseTechParams(QString::fromUtf8(bytes), params);
    return 0;
}
