/*
 * Moves analyses and their nutrient rows between plain structs and the in-memory tables that grids
 * show and edit. The constructor fixes the fields and hangs the typing and date checks on them.
 * The Fill methods then replace a table's rows by position, so a row has to list its values in the
 * order the fields were added. Typed text passes the field hooks before it becomes a value, and
 * the Current methods read the cursor's row back into a struct. Unit factors travel in a hidden
 * column of the nutrient rows, so they have to be set before those rows are filled.
 */
#include "quality/forms/QltCertGrids.h"

#include "localisation/LCStrings.h"
#include "platform/dataset/Field.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "quality/analyses/QltAnalysisInput.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariant>
#include <array>

namespace {

const QString kKey = QStringLiteral("PKGEN_ID");
const QString kQltID = QStringLiteral("QLT_ID");
// Shown units per base unit of the row's nutrient.
const QString kFactor = QStringLiteral("QLT_FACTOR");

// A typed number: the program's text for what is no finite number; an
// empty text is no value (or 0 where `emptyIsZero`).
void SetNumberText(TField* f, const QString& text, bool emptyIsZero)
{
    // Blank text never reaches the parser: spaces alone clear a measure to null, while a limit
    // becomes 0.
    if (text.trimmed().isEmpty()) {
        f->SetValue(emptyIsZero ? QVariant(0.0) : QVariant());
        return;
    }
    f->SetValue(TQltAnalysisInput::ParseValue(text));
}

// The hook runs long after this call returns, so the flag is captured by value.
void AddNumber(TMemTableEh& t, const char* name, bool emptyIsZero)
{
    TField& f = t.AddField(QString::fromLatin1(name), ftFloat);
    f.OnSetText = [emptyIsZero](TField* field, const QString& text) { SetNumberText(field, text, emptyIsZero); };
}

// An absent value becomes a null cell, not 0, so "not measured" and a measured 0 stay apart on the
// way to the table and back.
QVariant OrNull(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant OrNull(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant DateOf(const QDateTime& v) { return v.isValid() ? QVariant(v.date()) : QVariant(); }

// The reverse of OrNull for whole numbers: a null cell gives an empty optional.
std::optional<int> IntOf(const TField& f) { return f.IsNull() ? std::nullopt : std::optional<int>(f.AsInteger()); }

struct TColumnCaption {
    const char* Field;
    const char* Caption;
    int Width;
};

// The analysis grid's columns in the order the laboratory reads them.
const std::array<TColumnCaption, 25> kAnalysisColumns = {{
    {"ANALYZE_ID", "№", 40},
    {"MAKE_DATE", "Дата выраб.", 85},
    {"CLIENT_NAME", "Клиент", 140},
    {"MEDIA_NUMS", "Номера вагонов", 110},
    {"WCYCLE", "Смена", 50},
    {"DIRECTION_NUM", "№ приказа", 70},
    {"TN_VED_TS", "Код ТН ВЭД ТС", 100},
    {"PART_NO", "№ партии", 80},
    {"VYBOI_DATE", "Дата выбоя", 85},
    {"PRODTYPE_NAME", "Тип комбикорма", 130},
    {"QNT", "Вес партии, кг", 90},
    {"PACK_UNIT_WEIGHT", "Вес мешка, кг", 80},
    {"SILOS_NUM", "№ силоса", 60},
    {"PROH_1MM", "Проход 1мм, %", 80},
    {"PROH_2MM", "Проход 2мм, %", 80},
    {"SHOD_1_2MM", "Сход 1,2мм, %", 80},
    {"SHOD_2MM", "Сход 2мм, %", 80},
    {"SHOD_3MM", "Сход 3мм, %", 80},
    {"SHOD_4MM", "Сход 4мм, %", 80},
    {"SHOD_5MM", "Сход 5мм, %", 80},
    {"ENTIRE_GRAINS", "Целых зерен, %", 80},
    {"MMP", "ММП мг/кг", 70},
    {"GRAN_DIAMETER", "Ф Гранул", 70},
    {"GRAN_LENGTH", "Дл. гранул", 70},
    {"GRAN_CRASH", "Крошимость", 70},
}};

} // namespace

// The order of the AddField calls is a contract with FillAnalyses, FillRows and FillBav, which
// pass bare value lists. A field inserted in the middle shifts the later values into wrong columns
// unless the lists change too.
TQltCertTables::TQltCertTables()
{
    TMemTableEh& a = mdsAnalyses;
    a.AddField(kKey, ftInteger).SetVisible(false);
    a.AddField(QStringLiteral("ANALYZE_ID"), ftInteger).SetReadOnly(true);
    TField& made = a.AddField(QStringLiteral("MAKE_DATE"), ftDate);
    a.AddField(QStringLiteral("CLIENT_ID"), ftInteger).SetVisible(false);
    a.AddField(QStringLiteral("CLIENT_NAME"), ftWideString, 128).SetReadOnly(true);
    a.AddField(QStringLiteral("MEDIA_NUMS"), ftWideString, 64);
    a.AddField(QStringLiteral("WCYCLE"), ftInteger);
    a.AddField(QStringLiteral("DIRECTION_NUM"), ftInteger);
    a.AddField(QStringLiteral("TN_VED_TS"), ftWideString, 14);
    a.AddField(QStringLiteral("PART_NO"), ftWideString, 24);
    TField& discharged = a.AddField(QStringLiteral("VYBOI_DATE"), ftDate);
    a.AddField(QStringLiteral("PRODTYPE_ID"), ftInteger).SetVisible(false);
    for (const char* weight : {"QNT", "PACK_UNIT_WEIGHT"}) {
        TField& f = a.AddField(QString::fromLatin1(weight), ftFloat);
        f.OnSetText = [](TField* field, const QString& text) {
            field->SetValue(TQltAnalysisInput::ParseWeight(text));
        };
    }
    a.AddField(QStringLiteral("SILOS_NUM"), ftInteger);
    for (const char* measure : kQltMeasureFields)
        AddNumber(a, measure, false);
    // The lookup field comes after the measures because FillAnalyses supplies no value for it. Its
    // text is found in mdsProdTypes through PRODTYPE_ID, which is the value that gets stored.
    a.AddField(QStringLiteral("PRODTYPE_NAME"), ftWideString, 64, fkLookup)
        .SetLookup(QStringLiteral("PRODTYPE_ID"), &mdsProdTypes, QStringLiteral("PRODTYPE_ID"),
                   QStringLiteral("PRODTYPE_NAME"));
    // Both dates first get the check that lets an empty cell pass; for the discharge date this is
    // the final one.
    for (TField* date : {&made, &discharged})
        date->OnValidate = [](TField* field) {
            if (!field->IsNull())
                TQltAnalysisInput::CheckDate(field->Value().toDate());
        };
    // Replaces the hook the loop has just set, so it has to stay after the loop. An empty cell is
    // handed to the check as an invalid date instead of being skipped.
    made.OnValidate = [](TField* field) {
        // A batch without its production date is no batch.
        TQltAnalysisInput::CheckDate(field->IsNull() ? QDate() : field->Value().toDate());
    };
    a.CreateDataSet();

    // The three nutrient tables share one layout, which lets the same seven-value rows and the
    // same grid columns serve them. The hooks keep the table's pointer; it stays good because this
    // class cannot be copied and the tables are its members.
    for (TMemTableEh* t : {&mdsAnalysisQlt, &mdsSuppQlt, &mdsBAV}) {
        t->AddField(kQltID, ftInteger).SetVisible(false);
        t->AddField(QStringLiteral("QLT_NAME"), ftWideString, 128).SetReadOnly(true);
        t->AddField(QStringLiteral("MEASURE_NAME"), ftWideString, 32).SetReadOnly(true);
        // The value is kept in the nutrient's base unit and shown and typed
        // in the recipe's unit of it; the limits are as they are stored.
        TField& value = t->AddField(QStringLiteral("QLT_VAL"), ftFloat);
        // The factor is read from the table's current row at each call, so rows in different units
        // can share the column. With a factor of 1000, a stored 0.5 is shown as 500. A nutrient
        // that is not shown, or a null value, gives an empty cell.
        value.OnGetText = [t](TField* field, QString& text, bool displayText) {
            const TQltUnitFactor unit(t->FieldByName(kFactor).AsFloat());
            text = unit.Shown() && !field->IsNull() ? field->FormatValue(unit.ToShown(field->AsFloat()), displayText)
                                                    : QString();
        };
        // The way back from shown to stored units. Where the nutrient is not shown, the typed text
        // is dropped and the stored value stays as it was.
        value.OnSetText = [t](TField* field, const QString& text) {
            const TQltUnitFactor unit(t->FieldByName(kFactor).AsFloat());
            if (unit.Shown())
                field->SetValue(unit.Stored(text));
        };
        // A limit cleared by the user is stored as 0, unlike a cleared measure of an analysis,
        // which becomes null.
        AddNumber(*t, "QLT_MIN", true);
        AddNumber(*t, "QLT_MAX", true);
        t->AddField(kFactor, ftFloat).SetVisible(false);
        t->CreateDataSet();
    }
    mdsProdTypes.AddField(QStringLiteral("PRODTYPE_ID"), ftInteger);
    mdsProdTypes.AddField(QStringLiteral("PRODTYPE_NAME"), ftWideString, 64);
    mdsProdTypes.CreateDataSet();
}

TQltCertTables::~TQltCertTables() = default;

// The 15 leading values follow the fields from PKGEN_ID to SILOS_NUM, and the measures follow in
// their own order. With keys 11 and 12, selecting 12 lands on the second row, and selecting an
// unknown 99 falls back to the first.
void TQltCertTables::FillAnalyses(const std::vector<TQltAnalysis>& analyses, int selectKey)
{
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(analyses.size());
    for (const TQltAnalysis& a : analyses) {
        std::vector<QVariant> row{a.PkgenID,      a.AnalyzeID, DateOf(a.MakeDate),     OrNull(a.ClientID), a.ClientName,
                                  a.MediaNums,    a.WCycle,    OrNull(a.DirectionNum), a.TnVedTs,          a.PartNo,
                                  DateOf(a.VyboiDate), a.ProdTypeID, a.Qnt, a.PackUnitWeight, OrNull(a.SilosNum)};
        for (const std::optional<double>& m : a.Measures)
            row.push_back(OrNull(m));
        rows.push_back(std::move(row));
    }
    mdsAnalyses.SyncRows(std::move(rows));
    if (!mdsAnalyses.Locate(kKey, selectKey) && !mdsAnalyses.IsEmpty())
        mdsAnalyses.First();
}

void TQltCertTables::FillBav(const std::vector<TQltAnalysisRow>& rows)
{
    std::vector<std::vector<QVariant>> values;
    // The factor is copied into the row here, so a later SetUnitFactors leaves the rows already
    // filled with their old one.
    for (const TQltAnalysisRow& r : rows)
        values.push_back({r.QltID, r.QltName, r.MeasureName, r.Value, r.Min, r.Max, UnitFactor(r.QltID)});
    mdsBAV.SyncRows(std::move(values));
    if (!mdsBAV.IsEmpty())
        mdsBAV.First();
}

void TQltCertTables::FillProdTypes(const std::vector<std::pair<int, QString>>& types)
{
    std::vector<std::vector<QVariant>> rows;
    for (const auto& [id, name] : types)
        rows.push_back({id, name});
    mdsProdTypes.SyncRows(std::move(rows));
}

// Takes the cursor back to the nutrient that was current, if it is still listed, so that a refill
// after an edit need not lose the user's place.
void TQltCertTables::FillRows(bool supplementary, const std::vector<TQltAnalysisRow>& rows, int selectQltID)
{
    std::vector<std::vector<QVariant>> values;
    for (const TQltAnalysisRow& r : rows)
        values.push_back({r.QltID, r.QltName, r.MeasureName, r.Value, r.Min, r.Max, UnitFactor(r.QltID)});
    TMemTableEh& t = Rows(supplementary);
    t.SyncRows(std::move(values));
    if (!t.Locate(kQltID, selectQltID) && !t.IsEmpty())
        t.First();
}

// Without a factor function the factor is 1, so the shown number equals the stored one.
double TQltCertTables::UnitFactor(int qltID) const { return FUnitFactor ? FUnitFactor(qltID) : 1.0; }

// 0 means an empty table, so callers have to test for it before using the result as a key.
int TQltCertTables::CurrentKey() const
{
    return mdsAnalyses.IsEmpty() ? 0 : mdsAnalyses.FieldByName(kKey).AsInteger();
}

int TQltCertTables::CurrentQltID(bool supplementary) const
{
    const TMemTableEh& t = supplementary ? mdsSuppQlt : mdsAnalysisQlt;
    return t.IsEmpty() ? 0 : t.FieldByName(kQltID).AsInteger();
}

// Takes the stored analysis by value and overwrites just what the grid can edit; the keys and the
// client's name come back as they were passed in. It expects the table to have a current row, and
// `stored` to be the analysis of that row.
TQltAnalysis TQltCertTables::CurrentAnalysis(TQltAnalysis stored) const
{
    const TMemTableEh& t = mdsAnalyses;
    const auto field = [&t](const char* name) -> const TField& { return t.FieldByName(QString::fromLatin1(name)); };
    const QDate made = field("MAKE_DATE").Value().toDate();
    // The columns hold dates alone, so the result is midnight of that day, and an empty cell gives
    // an invalid QDateTime.
    stored.MakeDate = made.isValid() ? QDateTime(made, QTime(0, 0)) : QDateTime();
    const QDate discharged = field("VYBOI_DATE").Value().toDate();
    stored.VyboiDate = discharged.isValid() ? QDateTime(discharged, QTime(0, 0)) : QDateTime();
    stored.ClientID = IntOf(field("CLIENT_ID"));
    stored.MediaNums = field("MEDIA_NUMS").AsString();
    stored.WCycle = field("WCYCLE").AsInteger();
    stored.DirectionNum = IntOf(field("DIRECTION_NUM"));
    stored.TnVedTs = field("TN_VED_TS").AsString();
    stored.PartNo = field("PART_NO").AsString();
    stored.ProdTypeID = field("PRODTYPE_ID").AsInteger();
    stored.Qnt = field("QNT").AsFloat();
    stored.PackUnitWeight = field("PACK_UNIT_WEIGHT").AsFloat();
    stored.SilosNum = IntOf(field("SILOS_NUM"));
    // Field names and measures are paired by index: both lists have to keep the same order.
    for (size_t i = 0; i < kQltMeasureFields.size(); ++i) {
        const TField& f = field(kQltMeasureFields[i]);
        stored.Measures[i] = f.IsNull() ? std::nullopt : std::optional<double>(f.AsFloat());
    }
    return stored;
}

// The values are read as numbers and not as cell text, so they are in the base unit whatever unit
// the grid shows. An empty table gives a default row; otherwise the names are left unset, as just
// the key, value, limits and list flag are filled.
TQltAnalysisRow TQltCertTables::CurrentRow(bool supplementary) const
{
    const TMemTableEh& t = supplementary ? mdsSuppQlt : mdsAnalysisQlt;
    TQltAnalysisRow r;
    if (t.IsEmpty())
        return r;
    r.QltID = t.FieldByName(kQltID).AsInteger();
    r.Value = t.FieldByName(QStringLiteral("QLT_VAL")).AsFloat();
    r.Min = t.FieldByName(QStringLiteral("QLT_MIN")).AsFloat();
    r.Max = t.FieldByName(QStringLiteral("QLT_MAX")).AsFloat();
    r.Supplementary = supplementary;
    return r;
}

// Columns bind to fields by name, so their order here is free of the order in the table. Call it
// once for a grid, as each call adds the whole set.
void TQltCertTables::SetupAnalysisColumns(TDBGridEh* grid)
{
    for (const TColumnCaption& c : kAnalysisColumns) {
        TColumnEh* column = grid->Columns().Add(QString::fromLatin1(c.Field));
        column->Title().SetCaption(LC(c.Caption));
        column->SetWidth(c.Width);
    }
}

// Fits the main, supplementary and BAV tables alike, because they have the same field names. The
// key and the factor get no column.
void TQltCertTables::SetupQltColumns(TDBGridEh* grid)
{
    const TColumnCaption columns[] = {{"QLT_NAME", "Наименование", 260},
                                      {"MEASURE_NAME", "Ед. изм.", 70},
                                      {"QLT_VAL", "Расчет", 90},
                                      {"QLT_MIN", "Мин.", 80},
                                      {"QLT_MAX", "Макс.", 80}};
    for (const TColumnCaption& c : columns) {
        TColumnEh* column = grid->Columns().Add(QString::fromLatin1(c.Field));
        column->Title().SetCaption(LC(c.Caption));
        column->SetWidth(c.Width);
    }
}
