/*
 * Takes raw shares from a worksheet in two stages, so that a bad workbook is found out before the
 * recipe is touched. PlanRawPctImport reads the recipe as const and turns rows into a plan of
 * lines, refused rows and unmatched identifiers; the overload with a file name opens the workbook
 * and hands its first sheet to the other. ApplyRawPctImport throws on a plan that carries an
 * Error, otherwise writes the shares and records the module's recipes before and after as one undo
 * item. Both stages need the same addMissing: a plan made for adding may list raws the recipe
 * lacks, and applying it without adding passes over them.
 */
#include "recipes/editing/RawPctImport.h"

#include "dictionaries/raw/RawDct.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/xlsx/XlsxReader.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/model/RcpCopy.h"
#include "recipes/model/RcpRaw.h"

#include <map>

namespace {

// Dictionary, recipe and sheet identifiers all go through here before they are compared, so " ab12
// " on the sheet finds the raw "AB12".
QString Key(const QString& id) { return id.trimmed().toUpper(); }

// The first raw of each external id, in the dictionary's order.
std::map<QString, int> RawsByExternalID(const TRawDct* raws)
{
    // Without a dictionary the map stays empty; identifiers can then match only lines of the
    // recipe, and only when nothing is to be added.
    std::map<QString, int> ids;
    if (!raws)
        return ids;
    for (const auto& [id, object] : raws->Items()) {
        const QString key = Key(static_cast<const TRaw*>(object)->ExternalID());
        // Raws without an external id stay out, or they would all share the empty key. emplace
        // leaves an existing key alone, which is what makes the first raw win.
        if (!key.isEmpty())
            ids.emplace(key, id);
    }
    return ids;
}

const TRcpRaw* LineByExternalID(const TMixedFeedRcpData& rcp, const QString& key)
{
    for (const auto& line : rcp.RawList())
        if (Key(line->ExternalID()) == key)
            return line.get();
    return nullptr;
}

} // namespace

QString TRawPctImportPlan::Report() const
{
    // With nothing refused or unmatched the Error is the whole story: a bad cell name, an
    // unreadable book or an empty range.
    if (Refused.isEmpty() && Unmatched.isEmpty())
        return Error;
    QString text = Error;
    for (const QString& row : Refused)
        text += QStringLiteral("\r\n") + row;
    if (!Unmatched.isEmpty())
        text += QStringLiteral("\r\n") + LC("Список не сопоставленных идентификаторов:") + QStringLiteral("\r\n")
                + Unmatched.join(QLatin1Char(';')) + QLatin1Char(';');
    return text;
}

TRawPctImportPlan PlanRawPctImport(const QString& fileName, const QString& idCell, const QString& valueCell,
                                   const TMixedFeedRcpData& rcp, const TRawDct* raws, bool addMissing)
{
    try {
        const TXlsxWorkbook book(fileName);
        if (book.SheetCount() == 0)
            throw EXlsxError(LC("В книге нет листов."));
        return PlanRawPctImport(book.Sheet(0), idCell, valueCell, rcp, raws, addMissing);
    } catch (const EXlsxError& e) {
        // Only workbook errors become a refused plan; other exceptions go on to the caller.
        TRawPctImportPlan plan;
        plan.Error = e.Message();
        return plan;
    }
}

