#pragma once
// Dose-response tensors of a raw material (an enzyme, a premix component):
// per animal kind, the value of nutrients of the raw material as a function
// of its dose in the feed (g/t). Every raw-material object owns one list.
// Where it is stored follows from the owner: a dictionary raw (or a product
// or price-list copy) keeps RAW_QLT_TENSOR* rows by RAW_ID, a recipe line
// RCP_RAW_QLT_TENSOR* rows by its line key, a line of a recipe in a feed
// programme FP_RAW_QLT_TENSOR* rows by its programme line key, shared with
// the same raw material's lines in the programme's other recipes.

#include "dictionaries/reference/QltTensor.h"

class TRaw;

// The tables of one storage context.
struct TRawTensorStorage {
    QString TensorTable;
    QString OwnerColumn;
    QString QltTable;
    QString PointTable;
    QString TensorGenerator;
    QString QltGenerator;
    enum TKind { Dictionary, Recipe, FeedPrg } Kind = Dictionary;

    static const TRawTensorStorage& Of(TKind kind);
};

class TRawQltTensorValue : public TAbstQltTensorValue {
protected:
    void DoSave(TFbTransaction* tran) override;
};

class TRawQltTensorValues : public TAbstQltTensorValues {
public:
    using TAbstQltTensorValues::TAbstQltTensorValues;
    // Reads the points in dose order (a null coefficient reads 0).
    void Load() override;

protected:
    std::unique_ptr<TAbstQltTensorValue> NewValue() const override { return std::make_unique<TRawQltTensorValue>(); }
    void DoSave(TFbTransaction* tran) override;
    void DoDeletePoint(const TAbstQltTensorValue& point, TFbTransaction* tran) override;
};

class TRawQltTensor : public TAbstQltTensor {
public:
    using TAbstQltTensor::TAbstQltTensor;
    // Reads the tensor's dose tables with their points.
    void Load() override;

protected:
    std::unique_ptr<TAbstQltTensorValues> NewValues(int qltID) override
    {
        return std::make_unique<TRawQltTensorValues>(this, qltID);
    }
    int NewValuesID(TAbstQltTensorValues& values) override;
    void DoSave(TFbTransaction* tran) override;
    void DoDeleteValues(const TAbstQltTensorValues& values, TFbTransaction* tran) override;
};

class TRawQltTensorList : public TAbstQltTensorList {
public:
    explicit TRawQltTensorList(TRaw* ownerRaw);

    TRaw* OwnerRaw() const { return FOwnerRaw; }
    // Also marks the owner raw modified (True only).
    void SetModified(bool value) override;
    TFbDatabase* Database() const override;
    IRawContext& Raws() const override;
    // Reads the owner's tensors with their tables and points.
    void Load() override;
    // Nothing to read (a raw built in memory).
    void MarkLoaded() { SetLoaded(true); }
    // Empty and read, as an owner that stores no tensors has it.
    void MarkLoadedEmpty()
    {
        ClearTensors();
        TAbstQltTensorList::Load();
    }

    // The storage context of the owner.
    const TRawTensorStorage& Storage() const;
    // The owner's key in its context: the raw's id, or the line's storage key.
    int OwnerKey() const;
    // A tensor of the kind in another recipe of the owner's programme that
    // holds the same raw material, none without one.
    TAbstQltTensor* SharedTensor(int beastID) const;

protected:
    std::unique_ptr<TAbstQltTensor> NewTensor(int beastID) override
    {
        return std::make_unique<TRawQltTensor>(this, beastID);
    }
    int NewTensorID(TAbstQltTensor& tensor) override;
    void DoDeleteTensor(const TAbstQltTensor& tensor, TFbTransaction* tran) override;

private:
    TRaw* FOwnerRaw;
};
