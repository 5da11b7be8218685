#pragma once
// A material: a colour and named textures, each with an offset and a scale of
// its texture coordinates. Materials are shared (a body material serves every
// renderer that holds it), so a change shows on all of them at once.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace eng {

class Material {
public:
    static constexpr const char* kMainTex = "_MainTex";

    Material() = default;
    explicit Material(std::string n, Color c = {1, 1, 1, 1}) : name(std::move(n)), color(c) {}

    std::string name;
    Color color{1, 1, 1, 1};   // multiplies the main texture
    bool unlit = false;        // ignores lights and shadows
    bool transparent = false;  // blended by alpha, drawn after the opaque ones
    float shininess = 0.0f;    // 0: no highlight

    // Texture properties by name; an unknown name reads as none.
    TexturePtr texture(std::string_view property) const;
    void setTexture(std::string_view property, TexturePtr tex);
    Vec2 textureOffset(std::string_view property) const;
    void setTextureOffset(std::string_view property, const Vec2& offset);
    Vec2 textureScale(std::string_view property) const;   // (1, 1) unless set
    void setTextureScale(std::string_view property, const Vec2& scale);

    TexturePtr mainTexture() const { return texture(kMainTex); }
    void setMainTexture(TexturePtr tex) { setTexture(kMainTex, std::move(tex)); }
    Vec2 mainTextureOffset() const { return textureOffset(kMainTex); }
    void setMainTextureOffset(const Vec2& o) { setTextureOffset(kMainTex, o); }
    Vec2 mainTextureScale() const { return textureScale(kMainTex); }
    void setMainTextureScale(const Vec2& s) { setTextureScale(kMainTex, s); }

private:
    struct Slot {
        TexturePtr texture;
        Vec2 offset{0, 0};
        Vec2 scale{1, 1};
    };
    std::map<std::string, Slot, std::less<>> slots_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng
