// Black dots on white, larger where the picture is darker. arg1: the cell, in tenths of the width.
vec4 effect(vec2 uv) {
    float side = max(arg1 / 10.0, kTiny);
    vec2 cell = vec2(side, side * pixel().y / pixel().x);
    float radius = 0.5 * (1.0 - luminance(cellTexel(uv, cell).rgb));
    float fromCenter = length((uv - cellCenter(uv, cell)) / cell);
    return vec4(vec3(step(radius, fromCenter)), 1.0);
}
