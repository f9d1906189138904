/*
 * Turns database rows into the XML elements of the measure unit, nutrient, animal kind, phytase
 * and additivity matrix documents. Control comes in through ExportObject, which AddObjID of the
 * base class calls at most once per id in a run. An override lets the base check the type, fetches
 * its row with ObjectRow, appends an element under Dict() and passes the ids it refers to back to
 * AddObjID. That call can lead into another writer or back into the same one, so rows are read
 * with Run, whose statement is not shared, and an id is recorded before its references are
 * followed. AddDictExporters makes the writers known to a run.
 */
#include "exchange/export/DictExporters.h"

#include "platform/base/Values.h"

#include <algorithm>

namespace ExportRows {

// The row of `sql` (one parameter, the id); refused when there is none, so
// that a package never names an object it does not carry.
IStoredQuery ObjectRow(TAbstObjExporter& exporter, TExportType type, int id, TExportSql sql)
{
    // Run opens a statement of its own, so the caller can go on reading this row after a nested
    // export has run the same SQL for another id.
    IStoredQuery q = exporter.Owner().Store().Run(sql, {id});
    // The exception is an EExchangeError, so AddObjID adds the type and id of the object being
    // exported to its message.
    if (q->Eof())
        throw EExchangeError(QStringLiteral("Object ID=%1 type=%2 not found!").arg(id).arg(ExportTypeToStr(type)));
    return q;
}

// The stored GUID text in braces, upper case; empty when it is no GUID.
QUuid StoredGuid(const QString& text)
{
    // StrToGUIDNoBraces reports bad text with EConvertError. Catching it here lets an object with
    // an empty or damaged GUID travel with a null one instead of ending the whole run.
    try {
        return StrToGUIDNoBraces(text.trimmed());
    } catch (const EConvertError&) {
        return QUuid();
    }
}

QString DataLangName(const TExporter& run, const QString& table, const QString& key, const QString& field, int id)
{
    // LngNames sorts the data language first and the others by LANG_ID, so the first row is
    // already the best name there is. No row at all gives an empty string.
    IStoredQuery q = run.Store().LngNames(table, key, field, id, run.Context().DataLangID);
    return q->Eof() ? QString() : q->Fields(0).AsString();
}

// The names of an object in every language its per-language table holds,
// the data language first (a reader takes the first in its own language);
// without a row in the data language the first name stands in for it.
void WriteNamesInEveryLanguage(const TExporter& run, TXMLNameCollectionType_ct names, const QString& table, const QString& key,
                               const QString& field, int id)
{
    const TExchangeContext& ctx = run.Context();
    IStoredQuery q = run.Store().LngNames(table, key, field, id, ctx.DataLangID);
    // Collected before anything is written, because the leading element depends on what the first
    // usable row turns out to be.
    std::vector<std::pair<QString, QString>> rows; // language, name
    // A row whose LANG_ID is not in the language dictionary is dropped, since it has no short name
    // to travel under.
    for (; !q->Eof(); q->Next())
        if (const TLang* lang = ctx.LangByID(q->Fields(1).AsInteger()))
            rows.emplace_back(lang->ShortName, q->Fields(0).AsString());
    const QString dataLang = ctx.DataLangShortName();
    // With data language "ru" and rows en "Energy", de "Energie", the result is ru "Energy", en
    // "Energy", de "Energie". With no rows a single empty name in the data language is written, so
    // the collection has at least one entry.
    if (rows.empty() || rows.front().first != dataLang)
        rows.insert(rows.begin(), {dataLang, rows.empty() ? QString() : rows.front().second});
    for (const auto& [lang, name] : rows) {
        TXMLStringValueWithLanguageType_ct n = names.Add();
        n.SetLng(lang);
        n.SetValue(name);
    }
}

} // namespace ExportRows

using namespace ExportRows;

