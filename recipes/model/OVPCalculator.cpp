/*
 * Runs a price sheet both ways: forward, adding each row to a running total from the raw cost, and
 * backward, taking the rows off a target price. Rows hold inputs and the results of the last pass,
 * and setters of inputs start a new forward pass through the owning sheet. A refresh counter on
 * the sheet holds such passes back while a pass, a load or a row being built is under way.
 * Expression rows run as small scripts that may read the recipe and earlier rows, so row order and
 * sequence numbers must agree. Change marks on rows and sheet decide what gets written to storage.
 */
#include "recipes/model/OVPCalculator.h"

#include "core/NumericHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/base/Values.h"
#include "platform/script/ScriptEngine.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/OVPTemplates.h"
#include "recipes/model/RcpContext.h"

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------
// TOVPItem

TOVPItem::TOVPItem(TAbstOVPCalculator* calculator)
    : FCalculator(calculator), FNaming(QStringLiteral("НОВЫЙ ПОКАЗАТЕЛЬ"))
{}

void TOVPItem::Recalculate()
{
    // Marked even during a refresh; only the pass itself is held back. Without the refresh test,
    // Upsize setting the first row's argument would call itself again.
    FChanged = true;
    if (FCalculator && !FCalculator->RefreshInProgress())
        FCalculator->Upsize(-1);
}

void TOVPItem::SetAlgTypeID(int value)
{
    // Equal values return early, so assigning the same value neither marks the row for writing nor
    // starts a pass. The other setters with this test rely on the same rule.
    if (value == FAlgTypeID)
        return;
    FAlgTypeID = value;
    Recalculate();
}

void TOVPItem::SetArgument(double value)
{
    if (value == FArgument)
        return;
    FArgument = value;
    Recalculate();
}

void TOVPItem::SetExpression(const QString& value)
{
    if (value == FExpression)
        return;
    FExpression = value;
    Recalculate();
}

void TOVPItem::SetRoundDigits(int value)
{
    if (value == FRoundDigits)
        return;
    FRoundDigits = value;
    Recalculate();
}

void TOVPItem::SetSequenceID(int value)
{
    if (value == FSequenceID)
        return;
    FSequenceID = value;
    // A number change matters to the calculation because expressions may read only rows with a
    // lower number.
    Recalculate();
}

void TOVPItem::SetFlag(int value)
{
    if (value == FFlag)
        return;
    FFlag = value;
    // No pass is started, although the calculation reads several flags: after a change of such a
    // flag the stored results stay as they were until the next Upsize.
    FChanged = true;
}

void TOVPItem::TogglePrintable()
{
    // The exclusive or flips this one bit and leaves the others: flag 20 (16 + 4) becomes 4, and 4
    // becomes 20 again.
    FFlag ^= OVPFlags::NotPrintable;
    FChanged = true;
}

void TOVPItem::SetValue(double value)
{
    if (value == FValue)
        return;
    // Upsize writes through here, so a pass marks just the rows whose figures moved. No pass may
    // start from this setter, since it stores a result and not an input.
    FValue = value;
    FChanged = true;
}

void TOVPItem::SetResult(double value)
{
    if (value == FResult)
        return;
    // The total is not part of the stored row. It is 0 after Load, so the first pass afterwards
    // marks each row whose rounded total is not 0.
    FResult = value;
    FChanged = true;
}

QString TOVPItem::Naming() const
{
    QString name;
    // The dictionary is asked only for a nonzero id and a sheet with a context; if it has no such
    // name, the row's own text is used.
    if (FNamingID != 0 && FCalculator && FCalculator->Context() && FCalculator->Context()->OVPNaming(FNamingID, name))
        return name;
    return FNaming;
}

void TOVPItem::Load(const TOVPItemRow& row)
{
    // Fields are written directly, not through setters, so reading a row neither marks it nor
    // starts a pass.
    FRowID = row.RowID;
    FSequenceID = row.SequenceID;
    FAlgTypeID = row.AlgTypeID;
    FNaming = row.Naming.trimmed();
    FArgument = row.Argument;
    FValue = row.Value;
    FRoundDigits = row.RoundDigits;
    FFlag = row.Flag;
    FExpression = row.Expression;
    FNamingID = row.NamingID;
}

