// Nine taps along the diagonal. arg1: half their distance, in pixels.

vec4 pair(vec2 uv, float k) {
    vec2 offset = k * 2.0 * arg1 * pixel();
    return texel(uv - offset) + texel(uv + offset);
}

vec4 effect(vec2 uv) {
    return 0.16 * texel(uv) + 0.15 * pair(uv, 1.0) + 0.12 * pair(uv, 2.0) + 0.09 * pair(uv, 3.0) +
           0.05 * pair(uv, 4.0);
}