TMeasureUnitExporter::TMeasureUnitExporter(TExporter& owner) : TAbstObjExporter(owner)
{
    // The type has to be added before InitDocument, which writes the first type of the list into
    // the file header.
    AddExportType(etMeasureUnit);
    InitDocument(etMeasureUnit);
}

void TMeasureUnitExporter::ExportObject(TExportType type, int id)
{
    TAbstObjExporter::ExportObject(type, id);
    // Columns are read by position (0 measure type, 1 round digits, 2 GUID), so the column order
    // of SelectMeaDict and these indexes must change together.
    IStoredQuery q = ObjectRow(*this, type, id, TExportSql::SelectMeaDict);
    TXMLMeasureUnitType_mea unit = Dict().MeasureUnits().Add();
    TXMLObjectHeaderType_ct h = unit.Header();
    h.SetID(id);
    h.SetGUID(StoredGuid(q->Fields(2).AsString()));
    unit.SetMeasureType(q->Fields(0).AsInteger());
    unit.SetRoundDigits(q->Fields(1).AsInteger());
    WriteNamesInEveryLanguage(Owner(), h.Names(), QStringLiteral("MEA_DICT_LNG"), QStringLiteral("MEASURE_ID"), QStringLiteral("MEASURE_NAME"), id);
}

// One writer serves nutrients and their groups because both travel in the same document. etQlt is
// added first and so becomes the type named in the file header.
TQltExporter::TQltExporter(TExporter& owner) : TAbstObjExporter(owner)
{
    AddExportType(etQlt);
    AddExportType(etQltGroup);
    InitDocument(etQlt);
}

void TQltExporter::ExportObject(TExportType type, int id)
{
    TAbstObjExporter::ExportObject(type, id);
    // Groups asked for by id arrive here, while the group of a nutrient is written by the direct
    // call below. Both ways end in WriteQltGroup, whose own list prevents a second element.
    if (type == etQltGroup) {
        WriteQltGroup(id);
        return;
    }
    IStoredQuery q = ObjectRow(*this, type, id, TExportSql::SelectQltDict);
    const int groupID = q->Fields(0).AsInteger();
    const int units[3] = {q->Fields(3).AsInteger(), q->Fields(4).AsInteger(), q->Fields(5).AsInteger()};
    // Called directly and not through AddObjID, so the base's id list for etQltGroup does not
    // learn of this group; FGrpIDList does. A nutrient with group 0 has none to write.
    if (groupID != 0)
        WriteQltGroup(groupID);
    // The element is added after the group has been written, so a failure to find the group leaves
    // no half-filled nutrient behind.
    TXMLQltType_qlt qlt = Dict().QltList().Add();
    TXMLObjectHeaderWSNType_ct h = qlt.Header();
    h.SetID(id);
    h.SetGUID(StoredGuid(q->Fields(2).AsString()));
    h.SetSequenceID(q->Fields(1).AsInteger());
    const TExporter& run = Owner();
    WriteNamesInEveryLanguage(run, h.Names(), QStringLiteral("QLT_DICT_LNG"), QStringLiteral("QLT_ID"), QStringLiteral("QLT_NAME"), id);
    WriteNamesInEveryLanguage(run, h.ShortNames(), QStringLiteral("QLT_DICT_LNG"), QStringLiteral("QLT_ID"), QStringLiteral("QLT_SHORT_NAME"), id);
    // A ration or premix unit left empty travels as 0, read back as none.
    for (int unit : units)
        Owner().AddObjID(etMeasureUnit, unit);
    qlt.SetGroupID(groupID);
    TXMLMeasureIDsType_qlt m = qlt.MeasureIDs();
    m.SetMixedFeed(units[0]);
    m.SetRacion(units[1]);
    m.SetPremix(units[2]);
    TXMLQltRoundDigitsType_qlt r = qlt.RoundDigits();
    r.SetMixedFeed(q->Fields(6).AsInteger());
    r.SetRacion(q->Fields(7).AsInteger());
    r.SetPremix(q->Fields(8).AsInteger());
    qlt.SetExternalID(q->Fields(9).AsString());
    qlt.SetIsTraceElement(q->Fields(10).AsInteger() != 0);
}

