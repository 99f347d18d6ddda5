// Half as bright.
vec4 effect(vec2 uv) {
    vec4 c = texel(uv);
    return vec4(c.rgb * 0.5, c.a);
}
