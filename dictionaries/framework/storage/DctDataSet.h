#pragma once
// The dataset a list window shows (fdsDct) and the other query datasets of
// the dictionary windows: a query on the database, whose statements the
// storage classes of each subsystem hand it, e.g.
//
//   fdsDct.SetSelectSQL(TRcpArchiveStorage::ListSelectSQL(false));
//
// The windows hold and show it; what it reads and writes is the storage's.

#include "platform/dataset/FIBDataSet.h"
