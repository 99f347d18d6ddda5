// Coloured dots on black. arg1: the size of their cells.
vec4 effect(vec2 uv) {
    vec2 cell = vec2(max(arg1 / 3.333, kTiny));
    vec4 c = cellTexel(uv, cell);
    float inDot = step(distance(uv, cellCenter(uv, cell)), 0.9 * cell.x / 2.0);
    return vec4(c.rgb * inDot, c.a);
}
