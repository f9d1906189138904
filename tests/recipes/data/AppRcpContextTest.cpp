// The application's recipe context without an application.
#include "recipes/data/AppRcpContext.h"

#include "dictionaries/framework/AppContext.h"

#include <gtest/gtest.h>

namespace {

// Builds the recipe context over an empty application and checks that the settings start from
// their defaults, that the callback's ClientSignature lands on top of them, and that kinds 21 to
// 24 are registered without a database.
TEST(AppRcpContext, WithoutAnApplicationTheSettingsAreTheDefaultsAndTheKindsAreRegistered)
{
    const TAppContext app{}; // no database, dictionaries or settings
    TAppRcpContext context(app, [](TRcpSettings& settings) { settings.ClientSignature = QStringLiteral("X"); });
    EXPECT_TRUE(context.Settings().PctLostByRaw);
    EXPECT_TRUE(context.Settings().RcpRawNameFormat.isEmpty());
    EXPECT_EQ(context.Settings().ClientSignature, QStringLiteral("X"));
    for (int docType : {21, 22, 23, 24})
        EXPECT_TRUE(context.Kinds()->HasKind(docType));
}

} // namespace