TOVPItemRow TOVPItem::Row() const
{
    // Values are matched by position, so their order must follow the fields of TOVPItemRow. The
    // name is the resolved one, not necessarily FNaming.
    return {FRowID, FSequenceID, FAlgTypeID, FFlag, FRoundDigits, FNamingID, Naming(), FExpression, FArgument, FValue};
}

void TOVPItem::Assign(const TOVPItem& source)
{
    // An existing key is kept, which lets the sheet's Assign choose the key before calling this.
    // Key 0 counts as none.
    if (FRowID == 0 && FCalculator)
        FRowID = FCalculator->NewRowID();
    FAlgTypeID = source.FAlgTypeID;
    FFlag = source.FFlag;
    FSequenceID = source.FSequenceID;
    FRoundDigits = source.FRoundDigits;
    // The resolved name is stored along with the naming id, so the row still has a name to show if
    // its own context cannot resolve that id.
    FNaming = source.Naming();
    FArgument = source.FArgument;
    FValue = source.FValue;
    FExpression = source.FExpression;
    FResult = source.FResult;
    FPrintableValue = source.FPrintableValue;
    FNamingID = source.FNamingID;
    FChanged = true;
}

// ---------------------------------------------------------------------------
// TAbstOVPCalculator

TAbstOVPCalculator::TAbstOVPCalculator(int docTypeID, IRcpContext* context, TAbstRcpData* ownerRcp)
    : FDocTypeID(docTypeID), FContext(context), FOwnerRcp(ownerRcp)
{}

// Defined here, where TScriptEngine is a complete type: the header only declares it, and the
// unique_ptr needs the full type to destroy the engine.
TAbstOVPCalculator::~TAbstOVPCalculator() = default;

int TAbstOVPCalculator::IndexOf(const TOVPItem* item) const
{
    // Compares addresses, not content, so a null pointer or a row of another sheet gives -1.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == item)
            return static_cast<int>(i);
    return -1;
}

bool TAbstOVPCalculator::Changed() const
{
    return FChanged || std::any_of(FItems.begin(), FItems.end(), [](const auto& item) { return item->Changed(); });
}

double TAbstOVPCalculator::FlagValue(int flag) const
{
    // Reads the value left by the last pass or by Load, from the first row carrying the flag;
    // later rows with the same flag are not looked at.
    const TOVPItem* item = FindByFlag(flag);
    return item ? item->Value() : 0;
}

double TAbstOVPCalculator::PctLost() const
{
    const TOVPItem* item = FindByFlag(OVPFlags::PctLost);
    return item ? item->Argument() : 0;
}

bool TAbstOVPCalculator::PackingPresent() const
{
    const TOVPItem* item = FindByFlag(OVPFlags::Packing);
    return item && item->Argument() != 0;
}

bool TAbstOVPCalculator::CreditPercentPresent() const
{
    const TOVPItem* item = FindByFlag(OVPFlags::CreditPercent);
    return item && item->Argument() != 0;
}

double TAbstOVPCalculator::PriceRoundDigits() const
{
    return FContext ? FContext->Settings().PriceRoundDigits() : 2;
}

bool TAbstOVPCalculator::PctLostByRaw() const
{
    return FContext && FContext->Settings().PctLostByRaw;
}

double TAbstOVPCalculator::AddPercentToPrice(double value, double pct, bool calcByDivision, int digits)
{
    // Returns the amount to add, not the new total. With value 1000 and 20 percent the plain way
    // gives 200. By division the amount is 20 percent of the new total: 1000 / 80 * 100 - 1000 =
    // 250.
    if (!calcByDivision)
        return RoundToDigits(value * pct / 100, digits);
    return RoundToDigits(SafeDiv(value, 100 - pct, 0) * 100 - value, digits);
}

double TAbstOVPCalculator::RoundFinalPrice(double price, int digits)
{
    return RoundToDigits(price, digits);
}

double TAbstOVPCalculator::Upsize(double price)
{
    FErrorMessage.clear();
    // Rounding comes before the comparison with -1 below, so any price that rounds to -1 also
    // means "keep the first row's argument".
    const double start = RoundToDigits(price, static_cast<int>(PriceRoundDigits()));
    FStartPrice = start;
    double total = 0;
    double v = 0;
    int d = 2;
    // Held for the whole pass because SetArgument on the first row would otherwise start another
    // one.
    BeginRefresh();
    // Runs on each way out, exceptions included, so the refresh counter cannot stay raised. It
    // refers to v and d, which must therefore be declared before it; it reads the last row's
    // figures.
    auto done = ScopeExit([this, &v, &d] {
        EndRefresh();
        FFinalPrice = RoundToDigits(v, d);
    });
    if (start != -1 && !FItems.empty())
        FItems.front()->SetArgument(start);
    for (const auto& row : FItems) {
        TOVPItem& item = *row;
        // Reset for each row, so v ends as the last row's own amount. A sheet ending in a 10
        // percent row on 1000 returns 100; a subtotal after it makes that 1100.
        v = 0;
        double t = 0;
        double a = item.Argument();
        d = item.RoundDigits();
        item.FErrorText.clear();
        switch (item.AlgTypeID()) {
        case oatValue:
            // The recipe's credit charge replaces the argument for this pass only; the row's
            // stored argument is untouched.
            if (FOwnerRcp && HasBits(item.Flag(), OVPFlags::CreditPctByRaw))
                a = RoundToDigits(FOwnerRcp->CalcCreditPercent(), d);
            // The unrounded amount goes into the total. Two rows of 10.004 at 2 digits show 10.00
            // each, but the second has a total of 20.01, from 20.008.
            total += a;
            v = a;
            t = total;
            break;
        case oatPercent:
        case oatDiscount:
        case oatPercentByDivision:
            // The loss is taken as a sum from the recipe and the row's percentage is ignored.
            // Downsize makes the same choice and has to stay in step.
            if (item.IsPctLost() && PctLostByRaw() && FOwnerRcp)
                v = FOwnerRcp->Sums().LostByRawSum();
            else
                v = AddPercentToPrice(total, a, item.AlgTypeID() == oatPercentByDivision, d);
            // A discount keeps a positive v and only its effect on the total is negative: 10
            // percent off 1100 has value 110 and total 990.
            total += item.AlgTypeID() == oatDiscount ? -v : v;
            t = total;
            break;
        case oatSubTotal:
            // Rounds the running total itself, so the rows below build on the rounded figure.
            total = RoundToDigits(total, d);
            v = total;
            t = total;
            break;
        case oatPercentFromExpenses:
            // Uses the current value of the row flagged Zatr: from this pass if that row stands
            // above, from the previous one if it stands below.
            v = RoundToDigits(Zatr() * (a * 0.01), d);
            total += v;
            t = total;
            break;
        case oatExpression: {
            double r = 0;
            // On failure the row shows 0 for both value and total, but the running total is kept,
            // so the rows below go on from the last good figure.
            if (Evaluate(item, r)) {
                v = r;
                total += r;
                t = total;
            }
            break;
        }
        default:
            break;
        }
        item.SetResult(RoundToDigits(t, d));
        // Must be set before the next row is handled: later expressions and the cost share read
        // this value during the same pass.
        item.SetValue(RoundToDigits(v, d));
        item.SetPrintableValue(v);
    }
    return RoundToDigits(v, d);
}

double TAbstOVPCalculator::Downsize(double price) const
{
    double p = price;
    // Row 0 is left out because it holds the raw cost being sought. The walk also stops once p is
    // 0 or less. Amounts read from Zatr() come from the last forward pass, so that pass has to be
    // run first.
    for (int i = Count() - 1; i >= 1 && p > 0; --i) {
        const TOVPItem& item = *Items(i);
        const double a = item.Argument();
        const bool lostByRaw = item.IsPctLost() && PctLostByRaw();
        double step = 0;
        switch (item.AlgTypeID()) {
        case oatValue:
            // The amount the forward pass added: the recipe's credit charge
            // on a credit row, else the row's own.
            step = FOwnerRcp && HasBits(item.Flag(), OVPFlags::CreditPctByRaw)
                       ? RoundToDigits(FOwnerRcp->CalcCreditPercent(), item.RoundDigits())
                       : a;
            break;
        case oatPercent:
        case oatPercentByDivision:
        case oatDiscount:
            if (lostByRaw) {
                const double lost = FOwnerRcp ? FOwnerRcp->Sums().LostByRawSum() : 0;
                // A discount took the losses off: undoing puts them back.
                step = item.AlgTypeID() == oatDiscount ? -lost : lost;
            } else if (item.AlgTypeID() == oatPercentByDivision) {
                // Forward the total became (100 - a) % of the new one.
                step = p * a / 100;
            } else {
                // The forward pass multiplied the total by this divisor / 100. For 10 percent,
                // 1100 - 1100 * 100 / 110 takes off 100; for a 10 percent discount, 990 - 990 *
                // 100 / 90 is -110, which puts 110 back.
                const double divisor = item.AlgTypeID() == oatDiscount ? 100 - a : a + 100;
                // Reached by a discount of 100 or a percentage of -100: the forward total is then
                // 0 whatever came before, so no earlier total can be found.
                if (divisor == 0)
                    throw EOVPCalcError(Fmt(QStringLiteral("В строке \"%s\" процент %g не позволяет рассчитать стоимость сырья по цене"),
                                            item.Naming(), a));
                step = p - p * 100 / divisor;
            }
            break;
        case oatPercentFromExpenses:
            step = Zatr() * a / 100;
            break;
        default:
            break;
        }
        p -= step;
    }
    return RoundToDigits(p, 2);
}

// ---------------------------------------------------------------------------
// Expressions

void TAbstOVPCalculator::AddError(TOVPItem& item, const QString& text)
{
    // The sheet's list collects the errors of all rows in a pass, while the row's text holds only
    // its own; Upsize clears both.
    FErrorMessage.append(text);
    if (!item.FErrorText.isEmpty())
        item.FErrorText += QStringLiteral("\r\n");
    item.FErrorText += text;
    // Tells Evaluate that the row failed, since stopping the script is not the same as an
    // exception.
    FCurrFailed = true;
    // The row has failed: the rest of its expression would only add
    // errors of the missing value.
    if (FfsExpr && FfsExpr->Running())
        FfsExpr->Terminate();
}

namespace {

// The recipe quantities an expression reads; 0 without a recipe.
struct TRcpQuantities {
    double DavalPct = 0, DavalRawCost = 0, NonDavalRawCost = 0, CreditPercent = 0;
    explicit TRcpQuantities(const TAbstRcpData* rcp)
    {
        // The zeros stay as they are, so the own-material share, computed as 100 minus DavalPct,
        // reads as 100 without a recipe.
        if (!rcp)
            return;
        DavalPct = rcp->Sums().DavalPct();
        DavalRawCost = rcp->Sums().DavalRawCost();
        NonDavalRawCost = rcp->Sums().NonDavalRawCost();
        CreditPercent = rcp->CalcCreditPercent();
    }
};

} // namespace

bool TAbstOVPCalculator::Evaluate(TOVPItem& item, double& result)
{
    FCurrItem = &item;
    FCurrFailed = false;
    // The engine is created at the first expression row and then reused, so sheets without
    // expressions never pay for one.
    if (!FfsExpr) {
        FfsExpr = std::make_unique<TScriptEngine>();
        FfsExpr->SetLibrary(FContext ? FContext->ScriptLibrary() : nullptr);
    }
    TScriptEngine& fs = *FfsExpr;
    // The functions below capture the current row and its name, so the engine is emptied and they
    // are registered anew for each evaluation.
    fs.Clear();
    fs.SetSyntaxType(QStringLiteral("PascalScript"));
    const QString current = item.Naming();
    // A row before the current one by name, or none (with the error noted).
    const auto earlierRow = [this, &item, current](const QVariant& name) -> TOVPItem* {
        const QString text = name.toString();
        TOVPItem* row = GetByNaming(text);
        if (!row) {
            AddError(item, Fmt(LC("В строке \"%s\" cодержится ссылка на несуществующую строку \"%s\"."), current, text));
            return nullptr;
        }
        // The row itself and later rows are refused because their figures are not yet calculated
        // in this pass. Row 3 may read rows 1 and 2.
        if (row->SequenceID() >= item.SequenceID()) {
            AddError(item, Fmt(LC("В строке \"%s\" запрашивается неверная строка \"%s\". Разрешены ссылки только на "
                                  "предыдущие строки!"),
                               current, text));
            return nullptr;
        }
        return row;
    };
    fs.AddMethod(QStringLiteral("function Get(Name: String): Variant"), [this, &item, current](const QString&, QVariantList& args) -> QVariant {
        // Upper-cased, so names here may be in any letter case, unlike in Param, which compares
        // exactly.
        const QString name = args.value(0).toString().toUpper();
        const TRcpQuantities rcp(FOwnerRcp);
        if (name == QLatin1String("DAVALRAWPCTSUM"))
            return rcp.DavalPct;
        if (name == QLatin1String("NONDAVALRAWPCTSUM"))
            return 100 - rcp.DavalPct;
        if (name == QLatin1String("DAVALRAWCOST"))
            return rcp.DavalRawCost;
        if (name == QLatin1String("NONDAVALRAWCOST"))
            return rcp.NonDavalRawCost;
        if (name == QLatin1String("RAWCREDITPCT_BY"))
            return rcp.CreditPercent;
        if (name.startsWith(QLatin1String("ROW"))) {
            bool ok = false;
            // The rest of the name is read as a number: "ROW2" and "ROW2.0" both mean row 2,
            // "ROW1.5" throws, and text that is not a number gives 0 without an error.
            const double n = name.mid(3).toDouble(&ok);
            if (!ok)
                return 0.0;
            if (n != std::floor(n))
                throw EConvertError(Fmt(QStringLiteral("'%s' is not a valid integer value"), name.mid(3)));
            const int index = static_cast<int>(n);
            if (index <= 0 || index > Count())
                throw EArgumentOutOfRangeException(Fmt(QStringLiteral("List index out of bounds (%d)"), index - 1));
            // Compares a position with a sequence number, which works only while numbering runs
            // from 1 without gaps, as Renumber and Load leave it.
            if (index >= item.SequenceID()) {
                AddError(item, Fmt(LC("Ошибка выражения в строке: %s\r\nРазрешаются ссылки только на предыдущие строки!);"),
                                   current));
                return 0.0;
            }
            return Items(index - 1)->Value();
        }
        if (!name.isEmpty())
            AddError(item, Fmt(LC("Ошибка выражения в строке: %s\r\nНеизвестная переменная: %s"), current, name));
        return 0.0;
    });
    fs.AddMethod(QStringLiteral("function IIF(Expr: Boolean; TrueValue, FalseValue: Variant): Variant"),
                 [](const QString&, QVariantList& args) -> QVariant {
                     // An empty condition, or one that cannot be read as a boolean, gives an empty
                     // result. Both values arrive already computed, so an error in the branch not
                     // chosen still fails the row.
                     const QVariant expr = args.value(0);
                     if (expr.isNull() || !expr.canConvert<bool>())
                         return {};
                     return expr.toBool() ? args.value(1) : args.value(2);
                 });
    fs.AddMethod(QStringLiteral("function Argument(Name: String): Extended"), [earlierRow](const QString&, QVariantList& args) -> QVariant {
        const TOVPItem* row = earlierRow(args.value(0));
        return row ? row->Argument() : 0.0;
    });
    fs.AddMethod(QStringLiteral("function RowValue(Name: String): Extended"), [earlierRow](const QString&, QVariantList& args) -> QVariant {
        const TOVPItem* row = earlierRow(args.value(0));
        return row ? row->Value() : 0.0;
    });
    fs.AddMethod(QStringLiteral("function RowTotal(Name: String): Extended"), [earlierRow](const QString&, QVariantList& args) -> QVariant {
        const TOVPItem* row = earlierRow(args.value(0));
        return row ? row->Result() : 0.0;
    });
    fs.AddMethod(QStringLiteral("function GetRawPct(RawID: Integer): Extended"),
                 [this, &item, current](const QString&, QVariantList& args) -> QVariant {
                     const int rawID = args.value(0).toInt();
                     if (FOwnerRcp)
                         return FOwnerRcp->Sums().GetRawPct(rawID);
                     // The -1 never reaches the total: the error marks the row as failed and
                     // Evaluate then drops its result.
                     AddError(item, Fmt(LC("В строке \"%s\" запрашивается ингредиент с кодом=%d, отсутствующий в данном рецепте"),
                                        current, rawID));
                     return -1.0;
                 });
    fs.AddMethod(QStringLiteral("function Param(ParamName: String): Extended"),
                 [this, &item, current](const QString&, QVariantList& args) -> QVariant {
                     const QString name = args.value(0).toString();
                     const TRcpQuantities rcp(FOwnerRcp);
                     if (name == QStringLiteral("ПРОЦЕНТ_ВВОДА_ДАВАЛЬЧЕСКОГО_СЫРЬЯ"))
                         return rcp.DavalPct;
                     if (name == QStringLiteral("ПРОЦЕНТ_ВВОДА_СОБСТВЕННОГО_СЫРЬЯ"))
                         return 100 - rcp.DavalPct;
                     if (name == QStringLiteral("СТОИМОСТЬ_ДАВАЛЬЧЕСКОГО_СЫРЬЯ"))
                         return rcp.DavalRawCost;
                     if (name == QStringLiteral("СТОИМОСТЬ_СОБСТВЕННОГО_СЫРЬЯ"))
                         return rcp.NonDavalRawCost;
                     if (name == QStringLiteral("ПРОЦЕНТ_ПО_КРЕДИТУ"))
                         return rcp.CreditPercent;
                     AddError(item, Fmt(LC("В строке \"%s\" неизвестный параметр функции Param() - \"%s\""), current, name));
                     return 0.0;
                 });
    // The expression becomes the right side of an assignment to Result, the variable read back at
    // the end. Blank text counts as 0. Pascal needs no semicolon before "end", so the expression
    // may omit it.
    const QString expression = item.Expression().trimmed();
    fs.Lines() << QStringLiteral("var \rResult: double;\r") << QStringLiteral("begin")
               << QStringLiteral("Result := ") + (expression.isEmpty() ? QStringLiteral("0;") : item.Expression())
               << QStringLiteral("end.");
    if (!fs.Compile()) {
        AddError(item, Fmt(LC("В строке: %s ошибочное выражение: %s"), current, fs.ErrorMsg()));
        return false;
    }
    try {
        fs.Execute();
    } catch (const Exception& e) {
        AddError(item, Fmt(LC("В строке: %s возникла ошибка: %s"), current, e.Message()));
        return false;
    }
    // A script stopped by AddError can return from Execute normally, so the flag has to be checked
    // before Result is read. The caller's result is written only on success.
    if (FCurrFailed)
        return false;
    result = fs.Variable(QStringLiteral("Result")).toDouble();
    return true;
}

