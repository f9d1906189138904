#pragma once
// TfmVariatNutDct: "Доступность питательных веществ в сырье". Its first
// page keeps the spread of each nutrient within a raw group (mean, observed
// minimum and maximum, standard deviation) that the variation of a produced
// feed is computed from; its two other pages show and edit the
// digestibility and regression coefficients of the quality systems for a
// raw group or a raw material (the tree then shows the raws under their
// groups, a raw's key being its id times 1000).
//
// The variation rows are written in the window's transaction, committed
// when the window closes with "Сохранить" and rolled back by Cancel; the
// coefficients are written in the quality systems' transaction, which the
// window starts when it opens and likewise commits or rolls back. A value
// is refused where it is typed when it is no number, negative, a minimum
// above its maximum, or a mean outside its range.

#include "dictionaries/framework/browsers/GroupDctBrowser.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
struct TParamStore;
class TQltSysDM;

class TfmVariatNutDct : public TfmGroupDctBrowser {
    Q_OBJECT
public:
    explicit TfmVariatNutDct(const TBrowserArgs& args);

    enum TPage { pgVariation = 0, pgDigestibility = 1, pgRegression = 2 };
    TPage CurrentPage() const;
    void SetCurrentPage(TPage page);
    // The selected raw (0 for a group node) and group (0 for a raw node).
    int SelectedRawID() const;
    int SelectedGroupID() const;
    // The book of the page's list (0 with none).
    int CurrentBookID(TPage page) const;

    QTabWidget* pgcVarNut;
    QLabel* lbRawSign;
    QComboBox* cbxDigestQlt;
    QComboBox* cbxRegressCoeffs;
    QPushButton* btnInitDigestCoeff;
    QPushButton* btnInitRegCoeff;
    QPushButton* btnPushUpDigestCoeff;
    QPushButton* btnRevertDigestibilityToParent;
    QPushButton* btnPushUpRegCoeff;
    QPushButton* btnRevertRegressionToParent;
    TDBGridEh* dgrDigest;
    TDBGridEh* dgrRegressCoeff;
    QAction* acRevertToInherited;
    QAction* acAddQltSysBook;
    QAction* acEditQltSysBook;
    QAction* acDelQltSysBook;
    QAction* acCopyQltSysBook;
    QAction* tbSave;
    // The prints of the coefficient pages, the first one also the print
    // tool button's own command.
    QAction* acPrintAADigestCoeffs;
    QAction* acPrintCalculatedAADigestCoeffs;
    QAction* acPrintAARegressionCoeffs;
    QAction* acPrintCalculatedAARegressionCoeffs;
    QAction* acPrintAAValuesByRegression;
    QAction* acPrintAADigestValuesByRegression;

protected:
    void InitBrowser() override;
    void PrepareData() override;
    bool InsertGridRecord() override { return false; }
    bool EditGridRecord() override;
    bool DeleteCurrentRecord() override;
    void UpdateActions(QWidget* control) override;
    void AfterGroupMove() override;
    void DoCloseBrowser() override;
    void SetBrowserReadOnly() override;
    void bbOkClick() override;
    QString GetWindowCaption() const override;
    QString GetTblName() const override { return QStringLiteral("RAW_QLT_VARIATIONS"); }
    QString GetKeyField() const override { return QStringLiteral("QLT_ID"); }
    QString GetNamingField() const override { return QStringLiteral("QLT_NAME"); }
    QString GetGroupTblName() const override { return QStringLiteral("RAW_GROUPS"); }
    QString GetGroupKeyField() const override { return QStringLiteral("RAW_GROUP_ID"); }
    QString GetGroupNamingField() const override { return QStringLiteral("RAW_GROUP_NAME"); }
    QString GetGroupsSelectSQL() const override;
    int GetGroupImageIndex(const QModelIndex& node) const override;
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
    bool PrepareDataOnCreate() const override { return true; }
    bool ShowFindFilter() const override { return false; }
    bool CopyAllowed() const override { return false; }

private:
    void BuildPages();
    QWidget* BuildCoeffPage(TPage page);
    void PageChanged(int index);
    void ValueTyped(TField* field);
    void CheckRowBeforePost(TDataSet* dataSet);
    bool NodeIsRaw() const;
    void FillBookLists();
    void RefreshCoeffPage();
    void PushUp();
    void RevertToParent();
    void AutoFill();
    void AutoFillDigestibility(int rawID);
    void AutoFillRegression(int rawID);
    void AddBook();
    void EditBook();
    // Fills the lists again and selects the book (0: as they were) on the active page.
    void ReloadBooks(int bookID);
    // Opens the book dialog with the bag; the book's id on OK, else 0.
    int RunBookDialog(TParamStore& params);
    void BuildPrintActions();
    void Print(QAction* action);
    void RevertCellToInherited();
    void DeleteBook();
    void CopyBook();
    void SaveSettings();

    TQltSysDM* FQltSys = nullptr;
    TDataSource* dsDigestibility = nullptr;
    TDataSource* dsRegression = nullptr;
    int FLastPage = pgVariation;
    // The node the variation page showed last (a group's key; 0 before it showed one).
    int FLastGroupKey = 0;
    bool FSwitching = false;
    bool FValMsgTrigger = false;
    bool FQltSysCommitted = false;
};

// The dictionaries-menu entry of the window.
QWidget* OpenVariatNutDct(const TAppContext& context, QWidget* owner);
