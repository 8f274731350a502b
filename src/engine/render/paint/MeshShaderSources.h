/*
 * The GLSL of every mesh pass, in pieces that MeshShaders.cpp joins. The common block and the
 * varyings go into both stages, and the names of the features switch code on and off. VARYING, the
 * counts and the shadow sizes must be defined ahead of this text. The vertex stage settles place,
 * daylight and tint, and the fragment stage lays texture, dirt, lightmap, shadows and gloss over
 * them. A varying that one stage reads under some features must be written by the other under the
 * same ones.
 */
#pragma once

#include <string_view>

/// A software rasteriser pays dearly for each pixel, so all that can be is worked out per vertex.
namespace qh::glsl {

// The block's order must match FrameBlock in MeshPainter.cpp. PointLight fades with the squared
// distance over the squared range, and squares the result so that the edge is soft: with a range
// of 4 metres, strength is 0.5625 at 2 metres and 0 at 4. Without `max`, squaring a negative value
// would make the light return beyond its range.
inline constexpr std::string_view kMeshCommon = R"(
layout(std140) uniform Frame {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 eye;
    vec4 skyLight;
    vec4 groundLight;
    vec4 towardsSun;
    vec4 sunLight;
    vec4 pointPlaces[POINT_LIGHT_COUNT];  // w is one over the range squared.
    vec4 pointColors[POINT_LIGHT_COUNT];
};

vec3 PointLight(int light, vec3 offset) {
    float strength = max(1.0 - dot(offset, offset) * pointPlaces[light].w, 0.0);
    return pointColors[light].rgb * (strength * strength);
}
)";

// The pose comes as rows, which mat3x4 stores as columns, hence the vector on the left. Row 2 of
// bone 5 is boneRows[17]. A normal has a w of 0, so that moving the mesh does not turn it.
// Wrapping lets the sun reach past the edge: a surface at right angles to it still gets 0.4 / 1.4,
// about 0.29. Lightmapped surfaces pass on their place and take point lights per pixel, so a light
// between the corners of a wide wall still shows. Dirt is placed by the unposed position, so it
// sticks to a moving mesh.
inline constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec2 lightUv;
layout(location = 5) in uvec4 bones;
layout(location = 6) in vec4 weights;
layout(location = 7) in vec4 poseX;
layout(location = 8) in vec4 poseY;
layout(location = 9) in vec4 poseZ;
layout(location = 10) in vec4 tint;
layout(location = 11) in vec4 finish;  // Dirt, noise cubes to a unit of the mesh, gloss, outline width.

const float kSunWrap = 0.4;
const float kSkinWrap = 0.7;
const float kEyeLight = 0.11;  // From the viewer, so that shapes read from every side.
const vec3 kSkinShade = vec3(0.075, 0.0, -0.02);
const vec3 kSkinRim = vec3(0.15, 0.07, 0.04);

#ifdef BONES
layout(std140) uniform Bones {
    vec4 boneRows[BONE_COUNT * 3];
};

vec4 BlendedRow(uint row) {
    uvec4 at = bones * 3u + row;
    return boneRows[at.x] * weights.x + boneRows[at.y] * weights.y + boneRows[at.z] * weights.z +
           boneRows[at.w] * weights.w;
}
#endif

vec3 Daylight(vec3 facing, vec3 toEye) {
    float front = abs(dot(facing, toEye));
    vec3 light = mix(groundLight.rgb, skyLight.rgb, facing.y * 0.5 + 0.5) + kEyeLight * front;
#ifdef SKIN
    float sun = max(dot(facing, towardsSun.xyz) + kSkinWrap, 0.0) / (1.0 + kSkinWrap);
    float rim = 1.0 - front;
    light += kSkinShade * (1.0 - sun) + kSkinRim * (rim * rim);
#else
    float sun = max(dot(facing, towardsSun.xyz) + kSunWrap, 0.0) / (1.0 + kSunWrap);
#endif
    return light + sunLight.rgb * sun;
}

void main() {
#ifdef BONES
    mat3x4 pose = mat3x4(BlendedRow(0u), BlendedRow(1u), BlendedRow(2u));
#else
    mat3x4 pose = mat3x4(poseX, poseY, poseZ);
#endif
    vec3 world = vec4(position, 1.0) * pose;
    vec3 facing = normalize(vec4(normal, 0.0) * pose);
    vec3 toEye = normalize(eye.xyz - world);

    vec3 light = vec3(1.0);
#ifdef LIT
    light = Daylight(facing, toEye);
#endif
#if defined(POINT_LIGHTS) && defined(LIGHTMAP)
    place = world;
#elif defined(POINT_LIGHTS)
    for (int i = 0; i < POINT_LIGHT_COUNT; ++i) {
        vec3 offset = pointPlaces[i].xyz - world;
        light += PointLight(i, offset) * (dot(facing, normalize(offset)) * 0.5 + 0.5);
    }
#endif
#ifdef LIGHTMAP
    light *= 1.37;  // Twice the light, in sRGB.
    lightPlace = lightUv;
#endif
#ifdef OUTLINE
    world += facing * finish.w;
    shade = tint;
#else
    shade = color * tint * vec4(light, 1.0);
#endif
#ifdef TEXTURE
    texturePlace = uv;
#endif
#ifdef LIT
    glossNormal = vec4(facing, finish.z);
    halfway = normalize(towardsSun.xyz + toEye * 1.5);
#endif
#ifdef DIRT
    dirt = vec4(position * finish.y, finish.x);
    dirtLight = light.g;
#endif
#ifdef SHADOWS
    shadowPlace = (worldToShadow * vec4(world, 1.0)).xyz * 0.5 + 0.5;
#endif
#ifdef DEPTH_ONLY
    gl_Position = worldToShadow * vec4(world, 1.0);
#else
    gl_Position = worldToClip * vec4(world, 1.0);
#endif
}
)";

