// The formula books' global scripts through the signed-in application: the
// pseudo raw materials they stand as keep clear of what the program's
// sequence repair makes of the raw materials' generator.
#include "tests/app/AppRawDbFixture.h"

#include "formulas/scripts/RawGlobalScripts.h"

namespace {

constexpr int Book = 1;

class AppGlobalScripts : public AppRawDbTest {
protected:
    TRawGlobalScripts Scripts() { return TRawGlobalScripts(MainDb()); }
};

TEST_F(AppGlobalScripts, PseudoRawsDoNotMoveTheRawMaterialsGenerator)
{
    ASSERT_NE(Scripts().Add(Book), 0);
    App->MainDBConnection()->FixSequences();
    EXPECT_LT(Scalar(QStringLiteral("select gen_id(RAW_DICT_GEN, 0) from rdb$database")).toLongLong(), 10000000)
        << "new raw materials keep clear of the global scripts' ids";
}

} // namespace
