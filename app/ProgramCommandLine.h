#pragma once
// The command line of the running program. ProgramMain sets it from the
// process's arguments before it makes the application, which starts with it
// unless it is handed another (TAppStart::CommandLine); the application's
// own windows read their switches from it. Only the application (and its
// tests) asks for it: the libraries below are handed the command line of
// the application they work for.

#include "core/CmdLine.h"

#include <QStringList>

const TCmdLine& ProgramCmdLine();
const QStringList& ProgramCommandLine();
void SetProgramCommandLine(const QStringList& items);
