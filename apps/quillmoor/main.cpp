/*
 * Passes the result of quillmoor() and the command line to runInWindow, whose result is the exit
 * code.
 */
#include "escape/Quillmoor.h"

#include "runtime/host/window/WindowMain.h"

int main(int argc, char** argv) { return runtime::host::window::runInWindow(escape::quillmoor(), argc, argv); }
