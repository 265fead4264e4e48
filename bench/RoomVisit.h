// A visit of rooms as the room selection makes it: from the selection into a room by the
// horizontal wipe, and back by the fade, each played until its transition is over.
// Run in a fresh process (`tidy_bench --visit-rss=WHAT`), it prints the resident memory
// left afterwards, so that one visit's memory is not mixed with another's.
#pragma once

#include <string>

namespace bench {

// The option and its values: every room in turn, or one room by class name.
inline constexpr const char* kVisitOption = "--visit-rss=";
inline constexpr const char* kEveryRoom = "all";

// Visits, then prints the resident set in kilobytes; returns the exit status.
int visitAndPrintResidentKilobytes(const std::string& what);

// Runs this program with the option in a child process; the kilobytes it printed, or -1.
double residentKilobytesAfterVisit(const std::string& what);

}  // namespace bench
