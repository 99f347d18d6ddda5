// One step of the wave equation, from the present field (uTexture) and the one before it.

uniform sampler2D uTexture;
uniform sampler2D HeightFieldB;
uniform int CauseRippleFlag;
uniform vec2 RippleOrigin;
// The size of one pixel of the field.
uniform vec2 argScale;
varying vec2 vTexCoord;

const float kDropRadius = 3.0;
const float kDropHeight = 0.5;
const float kDamping = 0.99;

float neighbour(float x, float y) {
    return texture2D(uTexture, vTexCoord + vec2(x, y) * argScale).r;
}

void main() {
    float around = neighbour(-1.0, 0.0) + neighbour(1.0, 0.0) + neighbour(0.0, -1.0) + neighbour(0.0, 1.0);
    float height = around / 2.0 - texture2D(HeightFieldB, vTexCoord).r;
    if (CauseRippleFlag == 1 && distance(RippleOrigin, vTexCoord / argScale) < kDropRadius) height = kDropHeight;
    gl_FragColor = vec4(vec3(height * kDamping), 1.0);
}
