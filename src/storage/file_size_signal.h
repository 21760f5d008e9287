#pragma once
// Called first thing in main() by the program and each of its tools. A file-size limit
// (`ulimit -f`) ends a process by SIGXFSZ as soon as a write passes it, in the middle of a save
// or a print: unsaved edits gone, a temporary file left behind. Ignored, the signal leaves the
// write to fail with EFBIG, and the checked saves report that and keep the earlier file.
// Header only, so the simulated radio, which links no program code, calls it too.

#include <csignal>

inline void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }
