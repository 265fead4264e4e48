// SDL_mixer, opened when the game first calls into it (after the window's first frame):
// the functions of it the game calls, each forwarded to the library's own.
#include "engine/assets/LateLibrary.h"

#include <SDL_mixer.h>

namespace {
// Shared by every entry below, so they all resolve against one library. The name carries the
// runtime version suffix, which is present without the development package's plain .so link.
engine::LateLibrary mixer("libSDL2_mixer-2.0.so.0");
}  // namespace

// Each entry gives the library, return type, name, parameters, the same parameters as call
// arguments, and last a value of the return type. That value is one the callers already handle: -1
// from Mix_OpenAudio sends openMixer down its failure path, 0 from Mix_Init lacks the MP3 bit,
// null from Mix_LoadMUS makes playMusic log an error, and -1 from Mix_GroupAvailable makes
// startOnFreeChannel give up. Keep to this when adding an entry, and match the declaration in
// SDL_mixer.h exactly, because the same name is already declared there.
TIDY_LATE_FUNCTION(mixer, int, Mix_Init, (int flags), (flags), 0)
TIDY_LATE_FUNCTION(mixer, void, Mix_Quit, (), (), void())
TIDY_LATE_FUNCTION(mixer, int, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunkSize),
                   (frequency, format, channels, chunkSize), -1)
TIDY_LATE_FUNCTION(mixer, void, Mix_CloseAudio, (), (), void())
TIDY_LATE_FUNCTION(mixer, int, Mix_QuerySpec, (int* frequency, Uint16* format, int* channels),
                   (frequency, format, channels), 0)
TIDY_LATE_FUNCTION(mixer, int, Mix_AllocateChannels, (int channels), (channels), 0)
TIDY_LATE_FUNCTION(mixer, Mix_Chunk*, Mix_LoadWAV_RW, (SDL_RWops * source, int freeSource), (source, freeSource),
                   nullptr)
TIDY_LATE_FUNCTION(mixer, Mix_Chunk*, Mix_QuickLoad_RAW, (Uint8 * bytes, Uint32 length), (bytes, length), nullptr)
TIDY_LATE_FUNCTION(mixer, void, Mix_FreeChunk, (Mix_Chunk * chunk), (chunk), void())
TIDY_LATE_FUNCTION(mixer, Mix_Music*, Mix_LoadMUS, (const char* file), (file), nullptr)
TIDY_LATE_FUNCTION(mixer, void, Mix_FreeMusic, (Mix_Music * music), (music), void())
TIDY_LATE_FUNCTION(mixer, Mix_MusicType, Mix_GetMusicType, (const Mix_Music* music), (music), MUS_NONE)
TIDY_LATE_FUNCTION(mixer, double, Mix_MusicDuration, (Mix_Music * music), (music), -1.0)
TIDY_LATE_FUNCTION(mixer, int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops), (channel, chunk, loops), -1)
TIDY_LATE_FUNCTION(mixer, int, Mix_PlayMusic, (Mix_Music * music, int loops), (music, loops), -1)
TIDY_LATE_FUNCTION(mixer, int, Mix_Playing, (int channel), (channel), 0)
TIDY_LATE_FUNCTION(mixer, int, Mix_PlayingMusic, (), (), 0)
TIDY_LATE_FUNCTION(mixer, int, Mix_PausedMusic, (), (), 0)
TIDY_LATE_FUNCTION(mixer, void, Mix_PauseMusic, (), (), void())
TIDY_LATE_FUNCTION(mixer, void, Mix_ResumeMusic, (), (), void())
TIDY_LATE_FUNCTION(mixer, int, Mix_HaltChannel, (int channel), (channel), 0)
TIDY_LATE_FUNCTION(mixer, int, Mix_HaltMusic, (), (), 0)
TIDY_LATE_FUNCTION(mixer, Mix_Chunk*, Mix_GetChunk, (int channel), (channel), nullptr)
TIDY_LATE_FUNCTION(mixer, int, Mix_GroupAvailable, (int tag), (tag), -1)
TIDY_LATE_FUNCTION(mixer, int, Mix_SetPanning, (int channel, Uint8 left, Uint8 right), (channel, left, right), 0)
TIDY_LATE_FUNCTION(mixer, int, Mix_Volume, (int channel, int volume), (channel, volume), 0)
