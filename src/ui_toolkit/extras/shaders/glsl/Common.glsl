// Put in front of every effect. An effect works on colours that are not premultiplied, and on coordinates
// from (0, 0) at the picture's top left to (1, 1) at its bottom right, wherever in a sheet the picture lies.

uniform sampler2D uTexture;
uniform vec2 textureSize;
uniform vec2 texCoordLeftTop;
uniform vec2 texCoordRightBottom;
uniform float arg1;
uniform float arg2;
uniform float arg3;
uniform float time_loop;
uniform float timePI;
varying vec2 vTexCoord;
varying vec4 vTint;

const vec2 kCenter = vec2(0.5);
const float kFullTurn = 6.283184;
// Stands in for a divisor of zero.
const float kTiny = 0.0001;
// Mipmap biases: the engine's own, and one for coordinates that jump, where a coarse level would show as seams.
const float kUsualDetail = -0.5;
const float kFullDetail = -16.0;

vec4 effect(vec2 uv);

vec2 toPicture(vec2 texCoord) {
    return (texCoord - texCoordLeftTop) / (texCoordRightBottom - texCoordLeftTop);
}

// The size of one pixel of the picture.
vec2 pixel() {
    return 1.0 / (textureSize * (texCoordRightBottom - texCoordLeftTop));
}

// Beyond the picture its edge goes on, so that its neighbours in a sheet stay out of sight.
vec4 premultipliedTexel(vec2 uv, float detail) {
    vec2 inside = clamp(uv, pixel() / 2.0, 1.0 - pixel() / 2.0);
    return texture2D(uTexture, mix(texCoordLeftTop, texCoordRightBottom, inside), detail);
}

vec4 unpremultiplied(vec4 color) {
    return vec4(color.rgb / max(color.a, kTiny), color.a);
}

vec4 texel(vec2 uv) {
    return unpremultiplied(premultipliedTexel(uv, kUsualDetail));
}

vec2 cellCenter(vec2 uv, vec2 cell) {
    return (floor(uv / cell) + 0.5) * cell;
}

vec4 cellTexel(vec2 uv, vec2 cell) {
    return unpremultiplied(premultipliedTexel(cellCenter(uv, cell), kFullDetail));
}

float luminance(vec3 rgb) {
    return dot(rgb, vec3(0.2125, 0.7154, 0.0721));
}

float average(vec3 rgb) {
    return (rgb.r + rgb.g + rgb.b) / 3.0;
}

// In the colour of the node.
vec4 tinted(vec4 color) {
    return vec4(color.rgb * unpremultiplied(vTint).rgb, color.a);
}

// Every effect fades with its node.
void main() {
    vec4 color = clamp(effect(toPicture(vTexCoord)), 0.0, 1.0);
    gl_FragColor = vec4(color.rgb, 1.0) * color.a * vTint.a;
}
