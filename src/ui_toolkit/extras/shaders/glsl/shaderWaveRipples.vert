// The standard vertex stage, plus the four places around the vertex at which the height field is read.

attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aTint;
uniform mat3 uProjection;
uniform vec2 texCoordLeftTop;
uniform vec2 texCoordRightBottom;
uniform vec2 argScale;
varying vec2 vTexCoord;
varying vec4 vTint;
varying vec2 vLeft;
varying vec2 vRight;
varying vec2 vTop;
varying vec2 vBottom;

void main() {
    gl_Position = vec4((uProjection * vec3(aPosition, 1.0)).xy, 0.0, 1.0);
    vTexCoord = aTexCoord;
    vTint = aTint;

    vec2 uv = (aTexCoord - texCoordLeftTop) / (texCoordRightBottom - texCoordLeftTop);
    vec2 reach = 5.0 * argScale;
    vLeft = uv - vec2(reach.x, 0.0);
    vRight = uv + vec2(reach.x, 0.0);
    vTop = uv - vec2(0.0, reach.y);
    vBottom = uv + vec2(0.0, reach.y);
}
