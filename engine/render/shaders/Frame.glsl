// What every shader of a camera's pass knows. The layout matches FrameUniforms in paint/CameraPainter.cpp.
layout(std140) uniform Frame {
    mat4 uViewProjection;
    mat4 uWorldToShadow;
    vec4 uEye;         // w is 0 for an orthographic camera, and xyz then points back along its view
    vec4 uSunDirection; // towards the light
    vec4 uSunColor;
    vec4 uShadow;      // strength, blur in texture units, offset along the normal
    vec4 uAmbient[3];  // red, green and blue, each linear in the normal
    vec4 uHazeColor;
    vec4 uHazeOrigin;
    vec4 uExposure;    // exposure, strength of reflections, where haze starts, 1 / its depth
};

// Colours are stored with a gamma of 2: close to sRGB, and a fraction of its cost on a software renderer.
vec3 ToLinear(vec3 color) { return color * color; }
vec3 ToDisplay(vec3 color) { return sqrt(color); }
