#pragma once
// TMixCalcModeChecks: the two check boxes under the mix editor's grid of the
// current raw's nutrient values. "Расчёт показателей по формулам" tells
// whether the raw's values are worked out by the formula book (the module
// keeps the opposite: values typed by hand); "Значение на СВ" whether they
// are typed on dry matter. Both follow the current raw line, and a click
// goes to the module for every recipe that holds the raw (one undo step). A
// nested recipe's line keeps its modes. The panel is offered only where the
// user may type a raw's values in a recipe.
//
//   auto* checks = new TMixCalcModeChecks(side, dm, *dgrRawQM, allowed, [this] { RefreshRawQltEditing(); });
//   checks->Sync();   // after the current raw line changed

#include <QObject>
#include <functional>

class QCheckBox;
class QWidget;
class TAbstMultiBlendDM;
class TDBGridEh;
class TRcpRaw;

class TMixCalcModeChecks : public QObject {
    Q_OBJECT
public:
    // `changed` runs after a click reached the module (the values' grid
    // takes input anew).
    TMixCalcModeChecks(QWidget* parent, TAbstMultiBlendDM& dm, TDBGridEh& rawQltGrid, bool allowed,
                       std::function<void()> changed);

    QWidget* pnlCalcMode = nullptr;
    QCheckBox* chkRawManualQltCalc = nullptr;
    QCheckBox* chkQltByDM = nullptr;

    // The boxes show the current raw line's modes (nothing without one);
    // the by-formula column of the values' grid takes input only while the
    // values are worked out by formulas, and the grid is tinted while they
    // are typed by hand.
    void Sync();
    // Reading only: the boxes stay as they are.
    void SetReadOnly(bool readOnly);

private:
    // The recipe line whose values the grid shows, none on the source pages.
    TRcpRaw* CurrentLine() const;
    void ManualQltCalcClicked(bool byFormulas);
    void QltByDMClicked(bool onDryMatter);
    // A click goes to the module for the current line (`apply` with its
    // raw); a nested recipe's line refuses it with `nestedRefusal`.
    void ApplyClick(QCheckBox* box, bool checked, const QString& nestedRefusal,
                    const std::function<void(int rawID)>& apply);

    TAbstMultiBlendDM& FDM;
    TDBGridEh& FGrid;
    bool FAllowed;
    std::function<void()> FChanged;
};
