/*
 * Holds the fixed tables behind the exchange types and the lookups over them: kind to text and
 * back, kind to document, language id or short name to language. Lookups that find nothing answer
 * with an empty string, etUnknown or null and do not throw, so the caller decides whether that is
 * an error.
 */
#include "exchange/export/ExchangeTypes.h"

namespace {

// Indexed by the value of TExportType, so the order must follow the enum and a new kind needs its
// name here and a higher ExportTypeCount.
const char* const kTypeNames[ExportTypeCount] = {
    "PktHeader", "Rcp", "MeasureUnit", "Qlt", "Prod", "Bst", "Raw",
    "RawGroup", "Client", "PriceList", "FeedPrg", "PhytaseTensor", "AddMatrix", "QltGroup",
};

} // namespace

QString ExportTypeToStr(TExportType type)
{
    const int i = static_cast<int>(type);
    return i >= 0 && i < ExportTypeCount ? QString::fromLatin1(kTypeNames[i]) : QString();
}

// The comparison is exact and case-sensitive: "Rcp" gives etRcp, while "rcp" and an empty text
// give etUnknown.
TExportType StrToExportType(const QString& name)
{
    for (int i = 0; i < ExportTypeCount; ++i)
        if (name == QLatin1String(kTypeNames[i]))
            return static_cast<TExportType>(i);
    return etUnknown;
}

QString PacketTagText()
{
    // Letters outside ASCII make a text that no other writer produces by chance.
    static const QString tag = QString::fromUtf8("Обмен данными: пакет v1");
    return tag;
}

const std::vector<TExchangeDocumentInfo>& ExchangeDocuments()
{
    // FeedPrg is written as version 2 with a minimum of 1, so a version 1 reader can still read
    // it; Raw and RcpList are likewise marked as readable from version 1.
    static const std::vector<TExchangeDocumentInfo> docs = {
        {etPktHeader, "Packet.xml", "PacketHeader", 1, 1, 1},
        {etMeasureUnit, "MeasureUnits.xml", "MeasureDict", 1, 1, 1},
        {etQlt, "Qlt.xml", "QltDict", 1, 1, 1},
        {etBst, "Beasts.xml", "BeastDict", 1, 1, 1},
        {etPhytaseTensor, "PhytaseTensor.xml", "PhytaseDct", 1, 1, 1},
        {etAddMatrix, "AddMatrix.xml", "AdditivityMatrixDct", 1, 1, 1},
        {etClient, "Clients.xml", "ClientsDict", 1, 1, 1},
        {etPriceList, "PriceLists.xml", "PriceListDict", 1, 1, 1},
        {etRaw, "Raw.xml", "RawDict", 2, 1, 2},
        {etProd, "Prod.xml", "ProdDict", 1, 1, 1},
        {etRcp, "RcpList.xml", "RcpList", 2, 1, 2},
        {etFeedPrg, "FeedPrg.xml", "FeedPrgList", 2, 1, 1},
    };
    return docs;
}

const TExchangeDocumentInfo* ExchangeDocumentOf(TExportType type)
{
    // The two group kinds have no row of their own in the table and are looked up under the kind
    // whose document carries them.
    if (type == etRawGroup)
        type = etRaw;
    else if (type == etQltGroup)
        type = etQlt;
    for (const TExchangeDocumentInfo& d : ExchangeDocuments())
        if (d.Type == type)
            return &d;
    return nullptr;
}

// The pointer leads into Languages and is valid until that vector changes.
const TLang* TExchangeContext::LangByID(int id) const
{
    for (const TLang& l : Languages)
        if (l.ID == id)
            return &l;
    return nullptr;
}

const TLang* TExchangeContext::LangByShortName(const QString& shortName) const
{
    for (const TLang& l : Languages)
        if (l.ShortName == shortName)
            return &l;
    return nullptr;
}

QString TExchangeContext::DataLangShortName() const
{
    const TLang* l = LangByID(DataLangID);
    return l ? l->ShortName : QString();
}
