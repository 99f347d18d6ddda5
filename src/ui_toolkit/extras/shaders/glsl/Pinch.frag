// Swells the middle of the picture, or shrinks it when arg1 is negative.
vec4 effect(vec2 uv) {
    vec2 offset = uv - kCenter;
    return texel(kCenter + offset * (1.0 - arg1 * (0.5 - length(offset)) / 0.5));
}
