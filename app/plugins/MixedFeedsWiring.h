#pragma once
// The compound-feed module in the running program: the archives' answers
// (the recipes' context, the editor's host, the connection's failure flag,
// the recipe-saved event, the pickers, combining marked recipes into a
// programme) and the module's registration.

#include "programmes/forms/FeedPrgOpener.h"

void WireMixedFeeds();

// What the programme editors get in the running program (the recipe
// editors' environment); OpenFeedPrgEditor(FeedPrgEditorEnv(), id, kind, ...)
// opens a programme from anywhere.
TFeedPrgEditorEnv FeedPrgEditorEnv();

class IRcpContext;
// The recipes' context of the running program (the editors' and the exam's).
IRcpContext& ProgramRcpContext();
