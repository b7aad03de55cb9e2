// What every material has: a colour, ways to cut it away, and haze.
uniform vec4 _Color;      // = 1 1 1 1
uniform vec4 _TintColor;  // = 1 1 1 1
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST; // = 1 1 0 0
uniform float _Cutoff;    // = 0
uniform float _Reveal;    // = 1
uniform float _RevealTip; // = 0

in vec3 vPosition;
in vec3 vNormal;
in vec4 vTangent;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

vec2 MapUv() { return vUv * _MainTex_ST.xy + _MainTex_ST.zw; }

// In display colours. Discards what is cut away.
vec4 BaseColor() {
    vec4 color = _Color * _TintColor;
#ifdef VERTEX_COLORS
    color *= vColor;
#endif
#ifdef HAS_MainTex
    vec4 texel = texture(_MainTex, MapUv(), -0.3); // Textures are multiplied by their alpha.
    color *= vec4(texel.rgb / max(texel.a, 0.002), texel.a);
#endif
#ifdef HAS_Cutoff
    if (color.a < _Cutoff) discard;
#endif
#ifdef HAS_Reveal
    if (_Reveal <= 0.0 || vUv.x + abs(2.0 * vUv.y - 1.0) * _RevealTip > _Reveal + 1e-4) discard;
#endif
    return color;
}

// Adds haze and writes the pixel, its colour multiplied by its alpha.
void Write(vec3 color, float alpha) {
#ifdef HAZE
    float clear = 1.0 - clamp((distance(vPosition, uHazeOrigin.xyz) - uExposure.z) * uExposure.w, 0.0, 1.0);
    clear *= clear;
#ifdef ADDITIVE
    alpha *= clear;
#else
    color = mix(uHazeColor.rgb, color, clear);
#endif
#endif
#if defined(ADDITIVE)
    oColor = vec4(color * alpha, 0.0);
#elif defined(TRANSPARENT)
    oColor = vec4(color * alpha, alpha);
#else
    oColor = vec4(color, 1.0);
#endif
}
