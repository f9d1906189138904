// The one-line texts of a certificate: the composition's names, cuts and
// shares, the classes of ingredients, the interactions gathered once and
// the restrictions by trigger, nearest animal kind and strictest bound.
#include "quality/certificates/CertTexts.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Feeds tables of cases to the functions that write a certificate's texts and compares the whole
// string each returns. Small builders turn the few values a case cares about into ingredient rows,
// raws, restrictions or additive lines. RecipeOf then numbers the raws and gives each a line, so
// the order of the raws in a case is the order in which the text functions meet them. The recipe
// also carries a small tree of animal kinds, which the interactions search downwards and the
// restrictions upwards.
TCertIngredientRow Row(const char* name, double pct = 10.0, int digits = 1, bool premix = false, int qlt = 1)
{
    TCertIngredientRow row;
    row.QltID = qlt;
    row.RawName = row.Name = QString::fromUtf8(name);
    row.Pct = pct;
    row.RoundDigits = digits;
    row.IsPremix = premix;
    return row;
}

TEST(CertTexts, CompositionNamesTheIngredientsInTheirOrder)
{
    struct Case {
        const char* Trace;
        std::vector<TCertIngredientRow> Rows;
        TCompositionOptions Options;
        const char* Text;
    };
    // The options are the premix print and the shares, in that order. With shares on, 0.346 at two
    // digits prints as 0.35%. A grade goes when a number with a percent sign follows it, so "СП
    // 36%" is cut and "СП высокий" stays. The closing period is written even for an empty table.
    const Case cases[] = {
        {"empty table", {}, {}, "."},
        {"order and separators", {Row("Пшеница"), Row("Ячмень")}, {}, "Пшеница, Ячмень."},
        {"protein grade cut", {Row("Шрот подсолнечный СП 36%"), Row("Мел")}, {}, "Шрот подсолнечный, Мел."},
        {"grade without percent kept", {Row("Жмых СП высокий")}, {}, "Жмых СП высокий."},
        {"upper-case premix word removed", {Row("ПРЕМИКС П60-1", 1, 1, true)}, {}, "П60-1."},
        {"mixed-case premix word kept", {Row("Премикс П60-1", 1, 1, true)}, {}, "Премикс П60-1."},
        {"share with the raw's digits", {Row("Мел", 1.5, 1), Row("Соль", 0.346, 2)}, {false, true},
         "Мел - 1.5%, Соль - 0.35%."},
        {"premix print leaves rows without a primary nutrient",
         {Row("Витамин А", 1, 1, false, 5), Row("Отруби", 90, 1, false, 0)}, {true, false}, "Витамин А."},
        {"no primary nutrient kept elsewhere", {Row("Отруби", 90, 1, false, 0)}, {}, "Отруби."},
        {"names trimmed", {Row("  Мел  ")}, {}, "Мел."},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since the expectation below is one line shared by
        // the whole table.
        SCOPED_TRACE(c.Trace);
        EXPECT_EQ(RcpCompositionText(c.Rows, c.Options), QString::fromUtf8(c.Text));
    }
}

// Raw 1..: lines at 10 % each.
TCertRecipe RecipeOf(std::vector<TCertRaw> raws, int beast = 3)
{
    TCertRecipe recipe;
    recipe.BeastID = beast;
    // Kind to parent, with 0 for no parent: 1 is the root, 2 and 4 lie under it, and 3 lies under
    // 2. The cases on parents, children and other branches rest on this shape.
    recipe.Beasts = {{1, 0}, {2, 1}, {3, 2}, {4, 1}};
    int id = 0;
    for (TCertRaw& raw : raws) {
        // Ids start at 1 and follow the raws' order; the line added next repeats the id, which is
        // what ties it to its raw. Tests that name raws 2 and 3 directly rely on this numbering.
        recipe.Raws[++id] = std::move(raw);
        recipe.Lines.push_back({id, 10.0, {}});
    }
    return recipe;
}

TCertRaw InGroups(std::set<int> groups, bool ferment = false)
{
    TCertRaw raw;
    raw.Groups = std::move(groups);
    raw.IsFerment = ferment;
    return raw;
}

