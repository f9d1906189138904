/*
 * Reads a recipe's raws in two shapes: a flat list of ingredients for printing, and a recipe
 * structure with lines, nested ingredients, raw properties and the group and animal tables. The
 * lines are read first and remembered by their row id, so that nested ingredients can be attached
 * to them. After that the properties of each distinct raw, nested ones included, are loaded once.
 * GroupPath is also used outside this code, for the groups of nutrients.
 */
#include "quality/storage/CertTextReads.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/Raw.h"
#include "platform/firebird/FbQuery.h"

#include <QString>
#include <QVariant>
#include <algorithm>
#include <map>
#include <set>

// Climbs from a group to its root and returns the ids met, the starting one included. With 12
// under 6 and 6 under 0, group 12 gives {6, 12}; group 0 gives an empty set. A group absent from
// parents is still returned, as its own root. A failed insert means the id was met before, which
// ends the walk on a cycle: 3 under 4 under 3 gives {3, 4}.
std::set<int> GroupPath(const std::map<int, int>& parents, int group)
{
    std::set<int> path;
    while (group != 0 && path.insert(group).second) {
        const auto it = parents.find(group);
        group = it == parents.end() ? 0 : it->second;
    }
    return path;
}

namespace {

// The concentrate's own line, never an ingredient of the print.
constexpr int kVirtualConcentrateRaw = 100;

// A null and an empty text can't be told apart afterwards.
QString TextOf(const TFbField& field)
{
    return field.IsNull() ? QString() : field.AsString();
}

int IntOf(const TFbField& field)
{
    return field.IsNull() ? 0 : field.AsInteger();
}

// A null stays an invalid QVariant, so an absent bound differs from a bound of 0.
QVariant BoundOf(const TFbField& field)
{
    return field.IsNull() ? QVariant() : QVariant(field.AsDouble());
}

// Any type other than the two known ones, including the 0 that IntOf makes of a null, is passed
// through these comparisons and not cast to the enumeration blindly.
TRestrictionValueType BoundTypeOf(int type)
{
    return type == rvMin ? rvMin : type == rvMax ? rvMax : rvNone;
}

// The short report name; one that begins with the marker gives the first 32
// characters of the name.
QString ShortReportName(const QString& name, const QString& shortName)
{
    return shortName.startsWith(TAbstRaw::NoShortNameMarker()) ? name.left(32) : shortName;
}

std::map<int, int> GroupParents(TFbDatabase* db, TFbTransaction* tran)
{
    std::map<int, int> parents;
    for (IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select RAW_GROUP_ID, PARENT from RAW_GROUPS"), {}, tran);
         !q->Eof(); q->Next())
        parents[q->Fields(0).AsInteger()] = IntOf(q->Fields(1));
    return parents;
}

TCertRaw ReadRaw(TFbDatabase* db, TFbTransaction* tran, const std::map<int, int>& groups, int rawID, bool fullNames)
{
    TCertRaw raw;
    IGCFIBQuery q = ExecFIBSQL(db,
                               QStringLiteral("select rdr.RAW_GROUP_ID, rdr.IS_FERMENT, rdr.IS_FILLER, rd.RAW_NAME, "
                                              "rd.RAW_NAME_RPT, rdr.RAW_SHORT_NAME_RPT from V_RAW_DICT_RAW rdr "
                                              "join V_RAW_DICT rd on rd.RAW_ID = rdr.RAW_ID where rdr.RAW_ID = ?"),
                               {rawID}, tran);
    // An unknown raw keeps its default properties, but its constraints are still looked for below.
    if (!q->Eof()) {
        raw.GroupID = IntOf(q->Fields(0));
        raw.Groups = GroupPath(groups, raw.GroupID);
        raw.IsFerment = IntOf(q->Fields(1)) != 0;
        raw.IsFiller = IntOf(q->Fields(2)) != 0;
        // The full report name is taken as it is, with no fallback when it is empty.
        raw.ReportName = fullNames ? TextOf(q->Fields(4)) : ShortReportName(TextOf(q->Fields(3)), TextOf(q->Fields(5)));
    }
    // The left joins keep a constraint that has no trigger values, as one row with nulls; a
    // constraint with several values comes back as several rows.
    for (IGCFIBQuery c = ExecFIBSQL(
             db,
             QStringLiteral("select c.BST_ID, c.INTERACTIONS_WITH_OTHER, v.RUCT_ID, v.MIN_VAL, v.MAX_VAL, "
                            "v.RESTRICTIONS_ON_USE, t.RUCT_TYPE from V_RAW_USAGE_CONSTRAINTS c "
                            "left join V_RAW_USAGE_CONSTR_TRG_VALS v on v.RUC_ID = c.RUC_ID "
                            "left join V_RAW_USAGE_CONSTR_TRIGGERS t on t.RUCT_ID = v.RUCT_ID "
                            "where c.RAW_ID = ? order by c.BST_ID, v.RUCT_ID"),
             {rawID}, tran);
         !c->Eof(); c->Next()) {
        // Creates the entry at the first row of an animal id and finds it again for the next ones,
        // so the restrictions gather in one place. A null id goes under 0.
        TCertUseConstraint& constraint = raw.UseConstraints[IntOf(c->Fields(0))];
        constraint.InteractionsWithOther = TextOf(c->Fields(1)).trimmed();
        // No trigger value: the constraint stays with its interactions text and no restriction.
        if (c->Fields(2).IsNull())
            continue;
        TCertRestriction r;
        r.TriggerID = c->Fields(2).AsInteger();
        r.Min = BoundOf(c->Fields(3));
        r.Max = BoundOf(c->Fields(4));
        r.Text = TextOf(c->Fields(5));
        r.RestrictionValueType = BoundTypeOf(IntOf(c->Fields(6)));
        constraint.RestrictionsOnUse.push_back(r);
    }
    return raw;
}

} // namespace

