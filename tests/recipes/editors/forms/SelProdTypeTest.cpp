// The concentrate's product dialog refuses OK without a product or without
// a folder, keeping the dialog open on the missing one, and hands the
// chosen values back in its bag.
#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/AppContext.h"
#include "recipes/editors/forms/ProdTypes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(SelProdType, RefusesOKWithoutAProductOrAFolderAndGivesTheChoiceBack)
{
    QStringList boxes;
    SetMessageBoxHook([&](const TMessageBoxRequest& request) {
        boxes << request.Text;
        return TMsgAnswer::Ok;
    });
    bool stayedOpen = true;
    TDialogDriver<TfmSelProdType> driver([&](TfmSelProdType& dlg) {
        dlg.grab().save(qEnvironmentVariable("PABULON_SHOTS").isEmpty()
                            ? QString()
                            : qEnvironmentVariable("PABULON_SHOTS") + QStringLiteral("/dlg-concentrate-product.png"));
        // Typing a product's name chooses nothing.
        dlg.edtProdType->insert(QStringLiteral("БВМК"));
        dlg.bbOK->click();
        stayedOpen = stayedOpen && dlg.isVisible();
        dlg.SetProduct(-500, QStringLiteral("БВМК для несушек"));
        dlg.bbOK->click();
        stayedOpen = stayedOpen && dlg.isVisible();
        dlg.SetFolder(7, QStringLiteral("Концентраты"));
        dlg.edtComment->insert(QStringLiteral("из рецепта"));
        dlg.bbOK->click();
    });
    int prodID = 0;
    int groupID = 0;
    QString comment;
    const TAppContext app{}; // no database, dictionaries or settings
    EXPECT_TRUE(TfmSelProdType::SelectConcentrateProduct(app, prodID, groupID, comment));
    SetMessageBoxHook({});
    EXPECT_EQ(driver.Count, 1);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("Укажите тип продукции."), QStringLiteral("Укажите группу продукции.")}));
    EXPECT_EQ(prodID, -500);
    EXPECT_EQ(groupID, 7);
    EXPECT_EQ(comment, QStringLiteral("из рецепта"));
}

} // namespace
