#pragma once
// TfrmRawProps: the detail panel of a raw material in the raw-material and
// price-list windows: its nutrient values (TfrmRawQlt), its enzyme effects
// on other raw materials and its nutrient formulas, one page each. Only the
// page that shows is loaded; the others load when they are chosen. The
// enzyme-effects frame and the formula editor come through RawFrameHooks;
// without them their pages stay empty.

#include "dictionaries/raw/forms/RawQltFrame.h"

#include <QWidget>

class QLabel;
class QTabWidget;

class TfrmRawProps : public QWidget {
    Q_OBJECT
public:
    // The panel works in the context of its window.
    explicit TfrmRawProps(const TAppContext& context, QWidget* owner = nullptr);
    ~TfrmRawProps() override;

    const TAppContext& Context() const { return FContext; }
    TRaw* Raw() const { return FRaw; }
    // Shows another raw material (none allowed); the same one changes nothing.
    void SetRaw(TRaw* raw);
    // Shows the same raw material afresh.
    void ReloadRawProperty();
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    void SetOnLog(TOnLogEventProc handler);
    void VisibleExternalID(bool visible) { frmRawQlt->SetExternalIDVisible(visible); }
    // Loads the page that is showing.
    void LoadActivePage();

    QWidget* pnlMain;
    QTabWidget* pgcRawProps;
    QWidget* tsRawQlt;
    QWidget* tsFmntAffected;
    QWidget* tsFormulas;
    TfrmRawQlt* frmRawQlt;
    // The enzyme-effects frame and the formula editor, none without their hooks.
    QWidget* frmFmntAffected = nullptr;
    QWidget* FScriptEditor = nullptr;

private:
    const TAppContext& FContext;
    TRaw* FRaw = nullptr;
    bool FReadOnly = false;
    TOnLogEventProc FOnLog;
};
