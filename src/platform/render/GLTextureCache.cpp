/*
 * Gives each texture a GL counterpart the first time it is bound and sends its pixels again when
 * its revision has moved on. The GL name lives in the texture's own slot, stamped with this
 * cache's number, and a release hook deletes it. That hook is shared by all textures, so only one
 * cache can be in service at a time.
 */
#include "platform/render/GLTextureCache.h"

#include "platform/render/MipLevels.h"
#include "platform/render/Texture.h"

#include <epoxy/gl.h>

namespace engine {

namespace {
unsigned NextContext() {
    static unsigned counter = 0;
    return ++counter;
}
}  // namespace

GLTextureCache::GLTextureCache() : _context(NextContext()) {
    // A local copy lets the hook capture the number alone and not a pointer to the cache.
    const unsigned context = _context;
    Texture::SetReleaseHook([context](const TextureGpuSlot& slot) {
        // A name from another context could belong to an unrelated texture here, so it is left
        // alone.
        if (slot.context == context && slot.name) glDeleteTextures(1, &slot.name);
    });
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    const unsigned char white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GLTextureCache::~GLTextureCache() {
    Texture::SetReleaseHook(nullptr);
    glDeleteTextures(1, &_white);
}

void GLTextureCache::Bind(const Texture* texture) {
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, _white);
        return;
    }
    TextureGpuSlot& slot = texture->GpuSlot();
    if (slot.context != _context || !slot.name) {
        // The whole slot is reset, so neither the name nor the revision of another context carries
        // over.
        slot = {};
        slot.context = _context;
        glGenTextures(1, &slot.name);
    }
    glBindTexture(GL_TEXTURE_2D, slot.name);
    if (slot.revision != texture->Revision()) Upload(*texture);
}

// Works on the texture currently bound, so Bind must have bound the slot's name first. Filter and
// wrap are applied here too, and thus take effect only along with an upload.
void GLTextureCache::Upload(const Texture& texture) {
    const bool point = texture.Filter() == FilterMode::Point;
    const GLint wrap = texture.Wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, texture.RawPixels().data());
    GLint minFilter = point ? GL_NEAREST : GL_LINEAR;
    if (texture.HasMipmaps()) {
        UploadMipLevels(texture);
        minFilter = point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    texture.GpuSlot().revision = texture.Revision();
}

// A mipmap filter needs the full chain down to 1x1, for example 5x2, 2x1, 1x1.
void GLTextureCache::UploadMipLevels(const Texture& texture) {
    int width = texture.Width(), height = texture.Height();
    std::span<const std::uint8_t> source = texture.RawPixels();
    for (int level = 1; width > 1 || height > 1; ++level) {
        _nextLevel.resize(static_cast<size_t>(NextMipSize(width)) * NextMipSize(height) * 4);
        DownsampleMip(source, width, height, _nextLevel);
        width = NextMipSize(width);
        height = NextMipSize(height);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, _nextLevel.data());
        // After the swap the finished level is the source and the older buffer takes the next one,
        // so input and output never overlap.
        _level.swap(_nextLevel);
        source = _level;
    }
}

}  // namespace engine
