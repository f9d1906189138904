// The checks of a compound feed before an optimisation (can its limits be
// met at all?) and after it (is the result trustworthy?). A check that
// fails before the solve stops the calculation with its code; the checks
// after it lower the calculation state and explain why in the status lines.
#include "recipes/model/RcpKinds.h"

#include "core/NumericHelpers.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/raw/RawCategory.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/FermentCategory.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/PhytaseTensor.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <algorithm>
#include <cmath>

namespace {

// Read when a message is made: the interface language may have changed.
QString MinKind() { return LC("минимальное"); }
QString MaxKind() { return LC("максимальное"); }

bool HasFermentCategory(TRaw& raw, int categoryID)
{
    const std::vector<int> ids = raw.FermentCategories().Categories().IDs();
    return std::find(ids.begin(), ids.end(), categoryID) != ids.end();
}

// Empty when there is no dictionary or the recipe's beast type is not in it, so messages can use
// the result without a test.
QString BeastName(const TAbstRcpData& rcp)
{
    const TBeastDct* beasts = rcp.Context().Raws().BeastDct();
    const TBeast* beast = beasts ? beasts->Find(rcp.Header().BeastType()) : nullptr;
    return beast ? beast->Name() : QString();
}

} // namespace

// Replace drops the earlier status lines before printing, Add prints after them, and Keep leaves
// the status alone, so that the text travels with the error only. The status is written before the
// error is raised, so it is in place whatever raising does to the flow.
void TMixedFeedRcpData::StopCalculation(int code, const QString& msg, const void* relatedObject, TStatusOnStop status)
{
    if (status == TStatusOnStop::Replace)
        Calc().StatusMsg().clear();
    if (status != TStatusOnStop::Keep)
        Calc().PrintStatusMessage(msg);
    Calc().RaiseRcpCalcError(code, msg, relatedObject);
}

// ---------------------------------------------------------------------------
// Per line

void TMixedFeedRcpData::CheckRawInputNormsConflict(const TRcpRaw& line)
{
    // Equal limits pass, which lets a line be fixed at one value: 5 to 5 is accepted, 5 to 3
    // stops.
    if (line.RawMin() > line.RawMax())
        StopCalculation(RcpCalcErrors::RawInputNormsConflict,
                        Fmt(LC("Противоречивое ограничение нормы ввода ингредиента:\r\n%s\r\nМинимум: "
                                           "%g\r\nМаксимум: %g"),
                            line.RawName(), line.RawMin(), line.RawMax()),
                        &line, TStatusOnStop::Replace);
}

void TMixedFeedRcpData::CheckRawInputNormIn0_100(const TRcpRaw& line)
{
    // Lines dosed on top of the 100 % are exempt, as their limits are amounts per tonne and may
    // well exceed 100; CheckOuterDozeExceeding() covers those.
    if (!line.IsInnerDoze())
        return;
    const auto outside = [](double v) { return v < 0 || v > 100; };
    // The bounds 0 and 100 themselves are allowed. The minimum is looked at first, so when both
    // limits are outside, the message names the minimum.
    const QString kind = outside(line.RawMin()) ? MinKind() : outside(line.RawMax()) ? MaxKind() : QString();
    if (!kind.isEmpty())
        StopCalculation(RcpCalcErrors::RawInputNormOutside0To100,
                        Fmt(LC("%s ограничение по вводу компонента:\r\n%s\r\nнаходится за пределами 0-100%%"),
                            kind, line.RawName()),
                        &line, TStatusOnStop::Replace);
}

void TMixedFeedRcpData::CheckRoundDigitsExceeding(const TRcpRaw& line)
{
    const int digits = line.RoundDigits();
    // A limit is reachable if rounding leaves it unchanged: 0.25 passes with two digits and fails
    // with one, because a rounded share could not land on it. The comparison is exact, without a
    // tolerance.
    const auto unreachable = [digits](double v) { return RoundToDigits(v, digits) != v; };
    const QString kind = unreachable(line.RawMin()) ? MinKind() : unreachable(line.RawMax()) ? MaxKind() : QString();
    if (!kind.isEmpty())
        StopCalculation(RcpCalcErrors::RoundDigitsExceeding,
                        Fmt(LC("%s ограничение по вводу ингредиента %s\r\nневыполнимо при текущей точности "
                                           "округления в %d знаков после запятой"),
                            kind, line.RawName(), digits),
                        &line, TStatusOnStop::Replace);
}