TEST(CertTexts, IngredientClassesFollowTheGroupsInClassOrder)
{
    struct Case {
        const char* Trace;
        std::vector<TCertRaw> Raws;
        const char* Signature;
        const char* Text;
    };
    // The words follow the order of the classes, not of the raws: an antioxidant in raw 1 and an
    // enzyme in raw 2 still give enzymes first. An enzyme is known by its flag or by group 420,
    // and groups 350 and 417 share one word. With no class found, the leading "Содержит" is
    // dropped too.
    const Case cases[] = {
        {"none", {InGroups({1, 2})}, "", ""},
        {"antioxidant and enzyme", {InGroups({349, 1}), InGroups({}, true)}, "", "Содержит ферменты, антиоксиданты"},
        {"client's word", {InGroups({349}), InGroups({}, true)}, "SOLVANE", "Содержит ферменты, антиоксидант"},
        {"enzyme group, medicines, colourings", {InGroups({420}), InGroups({417}), InGroups({20})}, "",
         "Содержит ферменты, лекарственные препараты, красители"},
        {"second medicine group once", {InGroups({350}), InGroups({417})}, "", "Содержит лекарственные препараты"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Trace);
        const TCertRecipe recipe = RecipeOf(c.Raws);
        EXPECT_EQ(IncludedIngredientsClassesText(recipe, IngredientClassNamesFor(QString::fromUtf8(c.Signature))),
                  QString::fromUtf8(c.Text));
    }
    TCertRecipe unused = RecipeOf({InGroups({349})});
    // Group 349 alone would give the antioxidants' word, so the empty result comes from the zero
    // share: a line that is not used adds no class.
    unused.Lines[0].RawPct = 0.0;
    EXPECT_EQ(IncludedIngredientsClassesText(unused, DefaultIngredientClassNames()), QString());
}

// The path holds the raw's own group together with the nodes above it, while GroupID names the own
// group alone; the label needs both to choose between a group's name and its node's.
TCertRaw Grouped(int group, std::set<int> path, const char* name = "", bool filler = false)
{
    TCertRaw raw;
    raw.GroupID = group;
    raw.Groups = std::move(path);
    raw.IsFiller = filler;
    raw.ReportName = QString::fromUtf8(name);
    return raw;
}

