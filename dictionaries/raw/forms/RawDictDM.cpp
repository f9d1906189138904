/*
 * Keeps the raw-material window supplied with data: grid rows copied from the context's
 * dictionary, tables for printing, and figures fetched from the accounting system. The grid side
 * answers the base class through overrides, which decide what is hidden and copy one object into
 * the current row. A cross print first fills three tables tied together by RAW_ID and QLT_ID, and
 * the report then asks for a cell value at their current rows. The price fetch is static and runs
 * in one pass: connect, collect rows, send one request, parse the whole reply, then hand over the
 * records. Connection, settings and report loader all come from the context, so two contexts can
 * answer differently.
 */
#include "dictionaries/raw/forms/RawDictDM.h"

#include "dictionaries/raw/forms/RawFormsHost.h"
#include "core/ProgramSettings.h"
#include "core/forms/ReportGlue.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/model/ObjectTree.h"
#include "dictionaries/raw/forms/DictReportData.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/raw/forms/RawQltFrame.h"
#include "dictionaries/raw/storage/RawListsStorage.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/base/ScreenCursor.h"

#include <QAction>
#include <cmath>
#include <set>

namespace {

// A number of the reply: "." or "," as separator, empty is 0.
double ReplyNumber(const QString& field)
{
    const QString text = field.trimmed();
    if (text.isEmpty())
        return 0;
    // The comma is replaced in a copy, so that the error below can quote the text as the reply had
    // it.
    QString plain = text;
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // "nan" and "inf" read as numbers but are none.
    if (!ok || !std::isfinite(value))
        throw EConvertError(Fmt(QStringLiteral("'%s' is not a valid floating point value"), text));
    return value;
}

} // namespace

// ---------------------------------------------------------------- accounting system

namespace {

// The connection of a context.
struct TRawAccounting {
    // The default raises instead of being an empty function, so a fetch in a context without its
    // own connector ends in a readable message.
    TRawAccountingConnector Connect = []() -> std::shared_ptr<IRawAccountingServer> {
        throw Exception(LC("Невозможно запустить 1С!"));
    };
};

} // namespace

// Gives a reference to the context's own slot, so assigning to the result replaces the connector
// for later fetches in that context.
TRawAccountingConnector& RawAccountingConnectorOf(const TAppContext& context)
{
    return context.Service<TRawAccounting>().Connect;
}

namespace RawPrices1C {

QString Request(const std::vector<std::pair<int, QString>>& rows)
{
    QString request;
    // Each row brings only its leading "$"; the closing one is added once after the loop, so
    // neighbouring records share a single separator.
    for (const auto& [rawID, externalID] : rows)
        request += QLatin1Char('$') + QString::number(rawID) + QLatin1Char('/') + externalID;
    return request + QLatin1Char('$');
}

QString EvalExpression(const QString& request)
{
    QString quoted = request;
    // Quotes are doubled before the outer pair is added, otherwise the delimiters of the argument
    // would be doubled too. A key A"B thus travels as A""B inside the string.
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("ОстаткиСырьяДляРецептов(\"") + quoted + QStringLiteral("\")");
}

// Cuts the reply at "$" and each record at "/". For "$12/3,5/40$" the empty pieces at both ends
// are skipped and one record remains: RawID 12, Qnt 3.5, Price 40. An empty reply or a lone "$"
// gives no records. One bad field raises, and then nothing of the reply is returned.
std::vector<TRawPriceRecord> ParseReply(const QString& reply)
{
    std::vector<TRawPriceRecord> records;
    for (const QString& record : reply.split(QLatin1Char('$'), Qt::SkipEmptyParts)) {
        const QStringList fields = record.split(QLatin1Char('/'));
        TRawPriceRecord r;
        bool ok = false;
        // The id has no default: an empty one, as in "/5/7", raises, unlike the two numbers after
        // it.
        r.RawID = fields.value(0).trimmed().toInt(&ok);
        if (!ok)
            throw EConvertError(Fmt(QStringLiteral("'%s' is not a valid integer value"), fields.value(0)));
        // value() gives an empty string for a field the record lacks, and ReplyNumber reads that
        // as 0, so "12/5" means quantity 5 and price 0.
        r.Qnt = ReplyNumber(fields.value(1));
        r.Price = ReplyNumber(fields.value(2));
        records.push_back(r);
    }
    return records;
}

} // namespace RawPrices1C

void TdmRawDict::FillRawPrices(const TAppContext& context, TDataSet& dataSet, const TRawImportSetter& setter)
{
    FillRawPricesFrom1C(context, dataSet, setter);
}

