#pragma once
// The program's message boxes on the screen: what AppMessageBox
// (core/Logger.h) asks for, shown as a modal QMessageBox over the active
// window. The program installs it once its QApplication exists; tests
// answer boxes through the message-box hook instead.

#include "core/Logger.h"

// Makes ShowMessageBox the presenter of the program's boxes.
void InstallMessageBoxes();

// Shows the box and returns the button chosen (closing it with Escape
// answers Cancel, else No, else OK).
TMsgAnswer ShowMessageBox(const TMessageBoxRequest& req);
