#include "dictionaries/reference/Qlt.h"

#include "core/DBApplication.h"
#include "core/DBConnection.h"
#include "core/Logger.h"
#include "core/NumericHelpers.h"
#include "core/QueryHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/RefDatabase.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "platform/dataset/DataSet.h"

namespace {

// The unit of a key in the application's unit dictionary; looked up at each
// use, so that no pointer outlives a reload of the units. A nutrient outside
// any dictionary (no context) finds none.
TMeasure* MeasureOf(const TAppContext* context, int measureID)
{
    const TMeasureDct* units = context ? context->Dct<TMeasureDct>(OwnedDct::MeasureDct) : nullptr;
    return units && measureID != 0 ? units->GetByID(measureID) : nullptr;
}

// An integer column of the row, 0 for null.
int IntegerOf(TFbQuery& row, const char* name)
{
    const TFbField& f = row.FieldByName(QString::fromLatin1(name));
    return f.IsNull() ? 0 : f.AsInteger();
}

int MeasureKey(const TMeasure* measure)
{
    return measure ? measure->ID() : 0;
}

// A new nutrient made in a group has every unit in percent.
constexpr int PercentMeasureID = 4;

} // namespace

// ---------------------------------------------------------------------------
// TQlt

TQlt::TQlt(TBaseDct* owner) : TAbstDctObject(owner) {}

TQlt::~TQlt() = default;

bool TQlt::IsVirtualNutrientID(int qltID)
{
    static constexpr int kVirtual[] = {98, 99, 100, 196, 230, 282, 283};
    for (int id : kVirtual)
        if (id == qltID)
            return true;
    return false;
}

TFbDatabase* TQlt::Database() const
{
    return Context().MainDatabase();
}

TMeasure* TQlt::BaseMeasure() const
{
    return MeasureOf(ContextOrNull(), GetMeasureID());
}

void TQlt::SetBaseMeasure(const TMeasure* measure)
{
    FMeasureID = MeasureKey(measure);
}

TMeasure* TQlt::RacionMeasure() const
{
    TMeasure* own = MeasureOf(ContextOrNull(), FRacionMeasureID);
    return own ? own : BaseMeasure();
}

TMeasure* TQlt::PremixMeasure() const
{
    TMeasure* own = MeasureOf(ContextOrNull(), FPremixMeasureID);
    return own ? own : BaseMeasure();
}

void TQlt::SetRacionMeasure(const TMeasure* measure)
{
    FRacionMeasureID = MeasureKey(measure);
}

void TQlt::SetPremixMeasure(const TMeasure* measure)
{
    FPremixMeasureID = MeasureKey(measure);
}

QString TQlt::MeasureName() const
{
    const TMeasure* measure = BaseMeasure();
    return measure ? measure->Name() : QString();
}

QString TQlt::MeasureName4Report() const
{
    const TMeasure* measure = BaseMeasure();
    return measure ? measure->NameRpt() : QString();
}

void TQlt::SetExternalID(const QString& value)
{
    FExternalID = value;
    SetModified(true);
}

void TQlt::SetIsTraceElement(bool value)
{
    FIsTraceElement = value;
    SetModified(true);
}

void TQlt::SetMeasureID(int measureID)
{
    FMeasureID = measureID;
}

TBeastList& TQlt::BeastList()
{
    if (!FBeastList) {
        auto list = std::make_unique<TBeastList>();
        TBeastDct* beasts = Context().FirstUseDct<TBeastDct>(OwnedDct::BeastDct);
        IGCFIBQuery q = ExecFIBSQL(Database(), QStringLiteral("select bst_id from qlt_beast where qlt_id = :p"), {ID()});
        for (; !q->Eof(); q->Next()) {
            if (!beasts)
                throw EListError(DctIndexMsg::ItemNotFound());
            list->Add(&beasts->Get(q->Fields(0).AsInteger()));
        }
        list->SetModified(false);
        FBeastList = std::move(list);
    }
    return *FBeastList;
}

