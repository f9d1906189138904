#pragma once
// A fresh embedded database in a temporary folder for one test.

#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/support/TestDb.h"

using FbTestBase = testing_support::TFreshDbTest;
