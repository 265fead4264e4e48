// A visit of rooms as the room selection makes it: from the selection into a room by the
// horizontal wipe, and back by the fade, each played until its transition is over.
// Run in a fresh process (`tidy_bench --visit-rss=WHAT`), it prints the resident memory
// left afterwards, so that one visit's memory is not mixed with another's.
#pragma once

#include <string>
#include <vector>

namespace bench {

// The option and its values: every room in turn, one room by class name, or rounds of every
// room (`rounds:N`, the resident set printed after each round).
inline constexpr const char* kVisitOption = "--visit-rss=";
inline constexpr const char* kEveryRoom = "all";
inline constexpr const char* kRounds = "rounds:";

// Visits, then prints the resident set in kilobytes; returns the exit status.
int visitAndPrintResidentKilobytes(const std::string& what);

// Runs this program with the option in a child process; the kilobytes it printed (one
// figure a round), or nothing if it failed.
std::vector<double> residentKilobytesAfterVisits(const std::string& what);
// The one figure of a visit, or -1.
double residentKilobytesAfterVisit(const std::string& what);

}  // namespace bench
