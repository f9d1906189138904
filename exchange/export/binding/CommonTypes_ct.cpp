#include "exchange/export/binding/CommonTypes_ct.h"

#include <map>

QString TXMLNameCollectionType_ct::NameIn(const QString& lng) const
{
    for (pugi::xml_node c = FNode.child("Name"); c; c = c.next_sibling("Name"))
        if (QString::fromUtf8(c.attribute("Lng").value()) == lng)
            return QString::fromUtf8(c.attribute("Value").value());
    return QString();
}

namespace ExchangeShapes {

namespace {

TXmlShape Leaf(const char* name) { return TXmlShape{QString::fromLatin1(name), {}, {}, true}; }

// One shape per tag, made once.
template <typename Make>
const TXmlShape& Cached(std::map<std::string, TXmlShape>& cache, const char* tag, Make make)
{
    auto it = cache.find(tag);
    if (it == cache.end())
        it = cache.emplace(tag, make()).first;
    return it->second;
}

} // namespace

const TXmlShape& FileHeader(const char* tag)
{
    static const TXmlShape type = Leaf("Type"), addInfo = Leaf("AddInfo"), fileName = Leaf("FileName");
    static const TXmlShape version{QStringLiteral("Version"), {"Version", "MinVersion"}, {}, false};
    static std::map<std::string, TXmlShape> cache;
    return Cached(cache, tag, [&] { return TXmlShape{QString::fromLatin1(tag), {}, {&type, &addInfo, &fileName, &version}, false}; });
}

const TXmlShape& NameCollection(const char* tag)
{
    static const TXmlShape name{QStringLiteral("Name"), {"Lng", "Value"}, {}, false};
    static std::map<std::string, TXmlShape> cache;
    return Cached(cache, tag, [&] { return TXmlShape{QString::fromLatin1(tag), {}, {&name}, false}; });
}

const TXmlShape& ObjectHeader()
{
    static const TXmlShape s{QStringLiteral("Header"), {"ID", "SequenceID", "GUID"}, {&NameCollection("Names")}, false};
    return s;
}

const TXmlShape& ObjectHeaderWSN()
{
    static const TXmlShape s{QStringLiteral("Header"), {"ID", "SequenceID", "GUID"},
                             {&NameCollection("Names"), &NameCollection("ShortNames")}, false};
    return s;
}

const TXmlShape& IDList(const char* tag)
{
    static const TXmlShape id = Leaf("ID");
    static std::map<std::string, TXmlShape> cache;
    return Cached(cache, tag, [&] { return TXmlShape{QString::fromLatin1(tag), {}, {&id}, false}; });
}

const TXmlShape& FermentAffectionList()
{
    static const TXmlShape qlt{QStringLiteral("AffQlt"), {"QltID", "QltGroupID", "QltDiff"}, {}, false};
    static const TXmlShape fa{QStringLiteral("FA"), {"RawGroupID", "EffectiveMin", "EffectiveMax"}, {&qlt}, false};
    static const TXmlShape s{QStringLiteral("FmntAff"), {}, {&fa}, false};
    return s;
}

const TXmlShape& NestedIngredientList()
{
    static const TXmlShape item{QStringLiteral("NestedIngredient"), {"RawID", "Percent"}, {}, false};
    static const TXmlShape s{QStringLiteral("NestedIngredingredientsList"), {}, {&item}, false};
    return s;
}

} // namespace ExchangeShapes
