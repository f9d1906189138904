/*
 * Grades a set of training tasks by reading what the user has stored and adding up points, without
 * changing that data. Check is the way in: it builds one run over the given sources and calls the
 * task methods in turn, each working out its own points. Some tasks walk the loaded dictionary
 * objects, others ask the database through FDb, and several do both. The run carries state between
 * tasks: Task3 leaves the enzyme's key for Task4, so their order matters. Work that is absent or
 * wrong simply earns nothing, while a record the database knows but the dictionary can't supply is
 * raised as an exception in tasks 3 and 6.
 */
#include "exam/Exam.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/PriceListRaw.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/ClientInfo.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/QltTensor.h"
#include "exam/storage/ExamDbReads.h"
#include "platform/base/Exceptions.h"

#include <QLocale>
#include <map>
#include <optional>

using namespace ExamRules;

namespace {

// The stored value of a nutrient of a raw material; none when it has none.
std::optional<double> StoredValue(TRaw& raw, int qltID)
{
    // A missing key and a null entry both come back as no value, so callers can tell "not entered"
    // from a number and must test the optional before reading it.
    const auto& items = raw.RawQltList().Items();
    const auto it = items.find(qltID);
    if (it == items.end() || !it->second)
        return std::nullopt;
    return it->second->Value();
}

// The short name as stored (a marker for none included).
QString StoredShortName(const TAbstRaw& raw)
{
    // The qualified call names the base class's version, so an override further down isn't used.
    // The price list checks compare against this raw text.
    return raw.TAbstDctObject::GetShortName();
}

// The display short name of a row of V_RAW_DICT_RAW joined with V_RAW_DICT.
QString DisplayShortName(const QString& shortName, const QString& name)
{
    // A short name that begins with the marker means none was given, and the full name stands in
    // for it.
    return shortName.startsWith(TAbstRaw::NoShortNameMarker()) ? name : shortName;
}

// Case is folded by the application's default locale. The results are compared with upper-case
// literals or passed as query parameters.
QString Upper(const QString& text)
{
    return QLocale().toUpper(text);
}

} // namespace

// App is dereferenced here for the database, so the sources must carry one before a run is built.
TExam::TExam(const TExamSources& sources) : FSources(sources), FDb(ExamDbReads(sources.App->MainDatabase())) {}

// Fills the score task by task. An exception from a task leaves through here, with the points of
// the tasks already finished kept in score.
void TExam::Check(const TExamSources& sources, TTaskScore& score)
{
    // Cleared first because Task4 adds to its fields instead of assigning them; without this,
    // grading twice into the same score would pile its points up.
    score = TTaskScore();
    TExam run(sources);
    score.Task1 = run.Task1();
    score.Task2 = run.Task2();
    // Must run before Task4, which looks for the enzyme found here among the premixes'
    // ingredients.
    score.Task3 = run.Task3();
    // Writes its three part scores straight into score, hence no return value.
    run.Task4(score);
    score.Task5 = run.Task5();
    score.Task6_1 = run.Task6_1();
    score.Task6_2 = run.Task6_2();
    score.Task7_1 = run.Task7_1();
    score.Task7_2 = run.Task7_2();
    score.Task8_1 = run.Task8(QStringLiteral("БРОЙЛЕР ЛУНВЕР 512 МАРТ 2025"), QStringLiteral("МАРТ 2025"), 1);
    score.Task8_2 = run.Task8(QStringLiteral("БРОЙЛЕР ЛУНВЕР 512 АПРЕЛЬ 2025"), QStringLiteral("АПРЕЛЬ 2025"), 2);
    score.Task8_3 = run.Task8_3();
    score.Task9_1 = run.Task9_1();
    // Both parts share one method; the number picks the month and the rules.
    score.Task9_2 = run.Task9_2Or3(2);
    score.Task9_3 = run.Task9_2Or3(3);
    score.Task10 = run.Task10();
}

// Turns a missing dictionary into an exception, so callers get a reference and need no null check
// of their own.
TRawDct& TExam::Raws() const
{
    TRawDct* raws = AppRawDct(*FSources.App);
    if (!raws)
        throw ExamRules::NoRawDictionary();
    return *raws;
}

// ---- Task 1, 2: the enterprise and the client

int TExam::Task1() const
{
    // The 5 points need both names filled in; no enterprise at all counts the same as an empty
    // name.
    const TClientInfo* e = FSources.Enterprise;
    return e && !e->ClientFName.isEmpty() && !e->ClientName.isEmpty() ? 5 : 0;
}

int TExam::Task2() const
{
    return FDb.Exists(TExamSql::ClientByName, {QStringLiteral("ООО \"ТОРЛИНА\"")})
               ? 5
               : 0;
}

// ---- Task 3: the enzyme's dose-response matrix

