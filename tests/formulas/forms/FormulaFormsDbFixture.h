#pragma once
// The formula windows on a copy of the distribution database, in the
// formulas' context (FormulaDbTest) with what the application gives its
// windows beside it: the list windows' host of the test, the raw-material
// and formula windows joined in the context as the application joins them,
// and the message boxes recorded.

#include "tests/dictionaries/reference/forms/ReferenceFormsDbFixture.h"
#include "tests/formulas/FormulaDbFixture.h"

#include "dictionaries/raw/forms/RawFormsWiring.h"
#include "formulas/forms/FormulaFormsWiring.h"

class FormulaFormsDbTest : public FormulaDbTest {
protected:
    void Wire() override
    {
        FormulaDbTest::Wire();
        Browsers.Attach(Context, *Settings);
        WireRawForms(Context);
        WireFormulaForms(Context);
    }
    void TearDown() override
    {
        Browsers.CloseAll();
        FormulaDbTest::TearDown();
    }

    TTestBrowserHost Browsers;
    testing_support::TMessageBoxRecorder Boxes;
    TTestErrorLog ErrorLog;
};
