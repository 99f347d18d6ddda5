// Narrows the picture towards its top. arg1: the part of the width that is lost there.
vec4 effect(vec2 uv) {
    float inset = arg1 / 2.0 * (1.0 - uv.y);
    vec4 c = texel(vec2((uv.x - inset) / max(1.0 - 2.0 * inset, kTiny), uv.y));
    return uv.x < inset || uv.x >= 1.0 - inset ? vec4(0.0) : tinted(c);
}
