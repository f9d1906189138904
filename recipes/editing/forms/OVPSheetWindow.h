#pragma once
// TfmOVPBrowser: one selling-price build-up sheet, its rows recalculated at
// every change. With a recipe it edits the recipe's sheet (or its
// concentrate sheet) and can take a template's rows; without one it edits a
// template itself, calculated from the sample raw cost 1000. Rows are added
// from the value names (ticked in their window), deleted, moved, their
// flags edited (F4); the errors of the last calculation show under the grid.
// A row of the kind "Выражение" is calculated by the script typed in the
// editor under the grid (taken when the editor loses the focus, the row
// changes or the window closes with OK). With a recipe the packing box sets
// the recipe's packing type and the price of the sheet's packing row; a
// recipe of a feed programme may have the sheet copied to all recipes of the
// programme.
//
// The rows show in the program's data grid over a table of their own: the
// print mark, argument, rounding and kind are edited in their cells (typed,
// ticked or picked) and go into the sheet as each is posted; after every
// change the rows are compared with the sheet and only those whose values
// moved are rewritten.
//
// Cancel puts the sheet back as it was when the window opened; in the
// template case the whole template list is read again. The user's level
// for "TfmOVPBrowser" rules the window: none refuses it, read-only shows it
// without changes.
//
//   TOVPSheetArgs args{&rcp.OVPCalculator(), rcp.DocTypeID(), rcp.RawCost(), &rcp};
//   args.Templates = AppOVPTemplateList();  args.Names = &names;
//   if (ShowOVPSheet(args)) ...

#include "dictionaries/reference/PackingTypes.h"
#include "recipes/model/OVPCalculator.h"

#include <QDialog>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLayout;
class QLineEdit;
class QToolBar;
class QToolButton;
class TDBGridEh;
class TDataSource;
class TMemTableEh;
class TOVPNamingDict;
struct TBrowserHost;
class TOVPTemplateList;
class TOVPTemplate;
class TScriptEdit;
class IFeedPrgOVPApply;

struct TOVPSheetArgs {
    TAbstOVPCalculator* Calculator = nullptr;
    int DocTypeID = 0;
    double InPrice = 0;
    TAbstRcpData* Rcp = nullptr;
    // The template last applied to the sheet (0: the type's template).
    int TemplateID = 0;
    TOVPTemplateList* Templates = nullptr;
    TOVPNamingDict* Names = nullptr;
    // The packing types the recipe may take (the window offers
    // "Без упаковки" before them).
    std::vector<TPackingType> PackingTypes;
    bool ReadOnly = false;
    // The user's rights on the sheet and the windows it opens; required.
    const TBrowserHost* Host = nullptr;
    // The host given; raises when there is none.
    const TBrowserHost& GivenHost() const;
};

class TfmOVPBrowser : public QDialog {
    Q_OBJECT
public:
    explicit TfmOVPBrowser(const TOVPSheetArgs& args, QWidget* parent = nullptr);
    ~TfmOVPBrowser() override;

    // The grid's columns (their positions in its Columns).
    enum TColumn { colSel, colNumber, colNaming, colArgument, colRoundDigits, colAlgType, colValue, colResult, colCount };

    QToolBar* tbrMain;
    QAction* acAdd;
    QAction* acDelete;
    QAction* acRowUp;
    QAction* acRowDown;
    QAction* acEditFlag;
    QAction* acRefreshFromTemplate;
    QLabel* lblOVPAlgTemplate;
    QLineEdit* dbeOVPAlgTemplate;
    QToolButton* btnOVPAlgTemplate;
    QLabel* lblPacking;
    QComboBox* dblPackingType;
    QCheckBox* cbApplyForAllRcps;
    // One record per sheet row, in the sheet's order: ROW_ID (the row's
    // key), SEL, ROW_NUMBER, DISP_ORDER, NAMING, ARGUMENT, ROUND_DIGITS,
    // ALG_TYPE_ID, VALUE, RESULT, EXPRESSION.
    std::unique_ptr<TMemTableEh> mdsOVPAlg;
    TDataSource* dsOVPAlg;
    TDBGridEh* dgrDDB;
    TScriptEdit* sedExpression;
    QLabel* pnlStatusMsg;
    QDialogButtonBox* pnlButtons;

    TAbstOVPCalculator* Calculator() const { return FCalculator; }
    int OVPAlgTemplateID() const { return FOVPAlgTemplateID; }
    // The row of the grid's current record, none without one.
    TOVPItem* CurrentItem() const;
    // Fills the grid from the sheet, on the row of `rowID` (0: the current one).
    void RefreshGrid(int rowID = 0);
    // Rows named by the value names the user ticks, after the current row.
    void AddRows();
    void DeleteRow();
    void MoveRow(bool down);
    void EditFlag();
    // Takes a template: its rows (with a recipe) or the template itself.
    void ApplyTemplate(int templateID);
    void ChooseTemplate();
    // The recipe's packing type (0: none); the packing row takes its price.
    void SetPackingType(int packingTypeID);
    // The expression typed under the grid into its row.
    void CommitExpression();
    // The caption of a calculation kind (1 to 7), empty for others.
    static QString AlgTypeCaption(int algTypeID);

    // OK takes a typed expression first; Cancel puts the sheet back.
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateGrid();
    // A posted record: its print mark, argument, rounding and kind go into its row.
    void RecordPosted();
    // The key of a record (0 when there is none).
    int RowIDAt(int displayRow) const;
    void ShowTemplateName();
    QLayout* CreatePackingBox();
    void SetupExpressionEditor();
    // The editor shows the current row's expression; the names of the rows
    // before it are offered.
    void ShowExpression();
    IFeedPrgOVPApply* FeedPrg() const;

    TOVPSheetArgs FArgs;
    TAbstOVPCalculator* FCalculator;
    int FOVPAlgTemplateID = 0;
    bool FFilling = false;
    // The rows as the window found them, put back on Cancel.
    std::vector<TOVPItemRow> FSaved;
    int FSavedPackingTypeID = 0;
    int FSavedTemplateID = 0;
    int FSavedConcTemplateID = 0;
    // The row whose expression the editor shows, 0 for none.
    int FExpressionRowID = 0;
};

// The window, modal; true when it was closed with OK. False without a
// sheet or when the user's rights refuse it.
bool ShowOVPSheet(const TOVPSheetArgs& args, QWidget* parent = nullptr);