void TMixedFeedRcpData::CheckOuterDozeExceeding(const TRcpRaw& line)
{
    // There is no test of the dose kind here: an inner-dose line with such a limit already fails
    // CheckRawInputNormIn0_100(), which CheckOptConstraints() calls earlier. The flag is kept so
    // that the message prints the same limit it names.
    const bool minTooBig = line.RawMin() >= 1000;
    const QString kind = minTooBig ? MinKind() : line.RawMax() >= 1000 ? MaxKind() : QString();
    if (!kind.isEmpty())
        StopCalculation(RcpCalcErrors::OuterDozeExceeding,
                        Fmt(LC("Компонент : %s\r\nвводится сверх 100%%,\r\nтекущее %s требование ко вводу: "
                                           "%f г/т слишком велико,\r\nрекомендуется изменить порядок дозировки\r\nдля "
                                           "данного компонента с г/т на %%,"),
                            line.RawName(), kind, minTooBig ? line.RawMin() : line.RawMax()),
                        &line, TStatusOnStop::Replace);
}

void TMixedFeedRcpData::CheckFermentMinPct(const TRcpRaw& line)
{
    TRcpRaw& raw = const_cast<TRcpRaw&>(line);
    // An enzyme that may enter must have a minimum: 0 to 0.05 stops, 0.01 to 0.05 passes. With a
    // maximum of 0 the line cannot enter, so it needs none.
    if (raw.FermentCategories().Count() > 0 && line.RawMin() == 0 && !line.IsDisabledIngredient()
        && line.RawMax() > 0)
        StopCalculation(RcpCalcErrors::FermentMinPct,
                        Fmt(LC("Ферментный препарат\r\n%s\r\nне имеет ограничения минимального количества "
                                           "ввода."),
                            line.RawName()),
                        &line, TStatusOnStop::Replace);
}

// ---------------------------------------------------------------------------
// The whole recipe, before the solve

void TMixedFeedRcpData::CheckRawMaxSum()
{
    // The shares have to add up to 100, so the maxima must reach it together: 60 and 30 leave 10 %
    // that no line may fill. A ration is not bound to that total.
    if (!IsRacion() && RawMaxSum() < 100)
        StopCalculation(RcpCalcErrors::RawMaxSumBelow100,
                        LC("Сумма максимально рекомендованных процентов ввода меньше 100%,\r\nполучение "
                                       "оптимального рецепта невозможно."),
                        nullptr, TStatusOnStop::Replace);
}

void TMixedFeedRcpData::CheckDesiredConcPctAboveConcRawMaxSum()
{
    // The same reasoning for the concentrate part: asking for 30 % fails when the raws that belong
    // to it may reach 25 % at most. It matters only while concentrates are calculated and their
    // share is restricted.
    if (Options().CalcConcentrates() && ConcPctRestricted() && DesiredConcPct() > ConcRawMaxSum())
        StopCalculation(RcpCalcErrors::DesiredConcPctAboveConcRawMaxSum,
                        Fmt(LC("Ограничение по вводу концентрата %10.2f%%\r\nбольше суммы процентов ввода "
                                           "(%10.2f%%)\r\nвключенных в концентрат ингредиентов,\r\nполучение "
                                           "оптимального рецепта невозможно."),
                            DesiredConcPct(), ConcRawMaxSum()),
                        nullptr, TStatusOnStop::Replace);
}

void TMixedFeedRcpData::CheckQltConstraintConflict(const TRcpQlt& qlt)
{
    // Zero stands for no limit, so a minimum of 5 with a maximum of 0 is no conflict. Both sides
    // must be set before they are compared.
    if (qlt.QltMin() != 0 && qlt.QltMax() != 0 && qlt.QltMin() > qlt.QltMax())
        StopCalculation(RcpCalcErrors::QltConstraintConflict,
                        Fmt(LC("Для требования к питательности\r\n%s\r\nзадано противоречивое "
                                           "ограничение:\r\nМин. = %2.2f\r\nМакс. = %2.2f!"),
                            qlt.QltName(), qlt.QltMin(), qlt.QltMax()),
                        &qlt, TStatusOnStop::Replace);
}

void TMixedFeedRcpData::CheckOptimizationAvailability()
{
    for (const TRcpQlt* qlt : BalancedQltList())
        if (!IsVirtualNutrient(Context().Raws().QltDct(), qlt->ID()))
            CheckQltConstraintConflict(*qlt);
    for (const auto& ratio : QltRelList())
        CheckQltConstraintConflict(*ratio);
    // The conflict tests above apply to every humidity mode; the comparison with the raws below is
    // made on natural humidity alone.
    if (Options().HumidityNormalisation() != hnNone)
        return;
    QString list;
    for (const TRcpQlt* qlt : BalancedQltList()) {
        if (IsVirtualNutrient(Context().Raws().QltDct(), qlt->ID()) || qlt->QltMin() == 0)
            continue;
        // The value is brought into the nutrient's current unit, the one its minimum is given in,
        // so that the two can be compared and printed side by side.
        const double value = qlt->ValueInRaw() * qlt->BaseToCurrent();
        // A minimum of 18 against 16 in the raws is listed. A positive minimum against a negative
        // value is deliberately let through by the second condition.
        if (qlt->QltMin() > value && !(qlt->QltMin() > 0 && value < 0))
            list += QStringLiteral("\r\n")
                    + Fmt(LC("%-s, Мин. - %5.*f %s, в сырье - %5.*f %s."), qlt->QltName(),
                          qlt->RoundDigits(), qlt->QltMin(), qlt->MeasureName(), qlt->RoundDigits(), value,
                          qlt->MeasureName());
    }
    // Failing nutrients are gathered first, so that one message shows them together. Add keeps the
    // status lines already there.
    if (!list.isEmpty())
        StopCalculation(RcpCalcErrors::OptimizationUnavailable,
                        Fmt(LC("При заданных нормах ввода ингредиентов\r\nне удовлетворяются следующим "
                               "требованиям к питательности:\r\n%s\r\nПолучение оптимального рецепта "
                               "невозможно."),
                            list)
                            + QStringLiteral("\r\n"),
                        nullptr, TStatusOnStop::Add);
}

void TMixedFeedRcpData::CheckRoundingGroups()
{
    if (IsRacion())
        return;
    // The groups are rebuilt from the lines' present digits, as they may have changed since the
    // last use. The list is a member and stays filled after the check.
    FDigitsList.Initialize(*this);
    for (const auto& entry : FDigitsList) {
        // With digits 2, 2, 2 and 3, the line with 3 stands alone: no other line is rounded to its
        // precision, so there is none to balance its remainder against.
        if (entry->Count() != 1)
            continue;
        const TRcpRaw* line = entry->Lines.front();
        if (!NotExcludedRaw(line->RawID()))
            continue;
        QString text = Fmt(LC("Количество ингредиентов с\r\nточностью округления %d знаков после запятой "
                              "равно одному:\r\n%s\r\nПолучение оптимального рецепта будет "
                              "невозможно.\r\nСкорректируйте настройки округления!"),
                           entry->FDigit, line->RawName());
        // What to change: the digits most of the other lines share.
        const TDigitEntry* most = nullptr;
        // The strict comparison keeps the first of equally large groups, which is the one with
        // fewer digits because the list is sorted ascending. If the recipe has a single group, no
        // candidate is found and the advice is left out.
        for (const auto& other : FDigitsList)
            if (other.get() != entry.get() && (!most || other->Count() > most->Count()))
                most = other.get();
        if (most)
            text += QStringLiteral("\r\n")
                    + Fmt(LC("Задайте ингредиенту \"%s\" точность округления других ингредиентов рецепта "
                             "(%d знаков после запятой): команда \"Настройка точности округления\" меню \"Сырьё\" "
                             "редактора рецепта или поле \"Точность округления:\" в справочнике сырья."),
                          line->RawName(), most->FDigit);
        StopCalculation(RcpCalcErrors::RoundingGroups, text, line, TStatusOnStop::Replace);
    }
}

