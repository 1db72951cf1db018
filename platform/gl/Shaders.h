/*
 * Draws a frame in stages from GLSL source strings: the sky, mesh and shadow fragment shaders
 * write colour to output 0 and glow to output 1, the blur spreads the glow along uStep, and the
 * composite adds it back and compresses the brightness. Sky, blur and composite read vUv from the
 * full-screen vertex shader, which needs no vertex buffer: vertex ids 0, 1 and 2 give (0,0), (2,0)
 * and (0,2), a triangle that covers the screen. Names and types passed from a vertex to a fragment
 * string must match, or the program fails to link.
 */
#pragma once

// Shader bodies without a version line (GlProgram adds it), kept to what GLSL 3.30 core and
// GLSL ES 3.00 share.
namespace cadence::shaders {

// Lit, instanced meshes. Writes the lit colour and, to a second target, what glows.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aEdge;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmission;
layout(location = 9) in vec4 aSurface;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out float vEdge;
out vec4 vColor;
out vec4 vEmission;
out vec4 vSurface;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vEdge = aEdge;
    vColor = aColor;
    vEmission = aEmission;
    vSurface = aSurface;
    gl_Position = uViewProjection * world;
}
)";

// uLightDir must have unit length and point from the light into the scene: it is negated, not
// normalised. A normal facing away from the eye is flipped, so both sides of a face are lit. With
// vSurface.x at 1 the sky mirror takes 0.175 of the colour head-on and 0.425 at a grazing angle.
// Emission is added after the reflections so they cannot cover it. uFog holds start and end: 10
// and 60 give half fog at distance 35, and an end not past the start turns fog off instead of
// dividing by zero. Glow fades with fog too.
inline constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in float vEdge;
in vec4 vColor;
in vec4 vEmission;
in vec4 vSurface;
uniform vec3 uEye;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uSkyTop;
uniform vec3 uHorizon;
uniform vec2 uFog;
// The mirror image of a reflection probe, the size of a screen pixel in it, and whether it
// holds one this frame.
uniform sampler2D uReflection;
uniform vec2 uPixel;
uniform float uReflections;
// Drawing the mirror image (MIRROR defined): only what rises above this height.
uniform float uClipHeight;
layout(location = 0) out vec4 oColor;
layout(location = 1) out vec4 oGlow;
void main() {
#ifdef MIRROR
    if (vWorld.y < uClipHeight) discard;
#endif
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uEye - vWorld);
    if (dot(n, v) < 0.0) n = -n;
    vec3 l = -uLightDir;
    float diffuse = max(dot(n, l), 0.0);
    vec3 h = normalize(l + v);
    float gloss = mix(16.0, 256.0, clamp(vSurface.y, 0.0, 1.0));
    float specular = vSurface.x * pow(max(dot(n, h), 0.0), gloss) * (gloss + 8.0) / 64.0;
    float fresnel = pow(1.0 - max(dot(n, v), 0.0), 4.0) * vSurface.x;
    vec3 ambient = uAmbient * mix(0.55, 1.1, n.y * 0.5 + 0.5);
    vec3 base = vColor.rgb * (ambient + diffuse * uLightColor);
    // Bevels catch the light: tile edges read clearly against the road.
    base += vEdge * (0.12 + 0.3 * diffuse) * uLightColor * (vColor.rgb + 0.35);
    vec3 lit = base + specular * uLightColor + fresnel * mix(uHorizon, uSkyTop, n.y * 0.5 + 0.5);
    // Very shiny surfaces (a specular strength past 0.5) mirror the sky and the dark ground.
    vec3 r = reflect(-v, n);
    vec3 mirrored = r.y > 0.0 ? mix(uHorizon, uSkyTop, sqrt(r.y)) * 1.2 : uHorizon * 0.25;
    float mirror = clamp(vSurface.x - 0.5, 0.0, 1.0) * (0.35 + 0.5 * fresnel);
    lit = mix(lit, mirrored + specular * uLightColor, mirror);
#ifndef MIRROR
    // The probe's image was drawn through the ground, so it lines up pixel for pixel.
    if (vSurface.z > 0.0 && uReflections > 0.0) {
        vec4 probe = texture(uReflection, gl_FragCoord.xy * uPixel);
        lit = mix(lit, probe.rgb, clamp(vSurface.z, 0.0, 1.0) * probe.a);
    }
