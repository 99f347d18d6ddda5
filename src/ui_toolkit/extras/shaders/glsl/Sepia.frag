// The brown of an old photograph. arg1: the strength.
vec4 effect(vec2 uv) {
    const vec3 kTone = vec3(215.0, 172.0, 24.0) / 256.0;
    vec4 c = texel(uv);
    vec3 toned = mix(vec3(luminance(c.rgb)), c.rgb, 0.3) * kTone;
    vec3 faded = mix(toned, vec3(luminance(toned)), 0.6);
    return vec4(mix(c.rgb, faded, arg1), c.a);
}
