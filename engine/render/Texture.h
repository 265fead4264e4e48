// A picture. Its pixels are either given decoded or still being decoded on a worker thread
// (its size is known from the file's header); they are waited for on first use, then
// uploaded to the renderer, which keeps the only copy from then on. The upload can also go
// in steps ahead of the first draw (the texture made, then its rows copied in bands), so
// that no single frame pays for a large picture; a picture is drawn only once complete.
#pragma once

#include <future>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

enum class BlendMode { Normal, Additive };

// SDL's software renderer: its textures are surfaces in memory.
bool isSoftwareRenderer(SDL_Renderer* renderer);

// Pixels in the texture's format (ARGB8888), or why there are none.
struct DecodedPixels {
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };
    std::unique_ptr<SDL_Surface, FreeSurface> surface;
    bool opaque = false;
    std::string error;
};

class Texture {
public:
    // Takes ownership of the surface (any pixel format).
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface);
    // A picture of the given size whose pixels arrive later; until then nothing is drawn
    // without waiting for them.
    static std::shared_ptr<Texture> fromPendingPixels(int width, int height, std::future<DecodedPixels> pixels);
    // Converts a decoded surface (taking ownership) to the texture's format; thread-safe.
    static DecodedPixels convert(SDL_Surface* surface);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // Every pixel fully opaque: such pictures are drawn without blending, which is far
    // cheaper for large backgrounds. Waits for pending pixels.
    bool isOpaque();

    // The renderer's texture with every row uploaded, or null if it cannot be made. Waits
    // for pending pixels. A texture belongs to the first renderer that uses it.
    SDL_Texture* forRenderer(SDL_Renderer* renderer);

    // The first step of an upload: makes the renderer's texture, still empty (its size is
    // known before its pixels are). Returns whether this renderer's texture exists.
    bool makeFor(SDL_Renderer* renderer);
    // The next step: copies up to `rows` more rows of decoded pixels into the texture made;
    // waits for nothing. Returns the rows copied.
    int uploadRows(int rows);

    // The pixels are there (or known to be missing): using them will not wait.
    bool isDecoded() const;
    bool isMade() const { return texture_ != nullptr; }
    bool isUploaded() const { return texture_ != nullptr && uploadedRows_ == height_; }
    // Waits for pending pixels: why there are none, or empty when there are.
    const std::string& pixelProblem();
    // Pixels that stand in for ones that could not be decoded (takes ownership).
    void replacePixels(SDL_Surface* surface);

private:
    Texture(int width, int height) : width_(width), height_(height) {}
    void takePixels(DecodedPixels pixels);
    // Waits for pending pixels and takes them.
    void resolve();

    std::future<DecodedPixels> pending_;
    std::string problem_;
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int width_, height_;
    int uploadedRows_ = 0;
    bool opaque_ = false;
};

}  // namespace engine