// Recursion up the parent chain writes the topmost ancestor first, so a reader going through the
// list in order meets a parent before its children, except where the chain is a cycle.
void TQltExporter::WriteQltGroup(int groupID)
{
    // The list is kept sorted for this binary search. With {2, 7} and group 5 the position found
    // is that of 7, and inserting there gives {2, 5, 7}.
    const auto at = std::lower_bound(FGrpIDList.begin(), FGrpIDList.end(), groupID);
    if (at != FGrpIDList.end() && *at == groupID)
        return;
    // Recorded before the parent is followed: a cycle ends here.
    FGrpIDList.insert(at, groupID);
    IStoredQuery q = Owner().Store().Run(TExportSql::SelectQltGroups, {groupID});
    if (q->Eof())
        throw EExchangeError(QStringLiteral("QltGroup not found"));
    const int parent = q->Fields(0).AsInteger();
    const int sequence = q->Fields(1).AsInteger();
    const QUuid guid = StoredGuid(q->Fields(2).AsString());
    // The parent of group 1 is not followed, whatever its row holds, though the stored value still
    // goes out as its ParentID below.
    if (parent != 0 && groupID != 1)
        WriteQltGroup(parent);
    TXMLQltGroupType_qlt g = Dict().QltGroups().Add();
    g.SetHidden(false);
    g.SetParentID(parent);
    TXMLObjectHeaderType_ct h = g.Header();
    h.SetID(groupID);
    h.SetGUID(guid);
    h.SetSequenceID(sequence);
    WriteNamesInEveryLanguage(Owner(), h.Names(), QStringLiteral("QLT_GROUPS_LNG"), QStringLiteral("QLT_GROUP_ID"), QStringLiteral("QLT_GROUP_NAME"), groupID);
}

TBeastExporter::TBeastExporter(TExporter& owner) : TAbstObjExporter(owner)
{
    AddExportType(etBst);
    InitDocument(etBst);
}

void TBeastExporter::ExportObject(TExportType type, int id)
{
    TAbstObjExporter::ExportObject(type, id);
    IStoredQuery q = ObjectRow(*this, type, id, TExportSql::SelectBeast);
    // The values are taken out of the row before the parent is exported, which runs this method
    // again for another id.
    const int parent = q->Fields(0).AsInteger();
    const int sequence = q->Fields(1).AsInteger();
    const QUuid guid = StoredGuid(q->Fields(2).AsString());
    const QByteArray tpl = q->Fields(3).AsBytes();
    // Ends at a parent of 0, which stands for none, and at a kind already listed. The id of this
    // kind was listed before this method started, so a cycle of parents ends as well.
    AddObjID(etBst, parent); // the parent's element comes first
    TXMLBeastType_bst b = Dict().Beasts().Add();
    TXMLObjectHeaderType_ct h = b.Header();
    h.SetID(id);
    h.SetGUID(guid);
    h.SetSequenceID(sequence);
    WriteNamesInEveryLanguage(Owner(), h.Names(), QStringLiteral("BEAST_LNG"), QStringLiteral("BST_ID"), QStringLiteral("NAME"), id);
    b.SetParentID(parent);
    // An empty file name tells the reader that the kind has no template, and no entry is added to
    // the package.
    if (tpl.isEmpty()) {
        b.SetEconomicTemplateFile(QString());
        return;
    }
    b.SetEconomicTemplateFile(BeastEconomicTemplateEntry(id));
    // The entry name must be the one written into the element above, as that is the link from the
    // kind to its template. AddBlob throws when no package is open, so MakePkt has to come before
    // the export of a kind with a template.
    Owner().AddBlob(tpl, BeastEconomicTemplateEntry(id));
}

TPhytaseDctExporter::TPhytaseDctExporter(TExporter& owner) : TAbstObjExporter(owner)
{
    AddExportType(etPhytaseTensor);
    InitDocument(etPhytaseTensor);
}

