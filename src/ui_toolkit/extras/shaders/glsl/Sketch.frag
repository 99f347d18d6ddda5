// Pencil lines along the edges in the picture. arg1: the strength.

float brightness(vec2 uv) {
    return dot(texel(uv).rgb, vec3(0.3, 0.59, 0.11));
}

// Three neighbouring pixels, the middle one counted twice.
float line(vec2 middle, vec2 along) {
    return brightness(middle - along) + 2.0 * brightness(middle) + brightness(middle + along);
}

vec4 effect(vec2 uv) {
    vec2 right = vec2(pixel().x, 0.0);
    vec2 down = vec2(0.0, pixel().y);
    vec2 gradient = vec2(line(uv + right, down) - line(uv - right, down),
                         line(uv + down, right) - line(uv - down, right));
    float edge = 2.0 * abs(length(gradient) - 0.5);
    return vec4(mix(texel(uv).rgb, vec3(edge), arg1), 1.0);
}
