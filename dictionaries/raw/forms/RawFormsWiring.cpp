/*
 * Fills the raw-material hooks of a context with the windows that answer them, so that frames can
 * open those windows through plain functions. The enzyme-effects hooks pass the frame as a QWidget
 * and cast it back on each call. Hooks not assigned here keep what they held.
 */
#include "dictionaries/raw/forms/RawFormsWiring.h"

#include "core/ParamStore.h"
#include "dictionaries/framework/browsers/DictWindows.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/forms/BaseQltDlgs.h"
#include "dictionaries/raw/forms/BookBrowser.h"
#include "dictionaries/raw/forms/FmntAffectionFrame.h"
#include "dictionaries/raw/forms/RawFrameHooks.h"
#include "dictionaries/raw/forms/RawPropsDlg.h"

namespace {

// Gives null for a null widget or one of another class, and the hooks below then do nothing.
TframeFmntAffected* EnzymeFrame(QWidget* frame) { return qobject_cast<TframeFmntAffected*>(frame); }

} // namespace

void WireRawForms(const TAppContext& context)
{
    TRawFrameHooks& hooks = RawFrameHooksOf(context);
    hooks.EditRaw = EditorClass<TfmRawEntryEditor>();
    // The parameter hides the outer context on purpose of lookup: the frame works in the context
    // of the window that asks, not the one being wired.
    hooks.CreateFmntAffectedFrame = [](const TAppContext& context, QWidget* parent) -> QWidget* {
        return new TframeFmntAffected(context, parent);
    };
    hooks.InitFmntAffectedFrame = [](QWidget* frame, TFbTransaction* tran, TFmntAffection* affection) {
        if (TframeFmntAffected* f = EnzymeFrame(frame))
            f->Init(tran, affection);
    };
    hooks.SetFmntAffectedReadOnly = [](QWidget* frame, bool readOnly) {
        if (TframeFmntAffected* f = EnzymeFrame(frame))
            f->SetReadOnly(readOnly);
    };
    hooks.AddFmntAffectedGroup = [](QWidget* frame) {
        if (TframeFmntAffected* f = EnzymeFrame(frame))
            f->RawGroupInsert();
    };
    hooks.DeleteFmntAffectedGroup = [](QWidget* frame) {
        if (TframeFmntAffected* f = EnzymeFrame(frame))
            f->RawGroupDelete();
    };
    hooks.ShowBook = [](const TAppContext& context, int book, const QString& pageName) {
        TfmBookBrowser::ShowBook(context, book, pageName);
    };
    hooks.ShowBaseQltList = [](const TAppContext& context, const QString& caption) {
        return ShowDialog<TfmRawBaseQltList>(context, nullptr, caption) == mrOk;
    };
    // The dose goes into the dialog and comes back through the "Dosage" parameter. It is written
    // to the caller's variable after OK only, so cancelling leaves it unchanged.
    hooks.ConvertRawQltListToRawQlt = [](const TAppContext& context, TRaw* raw, double& dose) {
        TParamStore params;
        params.SetObjectVar(QStringLiteral("Object"), raw);
        params.SetVar(QStringLiteral("Dosage"), dose);
        if (TfmConvertRawQltListToRawQltDlg::Execute(context, &params) != mrOk)
            return false;
        dose = params.GetVar(QStringLiteral("Dosage")).toDouble();
        return true;
    };
}