// Writes one set as a three-level tree: a tensor per animal kind table, a nutrient element per
// curve, and the dose and coefficient points of that curve.
void TPhytaseDctExporter::ExportObject(TExportType type, int id)
{
    TAbstObjExporter::ExportObject(type, id);
    TExporter& run = Owner();
    IStoredQuery set = ObjectRow(*this, type, id, TExportSql::SelectFtuTensorList);
    TXMLPhytaseTensorListType_pht list = Dict().PhytaseTensorLists().Add();
    list.SetID(id);
    list.SetName(set->Fields(0).AsString());
    list.SetGUID(StoredGuid(set->Fields(1).AsString()));
    // The coefficients are in the nutrient's base unit.
    IStoredQuery rows = run.Store().Run(TExportSql::SelectFtuTensor, {id});
    struct TCurve {
        int Tensor, Beast, Curve, Qlt, Measure;
    };
    // The rows are flat, one per curve with its table's columns repeated, and are read to the end
    // before the nested exports and the point queries start.
    std::vector<TCurve> curves;
    for (; !rows->Eof(); rows->Next())
        curves.push_back({rows->Fields(0).AsInteger(), rows->Fields(1).AsInteger(), rows->Fields(2).AsInteger(), rows->Fields(3).AsInteger(),
                          rows->Fields(4).AsInteger()});
    TXMLPhytaseTensorType_pht tensor;
    int lastTensor = 0;
    for (const TCurve& c : curves) {
        // Opens a new element when the table id changes, so the rows of one table must stand
        // together. Ids 7, 7, 9 give two elements, the first with two curves; 7, 9, 7 would give
        // three. The IsNull test opens the first element even if its id equals the starting value
        // 0.
        if (tensor.IsNull() || c.Tensor != lastTensor) {
            lastTensor = c.Tensor;
            tensor = list.Add();
            run.AddObjID(etBst, c.Beast);
            tensor.SetBeastID(c.Beast);
        }
        // The tensor element with its animal kind has been added by now, so a table without curves
        // still travels, just without nutrient elements.
        if (c.Curve == 0)
            continue; // a table without curves
        TXMLPhytaseTensorQltType_pht qlt = tensor.Add();
        run.AddObjID(etQlt, c.Qlt);
        qlt.SetQltID(c.Qlt);
        run.AddObjID(etMeasureUnit, c.Measure);
        qlt.SetMeasureID(c.Measure);
        IStoredQuery points = run.Store().Run(TExportSql::SelectFtuTensorValues, {c.Curve});
        for (; !points->Eof(); points->Next()) {
            TXMLPhytaseTensorValueType_pht v = qlt.Add();
            v.SetDose(points->Fields(0).AsDouble());
            v.SetCoeff(points->Fields(1).AsDouble()); // an empty coefficient travels as 0
        }
    }
}

TAdditivityMatrixExporter::TAdditivityMatrixExporter(TExporter& owner) : TAbstObjExporter(owner)
{
    AddExportType(etAddMatrix);
    InitDocument(etAddMatrix);
}

