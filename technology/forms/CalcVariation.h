#pragma once
// TfmCalcVariation: "Расчет вариаций", for every balanced nutrient of a
// compound feed laid onto the active line the coefficient of variation and
// half the standard deviation under four sources of the raws' variation,
// and for the per-component source (real data) the guaranteed minimum and
// maximum with what guaranteeing them costs in the recipe's price (found on
// copies of the recipe). The calculation runs as the window opens and
// again on "Расчет"; a progress window between nutrients lets the user
// break it. A nutrient that cannot be computed is named with the reason;
// the others are shown. When the recipe cannot be calculated at all, the
// reason is shown and the window does not open.
//
//   TfmCalcVariation::Execute(context, rcp, options);   // modal

#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "platform/dataset/MemTable.h"
#include "technology/variation/Dispersion.h"

#include <QColor>
#include <memory>

class QAction;
class QLabel;
class TDataSource;
class TfmAppProgressWindow;
class TfmResFormat;
class TMixedFeedRcpData;

class TfmCalcVariation : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    explicit TfmCalcVariation(const TBrowserArgs& args);
    ~TfmCalcVariation() override;

    // Opens the window modally over the recipe (parameter "Rcp") in the
    // recipe's transaction; false when the recipe could not be calculated.
    static bool Execute(const TAppContext& context, TMixedFeedRcpData& rcp, TDispersionOptions options = {});
    // The window made over the recipe and calculated, not shown; null when
    // the recipe could not be calculated (the reason shown).
    static TfmCalcVariation* Create(const TAppContext& context, TMixedFeedRcpData& rcp, TDispersionOptions options,
                                    QWidget* owner, bool modal);

    // The columns' field names: a condition's prefix and "Kv" or "Delta".
    static QString FieldOf(int condition, const char* kind);

    bool LoadFailed() const { return FLoadFailed; }
    bool Failed() const { return fError; }
    QColor PriceColor() const { return FPriceColor; }
    TfmResFormat* ResFormat() const { return FResFormat; }

    QAction* acAccuracy;
    QAction* acSetUncertainty;
    QAction* acCalcExecute;
    QAction* acCalcBreak;
    QLabel* pnlPrice;
    TMemTableEh mdsVariation{QStringLiteral("mdsVariation")};

    // The commands' work (their actions call them).
    void CalcExecute();
    void CalcBreak();
    void Accuracy();
    void SetUncertainty();

protected:
    TDataSet* GetDefaultDataSet() const override { return const_cast<TMemTableEh*>(&mdsVariation); }
    bool AutoOpenDataSet() const override { return false; }
    bool InsertGridRecord() override { return false; }
    bool EditGridRecord() override { return true; }
    void EditCurrentRecord() override {}
    bool DeleteCurrentRecord() override { return false; }
    bool IsDeleteDisabled(QObject*) const override { return true; }
    void UpdateActions(QWidget* control) override;
    QString GetWindowCaption() const override;
    QString GetKeyField() const override { return QStringLiteral("QLT_ID"); }
    QString GetNamingField() const override { return QStringLiteral("QLT_NAME"); }
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
    bool ShowFindFilter() const override { return true; }
    bool CopyAllowed() const override { return false; }
    void ApplyPrivileges() override {}

private:
    void PerformCalc();
    void Calc(TDispersion& disp);
    void DisprsnCounted();

    TMixedFeedRcpData* Rcp = nullptr;
    TDispersionOptions FOptions;
    TfmResFormat* FResFormat = nullptr;
    TDataSource* FSource = nullptr;
    std::unique_ptr<TfmAppProgressWindow> FProgress;
    TDispersion* FDisp = nullptr;
    bool fError = false;
    bool FLoadFailed = false;
    int fCount = 0;
    QColor FPriceColor;
};
