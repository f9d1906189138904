/*
 * Gives a dialog the context it was opened in; the context is held by reference and must outlive
 * the dialog.
 */
#include "dictionaries/framework/browsers/ContextDlg.h"

#include "dictionaries/framework/browsers/BrowserHost.h"

TfmContextDlg::TfmContextDlg(const TAppContext& context, QWidget* parent) : TfmAppDlg(parent), FContext(context) {}

const TBrowserHost& TfmContextDlg::Host() const { return BrowserHostOf(FContext); }
