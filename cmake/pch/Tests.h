// Precompiled for the test programs: the model set and GoogleTest.
#pragma once
#include "Core.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