TEST(CertTexts, LabelCompositionNamesTheGroupsInTheirOrderAndTheFillersLast)
{
    struct Case {
        const char* Trace;
        std::vector<TCertRaw> Raws;
        bool PrintFillers;
        const char* Text;
    };
    // Raws under node 18 print that node's name once. Under node 265 the first raw prints the node
    // and later ones their own groups: raws in 50, 51 and 50 give the node from the first,
    // carbonates from the second and oxides from the third. Fillers come last, as one word or by
    // their lower-cased report names.
    const Case cases[] = {
        {"nothing", {}, false, "."},
        {"same group once, by sequence", {Grouped(30, {30, 1}), Grouped(31, {31, 1}), Grouped(30, {30, 1})}, false,
         "витамины, аминокислоты."},
        {"under the trace-element node", {Grouped(40, {40, 18, 1}), Grouped(41, {41, 18, 1})}, false,
         "микроэлементы."},
        {"first source gives its node, the next their own groups",
         {Grouped(50, {50, 265}), Grouped(51, {51, 265}), Grouped(50, {50, 265})}, false,
         "источники, карбонаты, оксиды."},
        {"filler as one word", {Grouped(30, {30}), Grouped(0, {}, "Отруби", true)}, false, "витамины, наполнитель."},
        {"fillers by name", {Grouped(0, {}, "Отруби", true), Grouped(0, {}, "Мел", true)}, true, "отруби, мел."},
        {"no group, no word", {Grouped(0, {})}, false, "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Trace);
        TCertRecipe recipe = RecipeOf(c.Raws);
        // Each group has a name and a sequence. Group 51 has sequence 5 and group 50 has 6, so the
        // carbonates come first although their id is higher. Groups 40 and 41 are left out because
        // their node's name is printed instead.
        recipe.Groups = {{30, {QStringLiteral("Витамины"), 1}},     {31, {QStringLiteral("Аминокислоты"), 2}},
                         {18, {QStringLiteral("Микроэлементы"), 3}}, {265, {QStringLiteral("Источники"), 4}},
                         {50, {QStringLiteral("Оксиды"), 6}},        {51, {QStringLiteral("Карбонаты"), 5}}};
        EXPECT_EQ(SolvaneRcpCompositionText(recipe, c.PrintFillers), QString::fromUtf8(c.Text));
    }
}

TCertRaw Interacting(std::map<int, QString> byBeast)
{
    TCertRaw raw;
    for (auto& [beast, text] : byBeast)
        raw.UseConstraints[beast].InteractionsWithOther = text;
    return raw;
}

TEST(CertTexts, InteractionsAreGatheredOnceInTheOrderMet)
{
    const QString a = QStringLiteral("Не смешивать с сульфаниламидами");
    const QString b = QStringLiteral("Несовместим с ионофорами");
    struct Case {
        const char* Trace;
        std::vector<TCertRaw> Raws;
        int Beast;
        QString Text;
    };
    // Texts within one raw are joined by a semicolon and texts of different raws by a comma. For
    // kind 2 the search takes its own text and that of kind 3 below it, but not that of kind 4,
    // which hangs from the root.
    const Case cases[] = {
        {"no animal kind", {Interacting({{3, a}})}, 0, QString()},
        {"same text once", {Interacting({{3, a}}), Interacting({{3, a}}), Interacting({{3, b}})}, 3, a + ", " + b},
        {"kind and the kinds below it joined", {Interacting({{2, a}, {3, b}})}, 2, a + "; " + b},
        {"a parent's text is not the child's", {Interacting({{2, a}})}, 3, QString()},
        {"another branch left out", {Interacting({{4, a}, {3, b}})}, 2, b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Trace);
        EXPECT_EQ(InteractionsWithOtherText(RecipeOf(c.Raws, c.Beast)), c.Text);
    }
}

TEST(CertTexts, NestedIngredientsComeBeforeTheirLineAndOnlyWithAShare)
{
    TCertRecipe recipe = RecipeOf({Interacting({{3, QStringLiteral("свой")}}),
                                   Interacting({{3, QStringLiteral("вложенный")}}),
                                   Interacting({{3, QStringLiteral("без доли")}})});
    recipe.Lines.resize(1);
    // Pairs of raw id and share. Raw 2 has 5.0 and is named before its line's own raw; raw 3 has
    // 0.0 and is skipped.
    recipe.Lines[0].Nested = {{2, 5.0}, {3, 0.0}};
    EXPECT_EQ(InteractionsWithOtherText(recipe), QStringLiteral("вложенный, свой"));
    // A line without a share silences its nested ingredients as well, even raw 2 with its own
    // share of 5.0.
    recipe.Lines[0].RawPct = 0.0;
    EXPECT_EQ(InteractionsWithOtherText(recipe), QString());
}

TEST(CertTexts, CarriedAmountsAreGramsPerTonneOfTheWholeFeed)
{
    struct Case {
        const char* Trace;
        std::vector<TCertLine> Lines;
        const char* Text;
    };
    // An amount is the line's percent times the carried percent times 100: 0.5 * 25 * 100 gives
    // 1,250.00. Raw 7 carried by two lines sums to 0.5 * 20 * 100 + 1 * 5 * 100 = 1,500.00. The
    // period ends the text only when there is an amount to print.
    const Case cases[] = {
        {"nothing carried", {{1, 10.0, {}}}, ""},
        {"one amount", {{1, 0.5, {{7, 25.0}}}}, "1,250.00 г.т."},
        {"same raw summed, order first met",
         {{1, 0.5, {{7, 20.0}, {8, 1.0}}}, {2, 1.0, {{7, 5.0}}}}, "1,500.00 г.т, 50.00 г.т."},
        {"an unused last ingredient leaves no dangling comma", {{1, 1.0, {{7, 2.0}}}, {2, 0.0, {{8, 3.0}}}},
         "200.00 г.т."},
        {"only unused lines", {{2, 0.0, {{8, 3.0}}}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Trace);
        // No raws are filled in: the amounts come from the lines alone.
        TCertRecipe recipe;
        recipe.Lines = c.Lines;
        EXPECT_EQ(ContainsAdditivesText(recipe), QString::fromUtf8(c.Text));
    }
}

TCertRaw Restricting(std::vector<std::pair<int, TCertRestriction>> byBeast)
{
    TCertRaw raw;
    // Appends, so a kind named twice in the list would keep both restrictions in their order.
    for (auto& [beast, r] : byBeast)
        raw.UseConstraints[beast].RestrictionsOnUse.push_back(r);
    return raw;
}

TCertRestriction Limit(int trigger, const char* text, TRestrictionValueType type = rvNone, double bound = 0)
{
    TCertRestriction r;
    r.TriggerID = trigger;
    r.Text = QString::fromUtf8(text);
    r.RestrictionValueType = type;
    // The bound goes to the side its type names and the other side keeps its default; with rvNone
    // the bound is ignored.
    if (type == rvMin)
        r.Min = bound;
    if (type == rvMax)
        r.Max = bound;
    return r;
}

TEST(CertTexts, RestrictionsKeepTheStrictestBoundOfTheNearestKind)
{
    struct Case {
        const char* Trace;
        std::vector<TCertRaw> Raws;
        int Beast;
        const char* Text;
    };
    // For one trigger the stricter bound wins: 5 over 2 as a minimum, 8 over 10 as a maximum, and
    // the earlier text on a tie. Triggers print in ascending order, so 2 comes before 9 though 9
    // is met first. The search climbs from the recipe's kind to its parents, which is why kind 3
    // gets the text of kind 1 while kind 2 gets nothing from kind 3.
    const Case cases[] = {
        {"no animal kind", {Restricting({{3, Limit(1, "a")}})}, 0, ""},
        {"highest minimum stays",
         {Restricting({{3, Limit(1, "мин 2", rvMin, 2)}}), Restricting({{3, Limit(1, "мин 5", rvMin, 5)}})}, 3,
         "мин 5"},
        {"lowest maximum stays",
         {Restricting({{3, Limit(2, "макс 10", rvMax, 10)}}), Restricting({{3, Limit(2, "макс 8", rvMax, 8)}})}, 3,
         "макс 8"},
        {"equal bounds keep the earlier",
         {Restricting({{3, Limit(2, "первый", rvMax, 8)}}), Restricting({{3, Limit(2, "второй", rvMax, 8)}})}, 3,
         "первый"},
        {"unbounded triggers keep all in order",
         {Restricting({{3, Limit(4, "x")}}), Restricting({{3, Limit(4, "y")}})}, 3, "x, y"},
        {"triggers in their order",
         {Restricting({{3, Limit(9, "девять")}}), Restricting({{3, Limit(2, "два", rvMin, 1)}})}, 3, "два, девять"},
        {"parent's restriction applies to the child", {Restricting({{1, Limit(1, "предок")}})}, 3, "предок"},
        {"child's restriction wins over the parent's",
         {Restricting({{1, Limit(1, "предок")}, {3, Limit(1, "свой")}})}, 3, "свой"},
        {"a child's restriction is not the parent's", {Restricting({{3, Limit(1, "свой")}})}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Trace);
        EXPECT_EQ(RestrictionsOnUseText(RecipeOf(c.Raws, c.Beast)), QString::fromUtf8(c.Text));
    }
}

} // namespace

namespace {

TCertAddRawLine AddRaw(const char* name, double pct, double dose, int sequence, bool filler = false)
{
    return {QString::fromUtf8(name), pct, dose, filler, sequence};
}

TEST(CertTexts, AllAdditivesOfAPremixInTheLinesSequence)
{
    // Listed out of sequence on purpose for the sort: 2, 3 and 5 remain. The chalk drops out as a
    // filler and the water for its zero dose, though its percent is 5. The salt's dose is tiny but
    // not zero, so it stays.
    const std::vector<TCertAddRawLine> lines = {
        AddRaw("Витамин Е", 2.5, 25, 3), AddRaw("Мел", 60, 600, 1, true), AddRaw("Лизин", 10.25, 102.5, 2),
        AddRaw("Вода", 5, 0, 4), AddRaw("Соль", 0.00004, 0.0004, 5)};
    struct Case {
        const char* Trace;
        TAddRawOptions Options;
        const char* Text;
    };
    // The amount is the percent times the last option, rounded to a whole number. 10.25 * 10 =
    // 102.5 becomes 103, where rounding half to even would give 102. The salt's 0.00004 * 10000 =
    // 0.4 prints as 0 and keeps its place.
    const Case cases[] = {
        {"grams per tonne, whole", {true, false, QStringLiteral("г/т"), 10000},
         "Лизин 102500 г/т, Витамин Е 25000 г/т, Соль 0 г/т"},
        {"without amounts", {true, true, QStringLiteral("г/т"), 10000}, "Лизин, Витамин Е, Соль"},
        {"half away from zero", {true, false, QStringLiteral("кг/т"), 10}, "Лизин 103 кг/т, Витамин Е 25 кг/т, Соль 0 кг/т"},
        {"no premix", {false, false, QStringLiteral("г/т"), 10000}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Trace);
        EXPECT_EQ(AllAddRawText(lines, c.Options), QString::fromUtf8(c.Text));
    }
    EXPECT_EQ(AllAddRawText({}, {true, false, QStringLiteral("г/т"), 10000}), QString());
}

} // namespace
