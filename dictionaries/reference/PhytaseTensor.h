#pragma once
// The phytase matrices: how much each nutrient of a feed gains from a dose
// of phytase in it, per animal kind. They are kept in named versions, each
// a complete tensor list whose doses are phytase activity (nutrient 111) in
// unit 26; beyond the largest tabulated dose a value stays that of the
// largest. A recipe and a raw material name the version they use by key.
//
// The application owns one version dictionary (PhytaseTensorDct). Every
// change stays in memory until the dictionary's Save writes it in one
// transaction; Cancel throws the changes away by reading the stored state
// again.

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/reference/QltTensor.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/RefDatabase.h"

#include <QString>
#include <QUuid>
#include <memory>
#include <vector>

class TPhytaseTensorListVersion;
class TPhytaseTensorListVersionDct;

class TPhytaseTensorValue : public TAbstQltTensorValue {
protected:
    void DoSave(TFbTransaction* tran) override;
};

class TPhytaseTensorValues : public TAbstQltTensorValues {
public:
    using TAbstQltTensorValues::TAbstQltTensorValues;
    // Reads the points of the table (FTU_TENSOR_VALUES) in dose order.
    void Load() override;

protected:
    std::unique_ptr<TAbstQltTensorValue> NewValue() const override { return std::make_unique<TPhytaseTensorValue>(); }
    // Beyond the largest dose the value stays.
    double AdjustCoefficient(double value, double) const override { return value; }
    void DoSave(TFbTransaction* tran) override;
    void DoDeletePoint(const TAbstQltTensorValue& point, TFbTransaction* tran) override;
};

class TPhytaseTensor : public TAbstQltTensor {
public:
    using TAbstQltTensor::TAbstQltTensor;
    // Reads the tensor's tables (FTU_TENSOR_QLT) with their points.
    void Load() override;

protected:
    std::unique_ptr<TAbstQltTensorValues> NewValues(int qltID) override
    {
        return std::make_unique<TPhytaseTensorValues>(this, qltID);
    }
    int NewValuesID(TAbstQltTensorValues& values) override;
    void DoSave(TFbTransaction* tran) override;
    void DoDeleteValues(const TAbstQltTensorValues& values, TFbTransaction* tran) override;
};

class TPhytaseTensorList : public TAbstQltTensorList {
public:
    // The version's list: the version points at it from now on.
    explicit TPhytaseTensorList(TPhytaseTensorListVersion* ownerVersion);

    TPhytaseTensorListVersion* OwnerVersion() const { return FOwnerVersion; }
    // Phytase activity.
    int GetMainQltID() const override { return PhytaseQltID; }
    // Unit 26.
    TMeasure* GetDoseMeasure() const override;
    // Also marks the dictionary modified (True only).
    void SetModified(bool value) override;
    QString Caption() const override;
    TFbDatabase* Database() const override;
    IRawContext& Raws() const override;
    // Reads the version's tensors (FTU_TENSOR), each with its tables.
    void Load() override;
    TPhytaseTensor* FindByBeast(int beastID) const;

    static constexpr int PhytaseQltID = 111;
    static constexpr int PhytaseDoseMeasureID = 26;

protected:
    std::unique_ptr<TAbstQltTensor> NewTensor(int beastID) override
    {
        return std::make_unique<TPhytaseTensor>(this, beastID);
    }
    int NewTensorID(TAbstQltTensor& tensor) override;
    void DoDeleteTensor(const TAbstQltTensor& tensor, TFbTransaction* tran) override;

private:
    TPhytaseTensorListVersion* FOwnerVersion;
};

class TPhytaseTensorListVersion {
public:
    explicit TPhytaseTensorListVersion(TPhytaseTensorListVersionDct* ownerDct) : FOwnerDct(ownerDct) {}

    int ID() const { return FID; }
    const QString& Name() const { return FName; }
    // Marks the version modified, even for the same name.
    void SetName(const QString& name);
    const QUuid& GUID() const { return FGUID; }
    TPhytaseTensorList* PhytaseTensorList() const { return FPhytaseTensorList; }
    TPhytaseTensorListVersionDct* OwnerDct() const { return FOwnerDct; }
    bool Modified() const { return FModified; }
    // Takes True only, and then marks the dictionary modified.
    void SetModified(bool value);

    // A new version named after this one with the copy suffix, with copies
    // of all its matrices under new keys.
    TPhytaseTensorListVersion* Copy();
    // Moves the version (with its list) to the dictionary's removed versions.
    void Delete();
    // Writes the version's row when it is modified.
    void Save(TFbTransaction* tran);

private:
    friend class TPhytaseTensorListVersionDct;
    friend class TPhytaseTensorList;
    QString FName;
    TPhytaseTensorList* FPhytaseTensorList = nullptr;
    int FID = 0;
    bool FModified = false;
    TPhytaseTensorListVersionDct* FOwnerDct;
    QUuid FGUID;
};

class TPhytaseTensorListVersionDct : public IOwnedDictionary {
public:
    // The context whose working database and dictionaries it reads (null:
    // none, nothing to read).
    explicit TPhytaseTensorListVersionDct(const TAppContext* context);
    ~TPhytaseTensorListVersionDct() override;

    // Reads every version of MAIN_QLT_ID 111 with all its matrices. A
    // failure leaves the dictionary as it was.
    void Load() override;
    // A new version with an empty list, marked modified; its key comes from
    // FTU_TENSOR_LIST_GEN.
    TPhytaseTensorListVersion* NewPhytaseTensorListVersion(const QString& name);
    // The version with that key, or none.
    TPhytaseTensorListVersion* GetByID(int id) const;
    // The versions' names with their keys, in the dictionary's order.
    TNamedIDList GetList() const;
    int Count() const { return static_cast<int>(FItems.size()); }
    TPhytaseTensorListVersion* Items(int index) const { return FItems.at(static_cast<size_t>(index)).Version.get(); }
    int DeletedCount() const { return static_cast<int>(FDeletedTensorVersionList.size()); }

    // Writes everything modified in `tran`, or in a transaction of its own
    // that is committed. Nothing is written when a name is too long for its
    // column or a table cannot be stored (the error names it); the marks
    // and removed versions are cleared only after every statement succeeded.
    using IOwnedDictionary::Save; // the owner's save stays callable
    void Save(TFbTransaction* tran);
    // Throws every unsaved change away: a modified dictionary reads its
    // stored state again.
    void Cancel();
    bool Modified() const { return FModified; }
    // Takes True only: Load and Save clear the mark themselves.
    void SetModified(bool value);

    TFbDatabase* Database() const;
    // The units, nutrients and animal kinds of its context.
    IRawContext& Raws() const { return *FRaws; }

    // The width of a version's name (FTL_NAME).
    static constexpr int NameWidth = 48;
    // The name of a copy: the start of `name`, a space and the copy suffix,
    // at most NameWidth characters.
    static QString CopyName(const QString& name);

private:
    friend class TPhytaseTensorListVersion;
    struct TEntry {
        std::unique_ptr<TPhytaseTensorListVersion> Version;
        std::unique_ptr<TPhytaseTensorList> List;
    };
    TPhytaseTensorListVersion* Add(TEntry entry);
    void CheckBeforeSave() const;
    void WriteChanges(TFbTransaction* tran);
    void MarkSaved();

    const TAppContext* FContext = nullptr;
    TRawContextRef FRaws;
    std::vector<TEntry> FItems;
    std::vector<TEntry> FDeletedTensorVersionList;
    bool FModified = false;
};

// The version dictionary of a context (none before it is made).
TPhytaseTensorListVersionDct* AppPhytaseTensorDct(const TAppContext& context);
