// The environment, blurred for each roughness along the third axis; see EnvironmentLight.cpp.
uniform highp sampler3D uReflections;

Surface ReadSurface(vec3 facing) {
    vec4 color = BaseColor();
    Surface surface = Surface(ToLinear(color.rgb), color.a, _Metallic, _Roughness, 1.0,
                              ToLinear(_EmissionColor.rgb) * _Emission, facing,
                              normalize(uEye.xyz - vPosition * uEye.w), vPosition, vUv);
#ifdef HAS_MetallicRoughnessMap
    vec4 finish = texture(_MetallicRoughnessMap, MapUv());
    surface.roughness *= finish.g;
    surface.metallic *= finish.b;
#endif
#ifdef HAS_OcclusionMap
    surface.occlusion = mix(1.0, texture(_OcclusionMap, MapUv()).r, _OcclusionStrength);
#endif
#ifdef HAS_EmissionMap
    surface.emission *= ToLinear(texture(_EmissionMap, MapUv()).rgb);
#endif
#ifdef HAS_NormalMap
    vec3 bump = texture(_NormalMap, MapUv()).xyz * 2.0 - 1.0;
    // Where a mip-map has averaged relief away the normal is short; that relief now shows as roughness.
    surface.roughness += max(0.97 - dot(bump, bump), 0.0) * 0.5;
    vec3 tangent = vTangent.xyz - facing * dot(facing, vTangent.xyz);
    tangent *= _NormalScale * inversesqrt(max(dot(tangent, tangent), 1e-12));
    surface.normal = normalize(tangent * bump.x + cross(facing, tangent) * (vTangent.w * bump.y) + facing * bump.z);
#endif
    return surface;
}

vec3 Reflection(vec3 direction, float roughness) {
    vec2 uv = 0.5 + 0.5 * direction.xz * inversesqrt(max(2.0 + 2.0 * direction.y, 1e-4));
    vec3 stored = ToLinear(textureLod(uReflections, vec3(uv, roughness), 0.0).rgb);
    return stored / (1.0 - stored * 0.97) * uExposure.y;
}

// What one light sends to the eye: Lambert's law, and a GGX highlight with visibility and Fresnel folded into one term.
vec3 Shade(Surface surface, vec3 diffuse, vec3 specular, vec3 toLight) {
    vec3 halfway = normalize(toLight + surface.toEye + 1e-6);
    float alpha = surface.roughness * surface.roughness;
    float facing = max(dot(surface.normal, halfway), 0.0);
    float grazing = dot(toLight, halfway);
    float spread = facing * facing * (alpha * alpha - 1.0) + 1.00001;
    float highlight = alpha * alpha / (spread * spread * max(grazing * grazing, 0.1) * (4.0 * alpha + 2.0));
    return (diffuse + specular * highlight) * max(dot(surface.normal, toLight), 0.0);
}

void main() {
    vec3 facing = FacingNormal();
    Surface surface = ReadSurface(facing);
#ifdef FINISH
    Finish(surface);
#endif
    surface.roughness = clamp(surface.roughness, 0.08, 1.0);
    vec3 diffuse = surface.albedo * (1.0 - surface.metallic);
    vec3 specular = mix(vec3(0.04), surface.albedo, surface.metallic);

    float edge = 1.0 - clamp(dot(surface.normal, surface.toEye), 0.0, 1.0);
    float gloss = 1.0 - surface.roughness;
    vec3 fresnel = mix(specular, vec3(1.0), edge * edge * edge * edge * gloss * gloss);
    vec3 mirrored = reflect(-surface.toEye, surface.normal);
    vec3 light = diffuse * Ambient(surface.normal) + fresnel * Reflection(mirrored, surface.roughness);
    light *= surface.occlusion;

    vec3 direct = vec3(0.0);
#ifdef SUN
    float sunlight = Sunlight(facing);
    direct += uSunColor.rgb * Shade(surface, diffuse, specular, uSunDirection.xyz) * sunlight;
    // Metal shows little but reflections, so what hides the sun must dim those too or it would seem to cast nothing.
    light *= mix(1.0, sunlight, 0.45 * surface.metallic * clamp(4.0 * dot(facing, uSunDirection.xyz), 0.0, 1.0));
#endif
#if LAMPS > 0
    for (int lamp = 0; lamp < LAMPS; ++lamp) {
        vec3 direction;
        vec3 arriving = LampLight(lamp, direction);
        direct += arriving * Shade(surface, diffuse, specular, direction);
    }
#endif
    Write(Expose(light + direct * (0.5 + 0.5 * surface.occlusion) + surface.emission), surface.alpha);
}
