// A mesh in one colour, for shadow maps and outlines.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;

uniform mat4 uToClip;
uniform vec2 uSwell; // how far to push the silhouette outwards, in clip space

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
#ifdef SWELL
    vec4 normal = uToClip * vec4(aNormal, 0.0);
    vec2 outwards = (normal.xy * gl_Position.w - gl_Position.xy * normal.w) / max(uSwell, 1e-9);
    gl_Position.xy += outwards * inversesqrt(max(dot(outwards, outwards), 1e-12)) * uSwell * gl_Position.w;
#endif
}
