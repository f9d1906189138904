#pragma once
// The formula books and quality systems on a copy of the distribution
// database: the raw materials' context (RawDbTest) with the formulas'
// dictionaries (those of the raw materials and of the rations) registered
// and loaded as the application loads them.

#include "tests/dictionaries/raw/RawDbFixture.h"

#include "dictionaries/raw/RawQlt.h"
#include "formulas/FormulaServices.h"
#include "formulas/rations/RacionServices.h"

class FormulaDbTest : public RawDbTest {
protected:
    void RegisterLayer() override
    {
        RawDbTest::RegisterLayer();
        RegisterFormulas(Records);
        RegisterRacionFormulas(Records);
    }
    void Wire() override
    {
        // The raw materials' calculated nutrients run the books' scripts, as
        // the application's services give them.
        Context.Service<TRawQltScripts>().Provider = FormulaRawQltScripts();
    }
};
