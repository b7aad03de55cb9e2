// The properties of Lit, and what a content shader's Finish may read and change.
uniform float _Metallic;          // = 0
uniform float _Roughness;         // = 0.6
uniform sampler2D _MetallicRoughnessMap;
uniform sampler2D _NormalMap;
uniform float _NormalScale;       // = 1
uniform sampler2D _OcclusionMap;
uniform float _OcclusionStrength; // = 1
uniform vec4 _EmissionColor;      // = 0 0 0 1
uniform float _Emission;          // = 1
uniform sampler2D _EmissionMap;

// Colours are linear; directions are unit vectors in world space.
struct Surface {
    vec3 albedo;
    float alpha;
    float metallic;
    float roughness;
    float occlusion; // 1 in the open, 0 deep in a recess
    vec3 emission;
    vec3 normal;
    vec3 toEye;
    vec3 position;
    vec2 uv; // the mesh's own, before tiling and offset
};

uniform highp sampler3D uNoise;

// Smooth noise from 0 to 1, with features about one unit across: four unrelated values for one look-up.
vec4 Noise(vec3 position) { return textureLod(uNoise, position / 8.0, 0.0); }

void Finish(inout Surface surface);