/// With multisampling, values taken outside a thin triangle would sparkle, hence `centroid`.
inline constexpr std::string_view kMeshVaryings = R"(
centroid VARYING vec4 shade;
VARYING vec2 texturePlace;
centroid VARYING vec2 lightPlace;
VARYING vec3 place;
centroid VARYING vec4 glossNormal;
VARYING vec3 halfway;
VARYING vec4 dirt;
centroid VARYING float dirtLight;
VARYING vec3 shadowPlace;
)";

// Dirt comes before lightmap and shadows, so that they darken it too; mud replaces the shaded
// colour and therefore needs `dirtLight`. More dirt lowers the threshold from 0.8 to 0.6: at full
// dirt, noise of 0.7 and 0.5 gives a thickness of 0.1 and a cover of about 0.92. Shadowed
// subtracts two tests, so a clear path gives 1 - 1 and a caster beyond `reach` 0 - 0. Shadows fade
// out over the outer tenth of the map, which hides its border. Gloss is 0 until the cosine passes
// 13 / 14, and grows to full at 1.
inline constexpr std::string_view kMeshFragment = R"(
uniform sampler2D colorTexture;
uniform sampler2D lightmap;
uniform mediump sampler3D dirtNoise;
uniform highp sampler2DShadow shadowMap;
out vec4 pixel;

const vec3 kThinDirt = vec3(0.84, 0.68, 0.46);
const vec3 kThickDirt = vec3(0.62, 0.43, 0.26);
const vec3 kShadowTint = vec3(0.16, 0.19, 0.19);

#ifdef SHADOWS
// Only what is within `reach` metres counts: fixed furniture casts no shadow here, so it would not stop one either.
float Shadowed(vec2 texels, float reach) {
    vec3 at = shadowPlace + vec3(texels / SHADOW_SIZE, 0.0);
    return texture(shadowMap, at - vec3(0.0, 0.0, reach / SHADOW_DEPTH)) - texture(shadowMap, at);
}
#endif

void main() {
    vec4 color = shade;
#ifdef TEXTURE
    color *= texture(colorTexture, texturePlace);
#endif
#ifdef DIRT
    // Blotches grow out from the peaks of the noise, with a stain round a darker crust.
    vec2 noise = texture(dirtNoise, dirt.xyz).rg;
    float thickness = noise.r + (noise.g - 0.5) * 0.32 - mix(0.8, 0.6, dirt.w);
    float cover = (smoothstep(0.0, 0.04, thickness) * 0.5 + smoothstep(-0.15, 0.15, thickness) * 0.45) *
                  min(dirt.w * 4.0, 1.0);
    vec3 mud = mix(kThinDirt, kThickDirt, smoothstep(0.0, 0.2, thickness)) * dirtLight;
    color = mix(color, vec4(mud, 1.0), cover);
#endif
#ifdef LIGHTMAP
    vec3 light = texture(lightmap, lightPlace).rgb;
#ifdef POINT_LIGHTS
    for (int i = 0; i < POINT_LIGHT_COUNT; ++i) {
        light += PointLight(i, pointPlaces[i].xyz - place) * 0.5;
    }
#endif
    color.rgb *= light;
#endif
#ifdef SHADOWS
    float shadow = Shadowed(vec2(-1.5, 0.5), 0.7) + Shadowed(vec2(0.5, 1.5), 1.0) + Shadowed(vec2(1.5, -0.5), 1.3) +
                   Shadowed(vec2(-0.5, -1.5), 1.6);
    vec2 fromMiddle = abs(shadowPlace.xy - 0.5);
    float fade = 1.0 - smoothstep(0.4, 0.5, max(fromMiddle.x, fromMiddle.y));
    color.rgb *= 1.0 - kShadowTint * (shadow * 0.25 * fade);
#endif
#ifdef LIT
    // Close to a high power of the cosine, without the cost of one.
    float aim = max(dot(normalize(glossNormal.xyz), halfway) * 14.0 - 13.0, 0.0);
    color += aim * aim * aim * glossNormal.w * 0.55;
#endif
#ifdef ALPHA
    pixel = color;
#else
    pixel = vec4(color.rgb, 1.0);
#endif
}
)";

}  // namespace qh::glsl
