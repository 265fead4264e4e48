// A shared library opened on the first call into it instead of at launch. The window's
// first frame needs neither the fonts' nor the sound's libraries, and loading them (with
// the many codec and font libraries they pull in) at launch delays that frame more than
// anything the game itself does before it.
//
// TIDY_LATE_FUNCTION defines a function of the library's header as a forwarder to the
// library's own, resolved on its first call; with the library or the function missing it
// returns `failed` (the library's own failure value), with SDL's error set.
#pragma once

#include <mutex>

namespace engine {

class LateLibrary {
public:
    explicit LateLibrary(const char* fileName) : fileName_(fileName) {}

    // Null, with SDL's error set, when the library or the function cannot be found.
    template <typename Function>
    Function* function(const char* name) {
        return reinterpret_cast<Function*>(symbol(name));
    }

private:
    void* symbol(const char* name);

    const char* fileName_;
    std::once_flag opened_;
    // Kept open to the end of the process: forwarders hold functions of it.
    void* handle_ = nullptr;
};

}  // namespace engine

#define TIDY_LATE_FUNCTION(library, Result, name, parameters, arguments, failed) \
    extern "C" Result name parameters {                                          \
        static auto* const target = (library).function<decltype(name)>(#name);   \
        return target ? target arguments : (failed);                             \
    }
