// Lights, shadow and exposure, for the materials that take light.
uniform highp sampler2DShadow uShadowMap;
#if LAMPS > 0
// Three to a lamp: position and 1 / range squared (direction and 0 if directional); colour and the cone's offset;
// the cone's axis, scaled.
uniform vec4 uLamps[LAMPS * 3];

vec3 LampLight(int lamp, out vec3 direction) {
    vec4 place = uLamps[lamp * 3];
    vec4 color = uLamps[lamp * 3 + 1];
    vec3 offset = place.xyz - vPosition * sign(place.w);
    float squared = max(dot(offset, offset), 1e-8);
    direction = offset * inversesqrt(squared);
    float fade = max(1.0 - squared * place.w, 0.0) *
                 clamp(dot(direction, uLamps[lamp * 3 + 2].xyz) + color.w, 0.0, 1.0);
    return color.rgb * (fade * fade);
}
#endif

vec3 FacingNormal() {
#ifdef TWO_SIDED
    return normalize(gl_FrontFacing ? vNormal : -vNormal);
#else
    return normalize(vNormal);
#endif
}

// 1 in full sun, down to 0 in shadow.
float Sunlight(vec3 normal) {
#ifdef SHADOW
    vec3 at = (uWorldToShadow * vec4(vPosition + normal * uShadow.z, 1.0)).xyz;
    at.z = min(at.z, 1.0);
#ifdef SOFT_SHADOW
    float blur = uShadow.y;
    float lit = (texture(uShadowMap, at + vec3(0.0, blur, 0.0)) +
                 texture(uShadowMap, at + vec3(0.87 * blur, -0.5 * blur, 0.0)) +
                 texture(uShadowMap, at + vec3(-0.87 * blur, -0.5 * blur, 0.0))) / 3.0;
#else
    float lit = texture(uShadowMap, at);
#endif
    vec2 fromCentre = abs(at.xy - 0.5);
    float inside = clamp((0.5 - max(fromCentre.x, fromCentre.y)) * 50.0, 0.0, 1.0);
    return 1.0 - (1.0 - lit) * uShadow.x * inside;
#else
    return 1.0;
#endif
}

vec3 Ambient(vec3 normal) {
    vec4 n = vec4(normal, 1.0);
    return max(vec3(dot(uAmbient[0], n), dot(uAmbient[1], n), dot(uAmbient[2], n)), 0.0);
}

// Light to display colour. Below the knee nothing changes; above it the brightest channel eases towards 1 and the
// others follow it to white, so a highlight keeps its hue.
vec3 Expose(vec3 light) {
    const float knee = 0.6;
    light *= uExposure.x;
    float peak = max(max(light.r, light.g), max(light.b, knee));
    float eased = 1.0 - (1.0 - knee) * (1.0 - knee) / (peak + 1.0 - 2.0 * knee);
    float excess = 0.2 * (peak - eased);
    return ToDisplay(max(mix(light * (eased / peak), vec3(eased), excess / (excess + 1.0)), 0.0));
}
