/*
 * Writes one log entry to Android's system log, or to stderr on other platforms.
 */
#include "app/PlatformLog.h"

#ifdef __ANDROID__
#include <android/log.h>
#else
#include <cstdio>
#endif

#ifdef __ANDROID__
void platformLog(LogPriority priority, const char* tag, const char* text) {
    // Indexed by the enum's value, so the entries must keep the order of LogPriority.
    static constexpr int kAndroidPriorities[] = {ANDROID_LOG_DEBUG, ANDROID_LOG_INFO, ANDROID_LOG_WARN,
                                                 ANDROID_LOG_ERROR};
    __android_log_write(kAndroidPriorities[static_cast<int>(priority)], tag, text);
}
#else
void platformLog(LogPriority priority, const char* tag, const char* text) {
    // Same order as LogPriority: Warning has the value 2 and gives 'W'.
    static constexpr char kLetters[] = {'D', 'I', 'W', 'E'};
    std::fprintf(stderr, "%c/%s: %s\n", kLetters[static_cast<int>(priority)], tag, text);
}
#endif
