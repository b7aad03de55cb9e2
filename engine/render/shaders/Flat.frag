uniform sampler2D uPicture;

in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
    vec4 color = vec4(vColor.rgb * vColor.a, vColor.a);
#ifdef TEXTURED
    // The bias keeps a picture that is shown a little smaller than it was made from dropping to half its detail.
    color *= texture(uPicture, vUv, -0.45);
#endif
    oColor = color;
}
