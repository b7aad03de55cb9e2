uniform vec4 _EmissionColor; // = 0 0 0 1
uniform float _Emission;     // = 1

void main() {
    vec4 color = BaseColor();
    vec3 normal = FacingNormal();
    vec3 light = Ambient(normal);
#ifdef SUN
    light += uSunColor.rgb * (max(dot(normal, uSunDirection.xyz), 0.0) * Sunlight(normal));
#endif
#if LAMPS > 0
    for (int lamp = 0; lamp < LAMPS; ++lamp) {
        vec3 direction;
        vec3 arriving = LampLight(lamp, direction);
        light += arriving * max(dot(normal, direction), 0.0);
    }
#endif
    Write(Expose(ToLinear(color.rgb) * light + ToLinear(_EmissionColor.rgb) * _Emission), color.a);
}
