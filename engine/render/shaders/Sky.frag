uniform mat3 uScreenToWorld; // (u, v, 1) to a direction
uniform vec4 uSky[4];        // zenith and the sun's glow; horizon; ground; clouds and their cover
uniform sampler2D uClouds;

in vec2 vUv;
out vec4 oColor;

void main() {
    vec3 direction = normalize(uScreenToWorld * vec3(vUv, 1.0));
    // The same gradient as SkyColor in EnvironmentLight.cpp.
    float low = 1.0 - abs(direction.y);
    low *= low;
    low *= low;
    vec3 color = direction.y > 0.0 ? mix(uSky[0].rgb, uSky[1].rgb, low) : mix(uSky[2].rgb, uSky[1].rgb, low * low);
#ifdef CLOUDS
    float height = max(direction.y, 0.0);
    vec2 density = texture(uClouds, direction.xz / (height + 0.18) * 0.16).rg;
    float cover = smoothstep(0.0, 0.3, density.r - 0.85 + 0.7 * uSky[3].a);
    color = mix(color, uSky[3].rgb * (1.0 - 0.22 * cover * density.g), cover * min(height * 7.0, 0.92));
#endif
#ifdef HAZE
    color = mix(color, uHazeColor.rgb, direction.y > 0.0 ? low * low * low * low : 1.0);
#endif
    float away = 1.0 - dot(direction, uSunDirection.xyz);
    float glow = uSky[0].a * (0.5 / (1.0 + away * 14.0) + 1.5 / (1.0 + away * 900.0));
    color += (1.0 - color) * min(uSunColor.rgb * glow * clamp(direction.y * 12.0, 0.0, 1.0), 1.0);
    // Half a step of noise hides the bands of a slow gradient.
    oColor = vec4(color + (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 255.0, 1.0);
}