int TExam::Task3()
{
    // A key of 0 stands for "not found", here and in the other lookups of this class.
    const int id = FDb.RawByShortName(QStringLiteral("ФЕРМЕНТ НПС 80"));
    if (id == 0)
        return 0;
    int score = 1;
    // Kept for Task4, which tests it against 0 before looking for the enzyme in a premix.
    ExamEnzymeRawID = id;
    // The database has just returned this key, so its absence from the dictionary is an error and
    // not a lost point.
    TRaw* enzyme = Raws().GetByID(id);
    if (!enzyme)
        throw ExamRules::MissingRaw(id);
    const TRawQltTensorList& tensors = enzyme->RawQltTensorList();
    struct TCurve {
        int Beast, Qlt;
        double Dose1, Coeff1, Dose2, Coeff2;
    };
    // Ten curves of two points each, 5 points of score per match. A complete matrix gives 1 + 20 x
    // 5 + 30 + 40 = 171.
    static const TCurve curves[] = {
        {25, 123, 50, 65600, 100, 50850}, {25, 122, 50, 65600, 100, 50850}, {24, 123, 50, 90505, 100, 72300},
        {24, 121, 50, 90505, 100, 72300}, {3, 4, 60, 1900, 120, 1300},      {3, 117, 60, 1900, 120, 1300},
        {3, 118, 60, 1900, 120, 1300},    {3, 62, 60, 1520, 120, 1050},     {3, 119, 60, 1520, 120, 1050},
        {3, 120, 60, 1520, 120, 1050}};
    // Goes from beast to nutrient to dose and gives up at the first step that finds nothing, so an
    // incomplete matrix is just a mismatch.
    const auto pointIs = [&tensors](int beast, int qlt, double dose, double coefficient) {
        const TAbstQltTensor* tensor = tensors.FindByBeast(beast);
        const TAbstQltTensorValues* values = tensor ? tensor->GetQltTensorValues(qlt) : nullptr;
        const TAbstQltTensorValue* point = values ? values->GetByDose(dose) : nullptr;
        if (!point)
            return false;
        const QVariant c = point->Coefficient();
        // A null variant converts to 0, so null is ruled out before the numbers are compared. The
        // comparison is exact, with no tolerance.
        return !c.isNull() && c.toDouble() == coefficient;
    };
    for (const TCurve& c : curves) {
        if (pointIs(c.Beast, c.Qlt, c.Dose1, c.Coeff1))
            score += 5;
        if (pointIs(c.Beast, c.Qlt, c.Dose2, c.Coeff2))
            score += 5;
    }
    // Exactly three: a tensor for a further beast loses these 30 points even when the curves are
    // right.
    if (tensors.Count() == 3)
        score += 30;
    // -1 marks a beast without a tensor, apart from 0 for a tensor with no values.
    const auto valueLists = [&tensors](int beast) {
        const TAbstQltTensor* tensor = tensors.FindByBeast(beast);
        return tensor ? static_cast<int>(tensor->Values().size()) : -1;
    };
    // The sizes follow the curves above: two nutrients for beast 25, two for 24 and six for 3. All
    // three must fit to earn the 40 points.
    if (valueLists(25) == 2 && valueLists(24) == 2 && valueLists(3) == 6)
        score += 40;
    return score;
}

// ---- Task 4: the nine premixes

