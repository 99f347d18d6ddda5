// arg1: how much of the colour is taken away.
vec4 effect(vec2 uv) {
    vec4 c = texel(uv);
    return vec4(mix(c.rgb, vec3(luminance(c.rgb)), arg1), c.a);
}
