/*
 * Hands one raw to whichever tab is on top. SetRaw stores the pointer and LoadActivePage passes it
 * to the current page, and a tab change runs LoadActivePage again. A page in the background can
 * therefore still hold the raw shown before, until it is chosen or SetRaw(nullptr) empties the
 * nutrient and enzyme frames. A hook is tested before it is called, so a page without one is
 * skipped. The read-only state and the log handler bypass page loading and go straight to the
 * frames.
 */
#include "dictionaries/raw/forms/RawPropsFrame.h"

#include "core/ProgramSettings.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/forms/RawFrameHooks.h"
#include "dictionaries/raw/storage/RawListsStorage.h"

#include <QTabWidget>
#include <QVBoxLayout>

TfrmRawProps::TfrmRawProps(const TAppContext& context, QWidget* owner) : QWidget(owner), FContext(context)
{
    setObjectName(QStringLiteral("frmRawProps"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pnlMain = new QWidget(this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    auto* main = new QVBoxLayout(pnlMain);
    main->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlMain);
    pgcRawProps = new QTabWidget(pnlMain);
    pgcRawProps->setObjectName(QStringLiteral("pgcRawProps"));
    main->addWidget(pgcRawProps);
    tsRawQlt = NewTabPage(pgcRawProps, "tsRawQlt", QStringLiteral("Питательность сырья"));
    tsFmntAffected = NewTabPage(pgcRawProps, "tsFmntAffected", QStringLiteral("Влияние на другие виды сырья"));
    tsFormulas = NewTabPage(pgcRawProps, "tsFormulas", QStringLiteral("Формулы"));
    frmRawQlt = new TfrmRawQlt(context, tsRawQlt);
    tsRawQlt->layout()->addWidget(frmRawQlt);
    const TRawFrameHooks& hooks = RawFrameHooksOf(FContext);
    if (hooks.CreateFmntAffectedFrame) {
        frmFmntAffected = hooks.CreateFmntAffectedFrame(context, tsFmntAffected);
        if (frmFmntAffected)
            tsFmntAffected->layout()->addWidget(frmFmntAffected);
    }
    if (hooks.CreateScriptEditor) {
        FScriptEditor = hooks.CreateScriptEditor(context, tsFormulas);
        if (FScriptEditor)
            tsFormulas->layout()->addWidget(FScriptEditor);
    }
    pgcRawProps->setCurrentIndex(0);
    VisibleExternalID(context.Settings && context.Settings->DisplayExternalID());
    // Connected only after the pages and frames exist: adding the first tab already emits
    // currentChanged, which would load a page too early.
    connect(pgcRawProps, &QTabWidget::currentChanged, this, [this] { LoadActivePage(); });
    LoadActivePage();
}

TfrmRawProps::~TfrmRawProps()
{
    // The child tab widget is destroyed after this class's own members, and removing its pages can
    // emit currentChanged, which would run LoadActivePage on a half-destroyed panel.
    disconnect(pgcRawProps, nullptr, this, nullptr);
}

void TfrmRawProps::SetRaw(TRaw* raw)
{
    if (raw == FRaw)
        return;
    FRaw = raw;
    frmRawQlt->SetEnabledControlCalcMode(raw != nullptr);
    // The pages not showing keep nothing of a raw that may go.
    if (!raw) {
        frmRawQlt->SetRaw(nullptr);
        if (frmFmntAffected && RawFrameHooksOf(FContext).InitFmntAffectedFrame)
            RawFrameHooksOf(FContext).InitFmntAffectedFrame(frmFmntAffected, nullptr, nullptr);
    }
    LoadActivePage();
}

void TfrmRawProps::ReloadRawProperty()
{
    // SetRaw ignores the pointer it already has, so the reload goes through null; the local copy
    // survives FRaw being cleared.
    TRaw* raw = FRaw;
    SetRaw(nullptr);
    // With no raw set, the call above returns early, and this one still empties the nutrient
    // frame.
    frmRawQlt->SetRaw(nullptr);
    SetRaw(raw);
}

void TfrmRawProps::LoadActivePage()
{
    QWidget* page = pgcRawProps->currentWidget();
    const TRawFrameHooks& hooks = RawFrameHooksOf(FContext);
    if (page == tsRawQlt) {
        frmRawQlt->SetRaw(FRaw);
    } else if (page == tsFmntAffected) {
        if (frmFmntAffected && hooks.InitFmntAffectedFrame) {
            TFbDatabase* db = FContext.DatabaseOrNull();
            hooks.InitFmntAffectedFrame(frmFmntAffected, TRawFormsStorage::DefaultTransaction(db),
                                        FRaw ? &FRaw->FmntAffection() : nullptr);
        }
    } else if (page == tsFormulas) {
        if (FScriptEditor && hooks.LoadScriptToEditor)
            hooks.LoadScriptToEditor(FScriptEditor, FRaw ? FRaw->RawID() : 0);
    }
}

void TfrmRawProps::SetReadOnly(bool value)
{
    FReadOnly = value;
    frmRawQlt->SetReadOnly(value);
    if (frmFmntAffected && RawFrameHooksOf(FContext).SetFmntAffectedReadOnly)
        RawFrameHooksOf(FContext).SetFmntAffectedReadOnly(frmFmntAffected, value);
}

void TfrmRawProps::SetOnLog(TOnLogEventProc handler)
{
    // The handler is copied here before it is moved on below; the reverse order would store an
    // empty one.
    FOnLog = handler;
    frmRawQlt->SetOnLog(std::move(handler));
}
