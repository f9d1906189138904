/*
 * Turns a recipe document into database rows in two stages. While reading, AddAllObjects registers
 * the recipes, AddChildObjects pulls in the recipes and namings they refer to, and
 * ReadObjectHeader gives each holder its source ID and GUID and looks for a match in the database.
 * For a holder that has to be added, AddObjectAsNew writes the rows and stores the new ID in the
 * holder, where later rows find it through GetDstIDByID. Statements holds the prepared inserts for
 * the whole life of the importer, all on the owner's transaction.
 */
#pragma once
// An importer of the recipe document for the engine's tests: a recipe's
// document row, its sheet rows and its lines (with their enzyme effects),
// and the names of the sheet rows as objects of their own. The program's
// recipe importer writes whole recipes through the recipe model.

#include "exchange/export/binding/RcpDocument_rcp.h"
#include "exchange/import/Importer.h"
#include "core/database/QueryHelpers.h"
#include "platform/base/Values.h"

namespace exchange_test {

class TRcpTestImporter : public TTAbstObjImporterWithFmntAffection {
public:
    using TTAbstObjImporterWithFmntAffection::TTAbstObjImporterWithFmntAffection;

    // Refuses the n-th recipe it is to write (1-based; 0: none), after the earlier ones are written.
    static inline int FailAt = 0;

    // FVersion and FFileName describe the document this importer reads; DocumentShape,
    // ImportTypeArr and GetExportType must stay in step with them.
    void InitImporter() override
    {
        FVersion = 2;
        FFileName = QStringLiteral("RcpList.xml");
        // Matched by GUID and the namings by name, as the engine keeps the kinds.
    }
    const TXmlShape& DocumentShape() const override { return ExchangeShapes::RcpList(); }
    std::vector<TImportingObjectType> ImportTypeArr() const override { return {iotRcp, iotOVPNaming}; }
    TExportType GetExportType() const override { return etRcp; }
    QString GetImportTypeName(TImportingObjectType type) const override
    {
        return type == iotRcp ? QStringLiteral("Рецепты") : type == iotOVPNaming ? QStringLiteral("Статьи затрат")
                                                                                : TAbstObjImporter::GetImportTypeName(type);
    }

    TXMLRcpListType_rcp Doc() const { return TXMLRcpListType_rcp(Root()); }

    // The GUID is set before FindDBObjectByGUID because the lookup takes nothing but the holder. A
    // recipe is named by its StrNum, while a naming takes its name from the multi-language list
    // through the owner.
    void ReadObjectHeader(TImportingObjectHolder& h) override
    {
        if (h.Type() == iotRcp) {
            const TXMLRcpType_rcp r(h.XMLObject());
            h.SetSrcID(r.ID());
            h.SetName(r.StrNum());
            h.SetSrcGUID(r.RCPGUID());
            FindDBObjectByGUID(h);
            h.SetSequenceID(r.DocNum());
        } else {
            const TXMLOVPNamingType_rcp n(h.XMLObject());
            h.SetSrcID(n.ID());
            h.SetName(Owner().GetNameFromXML(n.Naming()));
            h.SetSrcGUID(n.GUID());
            FindDBObjectByGUID(h);
        }
    }

    // Yields an empty node for a recipe ID that the document does not hold. The base call comes
    // first and its result is not used.
    pugi::xml_node FindXMLObjectByID(TImportingObjectType type, int id) override
    {
        TAbstObjImporter::FindXMLObjectByID(type, id);
        if (type == iotRcp) {
            for (const auto& r : Doc().RcpList().Items())
                if (r.ID() == id)
                    return r.Node();
            return {};
        }
        return Doc().OVPNamingList().ByID(id).Node();
    }

    // Registers recipes alone; namings enter through AddChildObjects, when a recipe's sheet uses
    // them. The GetByID check leaves out a recipe already listed, for instance one that an earlier
    // recipe's line brought in.
    void AddAllObjects() override
    {
        for (const auto& r : Doc().RcpList().Items())
            if (!GetOrCreateObjectList(iotRcp).GetByID(r.ID()))
                NewImportingObject(iotRcp, r.Node());
    }

