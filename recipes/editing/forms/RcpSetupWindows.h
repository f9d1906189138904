#pragma once
// The small set-up windows of one recipe's lines, each a modal list over an
// in-memory table filled from the recipe and written back only on OK:
// - TfmRoundDigitsSetup "Настройка точности округления": the rounding
//   digits of the raw lines, or of the nutrients (balanced ones, trace
//   elements, all) chosen on its tabs;
// - TfmCoeffLossSetup "Настройка % потерь": the loss percentage of the raw
//   lines (stored as the coefficient 1 + % / 100).
// The spin edit above the grid and "Применить" give every row one value.
//
//   if (TfmRoundDigitsSetup::Execute(context, rcp, true, rawID)) ...   // the recipe's digits changed
//   if (TfmCoeffLossSetup::Execute(context, rcp, rawID)) ...           // its losses changed

#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "localisation/LCStrings.h"
#include "platform/dataset/MemTable.h"
#include "recipes/model/RcpTypes.h"

class QDoubleSpinBox;
class QLabel;
class QTabBar;
class TAbstRcpData;

// The rows of a recipe's lines (ID, NAME, one value, SEQUENCE_ID) typed in
// the grid, the spin edit and the button that give every row its value.
class TfmRcpLineSetup : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    TAbstRcpData* Rcp() const { return FRcp; }
    // Gives every row the spin edit's value ("Применить") and stays on the
    // current row.
    void ApplyToAllRows();

protected:
    // The table `tableName` with its value field (integer or float), the
    // grid's titles and the spin edit's label, decimals and first value.
    TfmRcpLineSetup(const TBrowserArgs& args, const char* tableName, const QString& valueField, TFieldType valueType,
                    const QString& valueTitle, const char* labelName, const QString& label, const char* editName,
                    const char* buttonName, int decimals, double initial);

    TDataSet* GetDefaultDataSet() const override { return const_cast<TMemTableEh*>(&FTable); }
    QString GetKeyField() const override { return QStringLiteral("ID"); }
    QString GetNamingField() const override { return QStringLiteral("NAME"); }
    bool AutoOpenDataSet() const override { return false; }
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
    // Rows are only typed in the grid: no entry editor, no new or removed rows.
    void EditCurrentRecord() override {}
    bool DeleteCurrentRecord() override { return false; }
    bool IsDeleteDisabled(QObject*) const override { return true; }
    void UpdateActions(QWidget* control) override;
    // No rights apply: the recipe's editor decided.
    void ApplyPrivileges() override {}
    void PrepareData() override;
    void AfterOkClose() override { Exchange(false); }
    // Load: the table from the recipe; else the table into the recipe.
    virtual void Exchange(bool load) = 0;
    // The spin edit's value as the rows take it.
    virtual QVariant SpinValue() const;

    // The table refilled; the cursor on `key` when it has the row.
    void Refill(const std::vector<QVariantList>& rows, int key);
    // The value of the row with the id (null: no such row).
    QVariant RowValue(int id) const;

    TMemTableEh FTable;
    TDataSource* FSource;
    QLabel* FLabel;
    QDoubleSpinBox* FEdit;
    QPushButton* FButton;
    QString FValueField;
    TAbstRcpData* FRcp = nullptr;
    int FExtKey = 0;
};

class TfmRoundDigitsSetup : public TfmRcpLineSetup {
    Q_OBJECT
public:
    explicit TfmRoundDigitsSetup(const TBrowserArgs& args);

    // The window over the recipe's raw lines (setupRaw) or nutrients, on
    // the row of currKey (0: the first); true when closed with OK.
    static bool Execute(const TAppContext& context, TAbstRcpData& rcp, bool setupRaw, int currKey);

    void ExchangeRoundDigits(bool load) { Exchange(load); }
    // Raw lines, else nutrients (the tabs are shown for nutrients only).
    void SetSetupRawDigits(bool value);
    bool SetupRawDigits() const { return FSetupRawDigits; }
    TQltTypes QltType() const { return FQltType; }
    bool ChangeRoundDigits() const { return FChangeRoundDigits; }

    QLabel* lbRound;
    QDoubleSpinBox* edtRound;
    QPushButton* btnRound;
    QTabBar* tsQltType;
    TMemTableEh& mdsRoundDigits;

protected:
    QString GetWindowCaption() const override { return LC("Настройка точности округления"); }
    void PrepareData() override;
    void Exchange(bool load) override;
    QVariant SpinValue() const override;

private:
    void tsQltTypeChange(int index);
    void mdsRoundDigitsRoundDigitsValidate(TField* field);

    TQltTypes FQltType = QltTypeBalanced;
    bool FSetupRawDigits = false;
    bool FChangeRoundDigits = false;
};

class TfmCoeffLossSetup : public TfmRcpLineSetup {
    Q_OBJECT
public:
    explicit TfmCoeffLossSetup(const TBrowserArgs& args);

    // The window over the recipe's raw lines on the row of rawID; true
    // when closed with OK.
    static bool Execute(const TAppContext& context, TAbstRcpData& rcp, int rawID);

    void ExchangeCoeffLoss(bool load) { Exchange(load); }

    QLabel* lbCoeffLoss;
    QDoubleSpinBox* edtCoeffLoss;
    QPushButton* btnCoeffLoss;
    TMemTableEh& mdsCoeffLoss;

protected:
    QString GetWindowCaption() const override { return LC("Настройка % потерь"); }
    void PrepareData() override;
    void Exchange(bool load) override;
};
