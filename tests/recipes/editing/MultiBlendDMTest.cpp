// placeholder
#include "recipes/editing/AbstMultiBlendDM.h"
#include <gtest/gtest.h>
TEST(MultiBlendDM, Builds) { SUCCEED(); }
