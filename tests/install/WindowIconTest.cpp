// The icon the window shows: the installed icon's picture, built into the game.
#include "app/install/WindowIcon.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/WindowRuntime.h"
#include "engine/runtime/Director.h"
#include "support/FileBytes.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

TEST(WindowIcon, IsTheInstalledIconsPicture) {
    EXPECT_EQ(windowIconPng(), fileBytes(TIDY_ICON_PNG));
    // The stream reads the built-in bytes in place. The 1 passed to the loader makes it close the
    // stream, even on failure, so only the surface is freed here.
    SDL_RWops* stream = SDL_RWFromConstMem(windowIconPng().data(), static_cast<int>(windowIconPng().size()));
    SDL_Surface* icon = IMG_LoadTyped_RW(stream, 1, "PNG");
    ASSERT_NE(icon, nullptr) << SDL_GetError();
    EXPECT_EQ(icon->w, 256);
    EXPECT_EQ(icon->h, 256);
    SDL_FreeSurface(icon);
}

TEST(WindowIcon, TheWindowTakesItAndRefusesWhatIsNoPictureWithOneErrorLine) {
    // Set before the runtime is made, since SDL picks its driver when video starts; the dummy
    // driver needs no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    WindowRuntime runtime;
    if (!runtime.isReady()) GTEST_SKIP() << runtime.error();
    std::vector<std::string> errors;
    LogSink previous = setLogSink([&](LogKind kind, std::string_view text) {
        if (kind == LogKind::Error) errors.emplace_back(text);
    });
    runtime.setWindowIcon(std::string(windowIconPng()));
    Director::getInstance()->setOpenGLView(View::create("Tidy House"));
    const bool opened = runtime.window() != nullptr;
    const bool refused = opened && !runtime.window()->setIcon("not a picture");
    // Put back before the first ASSERT, which would leave the test at once and keep a sink that
    // writes to the dead errors vector.
    setLogSink(std::move(previous));
    ASSERT_TRUE(opened);
    EXPECT_TRUE(refused);
    // The one line belongs to the refused text, so the real icon logged no error.
    ASSERT_EQ(errors.size(), 1u) << "the built-in icon is taken without a word";
    EXPECT_EQ(errors[0].rfind("cannot set the window's icon: ", 0), 0u) << errors[0];
}