// ---------------------------------------------------------------------------
// Rows

TOVPItem* TAbstOVPCalculator::GetByID(int rowID) const
{
    for (const auto& item : FItems)
        if (item->RowID() == rowID)
            return item.get();
    return nullptr;
}

TOVPItem* TAbstOVPCalculator::GetByNamingID(int namingID) const
{
    for (const auto& item : FItems)
        if (item->NamingID() == namingID)
            return item.get();
    return nullptr;
}

TOVPItem* TAbstOVPCalculator::GetByNaming(const QString& naming) const
{
    const QString upper = naming.toUpper();
    // With duplicate names the topmost row wins, so expressions cannot reach the others by name.
    for (const auto& item : FItems)
        if (item->Naming().toUpper() == upper)
            return item.get();
    return nullptr;
}

TOVPItem* TAbstOVPCalculator::FindByFlag(int flagValue) const
{
    for (const auto& item : FItems)
        if (HasBits(item->Flag(), flagValue))
            return item.get();
    return nullptr;
}

void TAbstOVPCalculator::Renumber()
{
    // Outside a refresh each row whose number changes starts a pass. The last of these runs with
    // all numbers in place, so its figures stand.
    for (size_t i = 0; i < FItems.size(); ++i)
        FItems[i]->SetSequenceID(static_cast<int>(i) + 1);
}

TOVPItem* TAbstOVPCalculator::InsertNewItem(const TOVPItem* current, int namingID, const QString& naming)
{
    auto item = std::make_unique<TOVPItem>(this);
    item->FChanged = true;
    item->FNamingID = namingID;
    item->FNaming = naming;
    item->FRowID = NewRowID();
    // Taken before the move into the list. The list holds pointers, so the returned one stays
    // valid when rows are inserted or moved, until the row itself is removed.
    TOVPItem* added = item.get();
    const int at = IndexOf(current);
    FItems.insert(at < 0 ? FItems.begin() : FItems.begin() + at + 1, std::move(item));
    Renumber();
    return added;
}

TOVPItem* TAbstOVPCalculator::AddItem(int algTypeID, int roundDigits, const QString& naming)
{
    // Keeps the insertion and the two setters from starting passes on a half-built row. The new
    // row therefore has no figures until the next Upsize or a later setter.
    BeginRefresh();
    auto done = ScopeExit([this] { EndRefresh(); });
    TOVPItem* item = InsertNewItem(FItems.empty() ? nullptr : FItems.back().get(), 0,
                                   naming.isEmpty() ? QStringLiteral("НОВЫЙ ПОКАЗАТЕЛЬ") : naming);
    item->SetAlgTypeID(algTypeID);
    item->SetRoundDigits(roundDigits);
    return item;
}

