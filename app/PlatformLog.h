// The platform's log, as a phone's system log keeps it: a priority, a tag and the text.
// The Android system log on a phone; elsewhere one "P/TAG: TEXT" line on stderr.
#pragma once

enum class LogPriority { Debug, Info, Warning, Error };

void platformLog(LogPriority priority, const char* tag, const char* text);