void TMixedFeedRcpData::CheckFermentCategories()
{
    if (!FermentAddMatrix())
        return;
    int count = 0;
    bool complex = false;
    for (const auto& line : RawList()) {
        const int categories = line->FermentCategories().Count();
        // Before the solve the shares are not settled, so a line counts as present by its minimum.
        // One raw of several categories is enough to mark the mix as complex.
        if (line->RawMin() > 0 && categories > 0) {
            ++count;
            complex = complex || categories > 1;
        }
        // The list may be null for a line, which then has no nested enzymes to count. Nested ones
        // are counted by their own share, whatever the minimum of the line.
        if (TNestedIngredientsList* nested = line->NestedIngredientsIfMade())
            for (int i = 0; i < nested->Count(); ++i) {
                const TNestedIngredient* entry = nested->Items(i);
                if (entry->Pct() > 0 && entry->Ingredient() && entry->Ingredient()->FermentCategories().Count() > 0)
                    ++count;
            }
    }
    // A complex enzyme alone passes, and so do several single-category ones; a complex one beside
    // another enzyme stops, since the matrix cannot separate their effects.
    if (complex && count > 1)
        StopCalculation(0,
                        LC("Совместное воздействие комплексных и моноферментных препаратов не может быть "
                                       "учтено матрицей ферментов. Либо удалите некоторые ферменты, либо выключите "
                                       "матрицу ферментов из рецепта."),
                        nullptr, TStatusOnStop::Keep);
}

void TMixedFeedRcpData::CheckPhytaseMatrix()
{
    // May be null, both for version 0 and for a version that is not found; the first reason below
    // covers the two cases together.
    TAbstQltTensorList* tensors = Context().PhytaseTensorList(Options().PhytaseTensorListVersionID());
    for (const auto& line : RawList()) {
        // Either a minimum or a share is enough for the line to count, so the check works before a
        // solve as well as on shares already entered.
        if (line->RawMin() == 0 && line->RawPct() == 0)
            continue;
        const TRawQlt* phytase = line->RawQltList().GetByID(RcpIDs::Phytase);
        if (!phytase || phytase->Value() == 0)
            continue;
        // Each reason is a whole sentence of its own, so that a language
        // can put its words in its own order.
        const TRcpQlt* qlt = GetQltByID(RcpIDs::Phytase);
        // The amount shown is the whole recipe's phytase, not this line's; the line merely shows
        // that a source is in use.
        const double amount = qlt ? qlt->Value() : 0.0;
        const QString unit = qlt ? qlt->MeasureName() : QString();
        QString message;
        // The order of the reasons matters: the last one calls the tensor list and looks up the
        // beast type, so both must be known to exist by then. If none applies, the phytase is
        // taken into account and the message stays empty.
        if (Options().PhytaseTensorListVersionID() == 0 || !tensors)
            message = Fmt(LC("В текущий рецепт введена фитаза в количестве %f%s, но она не будет учитываться, "
                             "поскольку не выбрана матрица фитазной активности"),
                          amount, unit);
        else if (Header().BeastType() == 0)
            message = Fmt(LC("В текущий рецепт введена фитаза в количестве %f%s, но она не будет учитываться, "
                             "поскольку в текущем рецепте не указан вид животных"),
                          amount, unit);
        else if (!tensors->FindByBeast(Header().BeastType()))
            message = Fmt(LC("В текущий рецепт введена фитаза в количестве %f%s, но она не будет учитываться, "
                             "поскольку в текущем рецепте указан вид животных <%s>,\r\nдля которого не введена "
                             "матрица активности фитазы"),
                          amount, unit, BeastName(*this));
        if (message.isEmpty())
            continue;
        StopCalculation(0, message, nullptr, TStatusOnStop::Keep);
    }
}

