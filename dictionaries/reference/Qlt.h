#pragma once
// Nutrients (quality indicators): everything a feed is measured and limited
// by. Each nutrient keeps its values in one base unit and may be shown in a
// unit of its own in rations and in premixes; it has its decimals per recipe
// kind, one place in the tree of nutrient groups and the animal kinds it
// applies to. The application owns one dictionary of them (QltDct), which
// follows the version generator VER_QLT_DICT_GEN.

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/framework/model/Dct.h"
#include "dictionaries/framework/storage/GroupTable.h"

#include <QString>
#include <memory>

class TMeasure;
class TBeastList;
class TQltDct;
class TAppContext;
class TFbQuery;
struct TQltRow;
class TDataSet;
class TField;

class TQlt : public TAbstDctObject {
public:
    explicit TQlt(TBaseDct* owner = nullptr);
    ~TQlt() override;

    // ---- Properties
    int QltID() const { return ID(); }
    QString QltName() const { return Name(); }
    QString QltShortName() const { return ShortName(); }
    const QString& QltName4Report() const { return FQltName4Report; }
    const QString& QltShortName4Report() const { return FQltShortName4Report; }
    int MeasureID() const { return GetMeasureID(); }
    // The base unit in the application's unit dictionary; none for an unknown key.
    TMeasure* BaseMeasure() const;
    // Stores the unit's key (0 for none); the nutrient is not marked modified.
    void SetBaseMeasure(const TMeasure* measure);
    // The ration and premix units, the base unit when the key names none.
    TMeasure* RacionMeasure() const;
    TMeasure* PremixMeasure() const;
    void SetRacionMeasure(const TMeasure* measure);
    void SetPremixMeasure(const TMeasure* measure);
    int RacionMeasureID() const { return FRacionMeasureID; }
    int PremixMeasureID() const { return FPremixMeasureID; }
    QString MeasureName() const;
    QString MeasureName4Report() const;
    const QString& ExternalID() const { return FExternalID; }
    void SetExternalID(const QString& value);
    bool IsTraceElement() const { return FIsTraceElement; }
    void SetIsTraceElement(bool value);
    // Milk yield by protein and by energy, ration structure and the other
    // values the program computes rather than stores.
    bool IsVirtualNutrient() const { return IsVirtualNutrientID(ID()); }
    static bool IsVirtualNutrientID(int qltID);
    // The animal kinds the nutrient applies to (empty: all), read on first use.
    TBeastList& BeastList();

    // ---- Operations
    virtual int GetMeasureID() const { return FMeasureID; }
    // Stores the key of the base unit.
    virtual void SetMeasureID(int measureID);
    // Fills the nutrient from its stored row. The name is taken as
    // stored: uniqueness is a matter of editing, not of reading.
    virtual void Load(const TQltRow& row);
    // The row to store (without the item's decimals).
    TQltRow StoredRow() const;
    // A fresh negative key and GUID when the key is 0.
    void InitKey();
    // The unit name a ration shows: "кг" for dry matter; "МДж", "г",
    // "Тыс. МЕ", "мг" for the base units 3, 4, 5, 6; else the ration unit's name.
    QString RacionMeasureName() const;

    void AssignProperties(const TAbstDctObject& source) override;
    // Writes the row through v_qlt_dict when modified, in `tran` or in a
    // transaction of its own; true when it wrote.
    bool Save(TFbTransaction* tran) override;
    std::unique_ptr<TAbstDctObject> CreateNew(TBaseDct* owner, int groupID) const override;
    QString ClassName() const override { return QStringLiteral("TQlt"); }

protected:
    // The main connection, of the owning dictionary's application or the running one.
    TFbDatabase* Database() const;
    // Initialises a new object made by CreateNew.
    void InitNew(int groupID);

    QString FExternalID;
    bool FIsTraceElement = false;
    std::unique_ptr<TBeastList> FBeastList;
    QString FQltName4Report, FQltShortName4Report;
    int FMeasureID = 0;
    int FRacionMeasureID = 0;
    int FPremixMeasureID = 0;
};

