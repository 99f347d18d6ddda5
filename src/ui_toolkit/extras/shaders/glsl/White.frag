// arg1: the brightness that is added.
vec4 effect(vec2 uv) {
    vec4 c = texel(uv);
    return vec4(c.rgb + arg1, c.a);
}
