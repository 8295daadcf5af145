/*
 * Checks the chain from a date and clock time to the shadow of a gnomon, against fixed numbers. An
 * instant and a site give sidereal times, these and the latitude give the Sun's position, and that
 * position with the site gives the shadow on the ground and on the wall. Some tests enter the
 * chain half way, with a made-up Sun or with bare angles, to reach limiting cases.
 */
#include <gtest/gtest.h>

#include "solar/shadow_point.h"
#include "support/script.h"

namespace sundial {
namespace {

// Just over half a unit in the sixth decimal, since the expected values are rounded there.
constexpr double sixDecimals = 6e-7;

SiteData firenze() {
    return siteOf("43.46", "11.15");
}

// The quadrant state is new at each call, so no result depends on the Suns computed before it.
SunPosition sunAt(const SiteData& site, const SolarInstant& instant) {
    QuadrantState quadrant;
    return computeSunPosition(site.latitude, computeSiderealTime(site, instant), quadrant);
}

SunPosition sunFrom(double altitude, double azimuth) {
    SunPosition sun{};
    sun.altitude = altitude;
    sun.azimuth = azimuth;
    return sun;
}

TEST(JulianDay, FollowsBothCalendars) {
    // In the leap year 1984, 31 February runs on to 2 March; 1900 has no 29 February. 4 October
    // 1582 is followed directly by the 15th, and a date in the gap, such as the 10th, is counted
    // in the Julian calendar: 2299159.5 + 6.
    const std::pair<SolarInstant, double> cases[] = {
        {{1984, 1, 1}, 2445700.5},   {{1984, 2, 31}, 2445761.5}, {{1984, 3, 2}, 2445761.5},
        {{1900, 2, 28}, 2415078.5},  {{1900, 3, 1}, 2415079.5},  {{1582, 10, 15}, 2299160.5},
        {{1582, 10, 10}, 2299165.5}, {{1582, 10, 4}, 2299159.5}, {{-100, 3, 1}, 1684592.5},
    };
    for (const auto& [date, julianDay] : cases) EXPECT_EQ(computeSiderealTime(firenze(), date).julianDay, julianDay);
}

TEST(SiderealTime, FollowsFromTheDateTheClockAndTheLongitude) {
    // 11.25 degrees east are 11.25 / 15 = 0.75 hours, so 10.5 becomes 11.25, and 23.5 wraps round
    // to 0.25. Local sidereal time adds the mean time, lengthened by 1.0027379, to Greenwich's:
    // 18.024124 + 11.280801 - 24 = 5.304925.
    const struct {
        SolarInstant instant;
        float meanTime;
        double greenwich;
        double local;
    } cases[] = {
        {{1984, 1, 1, 0}, 0.74999994F, 6.656321, 7.408374},
        {{1984, 6, 22, 10.5}, 11.25F, 18.024124, 5.304925},
        {{1984, 6, 22, 10, 29, 60}, 11.25F, 18.024124, 5.304925},
        {{1984, 6, 22, 23.5}, 0.25F, 18.024124, 18.274808},
    };
    for (const auto& [instant, meanTime, greenwich, local] : cases) {
        const SiderealTimes times = computeSiderealTime(firenze(), instant);
        EXPECT_EQ(times.localMeanTime, meanTime);
        EXPECT_NEAR(times.greenwichSiderealTime, greenwich, sixDecimals);
        EXPECT_NEAR(times.localSiderealTime, local, sixDecimals);
    }
}

TEST(QuadrantAngle, RemembersTheLastQuadrantForAVectorAlongTheAxis) {
    // The order of the rows matters, since they share one state. With y at 0 the result comes from
    // the quadrant before, not from the sign of x: -1 gives 0 after the first quadrant and 360
    // after the fourth.
    const struct {
        double x;
        double y;
        double angle;
    } calls[] = {
        {-1, 0, 0},
        {1, 1, 44.99999875},
        {-1, 0, 0},
        {-1, 1, 135.00000125},
        {1, 0, 180},
        {-1, -1, 224.99999875},
        {1, -1, 315.00000125},
        {-1, 0, 360},
        {0, 1, 89.99999177},
        {0, -1, 270.00000823},
    };
    QuadrantState state;
    for (const auto& [x, y, angle] : calls) EXPECT_NEAR(computeQuadrantAngle(state, x, y, solarAngles), angle, 1e-8);
}

TEST(Sun, AndItsShadowMoveThroughAMidsummerDay) {
    const SunPosition morning = sunAt(firenze(), {1984, 6, 22, 10.5});
    EXPECT_NEAR(morning.eclipticLongitude, 91.219535, sixDecimals);
    EXPECT_NEAR(morning.rightAscension, 91.329187, sixDecimals);
    EXPECT_NEAR(morning.declination, 23.433673, sixDecimals);
    // Local sidereal time in degrees minus right ascension: 5.304925 * 15 - 91.329187 + 360.
    EXPECT_NEAR(morning.hourAngle, 348.244688, sixDecimals);

    // The shadow length is in millimetres, the coordinates in centimetres. At 10.5 the length is
    // 100 / tan(67.486903) = 41.448, and the wall's x is 10 * tan(150.777729) = -5.594. At 4.0 the
    // Sun stands behind the south-facing wall, so both wall coordinates are 0.
    const std::pair<float, std::array<double, 7>> cases[] = {
        {10.5F, {67.486903, 150.777729, 41.448135, -2.023493, -3.617313, -5.593912, -27.644828}},
        {14.5F, {45.759104, 258.795955, 97.384720, 9.552871, -1.892219, 50.485016, -52.848004}},
        {4.0F, {3.254075, 60.187262, 1758.845703, -152.607120, 87.443976, 0, 0}},
    };
    for (const auto& [hour, expected] : cases) {
        const SunPosition sun = sunAt(firenze(), {1984, 6, 22, hour});
        const ShadowPoint shadow = computeShadowPoint(firenze(), sun);
        const std::array<double, 7> actual{sun.altitude,   sun.azimuth,        shadow.shadowLength, shadow.shadowX,
                                           shadow.shadowY, shadow.wallShadowX, shadow.wallShadowY};
        for (std::size_t index = 0; index < actual.size(); ++index) {
            EXPECT_NEAR(actual[index], expected[index], sixDecimals) << hour << " h, value " << index;
        }
    }
}

TEST(Sun, TheEquationOfTimeTakesBothSunsAtTheSameInstant) {
    const std::pair<SolarInstant, double> cases[] = {
        {{1984, 11, 3, 12}, 4.07864}, {{1984, 3, 20, 12}, -1.85429}, {{1984, 2, 11, 12}, -3.55644}};
    for (const auto& [instant, degrees] : cases) EXPECT_NEAR(sunAt(firenze(), instant).equationOfTime, degrees, 6e-6);
}

TEST(Sun, TakesTheLimitingValuesWhereTheFormulasHaveNone) {
    // At a pole the azimuth follows from the hour angle alone: 180 + 30 = 210 at the north pole,
    // 360 - 30 = 330 at the south pole.
    const struct {
        float latitude;
        double declination;
        double hourAngle;
        double altitude;
        double azimuth;
    } cases[] = {
        {45, 10, 0, 55, 180},  {0, 0, 60, 30, 270},    {0, 0, 300, 30, 90},
        {90, 20, 30, 20, 210}, {90, 20, 330, 20, 150}, {-90, -20, 30, 20, 330},
    };
    for (const AngleFactors& angles : {solarAngles, preciseAngles}) {
        for (const auto& [latitude, declination, hourAngle, altitude, azimuth] : cases) {
            const HorizonPosition sun = toHorizon(latitude, declination, hourAngle, hourAngle < 180, angles);
            EXPECT_NEAR(sun.altitude, altitude, 1e-4) << latitude << ' ' << hourAngle;
            EXPECT_NEAR(sun.azimuth, azimuth, 1e-4) << latitude << ' ' << hourAngle;
        }
        // With the Sun at the zenith no azimuth is defined, so only the altitude is checked.
        EXPECT_EQ(toHorizon(20, 20, 0, true, angles).altitude, 90);
    }
    EXPECT_LE(std::abs(sunAt(firenze(), {1e30F, 6, 22, 12}).declination), 23.44);
    EXPECT_GT(computeShadowPoint(firenze(), sunFrom(0, 90)).shadowLength, 1e30);
}

// The wall faces the azimuth of its angle plus 90, so 90 faces south, and both 270 and -90 face
// north.
TEST(ShadowPoint, AWallIsLitStrictlyWithin90DegreesOfTheWayItFaces) {
    // A gnomon of 100 mm and a Sun 45 degrees to one side put the shadow 10 cm to the other.
    const struct {
        const char* wallAngle;
        double azimuth;
        double wallShadowX;
    } cases[] = {
        {"90", 135, -10}, {"90", 90, 0},   {"90", 270, 0},    {"270", 315, -10},
        {"270", 45, 10},  {"-90", 45, 10}, {"-90", 315, -10}, {"270", 180, 0},
    };
    for (const auto& [wallAngle, azimuth, x] : cases) {
        const ShadowPoint shadow = computeShadowPoint(siteOf("45", "0", wallAngle), sunFrom(10, azimuth));
        EXPECT_NEAR(shadow.wallShadowX, x, 1e-4) << wallAngle << ' ' << azimuth;
        // An x of 0 stands for an unlit wall here, so a Sun straight in front, which also gives 0,
        // does not fit this table.
        EXPECT_EQ(shadow.wallShadowY < 0, x != 0) << wallAngle << ' ' << azimuth;
    }
}

}  // namespace
}  // namespace sundial