// Runs the checks that precede the solve. Limits of single lines come first, because the later
// sums and comparisons are built on them and would give a misleading reason if one line were
// wrong. Lines excluded from the recipe are skipped, so their limits cannot block it.
void TMixedFeedRcpData::CheckOptConstraints()
{
    for (const auto& line : RawList()) {
        if (!NotExcludedRaw(line->RawID()))
            continue;
        CheckRawInputNormsConflict(*line);
        CheckRawInputNormIn0_100(*line);
        CheckRoundDigitsExceeding(*line);
        CheckOuterDozeExceeding(*line);
        CheckFermentMinPct(*line);
    }
    CheckRawMaxSum();
    CheckDesiredConcPctAboveConcRawMaxSum();
    CheckOptimizationAvailability();
    CheckRoundingGroups();
    CheckFermentCategories();
    CheckPhytaseMatrix();
}

// True means that the dry matter is in order or that the test does not apply; false comes after a
// warning has been shown.
bool TMixedFeedRcpData::CheckNormalisedDryMatterValue()
{
    if (IsRacion() || IsPremix() || Options().HumidityNormalisation() == hnNone)
        return true;
    const TRcpQlt* dryMatter = GetQltByID(RcpIDs::DryMatter);
    if (!dryMatter)
        return true;
    const double normalised = dryMatter->PureValue();
    const double natural = dryMatter->PureValueOnNaturalHumidity();
    // Normalising has to raise the dry matter strictly: 86 % natural against 88 % normalised
    // passes, while 86 against 86 warns.
    if (natural < normalised)
        return true;
    Events().Warn(Fmt(LC("Требования к сухому веществу после усушки (%f%%) меньше значения сухого вещества на "
                         "натуральную влажность (%f%%)"),
                      normalised, natural));
    return false;
}

// ---------------------------------------------------------------------------
// After the solve

bool TMixedFeedRcpData::CheckFermentDoses(QString& msg)
{
    bool ok = true;
    // Compares one dose with the range for the recipe's beast type, appends a finding to the
    // message and clears the result flag. A beast type without a tensor in the list has no range,
    // so its dose is left untested.
    const auto testDose = [&](TRaw& raw, double dose, TAbstQltTensorList& list) {
        const TAbstQltTensor* tensor = list.FindByBeast(Header().BeastType());
        if (!tensor)
            return;
        // Calculation noise around zero becomes a true zero, which the minimum test below then
        // ignores as absent.
        if (std::fabs(dose) < 1e-6)
            dose = 0;
        // Differences under 0.01 of the dose unit count as none: 499.995 against a minimum of 500
        // passes, 499.9 does not.
        const auto significant = [](double difference) { return std::fabs(difference) >= 0.01 ? difference : 0.0; };
        const TMeasure* unit = list.DoseMeasure();
        const QString unitName = unit ? unit->Name() : QString();
        QString kind;
        double limit = 0;
        if (dose > 0 && significant(tensor->GetMinDose() - dose) > 0) {
            kind = QStringLiteral("минимальная");
            limit = tensor->GetMinDose();
        } else if (significant(dose - tensor->GetMaxDose()) > 0) {
            kind = QStringLiteral("максимальная");
            limit = tensor->GetMaxDose();
        }
        if (kind.isEmpty())
            return;
        // The last placeholder, %2:s, takes the argument at index 2 again, which puts the unit
        // after the limit too. Reordering the arguments would print the wrong text there.
        msg += QStringLiteral("\r\n\r\n")
               + Fmt(QStringLiteral("В рецепт введен ингредиент <%s> в количестве %f%s, тогда как ") + kind
                         + QStringLiteral(" дозировка для вида животных <%s> составляет %f%2:s."),
                     raw.ShortName(), dose, unitName, BeastName(*this), limit);
        ok = false;
    };
    const TMeasure* percent = Measure(RcpIDs::PercentMeasure);
    for (const auto& line : RawList()) {
        if (line->RawPct() <= 0 || line->IsDisabledIngredient())
            continue;
        TRawQltTensorList& own = line->RawQltTensorList();
        if (!own.IsEmpty()) {
            const TMeasure* unit = own.DoseMeasure();
            // The line's share is a percentage, while the tensor's range is in the dose unit of
            // its list. If either measure is missing, the factor is 1 and the percentage is
            // compared as it stands.
            const double factor = percent && unit ? percent->ConvertTo(*unit) : 1.0;
            testDose(*line, line->RawPct() * factor, own);
        }
        TNestedIngredientsList* nested = line->NestedIngredientsIfMade();
        for (int i = 0; nested && i < nested->Count(); ++i) {
            const TNestedIngredient* entry = nested->Items(i);
            TRaw* ingredient = entry->Ingredient();
            // An ingredient that is the line's own raw is skipped, because the line's dose has
            // been tested above.
            if (entry->Pct() <= 0 || !ingredient || ingredient->RawID() == line->RawID()
                || ingredient->RawQltTensorList().IsEmpty())
                continue;
            // Two percentages multiplied by 100 give grams per tonne: 0.5 % of a premix holding 20
            // % of the ingredient is 0.1 %, and 0.5 * 20 * 100 = 1000. In manual mode the share is
            // used, otherwise the minimum.
            double dose = (Calc().CalcMode() == rcmManually ? line->RawPct() : line->RawMin()) * entry->Pct() * 100;
            if (IsConc()) {
                if (FConcentratePercent == 0)
                    return true;
                // Within a concentrate the dose is diluted by the concentrate's share of the feed:
                // 1000 at 25 % becomes 250, which is what the animal's range refers to.
                dose = dose / 100 * FConcentratePercent;
            }
            testDose(*ingredient, dose, ingredient->RawQltTensorList());
        }
    }
    return ok;
}

