#pragma once
// The ration machinery of the running program, owned by the application
// like its dictionaries: the ration parameters (loaded at every dictionary
// load), the cache of compiled requirement scripts (emptied at every load
// and when the nutrients reload) and the compiled parameter scripts
// (emptied when the raw materials reload).

#include "dictionaries/framework/OwnedDictionaries.h"

class TRcpParamsDct;
class TRacionScriptList;
class TRcpParamScriptList;

namespace OwnedDct {
inline constexpr TOwnedDctKey RcpParamsDct{"RcpParamsDct"};
inline constexpr TOwnedDctKey RacionScriptList{"RacionScriptList"};
inline constexpr TOwnedDctKey RcpParamScriptList{"RcpParamScriptList"};
} // namespace OwnedDct

void RegisterRacionFormulas(TOwnedDctRegistry& records);
// The application's ones; none before the application has them.
TRcpParamsDct* AppRcpParamsDct(const TAppContext& context);
TRacionScriptList* AppRacionScriptList(const TAppContext& context);
TRcpParamScriptList* AppRcpParamScriptList(const TAppContext& context);
