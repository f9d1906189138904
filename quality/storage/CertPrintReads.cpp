/*
 * Collects into one TCertPrintSource what the print of a batch needs. The batch is checked against
 * the recipe first, then the recipe is loaded and its nutrients, lines, product and measures are
 * copied out, and the analysis rows, client cards and raw texts are added from further queries.
 * The order matters: the choice of analysis rows looks at the premix flag and the nutrients
 * already gathered, and the last step fills in groups on lines built earlier. The caller owns the
 * transaction; nothing here commits or rolls it back.
 */
#include "quality/storage/CertPrintReads.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/reference/Measure.h"
#include "localisation/LCStrings.h"
#include "platform/firebird/FbQuery.h"
#include "quality/storage/CertTextReads.h"
#include "quality/storage/QltAnalysesStore.h"
#include "recipes/data/RcpNumbering.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/PremixRcpData.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpDataParts.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpQueries.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawQlt.h"

#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <set>

namespace {

// The two measure ids serve a single conversion, from this one to kDoseMeasure, near the end of
// ReadCertPrintSource.
constexpr int kPercentMeasure = 4;
constexpr int kDoseMeasure = 20;
// Compared with group ids from the nutrient dictionary and its group tree, so both must match the
// database.
constexpr int kVitaminsGroup = 6;
constexpr int kMineralsGroup = 5;

// A nutrient of the dictionary: its group, short name and order.
struct TDictQlt {
    // 0 stands for no group, which gives an empty group path.
    int GroupID = 0;
    QString ShortName;
    int SequenceID = 0;
    int RoundDigits = 1;
};

std::map<int, TDictQlt> DictQlts(TFbDatabase* db, TFbTransaction* tran)
{
    std::map<int, TDictQlt> qlts;
    // nullif turns an empty short name into null, so that coalesce falls back to the full name.
    // Null groups and sequence numbers are read as 0, a null rounding as 1.
    for (IGCFIBQuery q = ExecFIBSQL(db,
                                    QStringLiteral("select QLT_ID, QLT_GROUP_ID, coalesce(nullif(QLT_SHORT_NAME, ''), "
                                                   "QLT_NAME), SEQUENCE_ID, ROUND_DIGITS_MF from V_QLT_DICT"),
                                    {}, tran);
         !q->Eof(); q->Next())
        qlts[q->Fields(0).AsInteger()] = {q->Fields(1).IsNull() ? 0 : q->Fields(1).AsInteger(),
                                          q->Fields(2).AsString(), q->Fields(3).IsNull() ? 0 : q->Fields(3).AsInteger(),
                                          q->Fields(4).IsNull() ? 1 : q->Fields(4).AsInteger()};
    return qlts;
}

std::map<int, int> QltGroupParents(TFbDatabase* db, TFbTransaction* tran)
{
    std::map<int, int> parents;
    // A null parent is stored as 0, the value at which GroupPath stops climbing.
    for (IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select QLT_GROUP_ID, PARENT from QLT_GROUPS"), {}, tran);
         !q->Eof(); q->Next())
        parents[q->Fields(0).AsInteger()] = q->Fields(1).IsNull() ? 0 : q->Fields(1).AsInteger();
    return parents;
}

double ConcentratePct(TFbDatabase* db, TFbTransaction* tran, int rcpID)
{
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select concentrate from CONCENTRATE_RCP_EXT where rcp_id = ?"),
                               {rcpID}, tran);
    // A recipe without a row and a row with a null both give 0.
    return q->Eof() || q->Fields(0).IsNull() ? 0.0 : q->Fields(0).AsDouble();
}

TCertNutrient NutrientOf(const TRcpQlt& q, const std::map<int, int>& parents)
{
    TCertNutrient n;
    n.QltID = q.ID();
    n.Name = q.QltName();
    // Falls back to the full name, so a nutrient without a short name still has something to
    // print.
    n.ShortName = q.QltShortName().isEmpty() ? q.QltName() : q.QltShortName();
    n.MeasureName = q.MeasureName();
    n.MeasureName4Report = q.MeasureName4Report();
    // The qualified call takes the measure id of the base class TQlt, not one that TRcpQlt may
    // define itself; BaseToCurrent goes along with it.
    n.BaseMeasureID = q.TQlt::MeasureID();
    n.BaseToCurrent = q.BaseToCurrent();
    n.RoundDigits = q.RoundDigits();
    n.Printable = q.Printable();
    n.TraceElement = q.IsTraceElement();
    n.Value = q.Value();
    n.PureValue = q.PureValue();
    n.ValuePremix = q.ValuePremix();
    n.QltMin = q.QltMin();
    n.QltMax = q.QltMax();
    // The first argument picks the side of the range: true for the minimum, false for the maximum.
    n.GuarantedMin = q.GuarantedQltRange(true, 0);
    n.GuarantedMax = q.GuarantedQltRange(false, 0);
    n.DuplicateOfPaired = q.IsDuplicateOfPairedQlt(false);
    n.SequenceID = q.SequenceID();
    n.OwnGroupID = q.GroupID();
    // Holds the nutrient's own group and its ancestors, so a test for a group also finds nutrients
    // of its subgroups.
    n.Groups = GroupPath(parents, q.GroupID());
    return n;
}

