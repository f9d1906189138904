#pragma once
// TfmContextDlg: a small modal dialog (TfmAppDlg) that works in the context
// of the window that opens it: the dialogs that read the database, the
// settings or the dictionaries, or open other windows.
//
//   class TfmCreatePriceDlg : public TfmContextDlg {
//   public:
//       TfmCreatePriceDlg(const TAppContext& context, QWidget* parent) : TfmContextDlg(context, parent) { ... }
//   };
//   if (ShowDialog<TfmCreatePriceDlg>(context, &params, caption) == mrOk) ...

#include "core/forms/AppDlg.h"

#include <memory>

class TAppContext;
struct TBrowserHost;

class TfmContextDlg : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmContextDlg(const TAppContext& context, QWidget* parent = nullptr);

    // Makes a dialog of class T in the context, shows it modally and frees it.
    template <typename T>
    static int ShowDialog(const TAppContext& context, PParamStore params, const QString& caption = {})
    {
        auto dialog = std::make_unique<T>(context, nullptr);
        return dialog->ShowDlg(params, caption);
    }

    const TAppContext& Context() const { return FContext; }
    // What the dialog asks of the program (rights, folders, variables).
    const TBrowserHost& Host() const;

private:
    const TAppContext& FContext;
};