void TExam::Task4(TTaskScore& score) const
{
    struct TPremix {
        const char16_t* Name;
        double Dose; // the dose group, percent
        // Chooses which set of digestible nutrients is checked in 4.2.
        bool Poultry;
    };
    static const TPremix premixes[] = {
        {u"БРОЙЛЕР СТАРТ 1%", 1, true},         {u"БРОЙЛЕР РОСТ 0,5%", 0.5, true},
        {u"БРОЙЛЕР ФИНИШ 0,5%", 0.5, true},     {u"КУРЫ-НЕСУШКИ 1%", 1, true},
        {u"ХОЛОСТЫЕ И СУПОРОСНЫЕ МАТКИ 0,5%", 0.5, false}, {u"ЛАКТИРУЮЩИЕ МАТКИ 1%", 1, false},
        {u"ПОРОСЯТА СТАРТ 2%", 2, false},       {u"ПОРОСЯТА РОСТ 1%", 1, false},
        {u"СВИНЬИ ОТКОРМ 0,5%", 0.5, false}};
    TRawDct& raws = Raws();
    for (const TPremix& p : premixes) {
        const QString name = QString::fromUtf16(p.Name);
        std::vector<TRaw*> named;
        // Several raws may carry the same name, so every match is gathered before judging.
        raws.ForEach([&](TRaw* raw) {
            if (UpperEquals(raw->RawName(), name))
                named.push_back(raw);
        });
        // Without a raw of this name the premix earns nothing in any of the three parts.
        if (named.empty())
            continue;
        // The first match is the one judged in 4.2 and 4.3, and it sets the vitamin values the
        // others are measured against in 4.1.
        TRaw& premix = *named.front();
        // 4.1: found, and every raw of that name with the premix's vitamins A and B4.
        score.Task4_1 += 1;
        // The loop below includes the first raw itself. A single premix with both vitamins
        // therefore gets 1 + 1 = 2, and a second one of the same name with matching values makes
        // it 3.
        const std::optional<double> a = StoredValue(premix, 82), b4 = StoredValue(premix, 88);
        if (a && b4)
            for (TRaw* raw : named) {
                const std::optional<double> ra = StoredValue(*raw, 82), rb4 = StoredValue(*raw, 88);
                if (ra && rb4 && Tolerant(*ra, *a) && Tolerant(*rb4, *b4))
                    score.Task4_1 += 1;
            }
        // 4.2: the amino acids and the phytase of the dose group, exactly.
        const auto exact = [&premix](int qlt, double value) {
            const std::optional<double> v = StoredValue(premix, qlt);
            // A missing nutrient never matches, not even an expected 0.
            return v && *v == value;
        };
        // These three values are the same for every premix, whatever its dose or species.
        for (const auto& [qlt, value] : {std::pair{20, 5.0}, std::pair{22, 3.0}, std::pair{23, 3.0}})
            score.Task4_2 += exact(qlt, value) ? 1 : 0;
        // The expected values 5, 3 and 3 repeat those above; only the nutrient keys differ between
        // poultry and the rest.
        const int digestible[] = {p.Poultry ? 213 : 232, p.Poultry ? 215 : 234, p.Poultry ? 216 : 235};
        score.Task4_2 += exact(digestible[0], 5) ? 1 : 0;
        score.Task4_2 += exact(digestible[1], 3) ? 1 : 0;
        score.Task4_2 += exact(digestible[2], 3) ? 1 : 0;
        // The concentration point sits inside this test too, so a premix without nutrient 111
        // loses both the 3 points and that 1.
        if (StoredValue(premix, 111)) {
            // The content falls as the dose rises, so the feed receives the same amount: 0.5 x
            // 100, 1 x 50 and 2 x 25 all make 50. Comparing doses with == works because 0.5, 1 and
            // 2 are exact in a double.
            const double phytase = p.Dose == 0.5 ? 100 : p.Dose == 1 ? 50 : 25;
            score.Task4_2 += exact(111, phytase) ? 3 : 0;
            score.Task4_2 += premix.PremixConc() == p.Dose ? 1 : 0;
        }
        // 4.3: the carrier 127 and the enzyme of task 3 as nested ingredients.
        const double carrier = p.Dose == 0.5 ? 2 : p.Dose == 1 ? 1 : 0.5;
        // Both shares also scale inversely with the dose. The carrier's product stays 1 (0.5 x 2,
        // 1 x 1, 2 x 0.5) and the enzyme's stays 0.8 (0.5 x 1.6, 1 x 0.8, 2 x 0.4).
        const double enzymeShare = p.Dose == 0.5 ? 1.6 : p.Dose == 1 ? 0.8 : 0.4;
        TNestedIngredientsList& nested = premix.NestedIngredients();
        if (const TNestedIngredient* i = nested.GetIngredientByRawID(127); i && Tolerant(i->Pct(), carrier))
            score.Task4_3 += 2;
        // If Task3 found no enzyme there is nothing to look for, and only the carrier can score.
        if (ExamEnzymeRawID != 0)
            if (const TNestedIngredient* i = nested.GetIngredientByRawID(ExamEnzymeRawID); i && Tolerant(i->Pct(), enzymeShare))
                score.Task4_3 += 2;
    }
}

// ---- Task 5: the product's norms

int TExam::Task5()
{
    int score = 0;
    // The name and the code are looked up separately, 5 points each, so a product with just one of
    // them right still earns half.
    const int byName = FDb.FirstInt(TExamSql::ProductByName, {QStringLiteral("БРОЙЛЕРЫ  ЛУНВЕР 512 35-42 ДНЕЙ")});
    if (byName != 0)
        score += 5;
    const int byCode =
        FDb.FirstInt(TExamSql::ProductByCode, {QStringLiteral("ФИНИШ 2")});
    if (byCode != 0)
        score += 5;
    // The code wins when the two lookups lead to different products; the name is the fallback.
    ExamProductID = byCode != 0 ? byCode : byName;
    TProdDct* products = AppProdDct(*FSources.App);
    TProd* prod = ExamProductID != 0 && products ? products->GetByID(ExamProductID) : nullptr;
    // Without a product object the norms can't be read, but the points for the lookups stand.
    if (!prod)
        return score;
    // Least values for norms set against nutrient 213. With one norm of each kind below, the task
    // totals 10 for the lookups, 3, 5 for nutrient 123 and 5 x 4 here: 38.
    static const std::map<int, double> ratioMins = {{215, 0.48}, {217, 0.18}, {218, 0.42}, {219, 0.40}, {224, 0.65}};
    for (const auto& [key, norm] : prod->ProdQltList().Items()) {
        const int qlt = norm->ID();
        // A second nutrient of 0 means the norm is for the nutrient alone; otherwise it relates
        // the nutrient to that second one.
        const bool plain = norm->QltID2() == 0;
        if (qlt == 22 || qlt == 24 || qlt == 31) {
            // For these three the point is for a norm that is not balanced.
            if (plain && !norm->Balanced())
                score += 1;
        } else if (qlt == 123) {
            if (plain) {
                const TMeasure* unit = norm->CurrentMeasure();
                // The number counts only in the right unit: 310 in another measure, or with no
                // measure, earns nothing.
                if (Tolerant(norm->QltMin(), 310) && unit && unit->ID() == 2)
                    score += 1;
                if (norm->Balanced())
                    score += 1;
            } else if (norm->QltID2() == 213) {
                if (Tolerant(norm->QltMin(), 287))
                    score += 2;
                if (norm->Balanced())
                    score += 1;
            }
        } else if (const auto ratio = ratioMins.find(qlt); ratio != ratioMins.end()) {
            if (plain) {
                // The plain norm must be out of the balance while the one against 213 must be in
                // it, so that the ratio takes the plain norm's place.
                if (!norm->Balanced())
                    score += 1;
            } else if (norm->QltID2() == 213) {
                if (Tolerant(norm->QltMin(), ratio->second))
                    score += 2;
                if (norm->Balanced())
                    score += 1;
            }
        }
    }
    return score;
}

