#pragma once

// The program's entry, split out of main() for the tests.
namespace app {

// The window and its message loop; returns 0 in every case.
int RunWindow(int argc, char** argv);

// `lampe --script FILE`: the window without a display, driven by FILE.
int RunScript(const char* file, char* program);

}  // namespace app
