/*
 * Passes the result of MIRELProject::game() and the command line to runInWindow, whose result is
 * the exit code.
 */
#include "mirel/MIRELProject.h"

#include "runtime/host/window/WindowMain.h"

int main(int argc, char** argv) { return runtime::host::window::runInWindow(mirel::MIRELProject::game(), argc, argv); }
