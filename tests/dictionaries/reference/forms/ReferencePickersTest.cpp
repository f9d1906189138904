// The framework's check-list pickers over the animal kinds and the enzyme
// categories: what is listed and ticked, and what OK leaves in the list.

#include "core/forms/FormSupport.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/FermentCategory.h"
#include "dictionaries/reference/forms/ReferencePickers.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Runs the check-list pickers over dictionaries built in memory, without a database. A test fills
// a dictionary and a list, installs a modal driver that inspects the ticks and presses a button,
// then compares the list with what was chosen. Kind uses the id as the position too, so ids alone
// decide the order in which kinds are shown.
TBeastRow Kind(int id, int parent, const char* name)
{
    return TBeastRow{id, parent, id, QString::fromUtf8(name), {}, QUuid()};
}

// Keeps the order of the rows, so a comparison checks the sequence as well as the contents.
std::vector<QString> Listed(const QListWidget* list, bool checkedOnly)
{
    std::vector<QString> texts;
    for (int i = 0; i < list->count(); ++i)
        if (!checkedOnly || list->item(i)->checkState() == Qt::Checked)
            texts.push_back(list->item(i)->text());
    return texts;
}

} // namespace

TEST(ReferencePickers, AnimalKindsOfAListAndTheirDescendants)
{
    const TAppContext app{}; // no database: the kinds are built in memory
    TBeastDct dct(&app);
    // Kind 5 is a child of 2 and is given before 3, yet is expected last: the picker follows
    // position, not the tree or the order of building.
    dct.Build({Kind(1, 0, "Все"), Kind(2, 1, "КРС"), Kind(5, 2, "Телята"), Kind(3, 1, "Свиньи")});
    TBeastList list;
    list.Add(&dct.Get(2));
    // Adding may have marked the list; the flag is cleared so that the final check sees only what
    // OK did.
    list.SetModified(false);
    TModalDriverScope driver([](QDialog& d) {
        auto& w = dynamic_cast<TfmSelBeast&>(d);
        // By position: Все, КРС, Свиньи, Телята.
        EXPECT_EQ(Listed(w.clbBeast, false), (std::vector<QString>{QStringLiteral("Все"), QStringLiteral("КРС"),
                                                                   QStringLiteral("Свиньи"), QStringLiteral("Телята")}));
        EXPECT_EQ(Listed(w.clbBeast, true), (std::vector<QString>{QStringLiteral("КРС"), QStringLiteral("Телята")}));
        w.bbOK->click();
    });
    // The list held only 2, but its child 5 comes up ticked as well, and OK writes both back.
    EXPECT_EQ(SelectBeast(list, true, &dct), mrOk);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items()[0]->ID(), 2);
    EXPECT_EQ(list.Items()[1]->ID(), 5);
    EXPECT_TRUE(list.Modified());
}

TEST(ReferencePickers, EnzymeCategoriesInDictionaryOrderChangeOnOkOnly)
{
    const TAppContext app{}; // no database: the categories are built in memory
    TFermentCategoryDct dct(&app);
    // Id 2 is given first and its name sorts last, so the expected order can come neither from ids
    // nor from the alphabet.
    dct.Build({{2, QStringLiteral("Фитаза"), {}}, {1, QStringLiteral("Ксиланаза"), {}}});
    TFermentCategoriesList list;
    list.Add(dct.GetByID(1));
    {
        // The inner block ends this driver before the second one is installed.
        TModalDriverScope driver([](QDialog& d) {
            auto& w = dynamic_cast<TfmSelObjects&>(d);
            EXPECT_EQ(Listed(w.clbObjects, false), (std::vector<QString>{QStringLiteral("Фитаза"), QStringLiteral("Ксиланаза")}));
            // Everything is ticked before Cancel, so the list staying at 1 shows that ticks reach
            // it only through OK.
            w.acSelectAll->trigger();
            w.bbCancel->click();
        });
        EXPECT_EQ(SelectFermentCategories(list, &dct), mrCancel);
    }
    EXPECT_EQ(list.IDs(), (std::vector<int>{1}));
    TModalDriverScope driver([](QDialog& d) {
        auto& w = dynamic_cast<TfmSelObjects&>(d);
        w.acSelectAll->trigger();
        w.bbOK->click();
    });
    EXPECT_EQ(SelectFermentCategories(list, &dct), mrOk);
    // The order is the dictionary's: 2 stands first although 1 was in the list before it.
    EXPECT_EQ(list.IDs(), (std::vector<int>{2, 1}));
}