    void AddChildObjects(TImportingObjectHolder& h) override
    {
        if (h.Type() != iotRcp)
            return;
        const TXMLRcpType_rcp r(h.XMLObject());
        // An ID of 0 means no reference and is skipped. Lines with DocID 7, 0 and 7 leave a single
        // subholder for recipe 7, since the std::find check drops the repeat. A null result from
        // the owner is not added either.
        auto add = [&](TImportingObjectType type, int id) {
            if (id == 0)
                return;
            TImportingObjectHolder* sub = Owner().NewImportingObject(type, id);
            if (sub && std::find(h.Subholders().begin(), h.Subholders().end(), sub) == h.Subholders().end())
                h.AddSubholder(sub);
        };
        for (const auto& line : r.RcpRawList().Items())
            add(iotRcp, line.DocID());
        for (const auto& sheet : r.OVPAlgList().Items())
            for (const auto& item : sheet.Items())
                add(iotOVPNaming, item.NamingID());
    }

    // Recipes return false here, so a recipe is matched by its GUID and not by a name that two
    // different recipes could share.
    bool FindObjectByNames(int& id, TImportingObjectHolder& h) override
    {
        if (h.Type() != iotOVPNaming)
            return false;
        return FindObjectByNameList(iotOVPNaming, TXMLOVPNamingType_rcp(h.XMLObject()).Naming(), nullptr, id);
    }

