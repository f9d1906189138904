/*
 * Marks a trainee's cattle-ration work by comparing the database, the loaded dictionaries and
 * opened ration documents with fixed expected answers. Check runs nine tasks in order on one
 * TRacionExam, and the order matters: task 2 finds the farm's client for task 5, task 3 the
 * lactation premix for tasks 6 and 7, and task 5 the price list that CheckRation compares. These
 * ids stay 0 when nothing was found, and the later checks then give no points for them. A task
 * that throws scores 0, while the tasks after it still run.
 */
#include "exam/RacionExam.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/PriceListRaw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/reference/ClientInfo.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/RawContext.h"
#include "exam/storage/ExamDbReads.h"
#include "platform/base/Exceptions.h"
#include "recipes/editing/MultiBlendHost.h"
#include "recipes/editing/RacionDM.h"
#include "recipes/model/RacionFactorialEngine.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpQltRelation.h"
#include "recipes/model/RcpRaw.h"

#include <QLocale>
#include <memory>
#include <optional>
#include <vector>

using namespace ExamRules;

namespace {

// Gives a pointer into the raw's own nutrient list, or null when the raw holds no entry for the
// nutrient. SameNutrients uses the null as "no match", where RequiredQlt turns it into an error.
const TRawQlt* StoredQlt(TRaw& raw, int qltID)
{
    const auto& items = raw.RawQltList().Items();
    const auto it = items.find(qltID);
    return it == items.end() ? nullptr : it->second.get();
}

const TRawQlt& RequiredQlt(TRaw& raw, int qltID)
{
    const TRawQlt* qlt = StoredQlt(raw, qltID);
    if (!qlt)
        throw Exception(QStringLiteral("%1 has no value of nutrient %2").arg(raw.RawName()).arg(qltID));
    return *qlt;
}

// Runs one task, 0 when it fails.
int Guarded(const std::function<int()>& task)
{
    // The points a task has counted so far are in its local score and are lost when it throws. The
    // ids it has already stored in the exam stay set, so later tasks can still use them.
    try {
        return task();
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

// The database is taken from App here, outside any guarded task, so App must not be null.
TRacionExam::TRacionExam(const TExamSources& sources) : FSources(sources), FDb(ExamDbReads(sources.App->MainDatabase())) {}

TRacionExamScore TRacionExam::Check(const TExamSources& sources)
{
    TRacionExamScore score;
    TRacionExam run(sources);
    // The additive's id is read before the tasks because PremixOnly needs it in tasks 6 and 7.
    // This read is not guarded: an error in it leaves Check, while an unknown name just gives 0.
    run.ExamAdditiveRawID = run.FDb.RawByShortName(QStringLiteral("MELISTA DAIRY 6"));
    score.FTask1 = Guarded([&] { return run.Task1(); });
    score.FTask2 = Guarded([&] { return run.Task2(); });
    score.FTask3 = Guarded([&] { return run.Task3(); });
    score.FTask4 = Guarded([&] { return run.Task4(); });
    score.FTask5 = Guarded([&] { return run.Task5(); });
    score.FTask6 = Guarded([&] { return run.Task6(); });
    score.FTask7 = Guarded([&] { return run.Task7(); });
    score.FTask8 = Guarded([&] { return run.Task8(); });
    score.FTask9 = Guarded([&] { return run.Task9(); });
    return score;
}

// ---- Common steps

TRawDct& TRacionExam::Raws() const
{
    TRawDct* raws = AppRawDct(*FSources.App);
    if (!raws)
        throw ExamRules::NoRawDictionary();
    return *raws;
}

TMeasure& TRacionExam::Unit(int measureID) const
{
    TMeasureDct* units = Raws().Raws().MeasureDct();
    TMeasure* unit = units ? units->GetByID(measureID) : nullptr;
    if (!unit)
        throw Exception(QStringLiteral("No unit of measure %1").arg(measureID));
    return *unit;
}

TRaw* TRacionExam::RawByShortName(const QString& shortName) const
{
    // Two kinds of absence are kept apart: a name the database does not know gives null, and the
    // caller skips its points, but an id missing from the loaded dictionary throws and so ends the
    // task.
    const int id = FDb.RawByShortName(shortName);
    if (id == 0)
        return nullptr;
    TRaw* raw = Raws().GetByID(id);
    if (!raw)
        throw ExamRules::MissingRaw(id);
    return raw;
}

double TRacionExam::ValueInUnit(TRaw& raw, int qltID, int measureID) const
{
    const TRawQlt& qlt = RequiredQlt(raw, qltID);
    const TMeasure* current = qlt.CurrentMeasure();
    if (!current)
        throw ExamRules::NutrientWithoutUnit(qltID);
    // ConvertTo yields a factor, and the value is multiplied by it. The starting unit is the
    // nutrient's current one, so the result does not depend on which unit the trainee chose for
    // entry.
    return qlt.Value() * current->ConvertTo(Unit(measureID));
}

bool TRacionExam::SameNutrients(TRaw& raw, int referenceID, std::initializer_list<int> qlts) const
{
    TRaw* reference = Raws().GetByID(referenceID);
    if (!reference)
        return false;
    // Every listed nutrient has to be present in both raws and agree. One missing value or one
    // difference fails the whole comparison, and no unit is converted.
    for (const int qlt : qlts) {
        const TRawQlt* a = StoredQlt(raw, qlt);
        const TRawQlt* b = StoredQlt(*reference, qlt);
        if (!a || !b || !Tolerant(a->Value(), b->Value()))
            return false;
    }
    return true;
}

// ---- Task 1 to 5: the dictionaries

int TRacionExam::Task1() const
{
    // Points are given for a change: as long as both the name and the full name still normalise to
    // this text, the score is 0, and changing either one earns 5. Differences in case or quotation
    // marks do not count as a change.
    const QString old = QStringLiteral("ООО «Велантис»");
    const TClientInfo* e = FSources.Enterprise;
    const bool unchanged = e && NormalisedNameEquals(e->ClientName, old) && NormalisedNameEquals(e->ClientFName, old);
    return unchanged ? 0 : 5;
}

int TRacionExam::Task2()
{
    const QString farm = QStringLiteral("ООО «Бельтара 2024»");
    // Both names must match, in the normalised form in which "ООО «Бельтара 2024»" and "ооо
    // Бельтара 2024" are equal. The first match supplies the client id that task 5 expects on the
    // price list.
    for (const TExamRow& q : FDb.Rows(TExamSql::OtherClients))
        if (NormalisedNameEquals(q.Text(2), farm) && NormalisedNameEquals(q.Text(1), farm)) {
            ExamFarmClientID = q.Int(0);
            return 5;
        }
    return 0;
}

int TRacionExam::Task3()
{
    int score = 0;
    if (TRaw* lactation = RawByShortName(QStringLiteral("Премикс для лактирующих коров"))) {
        score += 1;
        // Stored before any nutrient is compared, so tasks 6 and 7 know the premix even when its
        // contents are wrong.
        ExamLactationPremixID = lactation->RawID();
        if (SameNutrients(*lactation, 430951, {82, 74}))
            score += 1;
    }
    if (TRaw* young = RawByShortName(QStringLiteral("Премикс для молодняка"))) {
        score += 1;
        struct TRow {
            int Qlt, Unit;
            double Value;
        };
        // Each row is a nutrient, the unit to compare in and the expected value; the first asks
        // for 500 of nutrient 82 in unit 5. A full match gives 10 points on top of the one for the
        // name. A nutrient without an entry makes ValueInUnit throw, which ends the task, whereas
        // a wrong value only misses its point.
        static const TRow rows[] = {{82, 5, 500}, {83, 5, 100}, {84, 6, 5000}, {72, 6, 750}, {74, 6, 6000},
                                    {73, 6, 6000}, {75, 6, 50},  {76, 6, 100},  {77, 6, 30},  {71, 6, 3000}};
        for (const TRow& r : rows)
            if (Tolerant(ValueInUnit(*young, r.Qlt, r.Unit), r.Value))
                score += 1;
    }
    if (TRaw* dry = RawByShortName(QStringLiteral("Премикс Сухостой"))) {
        score += 1;
        if (SameNutrients(*dry, 430950, {82, 74}))
            score += 1;
    }
    return score;
}

int TRacionExam::Task4() const
{
    int score = 0;
    // Each feed gives one point for existing and one more when all four nutrients equal those of
    // the reference raw, so the task gives at most 4.
    for (const auto& [name, reference] :
         {std::pair{QStringLiteral("Силос кукурузный Бельтара"), 1158}, std::pair{QStringLiteral("Сенаж люцерны Бельтара"), 1005}})
        if (TRaw* silage = RawByShortName(name)) {
            score += 1;
            if (SameNutrients(*silage, reference, {7, 11, 10, 185}))
                score += 1;
        }
    return score;
}

int TRacionExam::Task5()
{
    const int group = FDb.FirstInt(TExamSql::PriceListGroupByName, {QStringLiteral("КРС")});
    if (group == 0)
        return 0;
    int score = 1;
    // The list is looked up by name alone and its parent compared afterwards, so a list placed in
    // another group still earns the point for its name and has its contents checked.
    const std::vector<TExamRow> found = FDb.Rows(TExamSql::PriceListByNameInGroup, {QStringLiteral("НОЯБРЬ 2024")});
    if (found.empty())
        return score;
    const TExamRow& list = found.front();
    score += 1;
    // Set before the dictionary lookup below can throw, so that rations can still be compared with
    // this list in tasks 6 and 7.
    ExamPriceListID = list.Int(0);
    if (list.Int(1) == group)
        score += 1;
    if (ExamFarmClientID != 0 && list.Int(2) == ExamFarmClientID)
        score += 1;
    TPriceListDct* lists = AppPriceListDct(*FSources.App);
    TSubObjectList<TPriceListRaw>* rows = lists ? lists->GetPriceList(ExamPriceListID) : nullptr;
    if (!rows)
        throw ExamRules::MissingPriceList(ExamPriceListID);
    // Searches the loaded rows by normalised name and returns the first match. The pointer belongs
    // to the price list; null means the list has no such item.
    const auto itemByName = [rows](const QString& name) -> TPriceListRaw* {
        for (const auto& [id, object] : rows->Items()) {
            auto* row = static_cast<TPriceListRaw*>(object);
            if (NormalisedNameEquals(row->RawName(), name))
                return row;
        }
        return nullptr;
    };
    struct TItem {
        const char16_t* Name;
        double Price;
        std::optional<double> DryMatter, Protein, Fibre, Fat;
    };
    // An empty optional marks a value the task does not ask for. It must not be replaced by 0,
    // which would be compared as an expected value.
    const std::nullopt_t none = std::nullopt;
    static const TItem items[] = {
        {u"Пшеница", 9000, none, 13, none, none},
        {u"Ячмень", 9000, none, none, none, none},
        {u"Кукуруза", 12000, 89, 9.5, none, none},
        {u"Отруби пшеничные", 7000, none, none, none, none},
        {u"Шрот соевый СП 46%", 55000, none, 50, none, none},
        {u"Шрот подсолнечный СП 34%, СК 22%", 25000, none, 38, 23, none},
        {u"Жмых рапсовый", 30000, none, 40, 9, 13},
        {u"Дробина пивная свежая", 7000, 25, 27, 15, none},
        {u"Свекловичная патока (меласса)", 5000, none, none, none, none},
        {u"Соль поваренная", 5000, none, none, none, none},
        {u"Мел кормовой", 3500, none, none, none, none},
        {u"СОДА ПИШЕВАЯ (БИКАРБОНАТ НАТРИЯ)", 37000, none, none, none, none},
        {u"Вода", 50, none, none, none, none},
        {u"Магния окись MgO", 45000, none, none, none, none},
        {u"СЕНАЖ ИЗ РЖИ И ПШЕНИЦЫ 125КГ N/ГА, ХОР.КАЧ.-ВА (ПОБЕГИ)", 4500, 35, none, none, none},
        {u"Сенаж люцерны Бельтара", 4500, none, none, none, none},
        {u"Силос кукурузный Бельтара", 4000, none, none, none, none},
        {u"СЕНО РАЙГРАСА 1 УК., 100КГ N/ГА, СР.КАЧ.(ДО КОЛОШЕНИЯ)", 4500, none, none, none, none},
        {u"СОЛОМА ПШЕНИЧНАЯ (ЯРОВАЯ)", 600, none, none, none, none},
        {u"Премикс Сухостой", 80000, none, none, none, none},
        {u"Премикс для лактирующих коров", 90000, none, none, none, none},
        {u"Премикс для молодняка", 70000, none, none, none, none}};
    // An item gives one point for being in the list, one for its price and one for each expected
    // nutrient. Кукуруза can give 4: the name, the price 12000, dry matter 89 and protein 9.5.
    // Items that are not in the list are skipped without further loss.
    for (const TItem& item : items) {
        TPriceListRaw* row = itemByName(QString::fromUtf16(item.Name));
        if (!row)
            continue;
        score += 1;
        if (Tolerant(row->Price(), item.Price))
            score += 1;
        // The optional is tested first so that RequiredQlt runs only for nutrients the item asks
        // for. A missing entry throws and would cost the whole task its points. Dry matter is
        // compared by its plain value, the other three by their value in dry matter.
        if (item.DryMatter && Tolerant(RequiredQlt(*row, 18).Value(), *item.DryMatter))
            score += 1;
        for (const auto& [qlt, expected] : {std::pair{7, item.Protein}, std::pair{10, item.Fibre}, std::pair{9, item.Fat}})
            if (expected && Tolerant(RequiredQlt(*row, qlt).ValueInDM(), *expected))
                score += 1;
    }
    struct TFarmFeed {
        const char16_t* Name;
        double Protein, Qlt63, Vem;
    };
    static const TFarmFeed feeds[] = {{u"Сенаж люцерны Бельтара", 197, 355, 713}, {u"Силос кукурузный Бельтара", 68, 292, 904}};
    // The conversion starts from the nutrient's base unit, unlike ValueInUnit, which starts from
    // the current one. The two are not interchangeable.
    const auto onDmInUnit = [this](TRaw& raw, int qltID, int measureID) {
        const TRawQlt& qlt = RequiredQlt(raw, qltID);
        return qlt.ValueInDM() * Unit(qlt.BaseMeasureID()).ConvertTo(Unit(measureID));
    };
    for (const TFarmFeed& feed : feeds) {
        TPriceListRaw* row = itemByName(QString::fromUtf16(feed.Name));
        // All three values must match for the 10 points; there is no partial credit. The last one
        // is compared without a unit conversion.
        if (row && Tolerant(onDmInUnit(*row, 7, 12), feed.Protein) && Tolerant(onDmInUnit(*row, 63, 12), feed.Qlt63)
            && Tolerant(RequiredQlt(*row, 176).ValueInDM(), feed.Vem))
            score += 10;
    }
    return score;
}

// ---- Task 6 to 9: rations and the ration programme

void TRacionExam::CheckRation(int docID, int& score,
                              const std::function<void(TRacionRcpData& ration, const TRacionFactorialEngine& cow)>& checks) const
{
    if (!FSources.Rcp)
        throw Exception(QStringLiteral("No recipes' context to open a ration in"));
    // The store is declared before the data module, which works on a bare pointer to it. Locals
    // are destroyed in reverse order, so the store outlives the module; keep this order.
    const std::unique_ptr<IMultiBlendStore> store = FDb.Reads().RationStore(*FSources.Rcp);
    TMultiBlendHost host;
    host.Rcp = FSources.Rcp;
    host.App = FSources.App;
    TRacionDM dm(host, store.get(), false);
    dm.Load(docID);
    TRacionRcpData* ration = dm.ActiveRacion();
    if (!ration)
        throw Exception(QStringLiteral("Document %1 is no ration").arg(docID));
    // These 5 points do not depend on the calculation method. The test against 0 keeps a ration
    // without a price list from matching when task 5 found none. The points go straight into the
    // caller's score, so they are already counted if a later check throws.
    if (ExamPriceListID != 0 && ration->Header().HotRawListID() == ExamPriceListID)
        score += 5;
    // Only a ration calculated by the exam's equation system is looked at further.
    const TRacionFactorialEngine& cow = ration->FactorialEngine();
    // The ration and the engine are lent to the callback for the length of the call only, while
    // the data module is alive, so checks must not keep references to them.
    if (cow.CalcMethod() == 3)
        checks(*ration, cow);
}

bool TRacionExam::PremixOnly(const TRacionRcpData& ration, int premixID) const
{
    // An id of 0 means the expected premix was never found, and no ration can then pass.
    if (premixID == 0)
        return false;
    bool found = false;
    for (const auto& line : ration.RawList()) {
        // Lines that are no premix, or have no share, do not matter. Of the rest, the expected
        // premix must be there and only the additive may stand beside it: premix 2 % with additive
        // 0.5 % passes, the additive alone fails, and a third premix with a share fails at once.
        if (!line->IsPremix() || !(line->RawPct() > 0))
            continue;
        if (line->RawID() == premixID)
            found = true;
        else if (line->RawID() != ExamAdditiveRawID)
            return false;
    }
    return found;
}

int TRacionExam::RationOutsideProgrammes(const QString& number, int* docGroupID) const
{
    const std::vector<TExamRow> found = FDb.Rows(TExamSql::RationOutsideProgrammes, {number});
    if (found.empty())
        return 0;
    if (docGroupID)
        *docGroupID = found.front().Int(1);
    return found.front().Int(0);
}

bool TRacionExam::ConcentrateWithComment(const QString& comment) const
{
    return FDb.Exists(TExamSql::ConcentrateWithComment, {comment});
}

bool TRacionExam::HasLineWithShare(const TRacionRcpData& ration, const QString& shortName) const
{
    // A line counts only with a share above 0, so a raw that was added to the ration but left out
    // by the calculation earns nothing. An unknown name gives false as well.
    const int rawID = FDb.RawByShortName(shortName);
    const TRcpRaw* line = rawID != 0 ? ration.GetRawByID(rawID) : nullptr;
    return line && line->RawPct() > 0;
}

namespace {

bool RatioBalanced(TRacionRcpData& ration, int qlt1, int qlt2)
{
    // A ratio that is not set up in the ration counts as not balanced.
    const TRcpQltRelation* ratio = ration.QltRelList().GetByID(qlt1, qlt2);
    return ratio && ratio->Balanced();
}

} // namespace

int TRacionExam::Task6() const
{
    int score = 0;
    const int group = FDb.FirstInt(TExamSql::RationGroupByName, {QStringLiteral("Бельтара 2024")});
    if (group != 0)
        score += 2;
    int docGroup = 0;
    // The ration is looked up by its number, and the group is compared separately, so a ration in
    // the wrong group loses 3 points but is still opened and checked.
    if (const int doc = RationOutsideProgrammes(QStringLiteral("Высокопродуктивные 40 кг"), &docGroup)) {
        score += 2;
        if (group != 0 && docGroup == group)
            score += 3;
        // An exception from here leaves the task and takes all its points with it, the group's
        // included. Task 7 differs in catching errors for each ration.
        CheckRation(doc, score, [&](TRacionRcpData& ration, const TRacionFactorialEngine& cow) {
            if (Tolerant(cow.BodyWeight(), 650) && Tolerant(cow.Udoi(), 40) && Tolerant(cow.MilkFat(), 3.7)
                && Tolerant(cow.MilkProtein(), 3.2) && Tolerant(cow.StelDay(), 0) && Tolerant(cow.OtelDay(), 70))
                score += 5;
            if (PremixOnly(ration, ExamLactationPremixID))
                score += 3;
            if (ration.Calc().CalcState() == rcsRcpOptimal)
                score += 10;
            if (HasLineWithShare(ration, QStringLiteral("Солома пшеничная (яровая)")))
                score += 5;
            if (RatioBalanced(ration, 49, 50))
                score += 5;
            if (RatioBalanced(ration, 176, 18))
                score += 5;
        });
    }
    if (ConcentrateWithComment(QStringLiteral("Концентрат для высокопродуктивных коров")))
        score += 5;
    return score;
}

int TRacionExam::Task7() const
{
    struct TCow {
        const char16_t* Number;
        bool Dry;
        int Phase;
        double BodyWeight, Udoi, MilkFat, MilkProtein, StelDay, OtelDay, GrowthSpeed;
        const char16_t* Concentrate; // none for the dry cows
    };
    // The columns have to suit the kind of cow: dry cows are compared by phase, body weight and
    // growth speed only, so their zeros for milk and days are never read. Their null Concentrate
    // is not read either.
    static const TCow cows[] = {
        {u"Среднепродуктивные 30 кг", false, 0, 600, 30, 3.8, 3.3, 70, 180, 0, u"Концентрат для среднепродуктивных коров"},
        {u"Низкопродуктивные 20 кг", false, 0, 650, 20, 4.2, 3.5, 150, 250, 0, u"Концентрат для низкопродуктивных коров"},
        {u"Сухостой 1", true, 1, 650, 0, 0, 0, 0, 0, 500, nullptr},
        {u"Сухостой 2", true, 2, 680, 0, 0, 0, 0, 0, 700, nullptr}};
    int score = 0;
    for (const TCow& c : cows) {
        // The try sits inside the loop so that one ration that cannot be opened or checked does
        // not stop the others.
        try {
            const int doc = RationOutsideProgrammes(QString::fromUtf16(c.Number));
            if (doc == 0)
                continue;
            score += 5;
            CheckRation(doc, score, [&](TRacionRcpData& ration, const TRacionFactorialEngine& cow) {
                const bool animal =
                    c.Dry ? cow.IsDryCow() && cow.DryCowPhase() == c.Phase && Tolerant(cow.BodyWeight(), c.BodyWeight)
                                && Tolerant(cow.GrowthSpeed(), c.GrowthSpeed)
                          : Tolerant(cow.BodyWeight(), c.BodyWeight) && Tolerant(cow.Udoi(), c.Udoi)
                                && Tolerant(cow.MilkFat(), c.MilkFat) && Tolerant(cow.MilkProtein(), c.MilkProtein)
                                && Tolerant(cow.StelDay(), c.StelDay) && Tolerant(cow.OtelDay(), c.OtelDay);
                if (animal)
                    score += 5;
                const TCalcState state = ration.Calc().CalcState();
                // An optimum with a delta is accepted for the first dry phase only; the other
                // rations need the plain optimum.
                if (state == rcsRcpOptimal || (c.Dry && c.Phase == 1 && state == rcsRcpOptimalDelta))
                    score += 10;
                if (HasLineWithShare(ration, c.Dry ? QStringLiteral("Вода") : QStringLiteral("Солома пшеничная (яровая)")))
                    score += 5;
                // Lactating cows share the premix that task 3 stored. The dry cows' premix is
                // looked up here, and a missing one gives 0, which PremixOnly rejects.
                int premix = ExamLactationPremixID;
                if (c.Dry) {
                    const int dry = FDb.RawByShortName(QStringLiteral("Премикс Сухостой"));
                    premix = dry;
                }
                if (PremixOnly(ration, premix))
                    score += 3;
                if (RatioBalanced(ration, 49, 50))
                    score += 5;
                if (!c.Dry) {
                    if (RatioBalanced(ration, 176, 18))
                        score += 5;
                    if (ConcentrateWithComment(QString::fromUtf16(c.Concentrate)))
                        score += 5;
                }
                if (c.Dry && c.Phase == 1) {
                    // Only the first dry phase is held to a dry matter amount. The value is
                    // converted to unit 14 before the test, whose bounds are inclusive: 12.9
                    // passes, 12.85 does not.
                    const TRcpQlt* dm = ration.QltList().GetByID(18);
                    if (!dm)
                        throw Exception(QStringLiteral("The ration has no dry matter"));
                    // The nutrient's base unit as the unit dictionary holds it.
                    const double kg = dm->Value() * Unit(dm->MeasureID()).ConvertTo(Unit(14));
                    if (kg >= 12.9 && kg <= 13.1)
                        score += 10;
                }
            });
        } catch (const std::exception&) {
            // This ration's block ends; the points it gave stay.
        }
    }
    return score;
}

int TRacionExam::Task8() const
{
    const QLocale locale;
    const QString wanted = locale.toLower(QStringLiteral("Ноябрь Бельтара"));
    // The flags gather over all rows because the size has to belong to the right programme: five
    // rations in another one do not help the named one. The named programme gives 10 with exactly
    // five rations and 7 otherwise. Without it, any programme of five gives 5 and any other
    // programme 2.
    bool named = false, namedOfFive = false, any = false, anyOfFive = false;
    for (const TExamRow& q : FDb.Rows(TExamSql::RationProgrammes)) {
        const bool five = q.Int(1) == 5;
        any = true;
        anyOfFive = anyOfFive || five;
        if (locale.toLower(q.Text(0)) == wanted) {
            named = true;
            namedOfFive = namedOfFive || five;
        }
    }
    if (named)
        return 5 + (namedOfFive ? 5 : 2);
    if (any)
        return anyOfFive ? 5 : 2;
    return 0;
}

int TRacionExam::Task9() const
{
    struct TLine {
        // Doc holds the RCP_ID from the first column, which the two reads further down take as
        // their parameter.
        int Doc, Sequence;
        QString Name;
    };
    std::vector<TLine> lines;
    for (const TExamRow& q :
         FDb.Rows(TExamSql::RationLinesByNumber, {QLocale().toLower(QStringLiteral("Среднепродуктивные 30 кг"))}))
        lines.push_back({q.Int(0), q.Int(1), q.Text(2)});
    int score = 0;
    std::optional<int> smallest;
    bool inOrder = true;
    // The keywords run from the highest expected sequence number to the lowest, so each one found
    // must have a strictly smaller number than the one found before it. СЕНО 1, СОЛОМА 2 and СЕНАЖ
    // 3 pass; two equal numbers fail. Keywords without a line are skipped and do not break the
    // order.
    for (const char16_t* keyword : {u"ВОДА", u"СИЛОС", u"КОНЦЕНТРАТ", u"ЖОМ", u"МЕЛАССА", u"СЕНАЖ", u"СОЛОМА", u"СЕНО"}) {
        const QString word = QString::fromUtf16(keyword);
        const TLine* last = nullptr;
        // The loop does not stop at a hit: when several lines contain the word, the last one read
        // counts. The names arrive upper-cased, so the keywords must be in capitals.
        for (const TLine& line : lines)
            if (line.Name.contains(word))
                last = &line;
        if (!last)
            continue;
        if (smallest && !(last->Sequence < *smallest))
            inOrder = false;
        smallest = last->Sequence;
    }
    // The order check needs at least one keyword found, since without one there is no order to
    // judge.
    if (!lines.empty() && smallest && inOrder)
        score += 10;
    if (lines.empty())
        return score;
    const int ration = lines.front().Doc;
    std::vector<int> heads;
    for (const TExamRow& q : FDb.Rows(TExamSql::SectionHeads, {ration}))
        heads.push_back(q.Int(0));
    int sum = 0;
    // With at most three heads taken from 90, 110 and 120, a sum of 320 leaves only one of each,
    // in any sequence: 90 + 110 + 120. Repeats miss it, as 110 + 110 + 110 and 120 + 120 + 90 both
    // give 330, and two heads reach 240 at most.
    bool allowed = !heads.empty() && heads.size() <= 3;
    for (const int h : heads) {
        allowed = allowed && (h == 90 || h == 110 || h == 120);
        sum += h;
    }
    if (allowed && sum == 320)
        score += 5;
    const TExamRow mixer = FDb.Row(TExamSql::MixerVolume, {ration});
    if (!mixer.IsNull(0) && mixer.Double(0) == 4)
        score += 5;
    return score;
}