// A nutrient as the dictionary holds it: with its decimals per recipe kind.
class TQltDctItem : public TQlt {
public:
    // "Owner of TQltDctItem must be a TQltDct" for any other owner.
    explicit TQltDctItem(TBaseDct* owner = nullptr);

    int RoundDigitsMF() const { return FRoundDigitsMF; }
    int RoundDigitsRacion() const { return FRoundDigitsRacion; }
    int RoundDigitsPrmx() const { return FRoundDigitsPrmx; }
    void SetRoundDigitsMF(int value) { FRoundDigitsMF = value; }
    void SetRoundDigitsRacion(int value) { FRoundDigitsRacion = value; }
    void SetRoundDigitsPrmx(int value) { FRoundDigitsPrmx = value; }
    // The largest of the three (a raw value shown for every recipe kind at once).
    int MaxRoundDigits() const;
    // The units of the item's own keys, none when the key names no unit.
    TMeasure* RcpMeasure() const { return BaseMeasure(); }
    TMeasure* RacionMeasure() const;
    TMeasure* PremixMeasure() const;

    void Load(const TQltRow& row) override;
    void AssignProperties(const TAbstDctObject& source) override;
    // Writes the row with the decimals and both units, and the kind
    // bindings when the kind list changed.
    bool Save(TFbTransaction* tran) override;
    void Delete(TFbTransaction* tran) override;
    // A new nutrient in the group, in percent (unit 4) for all three units.
    std::unique_ptr<TAbstDctObject> CreateNew(TBaseDct* owner, int groupID) const override;
    QString ClassName() const override { return QStringLiteral("TQltDctItem"); }

private:
    int FRoundDigitsPrmx = 0;
    int FRoundDigitsMF = 0;
    int FRoundDigitsRacion = 0;
};

using TQltGroup = TDctObjectGroup<TQltDctItem>;

class TQltDct : public TAbstDct<TQltDctItem, TQltGroup>, public IOwnedDictionary {
public:
    TQltDct(const TAppContext* context, TFbTransaction* tran);

    // The first nutrient whose name is exactly `qltName`, or none.
    TQltDctItem* GetByName(const QString& qltName) const;

    // Reads the nutrients whose base unit is a known unit, ordered by
    // SEQUENCE_ID, and the group tree below group 1.
    void Load(TFbTransaction* tran) override;
    using TBaseDct::Reload;
    // The generic save; without any transaction, in one of its own, so that
    // new groups and the nutrients filed in them are written together.
    using IOwnedDictionary::Save; // the owner's save stays callable
    bool Save(TFbTransaction* tran) override;
    // Moves VER_QLT_DICT_GEN after a save that wrote something.
    void InvalidateDct() override;
    // Notes the generator's value, so that this load triggers no reload here.
    void CheckDctIsInvalid() override;
    QString DctName() const override { return QStringLiteral("TQltDct"); }

    // ---- The application's owned dictionary
    void Load() override { Load(Tran()); }
    void Reload() override { Reload(Tran()); }

    static const TGroupTableDef& GroupTableDef();

private:
    TFbDatabase* Database() const;
};

// A nutrient the program computes rather than stores: by the nutrient
// dictionary when there is one, else by the fixed ids.
bool IsVirtualNutrient(const TQltDct* nutrients, int qltID);

// A nutrient ratio as the recipe editors and the ratio dialog pass it.
struct TRcpQltDesc {
    int QltID = 0;
    int QltID_2 = 0;
    int RowID = 0;
};

// Helpers of the raw-material and recipe grids.
// The current row's QLT_ID is humidity (17) or dry matter (18).
bool IsQltRow17or18(TDataSet& dataSet);
// Goes to the row of that nutrient and reads the field; 0 without such a row.
double GetQltFieldValue(TDataSet& dataSet, TField& field, int qltID);
// The limits of a ratio from the limits of its nutrients: min = a / b, max
// = c / d (0 for a zero divisor), max at least min x 1.1, both to 2 decimals.
void CalcRatioBounds(double a, double b, double c, double d, double& minValue, double& maxValue);
// Asks through the context's prompt whether a change of humidity or dry
// matter may recalculate every other value of the row; true for Yes.
bool ConfirmQltMessage(const TAppContext& context, const QString& name);
