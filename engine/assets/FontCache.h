// TrueType fonts by asset path and size, opened once. A font that cannot be opened logs
// one error naming the path and the reason.
#pragma once

#include <map>
#include <string>
#include <utility>

// SDL_ttf's own declaration of its font type, so that this header needs no SDL_ttf.
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier,modernize-use-using)

namespace engine {

class FontCache {
public:
    static FontCache& instance();
    ~FontCache();

    // Null when the font cannot be opened.
    TTF_Font* font(const std::string& assetPath, int pointSize);
    void removeAll();

private:
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace engine
