// Huge pages for large runs. Publishing a large form touches hundreds of megabytes of heap, each
// page once, and on 4 KB pages a fifth of such a run is page faults. glibc's allocator puts its
// heap on the kernel's transparent huge pages when told so as the process starts (the
// glibc.malloc.hugetlb tunable, glibc 2.35 and later): a run of 100,000 controls then takes a
// fortieth of the page faults and two thirds of the time. A running program cannot be told any
// more, so RestartOnHugePages starts it again, at once and with the same arguments, with the
// tunable added. The restarted program calls ForgetHugePagesRestart first thing: it gives the
// environment back as it was, so that the programs it starts (browsers) see none of it.
#pragma once

// True when the kernel offers transparent huge pages to programs that ask, and the allocator
// can be told to ask.
bool HugePagesOffered();

// Starts the program (Argv as main got it) again on huge pages when they are offered and it is
// not the restarted program already; returns only when it did not restart. The program must not
// have done anything yet that a second start would do again (written, started, read input).
void RestartOnHugePages(char** Argv);

// Gives the environment back as it was before the restart; nothing when there was none. Called
// before RestartOnHugePages, which then knows not to restart again.
void ForgetHugePagesRestart();
