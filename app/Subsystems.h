#pragma once
// The program's subsystems put what they provide into the application's
// registries (owned-dictionary slots, later plug-ins and windows) with one
// call each, in dependency order. The program makes this call before it
// creates the application object; a test that builds the application makes
// it too. Calling it again puts the same entries back.

void RegisterSubsystems();

class TAppContext;
class TThisApp;

// The services the subsystems' windows find in the application's context
// (what the raw-material frames open of other windows, what the raw
// dialogs ask of the program): the application wires them into its
// context when it makes it.
void WireContextServices(const TAppContext& context, TThisApp& app);
