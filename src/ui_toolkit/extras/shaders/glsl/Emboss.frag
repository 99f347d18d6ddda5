// A grey relief. arg1: both the strength and the grey of flat areas.
vec4 effect(vec2 uv) {
    float relief = average(arg1 - 5.0 * texel(uv - pixel()).rgb + 5.0 * texel(uv + pixel()).rgb);
    vec4 c = texel(uv);
    return vec4(mix(c.rgb, vec3(relief), arg1), c.a);
}
