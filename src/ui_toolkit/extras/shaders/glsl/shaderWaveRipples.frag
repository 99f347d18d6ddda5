// The picture seen through water: bent by the slope of the height field, and by a steady swell.

uniform sampler2D HeightField;
uniform float waveSin;
uniform float waveSinPower;
uniform vec2 waveTextureSize;
uniform vec2 argScale;
varying vec2 vLeft;
varying vec2 vRight;
varying vec2 vTop;
varying vec2 vBottom;

float height(vec2 uv) {
    return texture2D(HeightField, uv).r;
}

vec4 effect(vec2 uv) {
    float swell = sin(mod(waveSin + (uv.x + uv.y) * 100.0, kFullTurn)) * waveSinPower;
    vec2 slope = vec2(height(vLeft) - 2.0 * height(vRight), height(vTop) - 2.0 * height(vBottom));
    return tinted(texel(uv - 20.0 * slope * argScale + swell / waveTextureSize));
}