TCertTextSource ReadCertTextSource(TFbDatabase* db, TFbTransaction* tran, int rcpID,
                                   const TCertIngredientOptions& options)
{
    TCertTextSource source;
    TCertRecipe& recipe = source.Recipe;
    // An unknown recipe leaves the animal id at its default.
    if (IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select BST_ID from RCPLIST where RCP_ID = ?"), {rcpID}, tran);
        !q->Eof())
        recipe.BeastID = IntOf(q->Fields(0));
    for (IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select BST_ID, PARENT from V_BEAST order by SEQUENCE_ID, BST_ID"),
                                    {}, tran);
         !q->Eof(); q->Next())
        recipe.Beasts.push_back({q->Fields(0).AsInteger(), IntOf(q->Fields(1))});

    // Maps a recipe row id to an index in recipe.Lines. An index stays right while the vector
    // grows, which a pointer would not.
    std::map<int, size_t> lineOfRow;
    for (IGCFIBQuery q = ExecFIBSQL(
             db,
             QStringLiteral("select rr.RCPREP_ID, rr.RAW_ID, rr.RAW_PERCENT, rd.RAW_NAME, rd.RAW_NAME_RPT, "
                            "rdr.RAW_SHORT_NAME_RPT, rdr.PRIMARY_QLT_ID, rdr.ROUND_DIGITS, rdr.IS_PREMIX from RCPREP rr "
                            "left join V_RAW_DICT rd on rd.RAW_ID = rr.RAW_ID "
                            "left join V_RAW_DICT_RAW rdr on rdr.RAW_ID = rr.RAW_ID "
                            "where rr.RCP_ID = ? order by rr.RCPREP_ID"),
             {rcpID}, tran);
         !q->Eof(); q->Next()) {
        const int rawID = IntOf(q->Fields(1));
        const double pct = q->Fields(2).IsNull() ? 0.0 : q->Fields(2).AsDouble();
        // Taken before the push, so the current size is the index the new line will get.
        lineOfRow[q->Fields(0).AsInteger()] = recipe.Lines.size();
        recipe.Lines.push_back({rawID, pct, {}});
        // Such a row is kept in recipe.Lines but not among the ingredients. The negated test also
        // refuses a percentage that is not a number.
        if (rawID == kVirtualConcentrateRaw || !(pct > 0.0))
            continue;
        TCertIngredientRow row;
        row.RawName = row.Name = options.FullNames ? TextOf(q->Fields(4))
                                                   : ShortReportName(TextOf(q->Fields(3)), TextOf(q->Fields(5)));
        row.Pct = pct;
        row.QltID = IntOf(q->Fields(6));
        row.RoundDigits = IntOf(q->Fields(7));
        row.IsPremix = IntOf(q->Fields(8)) != 0;
        source.Ingredients.push_back(row);
    }
    // A stable sort keeps equal shares in recipe order: 5, 20, 5 becomes 20 and then the two fives
    // as they stood.
    if (!options.RecipeOrder)
        std::stable_sort(source.Ingredients.begin(), source.Ingredients.end(),
                         [](const TCertIngredientRow& a, const TCertIngredientRow& b) { return a.Pct > b.Pct; });

    for (IGCFIBQuery q = ExecFIBSQL(db,
                                    QStringLiteral("select ni.RCPREP_ID, ni.NESTED_ING_ID, ni.PCT from RCP_NESTED_INGRS ni "
                                                   "join RCPREP rr on rr.RCPREP_ID = ni.RCPREP_ID where rr.RCP_ID = ? "
                                                   "order by ni.RCPREP_ID, ni.NESTED_ING_ID"),
                                    {rcpID}, tran);
         !q->Eof(); q->Next()) {
        // The percentage of a nested ingredient is stored as read, a null as 0, and is not scaled
        // by the share of its line.
        const auto line = lineOfRow.find(q->Fields(0).AsInteger());
        if (line != lineOfRow.end())
            recipe.Lines[line->second].Nested.push_back(
                {q->Fields(1).AsInteger(), q->Fields(2).IsNull() ? 0.0 : q->Fields(2).AsDouble()});
    }

    const std::map<int, int> groups = GroupParents(db, tran);
    for (const TCertLine& line : recipe.Lines) {
        // Nested ingredients need their properties too, even when they are not lines of the recipe
        // themselves.
        std::vector<int> ids{line.RawID};
        for (const TCertNestedIngredient& nested : line.Nested)
            ids.push_back(nested.RawID);
        // ReadRaw runs two queries, so a raw already loaded for another line is not read again.
        for (int id : ids)
            if (!recipe.Raws.count(id))
                recipe.Raws[id] = ReadRaw(db, tran, groups, id, options.FullNames);
    }
    // The whole table is read, including groups that no raw of the recipe belongs to.
    for (IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select RAW_GROUP_ID, RAW_GROUP_NAME, SEQUENCE_ID from V_RAW_GROUPS"),
                                    {}, tran);
         !q->Eof(); q->Next())
        recipe.Groups[q->Fields(0).AsInteger()] = {TextOf(q->Fields(1)), IntOf(q->Fields(2))};
    return source;
}
