/*
 * Installs two hooks on the context: one creates a read-only TfmQMScriptEditor, or nothing when
 * the context has no database, and the other loads a raw material's script into it. Both look up
 * the current book at the moment they are called, so the lambdas need no captures.
 */
#include "formulas/forms/FormulaFormsWiring.h"

#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/forms/RawFrameHooks.h"
#include "formulas/forms/QMScriptEditor.h"

#include <QAction>
#include <climits>

namespace {

// The book the program calculates with; none (MaxInt) without settings.
int CurrentFormulaBook(const TAppContext& context)
{
    const TProgramSettings* settings = context.Settings;
    return settings ? settings->CurrentQltCalcSystem() : INT_MAX;
}

} // namespace

void WireFormulaForms(const TAppContext& context)
{
    TRawFrameHooks& hooks = RawFrameHooksOf(context);
    hooks.CreateScriptEditor = [](const TAppContext& context, QWidget* parent) -> QWidget* {
        if (!context.DatabaseOrNull())
            return nullptr;
        auto* editor = new TfmQMScriptEditor(context, CurrentFormulaBook(context), 0, false, parent);
        editor->setObjectName(QStringLiteral("fmRawFormulaView"));
        editor->Initialize();
        editor->SetScriptReadOnly(true);
        return editor;
    };
    // The hook receives a plain QWidget, so qobject_cast lets a null or a widget of another class
    // pass without effect.
    hooks.LoadScriptToEditor = [](QWidget* editor, int rawID) {
        // The active book may have changed since the page was made.
        if (auto* view = qobject_cast<TfmQMScriptEditor*>(editor))
            view->LoadScriptToEditor(false, CurrentFormulaBook(view->Context()), rawID);
    };
}