void TQlt::Load(TFbQuery& row)
{
    auto integer = [&row](const char* name) { return IntegerOf(row, name); };
    auto text = [&row](const char* name) { return TrimmedText(row.FieldByName(QString::fromLatin1(name))); };
    FID = integer("QLT_ID");
    FSequenceID = integer("SEQUENCE_ID");
    FGroupID = integer("QLT_GROUP_ID");
    FMeasureID = integer("MEASURE_ID");
    FName = text("QLT_NAME");
    FShortName = text("QLT_SHORT_NAME");
    FQltName4Report = text("QLT_NAME_RPT");
    FQltShortName4Report = text("QLT_SHORT_NAME_RPT");
    FExternalID = text("EXTERNAL_ID");
    FIsTraceElement = integer("IS_TRACE_ELEMENT") != 0;
    FRacionMeasureID = integer("RACION_MEASURE_ID");
    FPremixMeasureID = integer("PREMIX_MEASURE_ID");
    FGUID = GuidOf(row.FieldByName(QStringLiteral("GUID")));
    FModified = false;
}

void TQlt::InitKey()
{
    if (FID != 0)
        return;
    FID = static_cast<int>(GetNewID(Database(), QStringLiteral("QLT_DICT_GEN")));
    FGUID = NewGUID();
}

QString TQlt::RacionMeasureName() const
{
    if (ID() == 18)
        return LC("кг");
    switch (GetMeasureID()) {
    case 3:
        return LC("МДж");
    case 4:
        return LC("г");
    case 5:
        return LC("Тыс. МЕ");
    case 6:
        return LC("мг");
    default:
        break;
    }
    const TMeasure* measure = RacionMeasure();
    return measure ? measure->Name() : QString();
}

void TQlt::AssignProperties(const TAbstDctObject& source)
{
    TAbstDctObject::AssignProperties(source);
    if (const auto* qlt = dynamic_cast<const TQlt*>(&source)) {
        FQltName4Report = qlt->FQltName4Report;
        FQltShortName4Report = qlt->FQltShortName4Report;
        FSequenceID = qlt->FSequenceID;
        FMeasureID = qlt->GetMeasureID();
        FGroupID = qlt->FGroupID;
        // As read: a unit of its own, else the base unit.
        FRacionMeasureID = MeasureKey(qlt->TQlt::RacionMeasure());
        FPremixMeasureID = MeasureKey(qlt->TQlt::PremixMeasure());
        FIsTraceElement = qlt->FIsTraceElement;
        FExternalID = qlt->FExternalID;
    }
    FModified = false;
}

bool TQlt::Save(TFbTransaction* tran)
{
    if (!Modified())
        return false;
    RunInTransaction(Database(), tran, [this](TFbTransaction* tr) {
        ExecFIBSQL(Database(),
                   QStringLiteral(" update or insert into v_qlt_dict (qlt_id, qlt_name, qlt_short_name, measure_id, "
                                  "external_id, qlt_group_id, sequence_id, IS_TRACE_ELEMENT, GUID) "
                                  "VALUES(:p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9) MATCHING(qlt_id)"),
                   {ID(), QltName(), QltShortName(), FMeasureID, FExternalID, IntToVarOrNull(GroupID()), SequenceID(),
                    FIsTraceElement ? 1 : 0, GuidValue(GUID())},
                   tr);
    });
    SetModified(false);
    return true;
}

void TQlt::InitNew(int groupID)
{
    InitKey();
    FGroupID = groupID;
    FMeasureID = PercentMeasureID;
    FRacionMeasureID = PercentMeasureID;
    FPremixMeasureID = PercentMeasureID;
    FModified = true;
}

std::unique_ptr<TAbstDctObject> TQlt::CreateNew(TBaseDct* owner, int groupID) const
{
    auto qlt = std::make_unique<TQlt>(owner);
    if (!owner)
        qlt->WorkIn(Context());
    qlt->InitNew(groupID);
    return qlt;
}

// ---------------------------------------------------------------------------
// TQltDctItem

