// Anti-aliasing after the fact: finds the direction of an edge from four corners and blurs along it.
// Without FILTER, for a picture that was multisampled, it only copies.
uniform sampler2D uPicture;
uniform vec2 uTexel;

in vec2 vUv;
out vec4 oColor;

float Brightness(float x, float y) {
    return dot(textureLod(uPicture, vUv + vec2(x, y) * uTexel, 0.0).rgb, vec3(0.35, 0.55, 0.1));
}

void main() {
#ifdef FILTER
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 size = abs(along);
    float contrast = max(size.x, size.y);
    // The nearer an edge is to level or upright, the longer its steps and the further the blur must reach.
    float reach = min(0.4 * contrast / (min(size.x, size.y) + 0.02), 1.3) * clamp(contrast * 16.0 - 0.8, 0.0, 1.0);
    vec2 offset = along * (reach / (contrast + 1e-4)) * uTexel;
    oColor = 0.5 * (textureLod(uPicture, vUv + offset, 0.0) + textureLod(uPicture, vUv - offset, 0.0));
#else
    oColor = textureLod(uPicture, vUv, 0.0);
#endif
}
