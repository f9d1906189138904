#pragma once
// A known laboratory with its mapping, the analyses read from one of its
// reports, and the items of an analysis: one reported parameter (its id
// and unit name in the report, its value) with the program's nutrient, unit
// and dry-matter flag it is mapped to. A mapping change is written to the
// store at once; mapping a unit name maps every item reported in it.
//
//   TAnalysis& a = lab.AddAnalysis();
//   const int i = a.AddItem("CP", "g/kg", 350);   // mapped as last learned
//   a.Item(i).SetQlt(7);                          // learned for the laboratory

#include "platform/base/Exceptions.h"
#include "quality/labimport/LabImportStore.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class TAnalysis;
class TLaboratory;
class TAnalysisItem;

// A refusal of the import about one item (may be none).
class ELaboratoryError : public Exception {
public:
    ELaboratoryError(const QString& message, const TAnalysisItem* item) : Exception(message), FAnalysisItem(item) {}
    explicit ELaboratoryError(const QString& message) : Exception(message) {}
    QString ClassName() const override { return QStringLiteral("ELaboratoryError"); }
    const TAnalysisItem* AnalysisItem() const { return FAnalysisItem; }

private:
    const TAnalysisItem* FAnalysisItem = nullptr;
};

// Chooses one of several samples by their descriptions; false when cancelled.
using TSampleChooser = std::function<bool(const QStringList& descriptions, int& index)>;

class TAnalysisItem {
public:
    explicit TAnalysisItem(TAnalysis* owner) : FAnalysis(owner) {}
    TAnalysis* OwnerAnalysis() const { return FAnalysis; }
    const QString& SourceID() const { return FSourceID; }
    const QString& SourceMeasureUnitName() const { return FSourceMeasureUnitName; }
    double Value() const { return FValue; }
    int QltID() const { return FQltID; }
    int MeasureID() const { return FMeasureID; }
    int QltOnType() const { return FQltOnType; }
    bool OnDryMatter() const { return FQltOnType == 2; }
    // The nutrient (0: none); stores or removes the laboratory's mapping.
    void SetQlt(int qltID);
    // The unit (0: none), through the analysis: every item of the same
    // unit key gets it.
    void SetMeasure(int measureID);
    // 2: on dry matter, otherwise as received; stored with the nutrient.
    void SetQltOnType(int type);

private:
    friend class TAnalysis;
    TAnalysis* FAnalysis;
    QString FSourceID;
    QString FSourceMeasureUnitName;
    double FValue = 0;
    int FQltID = 0;
    int FMeasureID = 0;
    int FQltOnType = 1;
};

class TAnalysis {
public:
    explicit TAnalysis(TLaboratory* owner) : FOwnerLaboratory(owner) {}
    TLaboratory* OwnerLaboratory() const { return FOwnerLaboratory; }

    const QString& ID() const { return FID; }
    // Stores the sample number and reads the row it was applied to before.
    void SetID(const QString& id);
    const QDateTime& Date() const { return FDate; }
    void SetDate(const QDateTime& date) { FDate = date; }
    const QString& AnalysisSourceDescription() const { return FAnalysisSourceDescription; }
    void SetAnalysisSourceDescription(const QString& text) { FAnalysisSourceDescription = text; }
    // The price-list row the analysis is bound to (0: none).
    int HotRawID() const { return FHotRawID; }
    void SetHotRawID(int hotRawID);
    bool Modified() const { return FModified; }

    // An item mapped as the laboratory has learned; returns its index.
    int AddItem(const QString& sourceID, const QString& sourceUnitName, double value);
    int Count() const { return int(FItems.size()); }
    // Raises for an index out of range.
    TAnalysisItem& Item(int index) const;
    TAnalysisItem* ItemBySrcQltID(const QString& sourceID) const;
    // The unit key of an item: its id for a laboratory without units.
    QString UnitKey(const TAnalysisItem& item) const;
    void MapMeasure(TAnalysisItem& item, int measureID);

private:
    void ResolveMapping(TAnalysisItem& item);
    TLaboratory* FOwnerLaboratory;
    QString FID;
    QDateTime FDate;
    QString FAnalysisSourceDescription;
    int FHotRawID = 0;
    bool FModified = false;
    int FResyncCnt = 0;
    std::vector<std::unique_ptr<TAnalysisItem>> FItems;
};

class TLaboratory {
public:
    virtual ~TLaboratory();
    TLaboratory(const TLaboratory&) = delete;
    TLaboratory& operator=(const TLaboratory&) = delete;

    int ID() const { return FID; }
    const QString& Name() const { return FName; }
    const QString& Signature() const { return FSignature; }
    bool HasNotMeasureUnits() const { return FHasNotMeasureUnits; }
    ILabImportStore& Store() const { return FStore; }

    // Reads the report into exactly one analysis (the list is emptied first).
    virtual void Parse(const class TLabReportDocument& report, const TSampleChooser& choose) = 0;

    // The report's text holds the signature (case-sensitive); an empty one never matches.
    bool FindSignature(const QByteArray& text) const;
    int AnalysisCount() const { return int(FAnalysisList.size()); }
    TAnalysis& Analysis(int index) const;
    TAnalysis* ByID(const QString& id) const;

    // The mapping, read on first use.
    const std::map<QString, TExtQltRec>& ExtQltDct();
    const std::map<QString, int>& MeaIDDct();
    void SetMeaID(const QString& key, int measureID);

protected:
    TLaboratory(int id, bool hasNotMeasureUnits, ILabImportStore& store);
    TAnalysis& NewAnalysis();

private:
    int FID;
    bool FHasNotMeasureUnits;
    ILabImportStore& FStore;
    QString FName;
    QString FSignature;
    std::optional<std::map<QString, TExtQltRec>> FExtQltDct;
    std::optional<std::map<QString, int>> FMeaIDDct;
    std::vector<std::unique_ptr<TAnalysis>> FAnalysisList;
};
