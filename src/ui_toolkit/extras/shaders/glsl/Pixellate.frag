// Cells of one colour each. arg1: their size.
vec4 effect(vec2 uv) {
    return cellTexel(uv, vec2(max(arg1 / 3.333, kTiny)));
}
