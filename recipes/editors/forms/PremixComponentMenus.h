#pragma once
// TPremixComponentMenus: the component items of a premix editor's menus,
// for the premix editor and the premix programme's editor alike. The raw
// grid's menu gets "Активное вещество" (the nutrient the component is a
// source of), "Наполнитель" (the component that makes up the 100 %) and the
// two doses (per mixer load, per dosing cycle: a switch, and under it its
// edit and off items while it is on); the nutrient grid's menu gets
// "Источник" (another premix source of the nutrient in the component's
// place). Each item works on the module's current line through its
// IPremixComponents as one step of the history; the editor's `run` shows
// refusals and the grids afterwards.
//
//   auto* menus = new TPremixComponentMenus(editor, dm, *pmDefault, *pmRcpQM, raws,
//                                           [&] { return readOnly; }, runCommand);

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QWidget;
class TAbstMultiBlendDM;
class TRawDct;

class TPremixComponentMenus : public QObject {
    Q_OBJECT
public:
    using TRunCommand = std::function<void(const std::function<void()>& command)>;
    TPremixComponentMenus(QWidget& owner, TAbstMultiBlendDM& dm, QMenu& rawMenu, QMenu& qltMenu, TRawDct* raws,
                          std::function<bool()> readOnly, TRunCommand run);

    QMenu* pmiRawActivity = nullptr;
    QMenu* pmiSourceNutrients = nullptr;
    QAction* acIsRawFiller = nullptr;
    QAction* acSwitchOnDosePerMixer = nullptr;
    QAction* acEditDosePerMixer = nullptr;
    QAction* acSwitchOffDosePerMixer = nullptr;
    QAction* acSwitchOnDosePerQuantum = nullptr;
    QAction* acEditDosePerQuantum = nullptr;
    QAction* acSwitchOffDosePerQuantum = nullptr;

    // The items made ready for the current line (the raw menu does it when it opens).
    void PreparePopup();

private:
    void EditDose(bool perMixer);
    void SwitchDoseOff(bool perMixer);
    void FillerClicked(bool checked);

    QWidget& FOwner;
    TAbstMultiBlendDM& FDM;
    std::function<bool()> FReadOnly;
    TRunCommand FRun;
};
