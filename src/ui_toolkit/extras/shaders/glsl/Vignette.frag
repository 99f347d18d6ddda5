// Darkens and fades away from the centre. arg1: 1 less the distance at which nothing is left.
vec4 effect(vec2 uv) {
    return texel(uv) * (1.0 - smoothstep(0.0, max(1.0 - arg1, kTiny), distance(uv, kCenter)));
}
