// The one light of the board graphics and the shading built on it: square units with x to the
// right, y downward and z towards the viewer; the light comes from the upper left.
#pragma once

namespace lighting {

// Angle of the light from the vertical and its azimuth, in radians.
constexpr double ELEVATION = 0.5;
constexpr double AZIMUTH = 2.3;
// Ambient share of the light; also the factor by which a shadow darkens what it falls on.
constexpr double AMBIENT = 0.5;

extern const double cosElevation;
extern const double sinElevation;
extern const double cosAzimuth;
extern const double sinAzimuth;

// A point at height h throws its shadow to (x + h * SHADOW_X, y + h * SHADOW_Y): to the lower
// right, about (0.363988, 0.407381) per unit of height.
extern const double SHADOW_X;
extern const double SHADOW_Y;

// The cosine between a unit normal and the light direction (about (-0.31943, -0.35751, 0.87758)).
double LightSourceProjection(double x, double y, double z);

// Diffuse light on top of the ambient share: 0.5 facing away, 1 facing the light.
double BouknightIntensity(double projection);

// The specular term for a normal with z component nz and light projection p: the cosine between
// the mirrored light and the viewer raised to the exponent, 0 when it is not positive.
double PhongIntensity(double nz, double projection, double exponent);

}  // namespace lighting