TQltDctItem::TQltDctItem(TBaseDct* owner) : TQlt(owner)
{
    if (owner && !dynamic_cast<TQltDct*>(owner))
        throw Exception(QStringLiteral("Owner of TQltDctItem must be a TQltDct"));
    FModified = false;
}

int TQltDctItem::MaxRoundDigits() const
{
    return std::max({FRoundDigitsMF, FRoundDigitsRacion, FRoundDigitsPrmx});
}

TMeasure* TQltDctItem::RacionMeasure() const
{
    return MeasureOf(ContextOrNull(), FRacionMeasureID);
}

TMeasure* TQltDctItem::PremixMeasure() const
{
    return MeasureOf(ContextOrNull(), FPremixMeasureID);
}

void TQltDctItem::Load(TFbQuery& row)
{
    TQlt::Load(row);
    FRoundDigitsMF = IntegerOf(row, "ROUND_DIGITS_MF");
    FRoundDigitsRacion = IntegerOf(row, "ROUND_DIGITS_RACION");
    FRoundDigitsPrmx = IntegerOf(row, "ROUND_DIGITS_PRMX");
}

void TQltDctItem::AssignProperties(const TAbstDctObject& source)
{
    TQlt::AssignProperties(source);
    if (const auto* item = dynamic_cast<const TQltDctItem*>(&source)) {
        FRoundDigitsMF = item->FRoundDigitsMF;
        FRoundDigitsRacion = item->FRoundDigitsRacion;
        FRoundDigitsPrmx = item->FRoundDigitsPrmx;
    }
}

bool TQltDctItem::Save(TFbTransaction* tran)
{
    if (!Modified())
        return false;
    TFbDatabase* db = Database();
    RunInTransaction(db, tran, [this, db](TFbTransaction* tr) {
        ExecFIBSQL(db,
                   QStringLiteral(" update or insert into v_qlt_dict (qlt_id, qlt_name, qlt_short_name, measure_id, "
                                  "external_id, qlt_group_id, sequence_id, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, "
                                  "ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) "
                                  "VALUES(:p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, :p11, :p12, :p13, :p14) "
                                  "MATCHING(qlt_id)"),
                   {ID(), QltName(), QltShortName(), FMeasureID, FExternalID, IntToVarOrNull(GroupID()), SequenceID(),
                    FIsTraceElement ? 1 : 0, FRoundDigitsMF, FRoundDigitsRacion, FRoundDigitsPrmx, FRacionMeasureID,
                    FPremixMeasureID, GuidValue(GUID())},
                   tr);
        TBeastList& beasts = BeastList();
        if (beasts.Modified()) {
            ExecFIBSQL(db, QStringLiteral("delete from qlt_beast where qlt_id=:p"), {ID()}, tr);
            for (const TBeast* beast : beasts.Items())
                ExecFIBSQL(db, QStringLiteral("insert into qlt_beast (qlt_id, bst_id) values(:p1, :p2)"),
                           {ID(), beast->ID()}, tr);
        }
    });
    if (FBeastList)
        FBeastList->SetModified(false);
    SetModified(false);
    return true;
}

void TQltDctItem::Delete(TFbTransaction* tran)
{
    RunInTransaction(Database(), tran, [this](TFbTransaction* tr) {
        ExecFIBSQL(Database(), QStringLiteral("delete from v_qlt_dict where qlt_id = :p"), {ID()}, tr);
    });
    TQlt::Delete(tran);
}

std::unique_ptr<TAbstDctObject> TQltDctItem::CreateNew(TBaseDct* owner, int groupID) const
{
    auto item = std::make_unique<TQltDctItem>(owner);
    if (!owner)
        item->WorkIn(Context());
    item->InitNew(groupID);
    return item;
}

// ---------------------------------------------------------------------------
// TQltDct

const TGroupTableDef& TQltDct::GroupTableDef()
{
    static const TGroupTableDef def{QStringLiteral("V_QLT_GROUPS"), QStringLiteral("QLT_GROUP_ID"),
                                    QStringLiteral("PARENT"),       QStringLiteral("SEQUENCE_ID"),
                                    QStringLiteral("QLT_GROUP_NAME"), QStringLiteral("GUID"),
                                    QStringLiteral("QLT_GROUPS_GEN"), true,
                                    QStringLiteral("SP_SEL_QLT_GROUPS")};
    return def;
}