QString TMixedFeedRcpData::CheckPremixExistence()
{
    // A recipe that is not calculated gets no remark and keeps its state. Otherwise a missing
    // premix lowers the state, and the text is returned for the caller to show, not printed here.
    if (Calc().CalcState() == rcsRcpNotCalc || Sums().ContainPremix())
        return {};
    Calc().SetCalcState(rcsRcpOptimalDelta);
    return LC("\r\nВ рецепт не включено ни одного источника\r\nбиологически-активных веществ (премикса, "
                          "БВМК)!");
}

// Lists the visible, balanced nutrients that ended outside their limits by a noticeable amount,
// rewrites the head of the status lines and lowers an optimal state.
void TMixedFeedRcpData::WarnQltDeviationAfterRounding()
{
    QString list;
    bool byRounding = false;
    for (const auto& qlt : QltList()) {
        if (!qlt->Visible() || !qlt->Balanced())
            continue;
        const double value = qlt->Value();
        if (value == 0)
            continue;
        // As elsewhere, a limit of 0 is unset, so each side is tested only if it was given.
        const bool outside = (qlt->QltMin() != 0 && qlt->QltMin() > value) || (qlt->QltMax() != 0 && value > qlt->QltMax());
        if (!outside)
            continue;
        TRcpQltValues values;
        qlt->CalcAllValues(values);
        // Rounding is blamed when it moved the value by more than 2 % of the unrounded one: from
        // 10 to 9.7 is 0.3 against an allowance of 0.2. The test for 0 leaves out values without
        // an unrounded counterpart.
        const bool rounding = values.ValueWORounding != 0
                              && std::fabs(values.ValueWORounding - values.Value) > std::fabs(values.ValueWORounding) * 0.02;
        // A nutrient outside its limits is still left out if neither cause is large enough. One
        // case of coarse rounding is enough to choose the rounding text for the whole list.
        if (rounding || std::fabs(values.Delta) > 1) {
            byRounding = byRounding || rounding;
            list += QStringLiteral("- ") + qlt->QltName() + QStringLiteral(".\r\n");
        }
    }
    if (list.isEmpty())
        return;
    const QString first = LC("Получен рецепт с отклонениями питательности от заданных требований.");
    // The verdict has to stand first, so it overwrites the existing first line instead of
    // following it. Indexing is possible because this branch is reached with at least one line
    // present.
    if (Calc().StatusMsg().isEmpty())
        Calc().PrintStatusMessage(first);
    else if (!Calc().IgnoreStatusMessages())
        Calc().StatusMsg()[0] = first;
    if (byRounding)
        Calc().PrintStatusMessage(QStringLiteral("\r\n")
                                      + Fmt(LC("Настройка округления для указанных ниже показателей питательности "
                                               "привела к грубому округлению и\r\nнесбалансированному "
                                               "рецепту:\r\n%s"),
                                            list),
                                  true);
    else
        Calc().PrintStatusMessage(LC("\r\nПоказатели питательности:\r\n") + list, true);
    // Only an optimal state is lowered; one that is already worse must not be raised to this
    // level.
    if (Calc().CalcState() == rcsRcpOptimal)
        Calc().SetCalcState(rcsRcpOptimalDelta);
}

