#pragma once
// The program's start routine: builds the application object, connects,
// opens the main window and runs; returns the process exit code.

int ProgramMain(int argc, char** argv);