TCertRcpLine LineOf(const TRcpRaw& raw)
{
    TCertRcpLine l;
    l.RawID = raw.RawID();
    l.ReportName = raw.RawName4Report();
    l.ShortReportName = raw.RawShortName4Report();
    l.RawPct = raw.RawPct();
    // The dose in feed is read only from a premix line; on other lines these two fields keep their
    // defaults.
    if (const auto* premix = dynamic_cast<const TPremixRaw*>(&raw)) {
        l.DozeInFeed = premix->DozeInFeed();
        l.PremixComponent = true;
    }
    l.IsPremix = raw.IsPremix();
    l.IsFiller = raw.IsFiller();
    l.InnerDoze = raw.IsInnerDoze();
    l.PrimaryQltID = raw.PrimaryQltID();
    l.RoundDigits = raw.RoundDigits();
    l.SequenceID = raw.SequenceID();
    l.Comment = raw.Comment();
    return l;
}

// The rows the editor lists first: a compound feed's nutrients outside the
// vitamins and minerals that the recipe has, a premix's vitamins and minerals.
bool InMainList(const TCertPrintSource& s, int qltID, const std::set<int>& groups, int ownGroup)
{
    // A premix tests the whole group path, a compound feed only the nutrient's own group. With a
    // group 12 whose parent is 6, a premix lists the nutrient because its path is {6, 12}; a feed
    // lists it too if the recipe has it, as 12 is neither 5 nor 6.
    if (s.IsPremix)
        return groups.count(kVitaminsGroup) || groups.count(kMineralsGroup);
    return ownGroup != kVitaminsGroup && ownGroup != kMineralsGroup && s.Nutrient(qltID) != nullptr;
}

} // namespace

