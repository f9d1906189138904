/*
 * Holds the parts that several exchange documents share: the lookup of a name by language, and the
 * shapes of headers, name collections, id lists, enzyme effects and nested ingredients. Documents
 * put the addresses of these shapes into their own trees, so each one is a static that is built on
 * first use and not changed afterwards. Where one structure occurs under several tags, a map holds
 * a shape per tag and OfTag picks the one asked for.
 */
#include "exchange/export/binding/CommonTypes_ct.h"

#include <map>
#include <stdexcept>
#include <string>

// Takes the first entry whose language matches exactly, case included. Without a match the result
// is a null string, while a matching entry that lacks a value gives an empty string that is not
// null.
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

// The shape of a tag among those the documents use (a tag the documents
// do not use is a fault of the program).
const TXmlShape& OfTag(const std::map<std::string, TXmlShape>& shapes, const char* tag, const char* kind)
{
    const auto it = shapes.find(tag);
    if (it == shapes.end())
        throw std::logic_error(std::string("no ") + kind + " shape of the tag " + tag);
    // The reference points into the caller's static map, so it stays valid after the return.
    return it->second;
}

} // namespace

const TXmlShape& FileHeader(const char* tag)
{
    // These must be static and come before the map, whose shapes keep their addresses.
    static const TXmlShape type = Leaf("Type"), addInfo = Leaf("AddInfo"), fileName = Leaf("FileName");
    static const TXmlShape version{QStringLiteral("Version"), {"Version", "MinVersion"}, {}, false};
    static const std::map<std::string, TXmlShape> shapes = [&] {
        std::map<std::string, TXmlShape> made;
        for (const char* t : {"Header", "File"})
            made.emplace(t, TXmlShape{QString::fromLatin1(t), {}, {&type, &addInfo, &fileName, &version}, false});
        return made;
    }();
    return OfTag(shapes, tag, "file header");
}

const TXmlShape& NameCollection(const char* tag)
{
    static const TXmlShape name{QStringLiteral("Name"), {"Lng", "Value"}, {}, false};
    static const std::map<std::string, TXmlShape> shapes = [&] {
        std::map<std::string, TXmlShape> made;
        // A document that needs a name collection under a further tag has to have it added here,
        // or the lookup throws when that document's shape is first built.
        for (const char* t : {"Names", "ShortNames", "Naming", "KProd", "ProdDestination"})
            made.emplace(t, TXmlShape{QString::fromLatin1(t), {}, {&name}, false});
        return made;
    }();
    return OfTag(shapes, tag, "name collection");
}

const TXmlShape& ObjectHeader()
{
    static const TXmlShape s{QStringLiteral("Header"), {"ID", "SequenceID", "GUID"}, {&NameCollection("Names")}, false};
    return s;
}

const TXmlShape& ObjectHeaderWSN()
{
    // Both collections come from the same map; its elements do not move, so the two addresses can
    // be kept.
    static const TXmlShape s{QStringLiteral("Header"), {"ID", "SequenceID", "GUID"},
                             {&NameCollection("Names"), &NameCollection("ShortNames")}, false};
    return s;
}

const TXmlShape& IDList(const char* tag)
{
    // Each id is an element of its own here, not an attribute as in the object header.
    static const TXmlShape id = Leaf("ID");
    static const std::map<std::string, TXmlShape> shapes = [&] {
        std::map<std::string, TXmlShape> made;
        for (const char* t : {"BeastList", "EmployeFlags", "FermentCategories", "FmntCat"})
            made.emplace(t, TXmlShape{QString::fromLatin1(t), {}, {&id}, false});
        return made;
    }();
    return OfTag(shapes, tag, "id list");
}

const TXmlShape& FermentAffectionList()
{
    // The affected nutrients are children of the effect, so one FA with its minimum and maximum
    // can cover several AffQlt entries, each with its own QltDiff.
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
