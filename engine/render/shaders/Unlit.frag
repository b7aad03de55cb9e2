void main() {
    vec4 color = BaseColor();
    Write(color.rgb, color.a);
}
