/*
 * Builds small exporters and importers from a table of kinds, so that one pair of classes serves
 * four documents. The exporter writes an ID and a GUID per object; the importer reads them back
 * and looks the GUID up in the same table of the target database. Both sides take the file name,
 * root name or table from the kind, and the two Add functions at the end enter them into the
 * catalogues of a run.
 */
#pragma once
// Stand-ins for the documents of raws, products, clients and price lists in
// the recipe and programme tests: each object travels as its id and GUID
// and is matched by GUID onto the second database's own object (never
// added), so the recipe exchange can be tested on two copies of the demo
// database on its own.

#include "exchange/export/Exporter.h"
#include "exchange/import/Importer.h"
#include "platform/base/Values.h"

namespace exchange_test {

// Ties an export type to its import type and to the table and key column that hold its objects.
// The strings are literals, so copies of a kind can be kept freely.
struct TStandInKind {
    TExportType Export;
    TImportingObjectType Import;
    const char* Table;
    const char* IDField;
};

// Raws and products share RAW_DICT and differ only in their types, so each still gets a document
// of its own.
inline const std::vector<TStandInKind>& StandInKinds()
{
    static const std::vector<TStandInKind> kinds = {
        {etRaw, iotRaw, "RAW_DICT", "RAW_ID"},
        {etProd, iotProd, "RAW_DICT", "RAW_ID"},
        {etClient, iotClient, "CLIENTS_DICT", "CLIENT_ID"},
        {etPriceList, iotPriceList, "HOT_RAW_LISTS", "HOT_RAW_LIST_ID"},
    };
    return kinds;
}

// Builds the shape for a root name on first request and returns the same object later. The shapes
// are static because callers keep references to them and because a parent shape points at its
// children by address.
inline const TXmlShape& StandInShape(const char* rootName)
{
    static std::map<std::string, std::unique_ptr<TXmlShape>> shapes;
    static const TXmlShape obj{QStringLiteral("Obj"), {"ID", "GUID"}, {}, false};
    static const TXmlShape objs{QStringLiteral("Objects"), {}, {&obj}, false};
    auto& s = shapes[rootName];
    if (!s)
        s = std::make_unique<TXmlShape>(TXmlShape{QString::fromLatin1(rootName), {}, {&ExchangeShapes::FileHeader(), &objs}, false});
    return *s;
}

class TStandInExporter : public TAbstObjExporter {
public:
    TStandInExporter(TExporter& owner, const TStandInKind& kind) : TAbstObjExporter(owner), FKind(kind)
    {
        AddExportType(kind.Export);
        InitDocument(kind.Export);
    }

protected:
    // Table and column names go into the SQL text, as identifiers cannot be bound, while the ID is
    // a parameter. For a client the text becomes: select GUID from CLIENTS_DICT where CLIENT_ID =
    // ?. An ID without a row throws instead of writing an incomplete object.
    void ExportObject(TExportType type, int id) override
    {
        TAbstObjExporter::ExportObject(type, id);
        IGCFIBQuery q = ExecFIBSQL(Owner().Database(),
                                   QStringLiteral("select GUID from %1 where %2 = ?").arg(QLatin1String(FKind.Table), QLatin1String(FKind.IDField)),
                                   {id}, &Owner().Transaction());
        if (q->Eof())
            throw EExchangeError(QStringLiteral("Object ID=%1 type=%2 not found!").arg(id).arg(ExportTypeToStr(type)));
        TXMLNodeBinding obj(TXMLNodeBinding(GetDocumentNode().Node()).Child("Objects").append_child("Obj"));
        obj.SetAttrInt("ID", id);
        obj.SetAttrGuid("GUID", StrToGUIDNoBraces(q->Fields(0).AsString().trimmed()));
    }

private:
    TStandInKind FKind;
};

class TStandInImporter : public TAbstObjImporter {
public:
    TStandInImporter(TImporter& owner, const TStandInKind& kind) : TAbstObjImporter(owner), FKind(kind) {}
    void InitImporter() override
    {
        FFileName = QString::fromLatin1(ExchangeDocumentOf(FKind.Export)->FileName);
        FVersion = 2;
        // Sets up the GUID lookup that ReadObjectHeader relies on through FindDBObjectByGUID.
        PrepareFindByGUIDSQL(FKind.Import, QString::fromLatin1(FKind.Table), QString::fromLatin1(FKind.IDField), QStringLiteral("GUID"));
    }
    const TXmlShape& DocumentShape() const override { return StandInShape(ExchangeDocumentOf(FKind.Export)->RootName); }
    std::vector<TImportingObjectType> ImportTypeArr() const override { return {FKind.Import}; }
    TExportType GetExportType() const override { return FKind.Export; }
    void ReadObjectHeader(TImportingObjectHolder& h) override
    {
        const TXMLNodeBinding obj(h.XMLObject());
        h.SetSrcID(obj.AttrInt("ID"));
        // The document carries no name, so the source ID as text takes its place.
        h.SetName(QString::number(h.SrcID()));
        h.SetSrcGUID(obj.AttrGuid("GUID"));
        FindDBObjectByGUID(h);
    }
    pugi::xml_node FindXMLObjectByID(TImportingObjectType type, int id) override
    {
        TAbstObjImporter::FindXMLObjectByID(type, id);
        for (pugi::xml_node n = Root().child("Objects").child("Obj"); n; n = n.next_sibling("Obj"))
            if (n.attribute("ID").as_int() == id)
                return n;
        return {};
    }
    // Registers nothing by itself: an object enters the run when something else refers to it, and
    // FindXMLObjectByID then supplies its node.
    void AddAllObjects() override {}
    void PrepareSaveSQL() override {}
    // Reached when an object is to be added instead of matched; throwing stops the import with the
    // type and source ID in the message.
    void AddObjectAsNew(TImportingObjectHolder& h) override
    {
        throw EImportError(QStringLiteral("the stand-in adds nothing (%1 %2)").arg(ImportingObjectTypeToStr(h.Type())).arg(h.SrcID()));
    }

private:
    TStandInKind FKind;
};

// Assigning by key replaces an exporter the catalogue already has for that kind. The lambda keeps
// its own copy of the kind.
inline void AddStandInExporters(TExporterCatalogue& c)
{
    for (const TStandInKind& k : StandInKinds())
        c[k.Export] = [k](TExporter& e) { return std::make_unique<TStandInExporter>(e, k); };
}

// Appends to the list, so entries already in the catalogue stay where they are, unlike with the
// exporters.
inline void AddStandInImporters(TImporterCatalogue& c)
{
    for (const TStandInKind& k : StandInKinds())
        c.push_back({k.Export, {k.Import}, [k](TImporter& d) { return std::make_unique<TStandInImporter>(d, k); }});
}

} // namespace exchange_test
