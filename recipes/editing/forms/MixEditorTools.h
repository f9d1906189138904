#pragma once
// The tools the mix editor's commands open for its active recipe, each one
// call: the shares from a workbook, the parametric analyses, the charts and
// the selling-price sheet. The editor's menu calls these; they show their
// own messages.
//
//   ImportRawPctFromWorkbook(*dm, FImpExcelParams, false, this);   // "Загрузить из Excel ..."
//   ShowQltParametricAnalysis(*dm->ActiveRcp(), qltID, this);      // ParametricAnalysis.h

#include "recipes/editing/forms/ParametricAnalysis.h"
#include "recipes/editing/forms/RcpCharts.h"
#include "recipes/editing/forms/RcpViews.h"

class QWidget;
class TAbstMultiBlendDM;
struct TParamStore;

// Asks for the workbook and its cells ("Excel.FileName", "Excel.IDCellName",
// "Excel.ValueCellName" of `excelParams`, written back), reads every row
// first and writes the shares of the active recipe as one undo step; a
// workbook with a bad row is listed and nothing is written. True when
// shares were written.
bool ImportRawPctFromWorkbook(TAbstMultiBlendDM& dm, TParamStore& excelParams, bool addMissing, QWidget* parent = nullptr);
