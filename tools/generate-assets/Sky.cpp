// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sky.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "Colour.h"
#include "Noise.h"

namespace assets {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double degree = pi / 180;

// Directions and places: x east, y north, z up, in metres from the camera.
struct Vec {
    double x = 0, y = 0, z = 0;
};
constexpr Vec operator+(Vec a, Vec b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
constexpr Vec operator-(Vec a, Vec b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
constexpr Vec operator*(Vec a, double k) { return { a.x * k, a.y * k, a.z * k }; }
constexpr double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec Cross(Vec a, Vec b)
{
    return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}
inline Vec Normalised(Vec a) { return a * (1 / std::sqrt(Dot(a, a))); }

// Azimuth clockwise from north and altitude, both radians, to a unit direction.
inline Vec Direction(double azimuth, double altitude)
{
    return { std::sin(azimuth) * std::cos(altitude), std::cos(azimuth) * std::cos(altitude),
        std::sin(altitude) };
}
inline double Azimuth(Vec d) { return std::atan2(d.x, d.y); }
inline double Altitude(Vec d) { return std::asin(std::clamp(d.z, -1.0, 1.0)); }

// ---------------------------------------------------------------------------------------------
// The camera: an equidistant fish-eye (distance from the centre proportional to the angle off
// the axis), pointed south and tilted up.

struct Camera {
    Vec forward, right, up;
    double cx, cy, focal; // pixels; focal is pixels per radian

    Vec Ray(double px, double py) const
    {
        const double dx = (px - cx) / focal, dy = (cy - py) / focal;
        const double theta = std::hypot(dx, dy);
        if (theta == 0)
            return forward;
        const double s = std::sin(theta) / theta;
        return forward * std::cos(theta) + right * (dx * s) + up * (dy * s);
    }

    std::array<double, 2> Project(Vec d) const
    {
        const double theta = std::acos(std::clamp(Dot(d, forward), -1.0, 1.0));
        const double phi = std::atan2(Dot(d, up), Dot(d, right));
        return { cx + focal * theta * std::cos(phi), cy - focal * theta * std::sin(phi) };
    }
};

// Tilted well up, so that the day's arc bows across the middle of the frame and the horizon
// curves round its foot.
Camera MakeCamera()
{
    constexpr double elevation = 60 * degree;
    const Vec forward = Direction(pi, elevation);
    const Vec right { -1, 0, 0 }; // looking south, west is on the right
    return { forward, right, Cross(right, forward), skyWidth / 2.0, 400, 240 };
}

// ---------------------------------------------------------------------------------------------
// The day: midsummer's sun over a town at 50.2 degrees north, one exposure each half hour.

constexpr double latitude = 50.2 * degree;
constexpr double declination = 23.4 * degree;
const Vec pole { 0, std::cos(latitude), std::sin(latitude) };

// Where the sun stands at an hour angle (radians, positive after noon).
Vec SunDirection(double hourAngle)
{
    const double east = -std::cos(declination) * std::sin(hourAngle);
    const double north = std::cos(latitude) * std::sin(declination)
        - std::sin(latitude) * std::cos(declination) * std::cos(hourAngle);
    const double up = std::sin(latitude) * std::sin(declination)
        + std::cos(latitude) * std::cos(declination) * std::cos(hourAngle);
    return { east, north, up };
}

// ---------------------------------------------------------------------------------------------
// The land: a far ridge of wooded hills, nearer trees and roofs, and the ground before them.

// The far hills: low, long swells, blue-grey with the air between.
double RidgeAltitude(double azimuth) { return (0.8 + 3.0 * Fractal1(azimuth * 2.2 + 7.0, 4, 11)) * degree; }

// Roofs of the neighbours, seen from their eaves side: azimuth of the middle, half width, eaves
// and ridge altitudes (degrees), and where a chimney stands (degrees from the middle).
struct Roof {
    double azimuth, halfWidth, eaves, ridge, chimney;
};
constexpr std::array<Roof, 3> roofs { {
    { 148.0, 3.2, 1.6, 3.4, -1.2 },
    { 163.5, 2.2, 1.2, 2.6, 0.9 },
    { 201.0, 2.8, 2.4, 4.6, 1.5 },
} };

// The near horizon: the crowns of trees, round and leafy, with a few pointed firs; roofs; the
// spire of a church in the distance.
double NearAltitude(double azimuth)
{
    const double deg = azimuth / degree;
    constexpr double cell = 1.6; // degrees of azimuth per tree
    const auto here = static_cast<std::int64_t>(std::floor(deg / cell));
    double top = 0.6; // hedges and fields
    for (auto i = here - 4; i <= here + 4; ++i) {
        const double density = Fractal1(static_cast<double>(i) * 0.07 + 5.0, 3, 21);
        if (Hash(i, 0, 22) > SmoothStep(0.25, 0.55, density))
            continue; // a gap between the clumps
        const double centre = (static_cast<double>(i) + Hash(i, 1, 23)) * cell;
        const double radius = cell * (0.7 + 1.2 * Hash(i, 2, 24));
        const double base = 0.8 + 4.5 * Hash(i, 3, 25) * density;
        const double across = (deg - centre) / radius;
        if (std::abs(across) >= 1)
            continue;
        const bool fir = Hash(i, 4, 26) < 0.12;
        const double crown
            = fir ? radius * 2.6 * (1 - std::abs(across)) : radius * 1.15 * std::sqrt(1 - across * across);
        top = std::max(top, base + crown);
    }
    top += 0.35 * (Fractal1(deg * 14.0, 4, 27) - 0.5); // leaves fray the outline
    for (const Roof& roof : roofs) {
        const double off = std::abs(deg - roof.azimuth);
        if (off > roof.halfWidth)
            continue;
        const double slope = (roof.ridge - roof.eaves) / 0.6; // a hip at each end
        top = std::max(top, std::min(roof.ridge, roof.eaves + slope * (roof.halfWidth - off)));
        if (std::abs(deg - roof.azimuth - roof.chimney) < 0.18)
            top = std::max(top, roof.ridge + 0.7);
    }
    constexpr double spire = 183.0; // a slender spire with a small tower below it
    const double fromSpire = std::abs(deg - spire);
    if (fromSpire < 0.45)
        top = std::max(top, 3.0 + (fromSpire < 0.25 ? 1.0 : 0) + 5.5 * (1 - fromSpire / 0.45));
    return top * degree;
}

// ---------------------------------------------------------------------------------------------
// The house: a half-timbered house whose gable faces the camera at the lower right. The body
// and each half of the roof are convex solids, so a ray meets them with one slab test each.

struct Plane {
    Vec normal; // outward
    double offset; // points p inside have Dot(normal, p) <= offset
};

struct Hit {
    double t;
    int face;
};

template <std::size_t N> std::optional<Hit> Intersect(const std::array<Plane, N>& solid, Vec origin, Vec ray)
{
    double enter = 0, leave = 1e9;
    int face = -1;
    for (std::size_t i = 0; i < N; ++i) {
        const double along = Dot(solid[i].normal, ray);
        const double room = solid[i].offset - Dot(solid[i].normal, origin);
        if (along == 0) {
            if (room < 0)
                return std::nullopt;
            continue;
        }
        const double t = room / along;
        if (along < 0) {
            if (t > enter) {
                enter = t;
                face = static_cast<int>(i);
            }
        } else {
            leave = std::min(leave, t);
        }
        if (enter > leave)
            return std::nullopt;
    }
    if (face < 0)
        return std::nullopt;
    return Hit { enter, face };
}

// The house's own frame: u across the gable (metres from its middle), v back from the gable,
// h up from the ground.
constexpr double houseWidth = 8.4, houseDepth = 12, eavesHeight = 5.6, ridgeHeight = 10.2;
constexpr double overhang = 0.45, roofThickness = 0.35;
constexpr double cameraHeight = 1.6;
constexpr double roofSlope = (ridgeHeight - eavesHeight) / (houseWidth / 2);

struct House {
    Vec origin; // the middle of the gable's foot
    Vec u, v; // horizontal unit vectors
    std::array<Plane, 7> body;
    std::array<Plane, 6> roofLeft, roofRight;

    Vec Local(Vec p) const
    {
        const Vec d = p - origin;
        return { Dot(d, u), Dot(d, v), d.z };
    }
};

// A plane given in the house's frame: a u + b v + c h <= d.
Plane LocalPlane(const House& house, double a, double b, double c, double d)
{
    const Vec normal = house.u * a + house.v * b + Vec { 0, 0, c };
    const double length = std::sqrt(Dot(normal, normal));
    return { normal * (1 / length), (d + Dot(normal, house.origin)) / length };
}

House MakeHouse()
{
    House house;
    const double bearing = 224 * degree, distance = 17;
    house.origin = Vec { std::sin(bearing) * distance, std::cos(bearing) * distance, -cameraHeight };
    const double facing = bearing + 12 * degree; // the gable turns a little towards the west
    house.v = { std::sin(facing), std::cos(facing), 0 };
    house.u = Cross(house.v, { 0, 0, 1 });
    const double half = houseWidth / 2;
    house.body = { {
        LocalPlane(house, 0, 0, -1, 0), // ground
        LocalPlane(house, 0, -1, 0, 0), // gable
        LocalPlane(house, 0, 1, 0, houseDepth), // back
        LocalPlane(house, -1, 0, 0, half), // side walls
        LocalPlane(house, 1, 0, 0, half),
        LocalPlane(house, roofSlope, 0, 1, ridgeHeight), // the roof's two halves
        LocalPlane(house, -roofSlope, 0, 1, ridgeHeight),
    } };
    const double thick = roofThickness * std::sqrt(1 + roofSlope * roofSlope);
    for (int side : { -1, 1 }) {
        const double s = side;
        std::array<Plane, 6> roof { {
            LocalPlane(house, -s * roofSlope, 0, -1, -ridgeHeight + 0.02), // underside
            LocalPlane(house, s * roofSlope, 0, 1, ridgeHeight + thick), // tiles
            LocalPlane(house, 0, -1, 0, overhang), // verge board at the gable
            LocalPlane(house, 0, 1, 0, houseDepth + overhang),
            LocalPlane(house, s, 0, 0, half + overhang), // eaves
            LocalPlane(house, -s, 0, 0, 0.02), // ridge
        } };
        (side < 0 ? house.roofLeft : house.roofRight) = roof;
    }
    return house;
}

// ---------------------------------------------------------------------------------------------
// Colours, in linear light.

const Colour zenithBlue = Srgb(14, 34, 104);
const Colour middleBlue = Srgb(30, 78, 164);
const Colour lowBlue = Srgb(92, 142, 204);
const Colour haze = Srgb(182, 196, 212);
const Colour ridgeColour = Srgb(52, 66, 94);
const Colour treeColour = Srgb(10, 16, 14);
const Colour groundColour = Srgb(15, 19, 14);
const Colour plaster = Srgb(150, 144, 134);
const Colour timber = Srgb(50, 34, 26);
const Colour stone = Srgb(92, 88, 82);
const Colour roofEdge = Srgb(58, 34, 28);
const Colour soffit = Srgb(30, 22, 18);
const Colour windowFrame = Srgb(170, 166, 158);

// The clear sky: deep blue overhead, paler and hazier towards the horizon.
Colour SkyColour(Vec d)
{
    const double altitude = std::max(Altitude(d), 0.0);
    const double fromZenith = 1 - altitude / (pi / 2);
    Colour c = Mix(zenithBlue, middleBlue, SmoothStep(0, 0.85, fromZenith));
    c = Mix(c, lowBlue, std::pow(fromZenith, 5));
    c = Mix(c, haze, std::exp(-altitude / (5 * degree)) * 0.85);
    // The day's light scattered round the sun's path brightens the sky along it.
    const double offPath = std::abs(std::asin(std::clamp(Dot(d, pole), -1.0, 1.0)) - declination);
    c = c + Srgb(58, 66, 84) * (0.55 * std::exp(-offPath / (9 * degree)));
    // Thin high cloud: streaks on a flat layer overhead, so they crowd together towards the horizon.
    if (d.z < 0.05)
        return c;
    const double x = d.x / d.z, y = d.y / d.z;
    constexpr double wind = 0.5; // radians north of east: the streaks run west-south-west to east-north-east
    const double along = x * std::cos(wind) + y * std::sin(wind),
                 across = -x * std::sin(wind) + y * std::cos(wind);
    const double streaks = Fractal2(along * 0.8, across * 5.0, 5, 41);
    const double patches = SmoothStep(0.6, 0.85, Noise2(x * 0.35 + 3, y * 0.35 + 1, 43));
    const double cloud
        = SmoothStep(0.52, 0.8, streaks) * patches * SmoothStep(0.06, 0.2, d.z) * SmoothStep(0.8, 0.3, d.z);
    return Mix(c, Srgb(172, 184, 206), 0.3 * cloud);
}

// The gable's timbers: rails across, posts up, braces slanting, windows between them. Returns
// the colour of the gable at (u, h), both metres.
Colour GableColour(const House& house, double u, double h, Vec ray)
{
    auto band = [](double x, double centre, double width) { return std::abs(x - centre) <= width / 2; };
    constexpr double beam = 0.24;
    const double half = houseWidth / 2;
    const double edge = ridgeHeight - roofSlope * std::abs(u); // the roof line above this u

    if (h < 0.5)
        return stone * (0.8 + 0.2 * Noise2(u * 6, h * 6, 51));
    bool wood = band(h, 0.6, beam) || band(h, 3.0, beam) || band(h, eavesHeight, beam) || band(h, 7.9, beam)
        || edge - h < beam;
    // Posts: the corners and four between them below the eaves; the king post and two more in
    // the gable.
    for (double p : { -half + beam / 2, -2.7, -0.95, 0.95, 2.7, half - beam / 2 })
        wood = wood || (band(u, p, beam) && h < eavesHeight);
    for (double p : { -1.9, 0.0, 1.9 })
        wood = wood || (band(u, p, beam) && h > eavesHeight);
    // Braces in the outer fields of both storeys and from the gable's posts to the king post.
    auto brace = [&](double u0, double h0, double u1, double h1) {
        if (h < std::min(h0, h1) || h > std::max(h0, h1))
            return false;
        const double t = (h - h0) / (h1 - h0);
        return std::abs(u - (u0 + t * (u1 - u0))) < beam * 0.6;
    };
    for (double s : { -1.0, 1.0 }) {
        wood = wood || brace(s * (half - 0.2), 0.7, s * 2.8, 2.9)
            || brace(s * (half - 0.2), 3.1, s * 2.8, 5.5);
        wood = wood || brace(s * 1.9, eavesHeight, s * 0.1, 7.8);
    }
    if (wood) {
        const double grain = Noise2(u * 3, h * 30, 61);
        return timber * (0.8 + 0.35 * grain);
    }
    // Windows: dark glass that mirrors the sky, in pale frames.
    struct Pane {
        double u0, u1, h0, h1;
    };
    constexpr std::array<Pane, 5> windows { {
        { -2.45, -1.2, 1.3, 2.6 },
        { 1.2, 2.45, 1.3, 2.6 },
        { -2.45, -1.2, 3.6, 5.0 },
        { 1.2, 2.45, 3.6, 5.0 },
        { -1.55, -0.35, 6.2, 7.4 },
    } };
    for (const Pane& w : windows) {
        if (u < w.u0 || u > w.u1 || h < w.h0 || h > w.h1)
            continue;
        const double inset = std::min({ u - w.u0, w.u1 - u, h - w.h0, w.h1 - h });
        const bool bar = band(u, (w.u0 + w.u1) / 2, 0.07) || band(h, w.h0 + (w.h1 - w.h0) * 0.62, 0.07);
        if (inset < 0.09 || bar)
            return windowFrame;
        // Glass mirrors the sky behind the camera, darkly.
        const Vec mirrored = ray - house.v * (2 * Dot(ray, house.v));
        return SkyColour(Normalised(Vec { mirrored.x, mirrored.y, std::abs(mirrored.z) })) * 0.28;
    }
    // Plaster, a little uneven, darker near the ground and under the eaves.
    const double unevenness = 0.84 + 0.24 * Fractal2(u * 1.5, h * 1.5, 4, 71);
    const double shade = 0.78 + 0.22 * SmoothStep(0.5, 5.0, h) - 0.18 * SmoothStep(1.2, 0.0, edge - h);
    return plaster * (unevenness * shade);
}

// What a ray from the camera sees, not counting the suns.
Colour SceneColour(const House& house, Vec ray)
{
    const Vec eye {};
    std::optional<Hit> nearest;
    int solid = 0;
    auto consider = [&](std::optional<Hit> hit, int which) {
        if (hit && (!nearest || hit->t < nearest->t)) {
            nearest = hit;
            solid = which;
        }
    };
    consider(Intersect(house.body, eye, ray), 0);
    consider(Intersect(house.roofLeft, eye, ray), 1);
    consider(Intersect(house.roofRight, eye, ray), 2);
    if (nearest) {
        const Vec local = house.Local(ray * nearest->t);
        const double light = 0.4; // the gable is in the shade; only the sky lights it
        if (solid != 0) {
            if (nearest->face == 2) // the verge board across the gable end
                return roofEdge * (light * (0.85 + 0.3 * Noise2(local.x * 2, local.z * 2, 81)));
            return soffit * light;
        }
        if (nearest->face == 1)
            return GableColour(house, local.x, local.z, ray) * light;
        if (nearest->face == 3 || nearest->face == 4) // a side wall, further in the shade
            return plaster * (light * 0.55);
        return soffit * light;
    }

    const double azimuth = Azimuth(ray), altitude = Altitude(ray);
    if (altitude < NearAltitude(azimuth)) {
        if (ray.z >= -0.01) // the trees, their leaves catching a little light
            return treeColour * (0.85 + 0.3 * Noise2(azimuth * 200, altitude * 200, 91));
        // The lawn in front, textured where it lies on the ground and darker close to the camera.
        const double reach = cameraHeight / -ray.z;
        const double grass = Fractal2(ray.x * reach * 1.5, ray.y * reach * 1.5, 4, 93);
        const double near = SmoothStep(0, 25 * degree, -altitude);
        return Mix(groundColour, treeColour * 0.5, near) * (0.7 + 0.6 * grass);
    }
    if (altitude < RidgeAltitude(azimuth)) // the far hills, lighter where more air lies before them
        return Mix(ridgeColour, lowBlue, 0.25 * SmoothStep(3 * degree, 0, altitude));
    return SkyColour(ray);
}

// ---------------------------------------------------------------------------------------------
// The suns: an overexposed disc, an eight-pointed star of diffraction spikes and a soft glow.

struct Sun {
    double x, y; // pixels
    Colour tint; // reddened and dimmed by the air when low
};

std::vector<Sun> VisibleSuns(const Camera& camera, const House& house)
{
    std::vector<Sun> suns;
    for (int k = -18; k <= 18; ++k) { // half-hourly, from 3 to 21 o'clock
        const Vec d = SunDirection(k * 7.5 * degree);
        const double altitude = Altitude(d);
        if (altitude < 0)
            continue;
        const auto [x, y] = camera.Project(d);
        if (x < -40 || x > skyWidth + 40 || y < -40 || y > skyHeight + 40)
            continue;
        // A sun behind the house or the trees left no mark.
        const Vec eye {};
        if (Intersect(house.body, eye, d) || Intersect(house.roofLeft, eye, d)
            || Intersect(house.roofRight, eye, d))
            continue;
        if (altitude < NearAltitude(Azimuth(d)) + 0.3 * degree || altitude < RidgeAltitude(Azimuth(d)))
            continue;
        const double airMass = 1 / (std::sin(altitude) + 0.15 * std::pow(altitude / degree + 3.885, -1.253));
        const Colour tint { std::exp(-0.06 * airMass), std::exp(-0.13 * airMass), std::exp(-0.30 * airMass) };
        suns.push_back({ x, y, tint });
    }
    return suns;
}

Colour SunLight(const Sun& sun, double px, double py)
{
    const double dx = px - sun.x, dy = py - sun.y;
    const double r2 = dx * dx + dy * dy;
    if (r2 > 70.0 * 70.0)
        return {};
    const double r = std::sqrt(r2);
    const double core = 30 * SmoothStep(5.0, 3.2, r);
    const double glow = 1.6 * std::exp(-r2 / (2 * 5.5 * 5.5)) + 0.30 * std::exp(-r / 14.0);
    double spikes = 0;
    for (int k = 0; k < 8; ++k) {
        const double angle = (60 + 45 * k) * degree;
        const double along = dx * std::cos(angle) + dy * std::sin(angle);
        if (along <= 0)
            continue;
        const double across = -dx * std::sin(angle) + dy * std::cos(angle);
        const double length = k % 2 == 0 ? 26 : 14;
        const double width = 0.55 + along * 0.012;
        spikes += 2.2 * std::exp(-(across * across) / (2 * width * width))
            * std::exp(-along / (length * 0.35)) * SmoothStep(length * 1.6, 0, along);
    }
    const Colour warm = Srgb(255, 236, 190) * sun.tint;
    return Srgb(255, 252, 244) * (core * 0.2) + (Srgb(255, 250, 236) * core + warm * (glow + spikes)) * 0.8;
}

// A film's shoulder: linear in the shadows and midtones, bright values rolling off towards white.
double Shoulder(double x)
{
    constexpr double knee = 0.72;
    return x < knee ? x : knee + (1 - knee) * (1 - std::exp(-(x - knee) / (1 - knee)));
}

} // namespace

Picture RenderSky()
{
    const Camera camera = MakeCamera();
    const House house = MakeHouse();
    const std::vector<Sun> suns = VisibleSuns(camera, house);

    Picture picture { skyWidth, skyHeight, {} };
    picture.pixels.reserve(static_cast<std::size_t>(skyWidth) * skyHeight);
    constexpr int samples = 3; // per pixel and direction
    for (int y = 0; y < skyHeight; ++y)
        for (int x = 0; x < skyWidth; ++x) {
            Colour sum;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const double px = x + (sx + 0.5) / samples, py = y + (sy + 0.5) / samples;
                    Colour c = SceneColour(house, camera.Ray(px, py));
                    for (const Sun& sun : suns)
                        c = c + SunLight(sun, px, py);
                    sum = sum + c;
                }
            Colour c = sum * (1.0 / (samples * samples));
            // The lens darkens towards the corners.
            const double off = std::hypot(x + 0.5 - camera.cx, y + 0.5 - camera.cy) / camera.focal;
            c = c * (1 - 0.16 * off * off);
            picture.pixels.push_back(ToSrgb({ Shoulder(c.r), Shoulder(c.g), Shoulder(c.b) }));
        }
    return picture;
}

} // namespace assets
