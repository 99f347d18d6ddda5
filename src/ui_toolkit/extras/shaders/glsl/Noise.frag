// White noise that changes with the time. arg1: the strength.
vec4 effect(vec2 uv) {
    float n = fract(sin(dot(uv + time_loop, vec2(12.9898, 78.233))) * 43758.5453);
    vec4 c = texel(uv);
    return vec4(mix(c.rgb, vec3(n), arg1), c.a);
}
