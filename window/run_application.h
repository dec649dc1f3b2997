// The program's main routine.
#pragma once

// Creates the application and the main window FrmCB3 and runs the event loop until the window
// closes. An exception that reaches the loop is shown in a message box (any other exception as
// one with an empty message). Returns 0 in every case.
int runApplication();