TCertPrintSource ReadCertPrintSource(IRcpContext& context, TFbDatabase* db, TFbTransaction* tran, int rcpID,
                                     int pkgenID, const TCertReadOptions& options)
{
    TQltAnalysesStore store(db, tran);
    std::optional<TQltAnalysis> analysis = store.Analysis(pkgenID);
    // A batch of another recipe is refused like a missing one, before the recipe is loaded.
    if (!analysis || analysis->RcpID != rcpID)
        throw ECertPrintRefused(LC("Выберите анализ партии для печати"));
    TCertPrintSource s;
    s.ClientSignature = options.ClientSignature;
    // One client's signature, matched exactly and with case, switches this on.
    s.UseProdKindCaption = options.ClientSignature == QLatin1String("RMVX_SELENA");
    s.Settings = options.Settings;
    s.Analysis = *analysis;
    s.CertInfo = store.CertInfo(rcpID);
    // A batch without this id keeps an empty list of protocols.
    if (analysis->SttID)
        s.Protocols = store.Protocols(*analysis->SttID);

    // The recipe lives until this function returns; pointers taken from it below, such as the
    // energy entry and the product, must not be stored in the result.
    const std::unique_ptr<TAbstRcpData> rcp = TRcpStorage::LoadReadOnly(context, tran, rcpID);
    s.IsPremix = rcp->IsPremix();
    const TRcpNumbering numbering(RcpNumberingSettingsOf(context.Settings()));
    s.StrNum = RcpNumberText(*rcp);
    s.RcpNum = numbering.GetRcpNum(*rcp, -1, false);
    s.Comment = rcp->Header().COMMENT();
    s.IsBird = rcp->Header().IsBirdRecept();
    s.IsPig = rcp->Header().IsPigRecept();
    s.IsCow = rcp->Header().IsCowRecept();
    s.FmntInclusion = rcp->Sums().FmntInclusion();
    s.Concentration = rcp->Concentration();
    s.ConcentratePct = ConcentratePct(db, tran, rcpID);
    if (const TRcpQlt* energy = rcp->Sums().EnergyEntry())
        s.EnergyQltID = energy->ID();
    // The two calls differ only in the last flag, giving the texts with and without percentages.
    s.SuppRawComponents = rcp->Sums().GetSuppRawComponents(s.IsPremix, true);
    s.SuppRawComponentsWOPct = rcp->Sums().GetSuppRawComponents(s.IsPremix, false);

    // Read once here and used for both the recipe's nutrients and the analysis rows.
    const std::map<int, int> parents = QltGroupParents(db, tran);
    for (const auto& item : rcp->QltList()) {
        // Entries of other types give null and are skipped, as are relations.
        const auto* q = dynamic_cast<const TRcpQlt*>(item.get());
        // A nutrient the recipe has: a stored constraint or a shown one.
        if (q && !q->isRelation() && (q->pkgen_id() != 0 || q->Visible()))
            s.Nutrients.push_back(NutrientOf(*q, parents));
    }
    // Runs after the nutrients are gathered, because it marks entries already there; a premix
    // nutrient that was filtered out above is passed over. The const_cast is needed as Nutrient()
    // returns a pointer to const, while s itself is a modifiable local.
    for (const TRcpQlt* q : rcp->PremixQltList())
        if (TCertNutrient* n = const_cast<TCertNutrient*>(s.Nutrient(q->ID())))
            n->InPremixList = true;
    for (const auto& item : rcp->RawList())
        if (const auto* raw = dynamic_cast<const TRcpRaw*>(item.get()))
        {
            s.Lines.push_back(LineOf(*raw));
            // Zero values are left out, so a missing key means either no value or zero.
            for (const auto& [qltID, value] : const_cast<TRcpRaw*>(raw)->RcpRawQltList().Items())
                if (value && value->Value() != 0)
                    s.Lines.back().QltValues[qltID] = value->Value();
        }

    const std::map<int, TDictQlt> dict = DictQlts(db, tran);
    // The first pass fills Rows and the second SuppRows. Only the first is filtered, and a row
    // dropped there is not moved to the other list.
    for (const bool supplementary : {false, true})
        for (const TQltAnalysisRow& row : store.Rows(pkgenID, supplementary)) {
            // A nutrient missing from the dictionary gets group 0, its row name as short name and
            // one digit. Its group path is then empty, so a premix drops it from the main rows,
            // while a feed keeps it if the recipe has the nutrient.
            const auto d = dict.find(row.QltID);
            const int ownGroup = d == dict.end() ? 0 : d->second.GroupID;
            const std::set<int> groups = GroupPath(parents, ownGroup);
            if (!supplementary && !InMainList(s, row.QltID, groups, ownGroup))
                continue;
            TCertAnalysisRow r{row.QltID, row.QltName, d == dict.end() ? row.QltName : d->second.ShortName,
                               row.MeasureName, row.Value, row.Min, row.Max,
                               d == dict.end() ? 1 : d->second.RoundDigits};
            (supplementary ? s.SuppRows : s.Rows).push_back(r);
        }

    // Without a product the fields below keep their defaults.
    if (TProd* prod = rcp->Header().CurrProd()) {
        s.HasProduct = true;
        s.Certif = prod->Certif();
        s.NormativeDocument = prod->NormativeDocument();
        s.AltProdKindName = prod->AltProdKindName();
        s.ProdKindName = prod->ProdKindName();
        s.ProdReportName = prod->RawName4Report();
    }
    s.ProdDestination = rcp->Header().PROD_NAME();
    s.Okp = rcp->Header().OKP();
    // The report name of the measure is preferred to its plain name. The factor is set only when
    // both measures exist.
    if (const TMeasure* dose = rcp->Measure(kDoseMeasure)) {
        s.AddRawMeasureName = dose->NameRpt().isEmpty() ? dose->Name() : dose->NameRpt();
        if (const TMeasure* pct = rcp->Measure(kPercentMeasure))
            s.AddRawPctToMeasure = pct->ConvertTo(*dose);
    }
    s.GrPerTonne = LCKey(QStringLiteral("GR_PER_TONNE"));

    IRcpQueries& queries = context.Queries();
    // A missing client is an empty optional, but a missing enterprise is the id 0, hence the two
    // kinds of test.
    if (analysis->ClientID)
        queries.ReadClient(tran, *analysis->ClientID, s.Client);
    if (rcp->Header().EnterpriseID() != 0)
        queries.ReadClient(tran, rcp->Header().EnterpriseID(), s.Enterprise);
    s.LabHead = TClientInfo::GetResponsibleFor(db, TEnterpriseRecord::EnterpriseClientID, TClientInfo::rspLabHead);

    // Only the recipe half of the result is kept; the ingredient list built with it is discarded,
    // so its order has no effect here.
    s.Texts = ReadCertTextSource(db, tran, rcpID, {options.Settings.UseRawFullNameInReports, true}).Recipe;
    // Matches by raw id, so lines with the same raw get the same groups. It needs both the lines
    // and the texts to be complete.
    for (TCertRcpLine& line : s.Lines)
        if (const auto raw = s.Texts.Raws.find(line.RawID); raw != s.Texts.Raws.end())
            line.RawGroups = raw->second.Groups;
    return s;
}
