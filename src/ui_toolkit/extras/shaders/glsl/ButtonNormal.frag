// The picture as it is.
vec4 effect(vec2 uv) {
    return tinted(texel(uv));
}