    // The names through the engine's statement, the rest its own.
    void PrepareSaveSQL() override { AddSaveSQL(2, TImportSql::InsertOvpAlgValNamingLng); }
    // Prepares the inserts on the first call and hands back the same map afterwards. Keys 1 and 2
    // are for namings, 3 and 4 for the recipe's two head rows, 5 for sheet rows and 6 for lines.
    // The order of values in each ExecPreparedFIBSQL call must follow the column order given here.
    std::map<int, IGCFIBQuery>& Statements()
    {
        if (!FSql.empty())
            return FSql;
        const auto AddSaveSQL = [&](int key, const QString& sql) {
            FSql[key] = PrepareFIBSQLQuery(Owner().Database(), sql, &Owner().Transaction());
        };
        AddSaveSQL(1, QStringLiteral("insert into OVP_ALG_VAL_NAMING (OAVN_ID, GUID) values (?, ?)"));
        AddSaveSQL(2, QStringLiteral("insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (?, ?, ?)"));
        AddSaveSQL(3, QStringLiteral("insert into DOC_DCT (DOC_ID, DOC_TYPE_ID, DOC_NUM, STRNUM, DOC_GROUP_ID, CDATE) values (?, ?, ?, ?, ?, ?)"));
        AddSaveSQL(4, QStringLiteral("insert into RCPLIST (RCP_ID, RCP_GUID, QNT) values (?, ?, ?)"));
        // RCP_OVP_ID comes from the generator inside the statement, so eleven columns take ten
        // parameters. Nothing refers to that ID later, unlike RCPREP_ID, which the caller has to
        // know.
        AddSaveSQL(5, QStringLiteral("insert into RCP_OVP (RCP_OVP_ID, RCP_ID, DOC_TYPE_ID, SEQUENCE_ID, ARGUMENT, ALG_TYPE_ID, VAL, FLAG, "
                                     "ROUND_DIGITS, EXPRESSION, OAVN_ID) values (gen_id(RCP_OVP_GEN, 1), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        AddSaveSQL(6, QStringLiteral("insert into RCPREP (RCPREP_ID, RCP_ID, RAW_ID, RAW_PERCENT, DOC_ID, SEQUENCE_ID) values (?, ?, ?, ?, ?, ?)"));
        return FSql;
    }

    void AddObjectAsNew(TImportingObjectHolder& h) override
    {
        auto& sql = Statements();
        // A naming is complete after its own row and its names, and it returns before the recipe
        // counter, so FailAt counts recipes alone. The 2 passed to SaveObjectNames is the key
        // registered in PrepareSaveSQL.
        if (h.Type() == iotOVPNaming) {
            const int id = NewIDFromGenerator(QStringLiteral("OVP_ALG_VAL_NAMING_GEN"));
            h.SetDstID(id);
            ExecPreparedFIBSQL(sql.at(1), {id, GUIDToStrNoBraces(h.SrcGUID())});
            GetSaveSQLList();
            SaveObjectNames(2, id, TXMLOVPNamingType_rcp(h.XMLObject()).Naming(), nullptr);
            return;
        }
        const TXMLRcpType_rcp r(h.XMLObject());
        // What it refers to first.
        std::map<int, QVariant> used;
        // Target IDs of the referenced recipes are resolved before this recipe gets its own ID or
        // any row, and kept by source ID for the line inserts below. Repeated DocIDs simply
        // overwrite the same entry.
        for (const auto& line : r.RcpRawList().Items())
            if (line.DocID())
                used[line.DocID()] = GetDstIDByID(iotRcp, line.DocID(), true);
        // With FailAt 2 the first recipe raises FWritten to 1 and is written; the second raises it
        // to 2 and throws before its first insert. With FailAt 0 the condition stops early and the
        // counter stays put.
        if (FailAt > 0 && ++FWritten == FailAt)
            throw EImportError(QStringLiteral("injected fault"));
        // One ID serves both head rows, so RCP_ID in RCPLIST equals DOC_ID in DOC_DCT. The sheet
        // rows and lines hang on it too.
        const int id = KeepOrNewID(h.SrcID(), QStringLiteral("DOC_DCT"), QStringLiteral("DOC_ID"), QStringLiteral("DOC_DCT_GEN"));
        h.SetDstID(id);
        // The document group comes from the parameters of the import run, not from the recipe
        // document.
        ExecPreparedFIBSQL(sql.at(3), {id, r.DocType(), r.DocNum(), r.StrNum(), Owner().Parameters().GetValue(QStringLiteral("Kombikorm.GroupID")),
                                       r.CreationDate()});
        ExecPreparedFIBSQL(sql.at(4), {id, GUIDToStrNoBraces(h.SrcGUID()), r.Qnt()});
        for (const auto& sheet : r.OVPAlgList().Items())
            for (const auto& item : sheet.Items())
                ExecPreparedFIBSQL(sql.at(5), {id, sheet.DocTypeID(), item.SequenceID(), item.Argument(), item.AlgTypeID(), item.Val(),
                                               item.Flag(), item.RoundDigits(), item.Expression(),
                                               GetDstIDByID(iotOVPNaming, item.NamingID(), false)});
        for (const auto& line : r.RcpRawList().Items()) {
            // The line's ID is drawn ahead of the insert because SaveFmntAffection needs it to
            // attach the effects to this line.
            const int rep = int(GenID(Owner().Database(), QStringLiteral("RCPREP_GEN"), 1));
            // A line without a recipe of its own stores a null DOC_ID rather than 0. For a nonzero
            // DocID the entry in used was filled by the loop above.
            ExecPreparedFIBSQL(sql.at(6), {rep, id, line.RawID(), line.RawPercent(), line.DocID() ? used[line.DocID()] : QVariant(),
                                           line.V_2().SequenceID()});
            SaveFmntAffection(rep, line.FmntAff());
        }
    }

protected:
    // These four overrides point the inherited saving of enzyme effects at the recipe tables and
    // their generator.
    TImportSql GetFmntAffClearSQLText() const override { return TImportSql::DeleteRcpFmntAffRaw; }
    TImportSql GetFmntAffRawInsertSQLText() const override { return TImportSql::InsertRcpFmntAffRaw; }
    TImportSql GetFmntAffQltInsertSQLText() const override { return TImportSql::InsertRcpFmntAffQlt; }
    QString GetFmntAffRawGenName() const override { return QStringLiteral("RCP_FMNT_AFF_RAW_GEN"); }

private:
    // Counts per importer object, whereas FailAt is static and keeps its value across importers
    // until a test resets it.
    int FWritten = 0;
    std::map<int, IGCFIBQuery> FSql;
};

// The factory builds a fresh importer on each call, so the recipe count starts from 0 for every
// import run. The listed types match ImportTypeArr.
inline TImporterCatalogue RcpTestCatalogue()
{
    return {{etRcp, {iotRcp, iotOVPNaming}, [](TImporter& d) { return std::make_unique<TRcpTestImporter>(d); }}};
}

} // namespace exchange_test
