#pragma once
// TdmRawQlt: the data behind the nutrient grid of one raw material. Its
// nested ingredients and nutrient values become rows of an in-memory table;
// an edit of a row goes to the value objects (humidity, dry matter and the
// values on dry matter follow each other there), reruns the nutrient
// formulas when the raw's values are computed by formula, and is told to
// the log handler. The rows then follow the objects cell by cell: only the
// rows whose values changed are rewritten and announced, so that the grid
// keeps its rows, its cursor and its scroll position; the table is built
// anew only when a row comes or goes.
//
// The module shows nothing: an implausible entry raises ERawQltValueError
// and a refused edit of the formula flag raises ERawQltEditRefused, which
// the grid's error handler shows. Only the question whether a change of
// humidity or dry matter may recompute the rest is asked (ConfirmQltMessage).
//
//   TdmRawQlt dm(context);
//   dm.SetGrid(&grid);
//   dm.Init(&raw.RawQltList(), &raw.NestedIngredients(), true);
//   dm.mdsRawQlt.Locate("QLT_ID", 7);
//   dm.mdsRawQlt.Edit(); dm.mdsRawQlt.FieldByName("QLT_VAL").SetText("41,5"); dm.mdsRawQlt.Post();

#include "dictionaries/reference/RawContext.h"
#include "platform/base/Exceptions.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

#include <QObject>
#include <functional>

class TAbstRawQltList;
class TNestedIngredient;
class TNestedIngredientsList;
class TRawQlt;
class TMeasure;
class TDBGridEh;
class TField;

// An edit the rows do not allow (the formula flag of a nested ingredient).
PABULON_EXCEPTION_CLASS(ERawQltEditRefused, EInputRefused)

// The log callback of the raw-material frames: sender, message, context, message type.
using TOnLogEventProc = std::function<void(QObject* sender, const QString& message, const QString& context, int type)>;

class TdmRawQlt : public QObject {
    Q_OBJECT
public:
    // The unit of the nested-ingredient rows.
    static constexpr int NestedIngredientMeasureID = 6;

    // The module works in the context of its window.
    explicit TdmRawQlt(const TAppContext& context, QObject* owner = nullptr);
    ~TdmRawQlt() override;

    // ---- Properties
    const TAppContext& Context() const { return FContext; }
    IRawContext& Raws() const { return *FRaws; }
    bool ValueOnASV() const { return FValueOnASV; }
    // Also sets the raw's QltByDM and the editable column of the current row.
    void SetValueOnASV(bool value);
    bool CalcByFormulas() const { return FCalcByFormulas; }
    // Also sets the raw's ManualQltCalc to the negation.
    void SetCalcByFormulas(bool value);
    bool FilterByBeast() const { return FFilterByBeast; }
    TDBGridEh* Grid() const { return FGrid; }
    void SetGrid(TDBGridEh* grid) { FGrid = grid; }
    // The alternative nutrient group whose nutrients come first (a per-user
    // setting); a change refills the table.
    int SortingQltGroupID() const;
    void SetSortingQltGroupID(int id);
    const TOnLogEventProc& OnLog() const { return FOnLog; }
    void SetOnLog(TOnLogEventProc handler) { FOnLog = std::move(handler); }
    TAbstRawQltList* RawQltList() const { return FRawQltList; }
    TNestedIngredientsList* NestedIngredientsList() const { return FNestedIngredientsList; }

    // ---- Operations
    // Binds the module to a raw's lists (none: unbound) and fills the table.
    void Init(TAbstRawQltList* rawQltList, TNestedIngredientsList* nestedIngredients, bool filterByBeast);
    // Refills the table keeping the current row (the rows' structure changed).
    void RebuildData();
    // Shows the objects' values: the rows whose cells differ are rewritten in
    // place, one row-exact change each; a row that comes or goes refills.
    void ShowObjectChanges();
    // Shows the raw's value of a nutrient that has no row yet (marked
    // modified so that it stays); the value, none when the raw has none.
    TRawQlt* AddQlt(int qltID);
    // An entry (share 0) for a raw that is not an ingredient yet, shown;
    // none when it is one already. The caller adds it to the host's list.
    std::unique_ptr<TNestedIngredient> AddNestedIngredient(int rawID);
    // Removes the current ingredient, or zeroes the current value (never
    // humidity or dry matter).
    void DeleteCurrentObject();
    // The value of the current row's nutrient (none on ingredient rows).
    TRawQlt* CurrRawQlt() const;
    int GetCurrentQltID() const;
    QString GetCurrentObjectName() const;
    // Shows and enters the current value in another unit.
    void ChangeCurrQltMeasure(const TMeasure* measure);
    // Runs the raw's formulas and refills the table.
    void PerformCalculation();
    // Rewrites the formula column: all off, or each value's own flag.
    void SyncStateCalcByFormulas(bool switchOff);
    // The editable columns of the current row (see the file comment).
    void SetFieldsReadOnly(bool readOnly);

    // Called after every fill of the table (the grid's colours follow the values).
    std::function<void()> OnFilled;

    TMemTableEh mdsRawQlt{QStringLiteral("mdsRawQlt")};
    TDataSource dsRawQlt;

private:
    void CreateFields();
    void EmptyRawQltDataSet();
    void FillRawQltDataSet();
    // The rows the objects give, in the order of the fields.
    std::vector<std::vector<QVariant>> ObjectRows() const;
    void SortRows();
    void ApplyRowReadOnly();
    void UnlockFields();
    bool IsRow17or18() const;
    void SetFieldValueSilently(TField& field, const QVariant& value);
    void ValueSetText(TField* sender, const QString& text);
    void ValueGetText(TField* sender, QString& text, bool displayText);
    void ValueChanged(TField* sender);
    void CalcByFormulaChanged(TField* sender);
    void Log(const QString& message);
    int MeasureDigits() const;

    const TAppContext& FContext;
    TRawContextRef FRaws;
    TAbstRawQltList* FRawQltList = nullptr;
    TNestedIngredientsList* FNestedIngredientsList = nullptr;
    bool FValueOnASV = false;
    bool FCalcByFormulas = true;
    bool FFilterByBeast = false;
    bool fChangingRawQlt = false;
    bool fFillRawQltDataSet = false;
    bool FRebuildPending = false;
    int FCurrID = 0;
    TDBGridEh* FGrid = nullptr;
    TOnLogEventProc FOnLog;
    TField* FQltVal = nullptr;
    TField* FValueInDM = nullptr;
    TField* FIsCalcByFormula = nullptr;
};
