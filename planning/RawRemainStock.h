#pragma once
// The stock of a purchase plan and the remainder file: the document written
// from the plan's raw rows, and a file's items matched to the raw materials
// of this database before the stock is replaced.

#include "planning/ProductionPlanModel.h"
#include "planning/RawRemain.h"

#include <functional>

class TFbDatabase;

// The document of the plan's raw rows that `visible` accepts (all without
// one), in table order: the external key (or the id) as RawID, the id, the
// row's name and its stock.
TXMLRawRemainExportDataType RawRemainFromPlan(const TProductionPlanModel& plan, const QDateTime& moment,
                                              const QString& enterpriseName,
                                              const std::function<bool(const TPlanRawRow&)>& visible = {});

// The file's items as stock of this database's raw materials (raw id and
// quantity). An item is taken by its PabulonRawID only where that id names
// the same raw material here (its external key, or its id when it has
// none, is the file's RawID), else by its RawID among the external keys.
// Items that match nothing refuse the whole file with ERawRemainFile
// naming their lines; nothing is changed then.
std::vector<std::pair<int, double>> MatchRawRemains(TFbDatabase* db, const TXMLRawRemainExportDataType& data);

// For the installations that keep their stock elsewhere: the quantities of
// the file summed by external key into the plan's rows, in memory only
// (a sum of 0 clears the row's stock).
void ApplyRawRemainsByExternalKey(TProductionPlanModel& plan, const TXMLRawRemainExportDataType& data);
