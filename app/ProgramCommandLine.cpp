/*
 * Keeps the program's command line in one function-local static, which is empty until
 * SetProgramCommandLine replaces its contents.
 */
#include "app/ProgramCommandLine.h"

namespace {
TCmdLine& CommandLine()
{
    static TCmdLine items;
    return items;
}
} // namespace

const TCmdLine& ProgramCmdLine() { return CommandLine(); }

const QStringList& ProgramCommandLine() { return CommandLine().Items(); }

void SetProgramCommandLine(const QStringList& items) { CommandLine() = TCmdLine(items); }
