#pragma once
// The end of a session under the program (a logout, a shutdown, a service
// manager's stop: a termination signal). Nobody is there to answer a
// question, and a question left open would keep the program running until
// it is killed, its databases not detached. So no box is shown any more:
// each is written to the log and answered as a user who ends the program
// without saving would answer it (No where offered, else Cancel, else OK),
// and the windows close as they do at any end of the program.

#include "core/Logger.h"

class TAbstApplication;

// The answer given to a box while the session ends.
TMsgAnswer SessionEndAnswer(TMsgButtons buttons);
// From now on every box gets SessionEndAnswer (also in silent mode, whose
// "no answer" would make a window refuse to close).
void PrepareForSessionEnd(TAbstApplication* app);
