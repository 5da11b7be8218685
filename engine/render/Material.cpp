/*
 * Keeps the texture, offset and scale of each property name in one slot: a setter creates the
 * whole slot on first use, while a getter only looks and answers a default for an absent name.
 */
#include "engine/render/Material.h"

namespace eng {

TexturePtr Material::texture(std::string_view property) const {
    auto it = slots_.find(property);
    return it == slots_.end() ? nullptr : it->second.texture;
}

void Material::setTexture(std::string_view property, TexturePtr tex) {
    auto it = slots_.find(property);
    // A new slot starts with offset (0, 0) and scale (1, 1), so a texture set alone is mapped
    // unchanged. Setting a null texture later keeps the slot with its offset and scale.
    if (it == slots_.end()) it = slots_.emplace(std::string(property), Slot{}).first;
    it->second.texture = std::move(tex);
}

Vec2 Material::textureOffset(std::string_view property) const {
    auto it = slots_.find(property);
    return it == slots_.end() ? Vec2(0, 0) : it->second.offset;
}

void Material::setTextureOffset(std::string_view property, const Vec2& offset) {
    auto it = slots_.find(property);
    if (it == slots_.end()) it = slots_.emplace(std::string(property), Slot{}).first;
    it->second.offset = offset;
}

Vec2 Material::textureScale(std::string_view property) const {
    auto it = slots_.find(property);
    return it == slots_.end() ? Vec2(1, 1) : it->second.scale;
}

void Material::setTextureScale(std::string_view property, const Vec2& scale) {
    auto it = slots_.find(property);
    if (it == slots_.end()) it = slots_.emplace(std::string(property), Slot{}).first;
    it->second.scale = scale;
}

}  // namespace eng