// ---- Task 6: the price lists

int TExam::Task6_1() const
{
    const int listID = FDb.FirstInt(TExamSql::PriceListByName, {QStringLiteral("МАРТ 2025")});
    if (listID == 0)
        return 0;
    int score = 5;
    TPriceListDct* lists = AppPriceListDct(*FSources.App);
    TSubObjectList<TPriceListRaw>* rows = lists ? lists->GetPriceList(listID) : nullptr;
    // The list exists in the database at this point, so having no rows object is an error, unlike
    // a list the user never made.
    if (!rows)
        throw ExamRules::MissingPriceList(listID);
    struct TRowA {
        const char16_t* Name;
        double Price;
        // An empty optional means the nutrient isn't checked for that raw and carries no point.
        std::optional<double> Protein, Fibre, Fat;
    };
    static const TRowA tableA[] = {
        {u"ПШЕНИЦА", 15000, 12.3, 2.9, std::nullopt},
        {u"ЯЧМЕНЬ", 18000, 11.2, 3.8, std::nullopt},
        {u"КУКУРУЗА", 18000, 9, 1.8, 3.2},
        {u"СОРГО ТАНИН < 0.5", 12500, 8.9, 4, std::nullopt},
        {u"ОТРУБИ ПШЕНИЧНЫЕ", 14700, 15, 11, std::nullopt},
        {u"ШРОТ ПОДСОЛНЕЧНЫЙ СП 36%, СК 17%", 23500, 36, 18, 2},
        {u"ЖМЫХ ПОДСОЛНЕЧНЫЙ СП 32%, СК 23%", 22700, 32, 22, 6},
        {u"ШРОТ СОЕВЫЙ СП 46%", 56500, 46, std::nullopt, std::nullopt}};
    static const std::pair<const char16_t*, double> tableB[] = {
        {u"МОНОХЛОРГИДРАТ ЛИЗИНА 98%", 305000}, {u"DL-МЕТИОНИН 98,5%", 350000},
        {u"L-ТРЕОНИН 98%", 200000},             {u"МАСЛО ПОДСОЛНЕЧНОЕ", 89000},
        {u"КУКУРУЗНЫЙ ГЛЮТЕН", 75000},          {u"МОЛОКО СУХОЕ ОБЕЗЖИРЕННОЕ СП 35%", 105650},
        {u"ИЗВЕСТНЯКОВАЯ МУКА", 7000},          {u"МЕЛ КОРМОВОЙ", 5100},
        {u"МОНОКАЛЬЦИЙФОСФАТ", 51500},          {u"СОЛЬ ПОВАРЕННАЯ", 6000},
        {u"СУЛЬФАТ НАТРИЯ БЕЗВОДНЫЙ", 22500},   {u"ТЕРВАЗИН ПЛЮС", 990000},
        {u"ЛОМИДАН 5000", 560000},              {u"Бройлер СТАРТ 1%", 170000},
        {u"Бройлер Рост 0,5%", 165000},         {u"Бройлер Финиш 0,5%", 130000},
        {u"Куры-несушки 1%", 90000},            {u"Холостые и супоросные матки 0,5%", 85000},
        {u"Лактирующие матки 1%", 100000},      {u"Поросята старт 2%", 100000},
        {u"Поросята рост 1%", 125000},          {u"Свиньи откорм 0,5%", 95000}};
    // Points go by row: one for the name, one for the price, and in tableA one more per nutrient
    // given. With each name present once, the total is 5 + 34 for tableA + 22 x 2 for tableB = 83.
    for (const auto& [id, object] : rows->Items()) {
        auto* row = static_cast<TPriceListRaw*>(object);
        // tableA is matched on the stored short name, while tableB below uses RawShortName.
        const QString stored = StoredShortName(*row);
        const TRowA* a = nullptr;
        for (const TRowA& candidate : tableA)
            if (CaseInsensitive(stored, QString::fromUtf16(candidate.Name)))
                a = &candidate;
        if (a) {
            score += 1;
            if (Tolerant(row->Price(), a->Price))
                score += 1;
            // Corn, for example, has all three values and can reach 1 + 1 + 3 = 5, while soybean
            // meal has protein only and stops at 3.
            for (const auto& [qlt, expected] : {std::pair{7, a->Protein}, std::pair{10, a->Fibre}, std::pair{9, a->Fat}})
                if (expected)
                    if (const std::optional<double> v = StoredValue(*row, qlt); v && Tolerant(*v, *expected))
                        score += 1;
            // A row matched in tableA is finished and isn't looked up in tableB.
            continue;
        }
        for (const auto& [name, price] : tableB)
            if (CaseInsensitive(row->RawShortName(), QString::fromUtf16(name))) {
                score += 1;
                if (Tolerant(row->Price(), price))
                    score += 1;
                break;
            }
    }
    return score;
}

int TExam::Task6_2() const
{
    const int march = FDb.FirstInt(TExamSql::PriceListByName, {QStringLiteral("МАРТ 2025")});
    const int april = FDb.FirstInt(TExamSql::PriceListByName, {QStringLiteral("АПРЕЛЬ 2025")});
    // The task compares two lists, so one alone earns nothing, not even the first 5 points.
    if (march == 0 || april == 0)
        return 0;
    int score = 5;
    TPriceListDct* lists = AppPriceListDct(*FSources.App);
    TSubObjectList<TPriceListRaw>* marchRows = lists ? lists->GetPriceList(march) : nullptr;
    TSubObjectList<TPriceListRaw>* aprilRows = lists ? lists->GetPriceList(april) : nullptr;
    // The exception carries the key of the list whose rows are missing; if both are, that of
    // March.
    if (!marchRows || !aprilRows)
        throw ExamRules::MissingPriceList(marchRows ? april : march);
    // Returns the first row whose stored short name matches, or null, which the loops below must
    // check.
    const auto itemOf = [](TSubObjectList<TPriceListRaw>* rows, const QString& name) -> TPriceListRaw* {
        for (const auto& [id, object] : rows->Items()) {
            auto* row = static_cast<TPriceListRaw*>(object);
            if (LatinCaseInsensitive(StoredShortName(*row), name))
                return row;
        }
        return nullptr;
    };
    for (const char16_t* grain : {u"ПШЕНИЦА", u"ЯЧМЕНЬ", u"КУКУРУЗА", u"СОРГО ТАНИН < 0.5"}) {
        TPriceListRaw* m = itemOf(marchRows, QString::fromUtf16(grain));
        TPriceListRaw* a = itemOf(aprilRows, QString::fromUtf16(grain));
        // April is measured against the user's own March price and not the table of Task6_1: 15000
        // calls for 15500, but a March price entered as 15200 calls for 15700.
        if (m && a && Tolerant(a->Price(), m->Price() + 500))
            score += 2;
    }
    for (const char16_t* protein : {u"ШРОТ ПОДСОЛНЕЧНЫЙ СП 36%, СК 17%", u"ЖМЫХ ПОДСОЛНЕЧНЫЙ СП 32%, СК 23%",
                                    u"ШРОТ СОЕВЫЙ СП 46%", u"КУКУРУЗНЫЙ ГЛЮТЕН"}) {
        TPriceListRaw* m = itemOf(marchRows, QString::fromUtf16(protein));
        TPriceListRaw* a = itemOf(aprilRows, QString::fromUtf16(protein));
        if (!m || !a)
            continue;
        const std::optional<double> mv = StoredValue(*m, 7), av = StoredValue(*a, 7);
        // The same idea for nutrient 7, which must drop by half a unit: 36 in March needs 35.5 in
        // April.
        if (mv && av && Tolerant(*av, *mv - 0.5))
            score += 2;
    }
    return score;
}

// ---- Tasks 7 to 10: recipes, programmes and concentrates

QString TExam::PriceListName(int priceListID) const
{
    return FDb.Row(TExamSql::PriceListName, {priceListID}).Text(0);
}

// Reads by column position, so any query passed as which must return recipe, ftl, quantity,
// product and calculation state in that order.
std::vector<TExam::TPrgRcp> TExam::PrgRecipes(int feedPrgID, TExamSql which) const
{
    std::vector<TPrgRcp> out;
    for (const TExamRow& row : FDb.Rows(which, {feedPrgID})) {
        TPrgRcp r;
        r.RcpID = row.Int(0);
        // HasFtl tells a null column from a stored 0, which FtlID alone can't. Task8_3 tests
        // HasFtl, while Task8 and Task9_1 test FtlID against 0.
        r.HasFtl = !row.IsNull(1);
        r.FtlID = r.HasFtl ? row.Int(1) : 0;
        r.Qnt = row.Double(2);
        r.ProdID = row.Int(3);
        r.CalcState = row.Int(4);
        out.push_back(r);
    }
    return out;
}

std::vector<int> TExam::LayerProgrammes() const
{
    std::vector<int> out;
    for (const TExamRow& row : FDb.Rows(TExamSql::LayerProgrammes))
        out.push_back(row.Int(0));
    return out;
}

int TExam::PremixLinesWithLimits(int rcpID) const
{
    return FDb.FirstInt(TExamSql::PremixLinesWithLimits, {rcpID});
}

int TExam::Task7_1() const
{
    int score = 0;
    std::vector<int> recipes;
    // Only the recipes found here go on to the checks below, so a product without one loses those
    // points as well.
    for (const int prod : {419464, 419465, 419466}) {
        const int rcp = FDb.FirstInt(TExamSql::LastRecipeOutsideProgrammes, {prod});
        if (rcp != 0) {
            score += 5;
            recipes.push_back(rcp);
        }
    }
    for (const int rcp : recipes) {
        const TExamRow header = FDb.Row(TExamSql::RecipeHeader, {rcp});
        if (PriceListName(header.Int(0)) == QStringLiteral("МАРТ 2025"))
            score += 5;
        if (header.Int(1) == 1)
            score += 5;
    }
    // If the premix isn't in the dictionary, the fixed-line check is skipped for every recipe.
    const int layerPremix = FDb.FirstInt(TExamSql::RawByName, {QStringLiteral("КУРЫ-НЕСУШКИ 1%")});
    if (layerPremix != 0)
        for (const int rcp : recipes) {
            const int fixed = FDb.FirstInt(TExamSql::FixedLines, {rcp, layerPremix});
            // Both counts must be exactly 1: the layer premix is fixed on one line, and no further
            // premix line has limits.
            if (fixed == 1 && PremixLinesWithLimits(rcp) == 1)
                score += 5;
        }
    for (const int rcp : recipes)
        if (!FDb.Row(TExamSql::RecipeHeader, {rcp}).IsNull(2))
            score += 10;
    const std::vector<int> programmes = LayerProgrammes();
    if (!programmes.empty()) {
        score += 10;
        // The break makes the name count once, however many programmes carry it.
        for (const int prg : programmes)
            if (Upper(FDb.Row(TExamSql::ProgrammeName, {prg}).Text(0)) == QStringLiteral("САРВЕЛ МАРТ 2025")) {
                score += 10;
                break;
            }
    }
    return score;
}

int TExam::Task7_2() const
{
    int score = 0;
    int reviewed = 0;
    const std::vector<int> programmes = LayerProgrammes();
    // The loop goes on after a match, so reviewed ends as the last programme of that name, and its
    // recipes are the ones checked below.
    for (const int prg : programmes) {
        const TExamRow q = FDb.Row(TExamSql::ProgrammeUpperName, {prg});
        if (q.Text(0) != QStringLiteral("САРВЕЛ АПРЕЛЬ 2025"))
            continue;
        score += 5;
        if (PriceListName(q.Int(1)) == QStringLiteral("АПРЕЛЬ 2025"))
            score += 10;
        reviewed = prg;
    }
    // Counts programmes of any name, so this can be earned without the April one.
    if (programmes.size() >= 2)
        score += 5;
    if (reviewed != 0)
        for (const TPrgRcp& r : PrgRecipes(reviewed))
            if (r.CalcState == 1)
                score += 5;
    return score;
}

