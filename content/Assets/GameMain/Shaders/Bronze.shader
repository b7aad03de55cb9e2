// The drums, their figures and their ears: unfired clay until there is an alloy, then cast bronze.
uniform float _tong;             // = 0
uniform float _xi;               // = 0
uniform float _qian;             // = 0
uniform float _Patina;           // = 0.2
uniform float _ClayFill;         // = 0.45
uniform sampler2D _WearMap;
uniform sampler2D _Text;
uniform float _TextButton;       // = 0
uniform vec4 _TextRect;          // = 0.5 0.5 1 1
uniform float _Outlinebutton;    // = 0
uniform float _Insideglowbutton; // = 0

// _tong, _xi and _qian are the shares of copper, tin and lead. Tin turns copper golden, then pale; lead greys it.
vec3 AlloyColor(vec3 shares) {
    vec3 color = mix(vec3(0.74, 0.29, 0.10), vec3(0.76, 0.50, 0.19), smoothstep(0.0, 0.11, shares.y));
    color = mix(color, vec3(0.78, 0.77, 0.72), smoothstep(0.11, 0.5, shares.y));
    return mix(color, vec3(0.20, 0.21, 0.23), min(shares.z * 1.5, 1.0));
}

#ifdef HAS_Text
// The stamp lies in _TextRect (middle, size). Whatever is opaque and not pale in its picture is cut in.
float StampInk(vec2 uv) {
    vec2 at = (uv - _TextRect.xy) / _TextRect.zw;
    vec4 texel = texture(_Text, at + 0.5);
    return smoothstep(0.15, 0.6, texel.a - texel.g) * step(max(abs(at.x), abs(at.y)), 0.5) * _TextButton;
}
#endif

void Finish(inout Surface surface) {
    // x is 1 on what stands proud and less in the recesses; y is a mottling about 0.5.
#ifdef HAS_WearMap
    vec2 wear = texture(_WearMap, MapUv()).rg;
#else
    vec2 wear = vec2(0.92, Noise(surface.position * 45.0).r * 0.6 + 0.2);
#endif
#ifdef VERTEX_COLORS
    wear.x *= vColor.r;
#endif
    float total = _tong + _xi + _qian;
    float metal = smoothstep(0.0, 0.5, total);
    vec3 shares = vec3(_tong, _xi, _qian) / max(total, 0.001);

    vec3 clay = mix(vec3(0.33, 0.185, 0.10), vec3(0.47, 0.31, 0.18), wear.y) * (0.25 + 0.95 * wear.x * wear.x * wear.x);
    float rubbed = smoothstep(0.55, 1.0, wear.x);
    vec3 bronze = AlloyColor(shares) * mix(0.34, 1.0, rubbed) * (1.2 - 0.2 * wear.y - 0.75 * max(_Patina - 0.2, 0.0));
    float patina = smoothstep(-0.05, 0.4, _Patina * 0.8 + wear.y * 0.4 - wear.x * 1.3 + 0.45) * metal;
    vec3 verdigris = mix(vec3(0.022, 0.042, 0.032), vec3(0.06, 0.135, 0.095), wear.y * wear.y * 1.6);

    surface.albedo = mix(mix(clay, bronze, metal), verdigris, patina) * ToLinear(_Color.rgb);
    surface.metallic = metal * (1.0 - patina) * 0.94;
    surface.roughness = mix(0.9, 0.46 - 0.17 * rubbed + 0.45 * shares.z, metal * (1.0 - 0.8 * patina));
    // The gallery is lit for metal; clay takes less of that light, or its form would be washed out.
    surface.occlusion = min(wear.x + 0.15, 1.0) * mix(_ClayFill, 1.0, metal);

#ifdef HAS_Text
    float ink = StampInk(surface.uv);
    float lip = StampInk(surface.uv + _TextRect.zw * 0.01) - ink;
    surface.albedo = mix(surface.albedo * (1.0 + 0.7 * max(lip, 0.0)), vec3(0.24, 0.01, 0.006), ink);
    surface.metallic *= 1.0 - ink;
    surface.roughness = mix(surface.roughness, 0.9, ink);
#endif

    float edge = 1.0 - clamp(dot(surface.normal, surface.toEye), 0.0, 1.0);
    surface.emission += vec3(0.9, 0.6, 0.22) * (0.018 * _Insideglowbutton + 0.16 * edge * edge * edge * _Outlinebutton);
}
