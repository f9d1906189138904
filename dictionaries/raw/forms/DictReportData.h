#pragma once
// The data of the raw-material and product prints, made from the window
// that prints them: the nutrient values of the raw material shown in a
// nutrient frame ("Dcts/RawNutrValue"), the raw materials of a group by
// their base nutrients ("Dcts/RawDictNutrValue") and the requirements of
// the current product ("Dcts/ProdDictNutrReq"). The windows print with
// them; the template editor shows a template on them (the windows hand it
// their sources).

#include "platform/dataset/MemTable.h"
#include "platform/report/ReportPreviewData.h"

#include <QVariant>

class TdmAbstProdDict;
class TdmRawDict;
class TfrmRawQlt;

// The rows of the frame's nutrient grid, copied so that the report's walk
// leaves the grid's row alone, and the raw material's name.
class TRawQltReportData : public TReportPreviewData {
public:
    explicit TRawQltReportData(TfrmRawQlt& frame);
    void Apply(TfrxReport& report) override;

private:
    QString FRawName;
    TMemTableEh FRows{QStringLiteral("mdsPrint")};
    TfrxDBDataset FPrint{&FOwner, QStringLiteral("frdsPrintRawQ"), &FRows};
};

// The cross table of a group and the groups below it, filled into the
// module's print tables.
class TRawQltCrossReportData : public TReportPreviewData {
public:
    TRawQltCrossReportData(TdmRawDict& dm, int rawGroupID);
    void Apply(TfrxReport& report) override;

private:
    TdmRawDict& FDM;
    TfrxDBDataset FCross, FQlt, FRaw;
};

// The requirements of the module's current product; the grid is back on
// its row when the data goes.
class TProdReqReportData : public TReportPreviewData {
public:
    explicit TProdReqReportData(TdmAbstProdDict& dm);
    ~TProdReqReportData() override;
    void Apply(TfrxReport& report) override;

private:
    TdmAbstProdDict& FDM;
    QString FProdName;
    QVariant FKey;
    TfrxDBDataset FPrint;
};
