/*
 * Connects a recipe's commands to windows through optional openers: the price sheet is assembled
 * from what the openers supply, the loss set-up falls back to a built-in window, and comments
 * without an opener do nothing.
 */
#include "recipes/editing/forms/RcpViews.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "recipes/editing/forms/OVPSheetWindow.h"
#include "recipes/editing/forms/RcpSetupWindows.h"
#include "recipes/model/OVPNamingDict.h"

bool TRcpViews::EditOVPSheet(const TOVPSheetSetup& setup)
{
    // Owned here, since the sheet gets only a plain pointer and needs the names until ShowOVPSheet
    // returns.
    const std::unique_ptr<TOVPNamingDict> names = FOpeners.Names ? FOpeners.Names() : nullptr;
    TOVPSheetArgs args;
    args.Calculator = setup.Calculator;
    args.DocTypeID = setup.DocTypeID;
    args.InPrice = setup.InPrice;
    args.Rcp = setup.Rcp;
    args.TemplateID = setup.TemplateID;
    args.Templates = FOpeners.Templates ? FOpeners.Templates() : nullptr;
    args.Names = names.get();
    if (FOpeners.PackingTypes)
        args.PackingTypes = FOpeners.PackingTypes();
    args.Host = FOpeners.Host ? &FOpeners.Host() : &BrowserHostOf(FContext);
    const bool accepted = ShowOVPSheet(args);
    // Called after a cancelled sheet as well, but only when a name list was given.
    if (names && FOpeners.NamesClosed)
        FOpeners.NamesClosed();
    return accepted;
}

bool TRcpViews::EditRawCoeffLoss(TAbstRcpData& rcp, int rawID)
{
    // The loss set-up of the editing windows unless the program gives its own.
    return FOpeners.RawCoeffLoss ? FOpeners.RawCoeffLoss(rcp, rawID) : TfmCoeffLossSetup::Execute(FContext, rcp, rawID);
}

void TRcpViews::ShowComments(int bookID, const QString& name)
{
    if (FOpeners.Comments)
        FOpeners.Comments(bookID, name);
}
