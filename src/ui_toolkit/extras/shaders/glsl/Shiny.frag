// One flash as timePI runs up from 0.
vec4 effect(vec2 uv) {
    float phase = 8.0 * timePI;
    vec4 c = texel(uv);
    return phase <= kFullTurn / 2.0 ? vec4(c.rgb * (1.0 + sin(phase) * 0.8), c.a) : c;
}
