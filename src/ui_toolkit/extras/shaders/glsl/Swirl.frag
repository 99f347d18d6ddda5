// Twists the picture, most at its centre. arg1: the angle there, in units of 8 radians.
vec4 effect(vec2 uv) {
    vec2 offset = uv - kCenter;
    float percent = max(1.0 - length(offset), 0.0);
    float angle = percent * percent * arg1 * 8.0;
    return texel(kCenter + mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * offset);
}
