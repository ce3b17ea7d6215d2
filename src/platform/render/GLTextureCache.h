#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Texture;

// Keeps textures on the GPU: uploads a texture (with its mipmap levels, made on the CPU)
// the first time it is bound and again after each Apply, and deletes its GL texture when the
// texture goes away.
class GLTextureCache {
public:
    GLTextureCache();
    ~GLTextureCache();
    GLTextureCache(const GLTextureCache&) = delete;
    GLTextureCache& operator=(const GLTextureCache&) = delete;

    // Binds to texture unit 0; null binds plain white.
    void Bind(const Texture* texture);

private:
    void Upload(const Texture& texture);
    void UploadMipLevels(const Texture& texture);

    unsigned _context;
    unsigned _white = 0;
    std::vector<std::uint8_t> _level, _nextLevel;  // kept, so that repeated uploads allocate nothing
};

}  // namespace engine
