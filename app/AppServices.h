#pragma once
// The services the subsystems' windows ask of the running program, each an
// interface of its subsystem: the subsystems' wiring fills them at start-up
// (RegisterSubsystems) and the application puts them into its context when
// it connects its services (TThisApp::ConnectServices), from where every
// window it opens reads them (TAppContext::Service<T>). Tests of the
// application change an answer here and put it back.

#include "dictionaries/framework/ContextStore.h"

struct TDctPackageExchange;
struct TFeedPrgEditorOpeners;
struct TPackageExportHost;
struct TPlanRequestPickers;
struct TPlanReports;
struct TRcpArchiveHost;

// Puts the services below into the store of the application's context, and
// takes them out again.
void ProvideAppServices(TContextStore& store);
void WithdrawAppServices(TContextStore& store);

// The recipe and programme archives' answers (WireMixedFeeds).
TRcpArchiveHost& AppRcpArchiveHost();
// The programme editors of each kind (WireMixedFeeds).
TFeedPrgEditorOpeners& AppFeedPrgEditorOpeners();
// The package writer and reader of the windows (WireExchange, WireImport).
TDctPackageExchange& AppPackageExchange();
// What the package export runs with (WireExchange; not a service of the
// windows: the writers of AppPackageExchange run over it).
TPackageExportHost& AppPackageExportHost();
// The planning windows' report templates.
TPlanReports& AppPlanReports();
// The pickers of a client request in the plan (empty: the dictionaries).
TPlanRequestPickers& AppPlanRequestPickers();
