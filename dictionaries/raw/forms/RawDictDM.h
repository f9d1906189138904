#pragma once
// TdmRawDict: the data module of the raw-material window. It fills the grid
// from the application's raw-material dictionary (raw materials 100 and 101
// never, and, with the animal-kind filter, only those the signed-in user's
// kinds allow), prepares the cross print of a group, prints the nutrient
// values a nutrient frame shows, and fetches remainders and prices from the
// accounting system.
//
// The fetch builds the request "$<raw id>/<external key>$...$", hands it to
// the accounting system's connection and calls the setter once for each
// record "<raw id>/<quantity>/<price>" of the reply. The connection is the
// application's (RawAccountingConnector, set by the program); this platform
// has none, so the fetch raises "Невозможно запустить 1С!".

#include "dictionaries/framework/browsers/AbstDict.h"
#include "dictionaries/reference/RawContext.h"
#include "platform/report/Report.h"

#include <functional>
#include <memory>
#include <vector>

class TfrmRawQlt;
class TRaw;
class QAction;

// Called once for each raw material the accounting system reports.
using TRawImportSetter = std::function<void(int rawID, double qnt, double price)>;

// The accounting system's connection as the fetch uses it.
class IRawAccountingServer {
public:
    virtual ~IRawAccountingServer() = default;
    // Calls a method of the connection with one text argument; its text result.
    virtual QString CallMethod(const QString& method, const QString& argument) = 0;
};
// Connects (raises when the accounting system cannot be started).
using TRawAccountingConnector = std::function<std::shared_ptr<IRawAccountingServer>()>;
// The connection of the context (none on this platform until one is set).
TRawAccountingConnector& RawAccountingConnectorOf(const TAppContext& context);

// One record of the reply.
struct TRawPriceRecord {
    int RawID = 0;
    double Qnt = 0;
    double Price = 0;
};

namespace RawPrices1C {
// "$12/A-1$15/$" for the rows (raw id, external key); "$" for none.
QString Request(const std::vector<std::pair<int, QString>>& rows);
// The expression of the older version: the function called with the request
// as its one string argument (double quotes doubled).
QString EvalExpression(const QString& request);
// The records of a reply; a field that is not a number raises EConvertError.
std::vector<TRawPriceRecord> ParseReply(const QString& reply);
} // namespace RawPrices1C

class TdmRawDict : public TdmAbstDict {
    Q_OBJECT
public:
    explicit TdmRawDict(const TAppContext& context, bool filterByBeast = true);
    IRawContext& Raws() const { return *FRaws; }
    ~TdmRawDict() override;

    TRaw* CurrRaw() const;
    bool FilterByBeast() const { return FFilterByBeast; }
    // A different value refills the grid for the current group, without a find text.
    void SetFilterByBeast(bool value);

    // The cross print of a group and the groups below it.
    void PrintRawQltCross(QAction* sender, int rawGroupID);
    // Fills the three print tables for the group.
    void PrepareRawQltCross(int rawGroupID);
    // The report variable "CrossRawQltValue" (Null when the raw has no value).
    void frReportGetValue(const QString& varName, QVariant& value);

    // The print of the nutrient values shown in a nutrient frame (in the frame's context).
    static void DoPrintQlt(QAction* sender, TfrmRawQlt& frame);
    // The remainders and prices of the data set's rows (RAW_ID, optionally
    // RAW_RQNT), the external keys read in the context's database.
    static void FillRawPrices(const TAppContext& context, TDataSet& dataSet, const TRawImportSetter& setter);
    static void FillRawPricesFrom1C(const TAppContext& context, TDataSet& dataSet, const TRawImportSetter& setter);

    TMemTableEh mdsPrintRawQltCross{QStringLiteral("mdsPrintRawQltCross")};
    TMemTableEh mdsPrintQlt{QStringLiteral("mdsPrintQlt")};
    TMemTableEh mdsPrintRaw{QStringLiteral("mdsPrintRaw")};

protected:
    TBaseDct* GetDct() const override;
    const CAbstDctObjClass& GetDctObjClass() const override;
    QString GetKeyField() const override { return QStringLiteral("RAW_ID"); }
    QString GetNamingField() const override { return QStringLiteral("RAW_NAME"); }
    bool IsDctObjFilteredOut(const TAbstDctObject* object) const override;
    void FillDctDSRecord(TAbstDctObject* object, bool refresh) override;

private:
    TRawContextRef FRaws;
    bool FFilterByBeast;
};
