#pragma once
// What an exam reads: the working database (its default transaction), the
// dictionaries the application has loaded, the enterprise's own card and,
// for the ration exam, the recipes' context in which rations are opened.

class TAppContext;
class TClientInfo;
class IRcpContext;

struct TExamSources {
    const TAppContext* App = nullptr;
    const TClientInfo* Enterprise = nullptr;
    IRcpContext* Rcp = nullptr;
};
