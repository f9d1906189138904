#pragma once
// The source pages of the mix editor: beside the page of the recipe grids,
// "Прайс-листы" (the raws of the used price lists, the lists beside them),
// "Все сырье" (every raw of the dictionary) with the raw-group tree and a
// find box, and the archives of concentrates, compound feeds and premixes
// read for a period. Ticking a row brings its raw or recipe into every
// recipe of the editor, clearing the tick takes it out; the raw-nutrient
// grid shows the raw (or archived recipe) under the list's cursor.
//
//   auto* pages = new TMixEditorSourcePages(editor, fetchingLimit, editor);   // the editor owns it
//   pages->pgcMain->setCurrentWidget(pages->tsAllRaw);

#include "recipes/editing/MultiBlendSources.h"

#include <QObject>
#include <QPointer>
#include <vector>
#include <memory>

class QAction;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TDBGridEh;
class TDBTreeView;
class TfmAbstMixEditor;

class TMixEditorSourcePages : public QObject {
    Q_OBJECT
public:
    // The archive lists are cut at this many recipes when the limit is on.
    TMixEditorSourcePages(TfmAbstMixEditor& editor, int fetchingLimit, QObject* parent);
    ~TMixEditorSourcePages() override;

    // The lists of the editor's module.
    TMultiBlendSources& Sources() const;
    // Reading only: nothing can be ticked, the raw pages are hidden.
    void SetReadOnly();
    // Reads the archive of the current page for the period of the two dates.
    void LoadRcpArchiveByPeriod();
    // The grid of the current source page, none on the recipe page.
    TDBGridEh* GetPageGrid() const;
    // Ticks the row under the grid's cursor, or clears its tick: its raw or
    // recipe comes into the recipes or leaves them.
    void FlipTick(TDBGridEh& grid);

    QTabWidget* pgcMain = nullptr;
    QWidget* tsFeedPrg = nullptr;
    QWidget* tsHotRaw = nullptr;
    QWidget* tsAllRaw = nullptr;
    QWidget* tsArchivCons = nullptr;
    QWidget* tsArchivFeed = nullptr;
    QWidget* tsArchivPrmx = nullptr;
    QWidget* pnlRawList = nullptr;
    QWidget* pnlPrices = nullptr;
    TDBTreeView* dbtRawGroups = nullptr;
    TDBGridEh* dgrRawList = nullptr;
    TDBGridEh* dgrHotRawLists = nullptr;
    TDBGridEh* dgrArchivCons = nullptr;
    TDBGridEh* dgrArchivRcp = nullptr;
    TDBGridEh* dgrArchivPrmx = nullptr;
    QLineEdit* edtRawFind = nullptr;
    QDateEdit* dtpStart = nullptr;
    QDateEdit* dtpEnd = nullptr;
    QCheckBox* chkRcpFetchingLimit = nullptr;
    QPushButton* btnLoadRcpArchiveByPeriod = nullptr;

    // What the window tells the user (the limit was reached); none: nothing.
    std::function<void(const QString& text)> OnInformation;
    // Opens an archived compound feed or concentrate for reading in a window
    // of its own, to be put beside the editor's recipe (a double click on
    // its row or "Открыть рецепт для просмотра"); none: the archive pages
    // only nest recipes, and a double click ticks the row.
    void SetOpenArchivedRecipe(std::function<void(int rcpID)> open);
    QAction* acOpenArchivedRcp = nullptr;

private:
    void CreatePages();
    QWidget* NewArchivePage(const char* name, const QString& caption, const char* gridName, TDBGridEh*& grid,
                            TDataSource* source);
    void PageChanged();
    void RawFindChanged();
    void RawListScrolled(TMemTableEh& list, int rawID);
    void SetupListGrid(TDBGridEh& grid);
    // The recipe of the compound-feed or concentrate archive row under the
    // cursor, 0 on another page or an empty list.
    int ArchivedRecipeToOpen(const TDBGridEh& grid) const;
    void OpenArchivedRecipe(const TDBGridEh& grid);
    bool IsArchivePage(const QWidget* page) const;

    TfmAbstMixEditor& FEditor;
    int FFetchingLimit = 0;
    bool FReadOnly = false;
    std::function<void(int rcpID)> FOpenArchivedRecipe;
    // The views over the lists (they may go before this object does).
    std::vector<QPointer<QWidget>> FViews;
};