void TAdditivityMatrixExporter::ExportObject(TExportType type, int id)
{
    TAbstObjExporter::ExportObject(type, id);
    TExporter& run = Owner();
    // Shorthand for the statements that take one key: the matrix id for columns, rows and
    // coefficients, the column or row id for their details.
    auto rows = [&](TExportSql sql, int key) { return run.Store().Run(sql, {key}); };
    IStoredQuery m = ObjectRow(*this, type, id, TExportSql::SelectFermentAddMxs);
    TXMLAdditivityMatrixType_am matrix = Dict().AdditivityMatrixList().Add();
    TXMLObjectHeaderType_ct h = matrix.Header();
    h.SetID(id);
    h.SetGUID(StoredGuid(m->Fields(0).AsString()));
    // The matrix row supplies no sequence number here, so 0 is written in its place.
    h.SetSequenceID(0);
    WriteNamesInEveryLanguage(run, h.Names(), QStringLiteral("FERMENT_ADD_MXS_LNG"), QStringLiteral("FERMENT_ADD_MX_ID"), QStringLiteral("FERMENT_ADD_MX_NAME"), id);
    std::vector<int> columns, matrixRows;
    for (IStoredQuery q = rows(TExportSql::SelectFermentAddMxColumns, id); !q->Eof(); q->Next())
        columns.push_back(q->Fields(0).AsInteger());
    for (IStoredQuery q = rows(TExportSql::SelectFermentAddMxRows, id); !q->Eof(); q->Next())
        matrixRows.push_back(q->Fields(0).AsInteger());
    // The list is asked for only when it will get an entry, so a matrix without columns has no
    // empty list element. Rows, categories and coefficients are handled the same way.
    if (!columns.empty()) {
        TXMLColumns_am cols = matrix.Columns();
        for (int c : columns) {
            TXMLColumnType_am col = cols.Add();
            col.SetID(c);
            // The pairs are read out in full before the loop below, where registering a nutrient
            // can export its group and units too.
            std::vector<std::pair<int, int>> entries;
            for (IStoredQuery q = rows(TExportSql::SelectFermentAddMxColQltGrp, c); !q->Eof(); q->Next())
                entries.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).AsInteger());
            for (const auto& [qlt, group] : entries) {
                TXMLQltOrGrpIDType_am e = col.Add();
                // Both ids of a pair are registered and written as they are; an entry (12, 0)
                // exports nutrient 12, adds no group element and records group 0.
                run.AddObjID(etQlt, qlt);
                e.SetQltID(qlt);
                run.AddObjID(etQltGroup, group);
                e.SetQltGroupID(group);
            }
        }
    }
    if (!matrixRows.empty()) {
        TXMLRows_am rowList = matrix.Rows();
        for (int r : matrixRows) {
            TXMLRowType_am row = rowList.Add();
            row.SetID(r);
            IStoredQuery q = rows(TExportSql::SelectFermentAddMxRowCtgs, r);
            // The row element with its id is already in the list and stays there, as coefficients
            // refer to rows by that id.
            if (q->Eof())
                continue; // no category: no list
            TXMLIDListType_ct cats = row.FmntCat();
            for (; !q->Eof(); q->Next())
                cats.AddID(q->Fields(0).AsInteger());
        }
    }
    IStoredQuery q = rows(TExportSql::SelectFermentAddMxCoeff, id);
    if (q->Eof())
        return;
    TXMLCoeffs_am coeffs = matrix.Coeffs();
    for (; !q->Eof(); q->Next()) {
        TXMLCoefficientType_am c = coeffs.Add();
        // The three ids point to the columns, rows and categories written above; none of them is
        // registered with the driver here.
        c.SetColID(q->Fields(0).AsInteger());
        c.SetRowID(q->Fields(1).AsInteger());
        c.SetFmntCatID(q->Fields(2).AsInteger());
        c.SetValue(q->Fields(3).AsDouble());
    }
}

void AddDictExporters(TExporterCatalogue& catalogue)
{
    catalogue[etAddMatrix] = [](TExporter& run) { return std::make_unique<TAdditivityMatrixExporter>(run); };
    catalogue[etPhytaseTensor] = [](TExporter& run) { return std::make_unique<TPhytaseDctExporter>(run); };
    catalogue[etMeasureUnit] = [](TExporter& run) { return std::make_unique<TMeasureUnitExporter>(run); };
    // Both kinds get the same factory, yet a run creates one writer: RegisterExporter first asks
    // the existing writers whether they handle the type, so whichever kind comes first creates the
    // writer for both.
    const TObjExporterFactory qlt = [](TExporter& run) { return std::make_unique<TQltExporter>(run); };
    catalogue[etQlt] = qlt;
    catalogue[etQltGroup] = qlt;
    catalogue[etBst] = [](TExporter& run) { return std::make_unique<TBeastExporter>(run); };
}
