#pragma once
// The mix editor's commands on the current raw line: the nested ingredients
// of a premix line (Ins and Del in the grid of the raw's values), its
// nutrient values read again from its price list or from the raw
// dictionary, an enzyme's values that fail the raw check turned into a
// dose-response matrix, the line kept out of the optimisation (or taken in
// again), and the reason why the raw is highlighted (Ctrl+Q): said in a box
// and kept in the panel "Причина подсветки сырья" under the grids, which
// follows the raw under the cursor until it is closed. On the raw pages the
// reason is that of the raw under the list's cursor.
//
//   auto* raws = new TMixEditorRawActions(commands, editor, env, rawMenu);
//   raws->acIsRcpRawDisabled->trigger();   // the current raw out of the optimisation

#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QToolButton;
class QWidget;
class TfmAbstMixEditor;
class TMixEditorCommands;
class TPriceListDct;
class TRaw;

// What the raw commands need of the program.
struct TMixEditorRawActionsEnv {
    // The price lists whose raws the price-list page shows (their reasons).
    TPriceListDct* PriceLists = nullptr;
    // A line whose values come again keeps the dry matter it brings
    // ("CalcRawPctByDMOnLoadQltFrom"), else its share.
    bool CalcRawPctByDMOnLoadQltFrom = false;
};

class TMixEditorRawActions : public QObject {
    Q_OBJECT
public:
    TMixEditorRawActions(TMixEditorCommands& commands, TfmAbstMixEditor& editor, TMixEditorRawActionsEnv env,
                         QMenu* rawMenu);

    QAction* acAddNestedIngredient = nullptr;
    QAction* acDeleteNestedIngredient = nullptr;
    QAction* acRefreshRawQltFromPriceList = nullptr;
    QAction* acRefreshRawQltFromRawDict = nullptr;
    QAction* acConvertRawQltToTensor = nullptr;
    QAction* acIsRcpRawDisabled = nullptr;
    QAction* acRawErrorMsg = nullptr;
    // The raw grid's menu item of the reason, shown only for a raw that has one.
    QAction* pmiRawErrorMsg = nullptr;
    QMenu* dxbRefreshRawQlt = nullptr;
    QSplitter* splRawErrorPanel = nullptr;
    QWidget* pnlRawError = nullptr;
    QLabel* lblRawError = nullptr;
    QPlainTextEdit* edtRawError = nullptr;
    QToolButton* btnCloseRawErrorPanel = nullptr;

    // Why the focused raw is highlighted (the check of its values against
    // the first recipe), empty when it is not or there is none.
    QString GetRawErrorText() const;
    void UpdateActions();
    void SetReadOnly();

private:
    void CreateActions(QMenu* rawMenu);
    void CreateRawErrorPanel();
    // The raw whose reason is asked for: the current line on the recipe
    // page, the raw of the list on a raw page, none elsewhere.
    TRaw* GetFocusedRaw() const;
    bool OnRawPage() const;
    void AddNestedIngredients();
    void DeleteNestedIngredient();
    void ReloadRawQlt(bool fromPriceList);
    void ConvertRawQltToTensor();
    void SwitchRawDisabled();
    void ShowRawError();
    // The panel, while it shows, follows the raw under the cursor.
    void FollowRawError();
    int CurrentRawID() const;
    int CurrentActiveRcpID() const;

    TMixEditorCommands& FCommands;
    TfmAbstMixEditor& FEditor;
    TMixEditorRawActionsEnv FEnv;
    bool FReadOnly = false;
    bool FFollowPending = false;
};
