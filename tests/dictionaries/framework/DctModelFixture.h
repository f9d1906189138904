#pragma once
// A dictionary in memory with the groups Root 1 > 2 "Feeds" (> 4
// "Premixes", 5 "Grain"), 3 "Minerals", for the tests of the model and of
// its tree views.

#include "tests/dictionaries/framework/TestDct.h"

#include <gtest/gtest.h>

using namespace dct_test;

namespace {

class DctModel : public ::testing::Test {
protected:
    // Root 1 > 2 "Feeds" (> 4 "Premixes", 5 "Grain"), 3 "Minerals".
    void SetUp() override
    {
        dct.Build({Row(1, 0, 1, "Root"), Row(2, 1, 1, "Feeds"), Row(3, 1, 2, "Minerals"), Row(4, 2, 1, "Premixes"),
                   Row(5, 2, 2, "Grain")});
    }
    TTestDct::Node* Node(int id) { return dct.DctTree()->GetNodeByID(id); }
    TTestDct dct;
};

} // namespace
