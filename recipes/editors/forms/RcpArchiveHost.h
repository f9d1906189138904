#pragma once
// What the recipe archives ask of the program around them beyond the list
// windows' host (BrowserHost): the recipes' context for new recipes, the
// connection's failure flag, the recipe-saved event, the end of the program
// after a failed connection and the price-list and product pickers. Every answer has a harmless default (no failure, no event, no
// picker); the application puts its answers into the context it hands
// the archives (TAppContext::Service<T>), tests put theirs into their own.
//
//   TRcpArchiveHost host;
//   host.DBFailed = [] { return true; };
//   context.Store->Provide(&host); // the archives opened in `context` ask `host`

#include "dictionaries/framework/AppContext.h"
#include "recipes/editors/forms/RecipeEditor.h"
#include "recipes/print/AbstRcpListDM.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class IRcpContext;

using TRcpSavedHandler = std::function<void(int docTypeID, int rcpID)>;

struct TRcpArchiveHost {
    // The recipes' context (dictionaries, settings, kinds); null: no new recipes.
    std::function<IRcpContext*()> RcpContext;
    // What the compound-feed editor needs (the editing module's host, the
    // database, the editor's settings); none: recipes do not open.
    std::function<TRcpEditorEnv()> RecipeEditorEnv;
    // The main connection failed (the flag of the connection module).
    std::function<bool()> DBFailed;
    // The application's recipe-saved event: `owner` adds and removes its handler.
    std::function<void(const void* owner, TRcpSavedHandler handler)> AddRcpSavedHandler;
    std::function<void(const void* owner)> RemoveRcpSavedHandler;
    // Ends the program with the exit code once the running command is over.
    std::function<void(int exitCode)> EndProgram;
    // A product for a new recipe of the document type; 0 when cancelled.
    std::function<int(int docTypeID)> SelectProduct;
    // A price list starting at `priceListID`; 0 when cancelled.
    std::function<int(int priceListID)> SelectPriceList;
    // The name of a price list ("client/list"), empty when it is gone.
    std::function<QString(int priceListID)> PriceListName;
    // The selling-price template of a document type, edited; none: the
    // archive offers no selling-price command.
    std::function<void(int docTypeID, QWidget* owner)> ShowSellingPrice;
    // Combines the archive's marked recipes (their ids and their number,
    // product and client texts) into a new programme of the kind (1, 2, 3)
    // in a folder starting at `folderID` (which takes the chosen one); the
    // new programme's id, 0 when nothing was made. None: not offered.
    std::function<int(int feedPrgType, const std::vector<int>& rcpIDs, const std::vector<std::array<QString, 3>>& rows,
                      int& folderID, QWidget* owner)>
        CombineRcps;
    // The purchase planning window of a document type over the recipes of
    // the marked programmes (or the plan's own selection), modal; none: the
    // archives offer no planning.
    std::function<void(int docTypeID, bool ofMarkedProgrammes, const QString& caption, QWidget* owner)>
        ShowProductionPlan;
    // The analysis editor of a recipe of the document type (compound feeds
    // and premixes each have theirs), modal, for the recipe and its client;
    // none: the archives offer no quality certificate.
    std::function<void(int docTypeID, int rcpID, std::optional<int> clientID, QWidget* owner)> ShowQltCertEditor;
    // The operation sheet of a premix's batches, modal, for the recipe and
    // its client; none: the premix archive offers no "Техкарта".
    std::function<void(int rcpID, std::optional<int> clientID, QWidget* owner)> ShowOperList;
    // The control chart of the batch analyses ("Карта Шухарта"), modal;
    // none: the compound-feed archive offers no quality analysis.
    std::function<void(QWidget* owner)> ShowShuhartChart;
    // The user's setting to open a recipe once it was copied.
    std::function<bool()> OpenRcpAfterCopying;
    // Writes the compositions of the recipes as an Excel workbook into the
    // file; false when they have no line (nothing written). None: the
    // archive offers no Excel export.
    std::function<bool(const std::vector<int>& rcpIDs, const QString& fileName)> SaveRecipesToExcel;
    // The save dialog of the text file and of the workbook the archive
    // writes: the owner, the title and the proposed path; the chosen path or
    // empty. None: the standard save dialog.
    std::function<QString(QWidget* owner, const QString& title, const QString& proposedPath)> SaveFileDialog;
    // What the archive reports print through (the database, the reports,
    // the settings, the enterprise); none: the archives print no reports.
    std::function<TRcpListReportEnv()> ListReportEnv;

    bool IsDBFailed() const { return DBFailed && DBFailed(); }
};

// The answers of the context the archive works in, else the defaults.
inline const TRcpArchiveHost& RcpArchiveHostOf(const TAppContext& context)
{
    return context.Service<TRcpArchiveHost>();
}