TQltDct::TQltDct(const TAppContext* context, TFbTransaction* tran) : TAbstDct(context, tran) {}

TFbDatabase* TQltDct::Database() const
{
    return MainDatabaseOfDct(this);
}

TQltDctItem* TQltDct::GetByName(const QString& qltName) const
{
    for (const auto& [id, object] : Items())
        if (object->Name() == qltName)
            return static_cast<TQltDctItem*>(object);
    return nullptr;
}

void TQltDct::Load(TFbTransaction* tran)
{
    TFbDatabase* db = Database();
    // Asked for at each load: the connection is the application's current one.
    DctTree()->OnNodeDataEvent = MakeGroupTableWriter(db, [this] { return Tran(); }, GroupTableDef());
    Clear();
    IGCFIBQuery q = ExecFIBSQL(
        db,
        QStringLiteral("select qlt_id, qlt_name, qlt_short_name, qd.qlt_name_rpt, qd.qlt_short_name_rpt, qd.measure_id, "
                       "qd.external_id,qlt_group_id, qd.sequence_id, IS_TRACE_ELEMENT, measure_name, measure_name_rpt, "
                       "ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, racion_measure_id, premix_measure_id, "
                       "qd.guid from v_qlt_dict qd join v_mea_dict md on qd.measure_id = md.measure_id order by sequence_id"),
        {}, tran);
    for (; !q->Eof(); q->Next()) {
        auto item = std::make_unique<TQltDctItem>(this);
        item->Load(*q);
        AddLoaded(std::move(item));
    }
    LoadGroupRows(ReadGroupRows(db, tran, GroupTableDef()));
    FileLoadedObjects();
    TAbstDct::Load(tran);
}

bool TQltDct::Save(TFbTransaction* tran)
{
    const auto save = [this](TFbTransaction* t) { return TAbstDct::Save(t); };
    return tran || Tran() ? save(tran) : SaveInOwnTransaction(Database(), save);
}

void TQltDct::InvalidateDct()
{
    Context().InvalidateDocumentList(dltQltDict);
}

void TQltDct::CheckDctIsInvalid()
{
    Context().CheckDocumentListIsInvalid(dltQltDict);
}

bool IsVirtualNutrient(const TQltDct* nutrients, int qltID)
{
    if (nutrients) {
        if (const TQlt* q = nutrients->GetByID(qltID))
            return q->IsVirtualNutrient();
    }
    // Without a loaded dictionary the fixed ids still decide.
    return TQlt::IsVirtualNutrientID(qltID);
}

// ---------------------------------------------------------------------------
// Grid helpers

bool IsQltRow17or18(TDataSet& dataSet)
{
    const int qltID = dataSet.FieldByName(QStringLiteral("QLT_ID")).AsInteger();
    return qltID == 17 || qltID == 18;
}

double GetQltFieldValue(TDataSet& dataSet, TField& field, int qltID)
{
    if (!dataSet.Locate(QStringLiteral("QLT_ID"), qltID))
        return 0;
    return field.AsFloat();
}

void CalcRatioBounds(double a, double b, double c, double d, double& minValue, double& maxValue)
{
    minValue = b == 0 ? 0 : a / b;
    maxValue = d == 0 ? 0 : c / d;
    if (minValue > maxValue)
        maxValue = minValue * 1.1;
    minValue = RoundToDigits(minValue, 2);
    maxValue = RoundToDigits(maxValue, 2);
}

bool ConfirmQltMessage(const TAppContext& context, const QString& name)
{
    const QString question = LC(
        "Изменение значения показателя питательности\r\n%s\r\nприведёт к корректировке всех остальных показателей!\r\n\r\nПровести корректировку?");
    return context.Ask(Fmt(question, name), CONFMSG_QUESTION) == TMsgAnswer::Yes;
}
