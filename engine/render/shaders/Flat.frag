uniform sampler2D uPicture;

in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(uPicture, vUv);
#endif
    oColor = vec4(color.rgb * color.a, color.a);
}
