#pragma once
// TfmOVPTemplates: the selling-price templates by document type. The tree
// on the left lists the document types, the grid on the right the templates
// of the chosen type with their active mark and name, edited in place; a
// template is added (a copy of the type's template) or deleted (not the
// active one). In browse mode OK writes the list in one transaction and
// Cancel reads it again, dropping what was changed; in selection mode the
// window gives back the chosen template and leaves saving to its caller.
// The grid is the program's data grid over a table of the shown type's
// templates; a change of the active mark rewrites the rows whose marks
// moved, a name typed into its cell goes into its template when posted.
//
// The user's level for "TfmOVPTemplates" rules the window: none refuses to
// open it, read-only shows it without adding, deleting or editing.
//
//   if (ShowOVPTemplates(host, *AppOVPTemplateList(context), parent)) ...
//   TOVPTemplateChoice c = SelectOVPTemplate(host, *AppOVPTemplateList(context), id, 21, parent);

#include <QDialog>
#include <memory>

class QAction;
class QDialogButtonBox;
class QToolBar;
class QTreeWidget;
class TDBGridEh;
class TDataSource;
class TMemTableEh;
class TOVPTemplate;
struct TBrowserHost;
class TOVPTemplateList;
class TOVPTemplates;

struct TOVPTemplateChoice {
    bool Canceled = true;
    int ID = 0;
    QString Name;
};

class TfmOVPTemplates : public QDialog {
    Q_OBJECT
public:
    TfmOVPTemplates(TOVPTemplateList& list, int templateID, int docTypeID, bool selectionMode, bool readOnly,
                    QWidget* parent = nullptr);
    ~TfmOVPTemplates() override;

    // The grid's columns (their positions in its Columns).
    enum TColumn { colActive, colName };

    QToolBar* tbrMain;
    QAction* acAdd;
    QAction* acDelete;
    QTreeWidget* tvGroups;
    // One record per template of the shown type, in the list's order:
    // OVP_ALG_TEMPLATE_ID, OVP_ALG_TEMPLATE_NAME, DOC_TYPE_ID, IS_ACTIVE.
    std::unique_ptr<TMemTableEh> mdsOVPTemplates;
    TDataSource* dsOVPTemplates;
    TDBGridEh* dgrDDB;
    QDialogButtonBox* pnlButtons;

    int DocTypeID() const { return FDocTypeID; }
    // The template of the grid's current row, none without one.
    TOVPTemplate* CurrentTemplate() const;
    // Shows the templates of a document type.
    void SetDocType(int docTypeID);
    void AddTemplate();
    void DeleteTemplate();

protected:
    void accept() override;
    void reject() override;

private:
    void FillGroups();
    void CreateGrid();
    void FillGrid(int templateID);
    // A posted record: its mark and name go into its template.
    void RecordPosted();
    int TemplateIDAt(int displayRow) const;
    void UpdateActions();
    TOVPTemplates& Templates() const;

    TOVPTemplateList& FList;
    int FTemplateID;
    int FDocTypeID;
    bool FSelectionMode;
    bool FReadOnly;
    bool FFilling = false;
};

// Browse mode; false when the user's rights refuse the window or it was cancelled.
bool ShowOVPTemplates(const TBrowserHost& host, TOVPTemplateList& list, QWidget* parent = nullptr);
// Selection mode, on the template and document type given first.
TOVPTemplateChoice SelectOVPTemplate(const TBrowserHost& host, TOVPTemplateList& list, int templateID, int docTypeID,
                                     QWidget* parent = nullptr);