// Connects before it touches the data set, so a failed connection leaves the rows and their
// quantities as they were. The data set is walked twice, once to build the request and once to
// place the reply, and the cursor is not put back afterwards.
void TdmRawDict::FillRawPricesFrom1C(const TAppContext& context, TDataSet& dataSet, const TRawImportSetter& setter)
{
    const std::shared_ptr<IRawAccountingServer> server = RawAccountingConnectorOf(context)();
    // A connector may also return null instead of raising; both end in the same message.
    if (!server)
        throw Exception(LC("Невозможно запустить 1С!"));
    TFbDatabase* db = context.MainDatabase();
    TField* rawIDField = &dataSet.FieldByName(QStringLiteral("RAW_ID"));
    // RAW_RQNT is optional, so it is looked up with FindField and tested for null before use.
    TField* quantity = dataSet.FindField(QStringLiteral("RAW_RQNT"));
    std::vector<std::pair<int, QString>> rows;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        const int rawID = rawIDField->AsInteger();
        rows.emplace_back(rawID, TRawFormsStorage(db).ExternalID(rawID));
        // Old quantities are emptied before the request, so a raw material the reply leaves out
        // does not go on showing an earlier figure. Rows that are already Null are spared the
        // edit.
        if (quantity && !quantity->IsNull()) {
            dataSet.Edit();
            quantity->Clear();
            dataSet.Post();
        }
    }
    const QString request = RawPrices1C::Request(rows);
    // Version 0, which also stands in for missing settings, selects the call that wraps the
    // request in an expression; other versions receive the bare request.
    const int version = context.Settings ? context.Settings->Version_1C() : 0;
    const QString reply = version != 0 ? server->CallMethod(QStringLiteral("PrepareDataForPabulon"), request)
                                       : server->CallMethod(QStringLiteral("EvalExpr"), RawPrices1C::EvalExpression(request));
    // The loop above ended at Eof; the comparison below needs the cursor on the first row.
    dataSet.First();
    // The reply is parsed completely before the first setter call, so a malformed record means
    // that no row is set. With rows 12, 15, 18 and a reply for 12 and 18, the first record matches
    // at once, Next moves to 15, and 18 is then found by Locate. Records whose id is not in the
    // data set are passed over.
    for (const TRawPriceRecord& r : RawPrices1C::ParseReply(reply)) {
        // Replies in the order of the request need no search.
        if ((!dataSet.Eof() && rawIDField->AsInteger() == r.RawID) || dataSet.Locate(QStringLiteral("RAW_ID"), r.RawID))
            setter(r.RawID, r.Qnt, r.Price);
        // Steps to the row the next record is expected on. If the setter has moved the cursor, the
        // next comparison fails and Locate finds the row instead.
        dataSet.Next();
    }
}

// ---------------------------------------------------------------- the module

