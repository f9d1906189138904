#pragma once
// The compound-feed module in the running program: the archives' answers
// (the recipes' context, the editor's host, the connection's failure flag,
// the recipe-saved event, the pickers) and the module's registration.

void WireMixedFeeds();

class IRcpContext;
// The recipes' context of the running program (the editors' and the exam's).
IRcpContext& ProgramRcpContext();