TRawPctImportPlan PlanRawPctImport(const TXlsxSheet& sheet, const QString& idCell, const QString& valueCell,
                                   const TMixedFeedRcpData& rcp, const TRawDct* raws, bool addMissing)
{
    TRawPctImportPlan plan;
    int idColumn = 0, idRow = 0, valueColumn = 0, valueRow = 0;
    if (!XlsxParseCellName(idCell.trimmed(), idColumn, idRow) || !XlsxParseCellName(valueCell.trimmed(), valueColumn, valueRow)) {
        plan.Error =
            LC("Неверно указано название ячейки. Имя должно состоять из буквы и числа, например D3 или AD4!");
        return plan;
    }
    const std::map<QString, int> known = RawsByExternalID(raws);
    // The two ranges run down to the sheet's last used row; rows pair by
    // their place in the ranges.
    const int count = sheet.LastRow() - std::max(idRow, valueRow) + 1;
    // The count is taken from the lower of the two start rows, so neither range runs past the last
    // used row: with A3, B5 and last row 10 it is 10 - 5 + 1 = 6, pairing A3 with B5 up to A8 with
    // B10. A start below the last row gives a count of zero or less and no pass.
    for (int i = 0; i < count; ++i) {
        const TXlsxCell& idValue = sheet.Cell(idRow + i, idColumn);
        if (idValue.IsEmpty())
            break;
        const QString id = idValue.AsText().trimmed();
        const QString key = Key(id);
        const int row = idRow + i;
        const auto refuse = [&](const QString& why) {
            plan.Refused << Fmt(LC("строка %d (%s): %s"), row, id, why);
        };
        const TXlsxCell& value = sheet.Cell(valueRow + i, valueColumn);
        // An empty share cell is not an error: pct stays 0 and the raw is listed at 0 %.
        double pct = 0;
        if (!value.IsEmpty() && !value.TryNumber(pct)) {
            refuse(Fmt(LC("%% ввода не число: \"%s\""), value.AsText()));
            continue;
        }
        // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
        if (!(pct >= 0 && pct <= 100)) {
            refuse(LC("% ввода вне пределов от 0 до 100"));
            continue;
        }
        const auto raw = known.find(key);
        const TRcpRaw* line = LineByExternalID(rcp, key);
        // An identifier the dictionary does not know is accepted only if the recipe has a line
        // with it and nothing is to be added, since AddRaw works from the raw's id.
        if (raw == known.end() && !(line && !addMissing)) {
            if (!plan.Unmatched.contains(key))
                plan.Unmatched << key;
            continue;
        }
        if (!line && !addMissing)
            continue; // a raw the recipe does not hold is none of this import's business
        plan.Lines.push_back({row, id, pct, raw != known.end() ? raw->second : line->RawID()});
    }
    // One bad row refuses the plan as a whole, though the good rows stay in Lines; Error is what
    // keeps them from being applied.
    if (!plan.Refused.isEmpty() || !plan.Unmatched.isEmpty())
        plan.Error = LC("Не все данные удалось загрузить! Рецепт не изменён.");
    else if (plan.Lines.empty())
        plan.Error = Fmt(LC("В книге нет долей сырья рецепта: ячейки от %s вниз пусты."), idCell.trimmed().toUpper());
    return plan;
}

int ApplyRawPctImport(TAbstMultiBlendDM& dm, TMixedFeedRcpData& rcp, const TRawPctImportPlan& plan, bool addMissing)
{
    if (!plan.Error.isEmpty())
        throw EMultiBlendError(plan.Error);
    // The recipes as they were: the one undo step, and what a failure half
    // way puts back.
    std::vector<std::pair<TMixedFeedRcpData*, std::unique_ptr<TAbstRcpData>>> before;
    // Copies are taken of all the module's recipes, not just rcp, because adding a raw reaches the
    // others as well.
    for (int i = 0; i < dm.RcpCount(); ++i)
        before.emplace_back(dm.GetRcp(i), dm.GetRcp(i)->Duplicate());
    int set = 0;
    try {
        TUndoRedoMgr& history = dm.History().UndoRedoMgr();
        // The history is locked so that the single edits leave no steps of their own. Only a lock
        // taken here is released, and that happens at the end of the try block, before the
        // combined item is created below.
        const bool locked = history.Lock();
        const auto unlock = ScopeExit([&] {
            if (locked)
                history.Unlock();
        });
        if (addMissing)
            for (const TRawPctImportLine& line : plan.Lines)
                dm.Raws().AddRaw(line.RawID, rcp.Header().HotRawListID(), 0, true);
        // Raws that are on the sheet get their share back in the next loop; the others stay at 0.
        // Lines that NotExcludedRaw turns down keep their share.
        for (const auto& line : rcp.RawList())
            if (TAbstRcpData::NotExcludedRaw(line->RawID()))
                line->SetRawPct(0);
        for (const TRawPctImportLine& line : plan.Lines)
            if (TRcpRaw* rcpLine = rcp.GetRawByID(line.RawID)) {
                rcpLine->SetRawPct(line.Pct);
                ++set;
            }
        rcp.CalcIntegrals();
    } catch (...) {
        for (auto& [recipe, copy] : before) {
            // The strong-copy flag is set only around Assign and dropped again at the end of each
            // pass, even if Assign throws.
            recipe->Header().SetStrongCopy(true);
            const auto weak = ScopeExit([recipe = recipe] { recipe->Header().SetStrongCopy(false); });
            recipe->Assign(*copy);
        }
        dm.Grids().ShowRecipeChanges();
        throw;
    }
    const TUndoRedoProc proc = [&dm](TAbstUndoRedoItem& item) { dm.UndoRedoProc(item); };
    // The first copy given to the item is the recipe as it is now, the second the one taken before
    // the edits, which is moved out of the list. No item means nothing is recorded, while the
    // shares stay written.
    if (TMultiobjectUndoRedoItem* item = dm.History().UndoRedoMgr().CreateMultidataAction(
            LC("Загрузка % ввода сырья из Excel"), rutWholeRecipe, proc, proc, nullptr))
        for (auto& [recipe, copy] : before)
            dm.History().UndoRedoMgr().AddDataActionToMultiaction(
                *item, std::make_unique<TRcpUndoCopy>(recipe->Duplicate()),
                std::make_unique<TRcpUndoCopy>(std::move(copy)), recipe->RcpID());
    dm.Grids().ShowRecipeChanges();
    dm.Costs().GetTotalCost(false);
    return set;
}
