// Grey.
vec4 effect(vec2 uv) {
    vec4 c = texel(uv);
    return vec4(vec3(average(c.rgb)), c.a);
}
