#pragma once

#include "system/platform.h"

// The whole life of the program: prepares the system, creates the backend,
// starts the controller thread and the poll timer, loads and connects the
// scene, restores the persisted state, runs the event loop and finally stops
// the threads before anything they use is destroyed.
namespace Terminal {

int run(int &argc, char **argv, const Platform &platform);

} // namespace Terminal