int TExam::Task8(const QString& programme, const QString& priceList, int variant) const
{
    int score = 0;
    // A programme with the expected name is taken at once and earns 10 points; the search below
    // can find a substitute but doesn't give those.
    int prg = FDb.FirstInt(TExamSql::ProgrammeByName, {Upper(programme)});
    std::vector<TPrgRcp> set;
    int n = 0;
    if (prg != 0) {
        score += 10;
        set = PrgRecipes(prg, TExamSql::PrgRecipesWithProduct);
        n = static_cast<int>(set.size());
    } else {
        // Larger programmes are tried first, and the first that yields broiler recipes is graded.
        // Finding none at any size ends the task with 0.
        for (const int count : {4, 3, 2, 1}) {
            TExamSql sql = TExamSql::ProgrammesOfSize;
            QVariantList params{count};
            if (variant == 2) {
                sql = TExamSql::ProgrammesOfSizeNotNamed;
                // Variant 2 passes the March name as a second parameter, so the size must stay
                // first in the list.
                params << QStringLiteral("БРОЙЛЕР ЛУНВЕР 512 МАРТ 2025");
            }
            for (const TExamRow& q : FDb.Rows(sql, params)) {
                std::vector<TPrgRcp> found = PrgRecipes(q.Int(0), TExamSql::PrgBroilerRecipes);
                if (!found.empty()) {
                    prg = q.Int(0);
                    set = std::move(found);
                    break;
                }
            }
            if (prg != 0) {
                // Here n is the size searched for, while for a programme found by name it is the
                // number of recipes read. The 5 x n points below rest on it.
                n = count;
                break;
            }
        }
        if (prg == 0)
            return 0;
    }
    if (!set.empty()) {
        score += 5 * n;
        if (variant == 1 && set.front().FtlID != 0)
            score += 10;
    }
    struct TBroiler {
        const char16_t* Premix;
        double Qnt;
    };
    const auto broilerOf = [](int prod) -> TBroiler {
        switch (prod) {
        case 419506: return {u"БРОЙЛЕР СТАРТ 1%", 50};
        case 419507: return {u"БРОЙЛЕР РОСТ 0,5%", 250};
        case 419508: return {u"БРОЙЛЕР ФИНИШ 0,5%", 310};
        // A product outside the three known ones is held to the finisher premix and a quantity of
        // 300.
        default: return {u"БРОЙЛЕР ФИНИШ 0,5%", 300};
        }
    };
    for (const TPrgRcp& r : set) {
        // State 2 is accepted here as well as 1; the other tasks take only 1.
        if (r.CalcState == 1 || r.CalcState == 2)
            score += 5;
        // Premixes and quantities are checked for variant 1 alone.
        if (variant != 1)
            continue;
        const TBroiler expected = broilerOf(r.ProdID);
        const bool hasPremix = FDb.Exists(TExamSql::RecipeHasRawNamed, {r.RcpID, QString::fromUtf16(expected.Premix)});
        if (hasPremix)
            score += 10;
        const bool listed = r.ProdID == 419506 || r.ProdID == 419507 || r.ProdID == 419508;
        // An unlisted product must really contain the expected premix before its quantity counts.
        // The limits query stands last so that it runs only when the cheaper tests have passed.
        if (Tolerant(r.Qnt, expected.Qnt) && (listed || hasPremix) && PremixLinesWithLimits(r.RcpID) == 1)
            score += 5;
    }
    const int listID = FDb.FirstInt(TExamSql::ProgrammePriceList, {prg});
    if (PriceListName(listID) == Upper(priceList))
        score += 10;
    return score;
}

int TExam::Task8_3() const
{
    const int prg = FDb.FirstInt(TExamSql::SowProgramme);
    if (prg == 0)
        return 0;
    struct TSow {
        double Qnt;
        const char16_t* Premix;
        double Share;
    };
    // Expected quantity, premix and premix share by product key. A programme holding these six,
    // all correct, gives 30 + 30 + 10 + 30 + 60 + 10 = 170.
    static const std::map<int, TSow> table = {{12261, {20, u"Холостые и супоросные матки 0,5%", 0.5}},
                                              {12262, {90, u"Лактирующие матки 1%", 1}},
                                              {12264, {10, u"Поросята старт 2%", 2}},
                                              {12265, {180, u"Поросята рост 1%", 1}},
                                              {12266, {200, u"Свиньи откорм 0,5%", 0.5}},
                                              {12267, {250, u"Свиньи откорм 0,5%", 0.5}}};
    int score = 0;
    const std::vector<TPrgRcp> recipes = PrgRecipes(prg);
    for (const TPrgRcp& r : recipes) {
        // Given for any recipe in the programme, whether or not its product is in the table.
        score += 5;
        if (const auto it = table.find(r.ProdID); it != table.end() && Tolerant(r.Qnt, it->second.Qnt))
            score += 5;
    }
    const int listID = FDb.FirstInt(TExamSql::ProgrammePriceList, {prg});
    if (PriceListName(listID) == QStringLiteral("МАРТ 2025"))
        score += 10;
    for (const TPrgRcp& r : recipes)
        if (r.CalcState == 1)
            score += 5;
    for (const TPrgRcp& r : recipes) {
        struct TLine {
            QString Name;
            double Pct;
        };
        std::vector<TLine> lines;
        // Names are cut to 32 characters before comparing. The longest premix name in the table
        // has exactly 32, so it still matches whole; a longer one added there never would.
        for (const TExamRow& q : FDb.Rows(TExamSql::LimitedPremixLines, {r.RcpID}))
            lines.push_back({DisplayShortName(q.Text(0), q.Text(1)).left(32), q.Double(2)});
        // No limited premix line, or more than one, earns nothing for this recipe.
        if (lines.size() != 1)
            continue;
        const auto it = table.find(r.ProdID);
        if (it != table.end() && CaseInsensitive(lines.front().Name, QString::fromUtf16(it->second.Premix))
            && Tolerant(lines.front().Pct, it->second.Share))
            score += 10;
    }
    // Looks at the first recipe only, so the order of the query's rows matters.
    if (!recipes.empty() && recipes.front().HasFtl)
        score += 10;
    return score;
}