#endif
    lit += vEmission.rgb;
    float dist = length(vWorld - uEye);
    float fog = uFog.y > uFog.x ? clamp((dist - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) : 0.0;
    vec3 glow = vEmission.rgb * vEmission.a * (1.0 - fog);
    oColor = vec4(mix(lit, uHorizon, fog), vColor.a);
    oGlow = vec4(glow, vColor.a);
}
)";

// A full-screen triangle; vUv runs 0..1 over the screen.
inline constexpr const char* kScreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The sky: the horizon colour at the horizon line, the top colour at the top of the view.
inline constexpr const char* kSkyFragment = R"(
in vec2 vUv;
uniform vec3 uSkyTop;
uniform vec3 uHorizon;
uniform float uHorizonY;
layout(location = 0) out vec4 oColor;
layout(location = 1) out vec4 oGlow;
void main() {
    float above = clamp((vUv.y - uHorizonY) / max(1.0 - uHorizonY, 0.05), 0.0, 1.0);
    float below = clamp((uHorizonY - vUv.y) * 3.0, 0.0, 1.0);
    vec3 sky = mix(uHorizon, uSkyTop, pow(above, 0.6));
    oColor = vec4(mix(sky, uHorizon * 0.8, below), 1.0);
    oGlow = vec4(0.0, 0.0, 0.0, 1.0);
}
)";

// Soft round shadows: instanced ground quads, darkest in the middle.
inline constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aShadow;
layout(location = 4) in float aStrength;
uniform mat4 uViewProjection;
out vec2 vLocal;
out float vStrength;
void main() {
    vLocal = aPosition.xz * 2.0;
    vStrength = aStrength;
    vec3 world = aShadow.xyz + vec3(aPosition.x, 0.0, aPosition.z) * 2.0 * aShadow.w;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Fades by distance from the middle: full strength up to r = 0.15, half at 0.575, nothing from 1
// on, so the corners of the quad stay clear and no square outline shows. With uStrength 0.6 and
// vStrength 0.5 the alpha is 0.3 in the middle and 0.15 at r = 0.575. The colour is black, so
// under straight-alpha blending the alpha alone sets how much the ground darkens, and the zero
// alpha written to the second target leaves the glow stored there unchanged.
inline constexpr const char* kShadowFragment = R"(
in vec2 vLocal;
in float vStrength;
uniform float uStrength;
layout(location = 0) out vec4 oColor;
layout(location = 1) out vec4 oGlow;
void main() {
    float r = length(vLocal);
    float a = uStrength * vStrength * (1.0 - smoothstep(0.15, 1.0, r));
    oColor = vec4(0.0, 0.0, 0.0, a);
    oGlow = vec4(0.0);
}
)";

// One direction of a separable blur of the glow.
inline constexpr const char* kBlurFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
layout(location = 0) out vec4 oColor;
void main() {
    vec3 sum = texture(uSource, vUv).rgb * 0.227;
    sum += (texture(uSource, vUv + uStep * 1.38).rgb + texture(uSource, vUv - uStep * 1.38).rgb) * 0.316;
    sum += (texture(uSource, vUv + uStep * 3.23).rgb + texture(uSource, vUv - uStep * 3.23).rgb) * 0.070;
    oColor = vec4(sum, 1.0);
}
)";

// The scene plus its blurred glow, to the screen.
inline constexpr const char* kCompositeFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uGlow;
uniform float uGlowStrength;
layout(location = 0) out vec4 oColor;
void main() {
    vec3 c = texture(uScene, vUv).rgb + texture(uGlow, vUv).rgb * uGlowStrength;
    // A soft shoulder instead of a hard clip: bright tiles keep their hue.
    c = vec3(1.0) - exp(-c * 1.4);
    oColor = vec4(c, 1.0);
}
)";

// The UI: screen-pixel triangles with straight-alpha colours, from an RGBA page or from an
// alpha-only glyph atlas (coverage in the red channel) drawn in the vertex colour.
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uAlphaOnly;
out vec4 outColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    if (uAlphaOnly) texel = vec4(1.0, 1.0, 1.0, texel.r);
    outColor = texel * vColor;
}
)";

}  // namespace cadence::shaders