TdmRawDict::TdmRawDict(const TAppContext& context, bool filterByBeast)
    : TdmAbstDict(context), FRaws(&context), FFilterByBeast(filterByBeast)
{
    setObjectName(QStringLiteral("dmRawDict"));
    mdsDct.AddField(QStringLiteral("RAW_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("RAW_NAME"), ftWideString, 128).SetDisplayLabel(QStringLiteral("Наименование"));
    mdsDct.AddField(QStringLiteral("RAW_SHORT_NAME"), ftWideString, 32).SetDisplayLabel(QStringLiteral("Сокр. наименование"));
    mdsDct.AddField(QStringLiteral("RAW_GROUP_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("SEQ_GROUP_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("EXTERNAL_ID"), ftWideString, 38);

    // The print tables mirror the cross: one row per raw material, one per nutrient, and one per
    // value keyed by both ids. They are created once here and refilled for each print.
    mdsPrintRawQltCross.AddField(QStringLiteral("RAW_ID"), ftInteger);
    mdsPrintRawQltCross.AddField(QStringLiteral("QLT_ID"), ftInteger);
    mdsPrintRawQltCross.AddField(QStringLiteral("QLT_VAL"), ftFloat);
    mdsPrintQlt.AddField(QStringLiteral("QLT_ID"), ftInteger);
    mdsPrintQlt.AddField(QStringLiteral("QLT_NAME"), ftWideString, 32);
    mdsPrintQlt.AddField(QStringLiteral("MEASURE_NAME"), ftWideString, 16);
    mdsPrintQlt.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    mdsPrintRaw.AddField(QStringLiteral("RAW_ID"), ftInteger);
    mdsPrintRaw.AddField(QStringLiteral("RAW_NAME"), ftWideString, 128);
    mdsPrintRaw.AddField(QStringLiteral("SEQ_GROUP_ID"), ftInteger);
    mdsPrintRaw.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    for (TMemTableEh* table : {&mdsPrintRawQltCross, &mdsPrintQlt, &mdsPrintRaw})
        table->CreateDataSet();
}

TdmRawDict::~TdmRawDict() = default;

// The result can be null; the methods below that use the dictionary directly test for that.
TBaseDct* TdmRawDict::GetDct() const { return AppRawDct(Raws()); }

const CAbstDctObjClass& TdmRawDict::GetDctObjClass() const
{
    // Returned by reference, so the object has to outlive the call; the static local is made on
    // first use and shared by all modules.
    static const TDctObjClassOf<TRaw> cls;
    return cls;
}

TRaw* TdmRawDict::CurrRaw() const { return dynamic_cast<TRaw*>(CurrDctObj()); }

void TdmRawDict::SetFilterByBeast(bool value)
{
    if (value == FFilterByBeast)
        return;
    // The flag has to change before the refresh, because IsDctObjFilteredOut reads it while
    // deciding which rows stay.
    FFilterByBeast = value;
    RefreshDctData(CurrGroupID(), QString());
}

// The tests run from the strictest to the loosest. The program's own ids are hidden whatever the
// filter says. With the filter on, a raw material without animal kinds is shown to everyone, and
// one with kinds needs a match with the user's.
bool TdmRawDict::IsDctObjFilteredOut(const TAbstDctObject* object) const
{
    // The program's own lines: the concentrate and ration products and the
    // stubs that carry nested recipes in a recipe.
    const int id = object->ID();
    if (id == 100 || id == 101 || (id >= TRaw::FirstStubRawID && id <= TRaw::LastStubRawID))
        return true;
    auto* raw = const_cast<TRaw*>(dynamic_cast<const TRaw*>(object));
    if (!FFilterByBeast || !raw || raw->BeastList().Count() == 0)
        return false;
    // A user without kinds matches nothing, so such a user sees just the raw materials that name
    // no kinds themselves.
    const TBeastList* userKinds = Raws().CurrentUserBeasts();
    if (!userKinds || userKinds->Count() == 0)
        return true;
    return !raw->BeastList().HasBeastFromList(userKinds, Raws().BeastDct());
}

// Assigns the fields of the current row and nothing more; opening the row for editing and posting
// it are left to the caller. The static cast relies on the dictionary holding TRaw objects, the
// class GetDctObjClass reports.
void TdmRawDict::FillDctDSRecord(TAbstDctObject* object, bool)
{
    auto* raw = static_cast<TRaw*>(object);
    TRawDct* raws = AppRawDct(Raws());
    const auto* group = raws ? raws->GetGroup(raw->GroupID()) : nullptr;
    mdsDct.FieldByName(QStringLiteral("RAW_ID")).SetValue(raw->RawID());
    mdsDct.FieldByName(QStringLiteral("RAW_NAME")).SetValue(raw->RawName());
    mdsDct.FieldByName(QStringLiteral("RAW_SHORT_NAME")).SetValue(raw->RawShortName());
    mdsDct.FieldByName(QStringLiteral("RAW_GROUP_ID")).SetValue(raw->GroupID());
    mdsDct.FieldByName(QStringLiteral("SEQUENCE_ID")).SetValue(raw->SequenceID());
    // The group's order is copied into each row, so rows can be ordered by group without looking
    // the group up; an unknown group counts as 0.
    mdsDct.FieldByName(QStringLiteral("SEQ_GROUP_ID")).SetValue(group ? group->SequenceID() : 0);
    mdsDct.FieldByName(QStringLiteral("EXTERNAL_ID")).SetValue(raw->ExternalID());
}

// ---------------------------------------------------------------- prints

void TdmRawDict::PrepareRawQltCross(int rawGroupID)
{
    // Emptied before the first early return, so that a missing dictionary or an unknown group
    // gives an empty print and not the rows of the previous one.
    for (TMemTableEh* table : {&mdsPrintRawQltCross, &mdsPrintQlt, &mdsPrintRaw})
        table->EmptyTable();
    TRawDct* raws = AppRawDct(Raws());
    if (!raws)
        return;
    std::vector<TAbstDctObject*> objects;
    if (TAbstObjectTreeNode* node = raws->DctTree()->NodeByID(rawGroupID))
        static_cast<TBaseDctGroup*>(node->NodeObject())->CollectSubObjects(objects);
    std::set<int> baseQlts;
    for (int qltID : TBaseQltStorage(Raws().MainDatabase(), QStringLiteral("RAW_BASE_QLT"), Tran()).QltIDs())
        baseQlts.insert(qltID);
    TQltDct* qlts = Raws().QltDct();
    std::set<int> printedQlts;
    std::vector<std::vector<QVariant>> rawRows, qltRows, cells;
    for (TAbstDctObject* object : objects) {
        auto* raw = dynamic_cast<TRaw*>(object);
        if (!raw)
            continue;
        const auto* group = raws->GetGroup(raw->GroupID());
        // AppendRows takes bare values, so their order must follow the AddField order in the
        // constructor. The short name goes into RAW_NAME here.
        rawRows.push_back({raw->RawID(), raw->RawShortName(), group ? group->SequenceID() : 0, raw->SequenceID()});
        for (const auto& [qltID, value] : raw->RawQltList().Items()) {
            // A value is printed when its nutrient is in the base list, is not virtual and, by the
            // next test, is known to the dictionary.
            if (!baseQlts.count(qltID) || IsVirtualNutrient(qlts, qltID))
                continue;
            TQltDctItem* qlt = qlts ? qlts->GetByID(qltID) : nullptr;
            if (!qlt)
                continue;
            // insert().second is true just the first time an id is seen. If raw materials 5 and 6
            // both have nutrient 3, the nutrient table gets one row and the cross table two cells.
            // A nutrient that none of them has gets no row.
            if (printedQlts.insert(qltID).second) {
                const TMeasure* base = qlt->BaseMeasure();
                qltRows.push_back({qltID, qlt->QltName(), base ? base->Name() : QString(), qlt->SequenceID()});
            }
            cells.push_back({raw->RawID(), qltID, value->Value()});
        }
    }
    mdsPrintRaw.AppendRows(std::move(rawRows));
    mdsPrintQlt.AppendRows(std::move(qltRows));
    mdsPrintRawQltCross.AppendRows(std::move(cells));
    mdsPrintQlt.Filtering().SortByFields(QStringLiteral("SEQUENCE_ID"));
    SortAndLocate(&mdsPrintRaw, QStringLiteral("RAW_ID"), QStringLiteral("SEQUENCE_ID"));
}

// Answers for the rows the raw-material and nutrient tables stand on at that moment, so the report
// must have moved both before it asks. Other variable names leave the value untouched.
void TdmRawDict::frReportGetValue(const QString& varName, QVariant& value)
{
    if (varName.compare(QLatin1String("CrossRawQltValue"), Qt::CaseInsensitive) != 0)
        return;
    value = mdsPrintRawQltCross.Lookup(QStringLiteral("RAW_ID;QLT_ID"),
                                       QVariantList{mdsPrintRaw.FieldValue(QStringLiteral("RAW_ID")),
                                                    mdsPrintQlt.FieldValue(QStringLiteral("QLT_ID"))},
                                       QStringLiteral("QLT_VAL"));
}

void TdmRawDict::PrintRawQltCross(QAction* sender, int rawGroupID)
{
    const auto hourGlass = HourGlassScope();
    TRawQltCrossReportData data(*this, rawGroupID);
    // Declared after the data that provides its owner, so the report is destroyed first.
    TfrxReport report(&data.Owner());
    TRawDct* raws = AppRawDct(Raws());
    const auto* group = raws ? raws->GetGroup(rawGroupID) : nullptr;
    const QString groupName = group ? group->Name() : QString();
    const QString exportName = (sender ? sender->text().trimmed() : QString()) + QLatin1Char(' ') + groupName;
    const TRawFormsHost& host = RawFormsHostOf(Context());
    // Without a loader there is no template to show, and the print ends quietly.
    if (!host.LoadReport)
        return;
    host.LoadReport(report, QStringLiteral("Dcts/RawDictNutrValue"), exportName,
                    Context().Settings ? Context().Settings->ReportsExportPath() : QString());
    data.Apply(report);
    report.ShowReport();
}

// Static, so there is no module to ask: the raw material, report host and settings are all taken
// from the frame. The steps are those of the cross print: load the template, apply the data, show.
void TdmRawDict::DoPrintQlt(QAction* sender, TfrmRawQlt& frame)
{
    const QString rawName = frame.Raw() ? frame.Raw()->RawName() : QString();
    const QString exportName = (sender ? sender->text() : QString()) + QLatin1Char(' ') + rawName;
    TRawQltReportData data(frame);
    TfrxReport report(&data.Owner());
    const TRawFormsHost& host = RawFormsHostOf(frame.Context());
    if (!host.LoadReport)
        return;
    host.LoadReport(report, QStringLiteral("Dcts/RawNutrValue"), exportName,
                    frame.Context().Settings ? frame.Context().Settings->ReportsExportPath() : QString());
    data.Apply(report);
    report.ShowReport();
}