// Judges how much of each nutrient's value comes from matrices and not from the raws themselves.
// The worst finding decides the returned result and the new calculation state; with nothing to
// report, the message is left as the caller passed it.
TValidateResult TMixedFeedRcpData::ValidateRcp(QString& msg, bool showMsg)
{
    bool phytase = GetQltValue(RcpIDs::Phytase) > 0;
    for (const auto& line : RawList()) {
        // The nested search at the end of a pass sets the flag without leaving this loop, so it is
        // tested again at the head of the next one.
        if (phytase)
            break;
        if (line->RawPct() > 0 && HasFermentCategory(*line, 2)) {
            phytase = true;
            break;
        }
        if (TNestedIngredientsList* nested = line->NestedIngredientsIfMade())
            for (int i = 0; i < nested->Count() && !phytase; ++i) {
                const TNestedIngredient* entry = nested->Items(i);
                phytase = entry->Pct() > 0 && entry->Ingredient() && HasFermentCategory(*entry->Ingredient(), 2);
            }
    }
    QStringList stops, warnings;
    for (const auto& qlt : QltList()) {
        if (!qlt->Visible())
            continue;
        const double pure = qlt->PureValue();
        // Guards the division below, and a nutrient with nothing of its own in the raws has no
        // base to measure the matrix part against.
        if (pure <= 0)
            continue;
        const double value = qlt->Value();
        const double d = value - pure;
        // With 10 from the raws and 11.2 in total, the matrices add d = 1.2 and r is 0.12, the
        // ratio to the raws' own value.
        const double r = d / pure;
        const QString unit = qlt->MeasureName();
        const QString text = Fmt(LC("%s (за счет матриц = %f%s, что составляет %2.2f%% от общего значения "
                                                "%2.2f%s)"),
                                 qlt->QltShortName(), d, unit, r * 100, value, unit);
        const int id = qlt->ID();
        // These three are judged by the absolute gain, and just when phytase was found: 0.3 stops
        // the first two, 0.06 stops 55. The jump to the next nutrient keeps them out of the
        // relative limits, so they cannot give a mere warning.
        if (id == 48 || id == 49 || id == 55) {
            if (phytase && ((id != 55 && d > 0.25) || (id == 55 && d > 0.05)))
                stops.append(text);
            continue;
        }
        // A ratio of 0.16 stops, 0.12 warns and 0.09 passes. The larger limit must be tested
        // first, or it would be caught by the smaller one.
        if (r >= 0.15)
            stops.append(text);
        else if (r >= 0.1)
            warnings.append(text);
    }
    const QString head = LC("Питательная ценность корма переоценена!\r\nСледующие показатели питательности "
                                        "имеют очень большую часть полученную из\r\nвиртуальных матричных коэффициентов "
                                        "кормовых добавок:\r\n%s");
    if (!stops.isEmpty()) {
        msg = Fmt(head, stops.join(QStringLiteral(", \r\n")));
        // The old state is read before it is changed: once the recipe has been marked as not
        // calculated, validating it again does not repeat the warning. Warnings found beside a
        // stop are not reported.
        if (showMsg && Calc().CalcState() != rcsRcpNotCalc)
            Events().Warn(msg);
        Calc().SetCalcState(rcsRcpNotCalc);
        return vsStop;
    }
    // A recipe that is not calculated skips this step, since the lines below would otherwise lift
    // it to a better state.
    if (!warnings.isEmpty() && Calc().CalcState() != rcsRcpNotCalc) {
        msg = Fmt(head, warnings.join(QStringLiteral(", ")));
        // A recipe already in the lowered state is not warned about again, whichever check lowered
        // it; the message and the result still reach the caller.
        if (showMsg && Calc().CalcState() != rcsRcpOptimalDelta)
            Events().Warn(msg);
        Calc().SetCalcState(rcsRcpOptimalDelta);
        return vsWarning;
    }
    return vsOK;
}