void TAbstOVPCalculator::RemoveItem(TOVPItem* item)
{
    const int at = IndexOf(item);
    if (at < 0)
        return;
    // Destroys the row, so the caller's pointer must not be used afterwards.
    FItems.erase(FItems.begin() + at);
    // The removed row can no longer carry a mark, and removing the last one renumbers nothing, so
    // the sheet itself has to record the change.
    FChanged = true;
    Renumber();
}

void TAbstOVPCalculator::ChangeSequenceOrder(TOVPItem* item, bool goDown)
{
    const int at = IndexOf(item);
    if (at < 0 || item->NonMovable())
        return;
    const int other = goDown ? at + 1 : at - 1;
    if (other < 0 || other >= Count() || Items(other)->NonMovable())
        return;
    std::swap(FItems[static_cast<size_t>(at)], FItems[static_cast<size_t>(other)]);
    Renumber();
}

void TAbstOVPCalculator::Assign(const TAbstOVPCalculator& source, bool keepKeys)
{
    // Clearing the list would otherwise destroy the very rows to be copied.
    if (&source == this)
        return;
    FItems.clear();
    for (const auto& from : source.FItems) {
        auto item = std::make_unique<TOVPItem>(this);
        // Set before the row's Assign, which draws a key only when it finds 0. Thus a source row
        // without a key gets a new one even with keepKeys.
        item->FRowID = keepKeys ? from->FRowID : NewRowID();
        item->Assign(*from);
        FItems.push_back(std::move(item));
    }
    FChanged = true;
}

void TAbstOVPCalculator::AssignFromTemplate()
{
    TOVPTemplates* templates = FContext ? FContext->OVPTemplates() : nullptr;
    // Without a context, a template store or a template for this document type, the present rows
    // are left alone.
    if (const TOVPTemplate* source = templates ? templates->GetTemplateForDocTypeID(FDocTypeID) : nullptr)
        Assign(*source);
}

void TAbstOVPCalculator::Load(IOVPSheetStorage& storage)
{
    BeginRefresh();
    auto done = ScopeExit([this] { EndRefresh(); });
    for (const TOVPItemRow& row : storage.LoadRows(*this)) {
        auto item = std::make_unique<TOVPItem>(this);
        item->Load(row);
        FItems.push_back(std::move(item));
    }
    // Closes gaps in the stored numbers: 1, 2, 4 becomes 1, 2, 3, and only the third row is marked
    // for writing. The fields are set directly, and no pass is run, so the rows keep their stored
    // values.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i]->FSequenceID != static_cast<int>(i) + 1) {
            FItems[i]->FSequenceID = static_cast<int>(i) + 1;
            FItems[i]->FChanged = true;
        }
}

void TAbstOVPCalculator::Save(IOVPSheetStorage& storage)
{
    // If a write throws, the marks are not cleared and the next Save writes the same rows again.
    WriteChanges(storage);
    MarkSaved();
}

void TAbstOVPCalculator::WriteChanges(IOVPSheetStorage& storage) const
{
    // Holds the keys of all rows, not just the changed ones; a key left out would have its stored
    // row deleted.
    std::vector<int> keep;
    for (const auto& item : FItems)
        keep.push_back(item->RowID());
    // A sheet without rows deletes every stored row.
    storage.DeleteRowsExcept(*this, keep);
    for (const auto& item : FItems)
        if (item->Changed())
            storage.SaveRow(*this, *item);
}

void TAbstOVPCalculator::MarkSaved()
{
    for (const auto& item : FItems)
        item->FChanged = false;
    FChanged = false;
}

// ---------------------------------------------------------------------------
// TOVPCalculator

TOVPCalculator::TOVPCalculator(int docTypeID, TAbstRcpData* rcp)
    : TAbstOVPCalculator(docTypeID, rcp ? &rcp->Context() : nullptr, rcp)
{}

int TOVPCalculator::NewRowID() const
{
    // Without a context the key is 0, which the row's Assign treats as having no key.
    return Context() ? Context()->GenID(QStringLiteral("RCP_OVP_GEN"), 1) : 0;
}
