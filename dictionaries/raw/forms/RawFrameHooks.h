#pragma once
// What the raw-material frames and window open of other windows that are
// built apart from them (the nutrient picker, the enzyme-effects frame,
// the formula editor, the reference book, the property dialog and the
// dialogs of the base nutrients and the enzyme conversion); the set
// picker is the dialogs' own (RawFormsHost). The hooks are kept by the
// context the windows work in (RawFrameHooksOf): the program wires them into
// its context once those windows exist, a test into its own; an empty hook
// leaves its command without effect. A hook that opens or makes a window
// gets the context of the window that asks, and the new window works in it.

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class TAppContext;
class TFbTransaction;
class TFmntAffection;
class TPriceListRaw;
class TRaw;
class TAbstDctObject;

struct TRawFrameHooks {
    // The pickers the raw-material windows answer themselves (the unit
    // list, the nutrient dictionary, the raw dictionary).
    TRawFrameHooks();

    // Nutrients chosen in the nutrient dictionary (several may be), starting
    // at `selKey`; empty when cancelled.
    std::function<std::vector<int>(const TAppContext& context, int selKey)> PickQlts;
    // Raw materials chosen as nested ingredients of `host` (its present
    // ones marked), starting at `selKey`; empty when cancelled. The raw
    // dictionary window answers it by default.
    std::function<std::vector<int>(const TAppContext& context, int selKey, TRaw* host)> PickNestedIngredients;
    // The unit chosen for a value now kept in `measureID`; 0 when cancelled.
    // The unit list answers it by default.
    std::function<int(const TAppContext& context, int measureID)> PickMeasure;
    // Opens reference book `book` at the page whose name contains `pageName`.
    std::function<void(const TAppContext& context, int book, const QString& pageName)> ShowBook;

    // The enzyme-effects page: makes its frame, shows a raw material's
    // effects (none: empty), makes it read-only.
    std::function<QWidget*(const TAppContext& context, QWidget* parent)> CreateFmntAffectedFrame;
    std::function<void(QWidget* frame, TFbTransaction* tran, TFmntAffection* affection)> InitFmntAffectedFrame;
    std::function<void(QWidget* frame, bool readOnly)> SetFmntAffectedReadOnly;
    // Runs the enzyme-effects frame's "Добавить группу сырья" / "Удалить группу сырья".
    std::function<void(QWidget* frame)> AddFmntAffectedGroup;
    std::function<void(QWidget* frame)> DeleteFmntAffectedGroup;

    // The formula page: the read-only formula editor of the current formula
    // book, and the formula of a raw material (0: none) loaded into it.
    std::function<QWidget*(const TAppContext& context, QWidget* parent)> CreateScriptEditor;
    std::function<void(QWidget* editor, int rawID)> LoadScriptToEditor;

    // The property dialog of a raw material (context, read-only, new,
    // transaction, whether a read-only dialog writes what it keeps
    // editable): the modal result (1 for OK). Without it the framework's
    // dialog opens.
    std::function<int(const TAppContext& context, TAbstDctObject* raw, bool readOnly, bool isNew, TFbTransaction* tran,
                      bool keptWritable)>
        EditRaw;
    // Copies the digestibility and regression coefficients of a raw material
    // to another (quality system 0: all), in the transaction.
    std::function<void(int sourceRawID, int targetRawID, int qltSystem, TFbTransaction* tran)> CopyRawCoeffs;
    // The base-nutrient dialog with its caption; true when confirmed.
    std::function<bool(const TAppContext& context, const QString& caption)> ShowBaseQltList;
    // The enzyme conversion dialog on a raw material: the dose chosen, false when cancelled.
    std::function<bool(const TAppContext& context, TRaw* raw, double& dose)> ConvertRawQltListToRawQlt;
    // The laboratory-analysis import for a price-list row (the quality
    // subsystem's dialog): true when values were applied to the row.
    std::function<bool(const TAppContext& context, QWidget* owner, TPriceListRaw* row)> LoadLabAnalysis;
};

// The hooks of a context (made with the defaults on first use).
TRawFrameHooks& RawFrameHooksOf(const TAppContext& context);
