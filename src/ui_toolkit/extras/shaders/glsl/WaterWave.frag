// Diagonal waves that run with the time. arg1: their height, in pixels.
vec4 effect(vec2 uv) {
    float time = mod(time_loop * 10.0, kFullTurn);
    return texel(uv + sin(time + (uv.x + uv.y) * 100.0) * arg1 * pixel());
}