int TExam::Task9_1() const
{
    const std::vector<TExamRow> found = FDb.Rows(TExamSql::PigProgrammeOfSeven);
    if (found.empty())
        return 0;
    // If several programmes qualify, only the first row is graded.
    const TExamRow& q = found.front();
    const int prg = q.Int(0);
    int score = 35;
    if (CaseInsensitive(q.Text(1), QStringLiteral("TAV МАРТ 2025")))
        score += 10;
    if (CaseInsensitive(PriceListName(q.Int(2)), QStringLiteral("МАРТ 2025")))
        score += 10;
    struct TPig {
        double Qnt;
        const char16_t* Premix;
        double Share;
    };
    static const std::map<int, TPig> table = {{431670, {4, u"Поросята старт 2%", 2}},
                                              {431672, {6, u"Поросята старт 2%", 2}},
                                              {431673, {80, u"Поросята рост 1%", 1}},
                                              {431674, {100, u"Поросята рост 1%", 1}},
                                              {431675, {200, u"Свиньи откорм 0,5%", 0.5}},
                                              {431676, {250, u"Свиньи откорм 0,5%", 0.5}},
                                              {431726, {20, u"Холостые и супоросные матки 0,5%", 0.5}},
                                              {431725, {90, u"Лактирующие матки 1%", 1}}};
    // Lets the ftl points count once for the programme, on whichever recipe has one first.
    bool ftlCounted = false;
    for (const TPrgRcp& r : PrgRecipes(prg)) {
        if (r.CalcState == 1)
            score += 5;
        if (!ftlCounted && r.FtlID != 0) {
            score += 10;
            ftlCounted = true;
        }
        const auto it = table.find(r.ProdID);
        // The state and ftl points above are open to any product; the quantity and premix need a
        // row in the table.
        if (it == table.end())
            continue;
        if (Tolerant(r.Qnt, it->second.Qnt))
            score += 5;
        std::vector<std::pair<QString, double>> premixes;
        for (const TExamRow& l : FDb.Rows(TExamSql::PremixShares, {r.RcpID}))
            premixes.emplace_back(l.Text(0), l.Double(1));
        // The recipe must have a single premix, with both its name and its share as expected.
        if (premixes.size() == 1 && CaseInsensitive(premixes.front().first, QString::fromUtf16(it->second.Premix))
            && Tolerant(premixes.front().second, it->second.Share))
            score += 10;
    }
    return score;
}

int TExam::Task9_2Or3(int part) const
{
    // Any part other than 2 is graded as May. The month also forms the programme name the query
    // looks for.
    const QString month = part == 2 ? QStringLiteral("АПРЕЛЬ 2025") : QStringLiteral("МАЙ 2025");
    const std::vector<TExamRow> found = FDb.Rows(TExamSql::PigProgrammeOfSixNamed, {QStringLiteral("TAV ") + month});
    if (found.empty())
        return 0;
    const TExamRow& q = found.front();
    const int prg = q.Int(0);
    const std::vector<TPrgRcp> recipes = PrgRecipes(prg);
    // April is judged on its name, price list and calculated recipes; May, further down, on its
    // quantities and a raw material limit.
    if (part == 2) {
        int score = 10;
        if (CaseInsensitive(q.Text(1), QStringLiteral("TAV АПРЕЛЬ 2025")))
            score += 5;
        if (CaseInsensitive(PriceListName(q.Int(2)), QStringLiteral("АПРЕЛЬ 2025")))
            score += 10;
        for (const TPrgRcp& r : recipes)
            if (r.CalcState == 1)
                score += 5;
        return score;
    }
    static const std::map<int, double> quantities = {{431673, 600}, {431674, 700},  {431675, 1000},
                                                     {431676, 1400}, {431726, 100}, {431725, 500}};
    int score = 5;
    for (const TPrgRcp& r : recipes)
        if (const auto it = quantities.find(r.ProdID); it != quantities.end() && Tolerant(r.Qnt, it->second))
            score += 5;
    const TExamRow limits = FDb.Row(TExamSql::ProgrammeRawLimits, {prg});
    // Both columns must fit together: a first value of 1 and a second of exactly 1000. With six
    // right quantities, May comes to 5 + 30 + 30 = 65.
    if (limits.Int(0) == 1 && limits.Double(1) == 1000)
        score += 30;
    return score;
}

int TExam::Task10() const
{
    int score = 0;
    std::vector<int> concentrates;
    for (const TExamRow& q : FDb.Rows(TExamSql::Concentrates))
        concentrates.push_back(q.Int(0));
    // Each concentrate starts from 16 and loses one point for every unit of the count returned: a
    // count of 3 leaves 13, and one of 0 keeps all 16.
    for (const int doc : concentrates)
        score += 16 - FDb.FirstInt(TExamSql::ConcentrateRawsUsed, {doc});
    return score;
}
