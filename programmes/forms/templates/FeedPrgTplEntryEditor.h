#pragma once
// The editors of one feed-programme template, shown under the template
// list of its dictionary window:
// - TfmFeedPrgTplEntryEditor: the grid of the template over the table of
//   TdmFeedPrgTplEntryEditor, one row per ration parameter and one column
//   per phase ("name/animal kind"), the total of a summed script parameter
//   in the last column; values are typed into the cells, Boolean and
//   enumerated ones chosen in the value dialog (Enter, a double click or the
//   cell's button; the button of any other cell says to type the value). Phases are added (Ins), edited (Ctrl+O),
//   deleted (Del, after a question) and moved; parameters added (Ctrl+Ins)
//   and deleted (Ctrl+Del).
// - TfmFeedPrgTplItemDlg: "Фаза шаблона кормовой программы." (name, animal
//   kind, product; all required, the name unique in the template).
// - TfmFeedPrgTplParamValueDlg: "Введите значение параметра".
// - TfmSelRacionParams: "Добавить параметры".
// The editors change the template objects only; the dictionary window
// writes them when it closes.

#include "core/forms/AppDlg.h"

#include <QWidget>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolBar;
class TAppContext;
class TDBEditEh;
class TDBGridEh;
class TFeedPrgTemplate;
class TFeedPrgTemplateItem;
class TdmFeedPrgTplEntryEditor;

// An animal kind chosen in the kind tree, starting at `current` (0: the
// root); 0 when cancelled.
int PickFeedPrgTplBeast(const TAppContext& context, int current, const QString& caption);

class TfmFeedPrgTplItemDlg : public TfmAppDlg {
    Q_OBJECT
public:
    TfmFeedPrgTplItemDlg(const TAppContext& context, TFeedPrgTemplateItem& item, bool readOnly, bool isNew);
    // Shows the dialog for the phase; the modal result (mrOk: the phase took the input).
    static int ShowDialog(const TAppContext& context, TFeedPrgTemplateItem& item, bool readOnly, bool isNew);

    QLabel* lbName;
    QLineEdit* edtName;
    QLabel* lbBeast;
    TDBEditEh* cbxBeast;
    QLabel* lbProduct;
    QComboBox* cbxProduct;

    void cbxBeastChange();
    int ChosenBeastID() const { return FBeastID; }

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    void Colour();
    const TAppContext& FContext;
    TFeedPrgTemplateItem& FItem;
    bool FReadOnly;
    bool FIsNew;
    int FBeastID = 0;
};

// "RowID", "Name", "Type" (2 Boolean, 3 enumerated), "Value" (2147483647: none), "ReadOnly".
class TfmFeedPrgTplParamValueDlg : public TfmAppDlg {
    Q_OBJECT
public:
    static constexpr int kNoValue = 2147483647;
    TfmFeedPrgTplParamValueDlg(const TAppContext& context);
    QLabel* lbParamName;
    QComboBox* cbxParamValues;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    const TAppContext& FContext;
};

class TfmSelRacionParams : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmSelRacionParams(const TAppContext& context);
    // The chosen parameter ids in list order; false when cancelled.
    static bool SelectParams(const TAppContext& context, std::vector<int>& chosen);
    QListWidget* clbParams;
    QAction* acSelectAll;
    QAction* acClearAll;

protected:
    void bbOKClick() override;

private:
    std::vector<int>* FChosen = nullptr;
};

class TfmFeedPrgTplEntryEditor : public QWidget {
    Q_OBJECT
public:
    TfmFeedPrgTplEntryEditor(const TAppContext& context, QWidget* parent);
    ~TfmFeedPrgTplEntryEditor() override;

    // Shows the template (none: an empty grid), keeping the current row and
    // column when asked.
    void Refresh(TFeedPrgTemplate* tpl, bool savePos);
    TFeedPrgTemplate* Template() const { return FFPTpl; }
    bool ReadOnly() const { return FReadOnly; }
    // Read-only, and why when the user should hear it at a cell's button.
    void SetReadOnly(bool value, const QString& why = QString());
    TdmFeedPrgTplEntryEditor* DM() const { return FDM.get(); }

    // The phase of the current column (none: the parameter or total column).
    TFeedPrgTemplateItem* CurrentPhase() const;
    int CurrentParamID() const;

    QToolBar* dxToolbar;
    TDBGridEh* dgrDDB;
    QAction* acAddPhase;
    QAction* acDelPhase;
    QAction* acEdit;
    QAction* acAddParams;
    QAction* acDelParams;
    QAction* acMoveLeft;
    QAction* acMoveRight;

    void acAddPhaseExecute();
    void acDelPhaseExecute();
    void acEditExecute();
    void acAddParamsExecute();
    void acDelParamsExecute();
    void acMoveLeftExecute();
    void acMoveRightExecute();
    // The value dialog of the current cell (Boolean and enumerated rows),
    // else the hint to type the value.
    void ChooseCellValue();

private:
    void BuildColumns();
    void UpdateActions();
    void GridKeyDown(int& key, Qt::KeyboardModifiers modifiers);
    bool OnChoiceCell() const;

    const TAppContext& FContext;
    std::unique_ptr<TdmFeedPrgTplEntryEditor> FDM;
    TFeedPrgTemplate* FFPTpl = nullptr;
    bool FReadOnly = false;
    QString FReadOnlyWhy;
};
