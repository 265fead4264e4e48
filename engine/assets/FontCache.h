// TrueType fonts by asset path and size, opened once. A font that cannot be opened logs
// one error naming the path and the reason.
#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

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
