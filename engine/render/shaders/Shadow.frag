void main() {
    vec4 color = BaseColor();
    Write(color.rgb, color.a * (1.0 - Sunlight(FacingNormal())));
}
