#include "recipes/editors/forms/RcpBrowserKinds.h"

#include "localisation/LCStrings.h"
#include "recipes/editors/forms/RcpArchiveHost.h"
#include "recipes/editors/forms/RecipeEditor.h"

#include "platform/grid/DBGridEh.h"

#include <QAction>

// ---------------------------------------------------------------- compound feeds

TfmRcpListBrowser::TfmRcpListBrowser(const TBrowserArgs& args) : TfmAbstRcpBrowser(args)
{
    setObjectName(QStringLiteral("fmRcpListBrowser"));
}

QString TfmRcpListBrowser::GetWindowCaption() const { return LC("Рецепты комбикормов"); }

void TfmRcpListBrowser::OpenRcpEditor(const TParamStore& params, TAbstDctBrowseMode mode)
{
    const TRcpArchiveHost& host = RcpArchiveHost();
    if (!host.RecipeEditorEnv)
        return;
    TParamStore bag = params;
    if (mode == bm4ReadOnly)
        bag.SetVar(QStringLiteral("ReadOnly"), true);
    TfmRecipeEditor::ShowModalBrowser(host.RecipeEditorEnv(), bag, this);
}

// ---------------------------------------------------------------- concentrates

TfmConcListBrowser::TfmConcListBrowser(const TBrowserArgs& args) : TfmRcpListBrowser(args)
{
    setObjectName(QStringLiteral("fmConcListBrowser"));
}

QString TfmConcListBrowser::GetWindowCaption() const { return LC("Рецепты концентратов"); }

QString TfmConcListBrowser::GetNameProdType(bool plural) const
{
    return plural ? LC("Рецепты концентратов") : LC("Концентрат");
}

bool TfmConcListBrowser::IsAddDisabled(QObject* sender) const
{
    // Concentrates come from a recipe's concentrate part, not from the list.
    return GridIsActive() || TfmRcpListBrowser::IsAddDisabled(sender);
}

void TfmConcListBrowser::UpdateActions(QWidget* control)
{
    TfmRcpListBrowser::UpdateActions(control);
    if (control == dgrDDB)
        acAdd->setEnabled(false);
}
