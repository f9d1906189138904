#pragma once
// The program's subsystems put what they provide into the application's
// registries (owned-dictionary slots, later plug-ins and windows) with one
// call each, in dependency order. The program makes this call before it
// creates the application object; a test that builds the application makes
// it too. Calling it again puts the same entries back.

void RegisterSubsystems();
