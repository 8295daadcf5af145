#include "almanac/moonrise.h"

#include <algorithm>
#include <array>
#include <optional>

#include "almanac/moon_position.h"

namespace sundial {
namespace {

constexpr auto moonDegToRad = static_cast<float>(singlePi / 180.0L);

/// Radians of sidereal time in an hour of zone time.
constexpr auto siderealRatePerHour = static_cast<float>(15.0L * moonDegToRad * 1.0027379);

/// The site's sky on the date. The values are rounded to single precision.
struct MoonHorizon {
    Extended zoneMidnightSiderealAngle;  ///< radians
    Extended sinLatitude;
    Extended cosLatitude;
    Extended sinRiseAltitude;  ///< of the Moon's centre as its upper limb appears
};

/// The Moon at one end of an hour.
struct HourMark {
    float rightAscension;  ///< radians
    float declination;     ///< radians
    float height = 0;      ///< `heightOverHorizon`
};

/// The sine of the Moon's altitude less that of its altitude at rising: positive while it is up.
float heightOverHorizon(const MoonHorizon& horizon, Extended declination, Extended hourAngle) {
    return toSingle(horizon.sinLatitude * std::sin(declination) +
                    (horizon.cosLatitude * std::cos(declination) * std::cos(hourAngle) - horizon.sinRiseAltitude));
}

float computeMoonAzimuth(const MoonHorizon& horizon, Extended declination, Extended hourAngle) {
    const Extended east = toSingle(-std::cos(declination) * std::sin(hourAngle));
    const Extended north = toSingle(horizon.cosLatitude * std::sin(declination) -
                                    horizon.sinLatitude * std::cos(declination) * std::cos(hourAngle));
    if (north == 0) return east < 0 ? 270 : 90;
    const float azimuth = toSingle(std::atan(east / north) / moonDegToRad);
    return wrapOnce(north < 0 ? azimuth + 180 : azimuth, 360.0F);
}

/// Completes `end`, and in the day's first hour `start` too. Only the two ends are compared, so a rise and a
/// set within one hour go unnoticed.
std::optional<MoonEvent> testHourForMoonEvent(const MoonHorizon& horizon, int hourIndex, HourMark& start,
                                              HourMark& end) {
    const Extended startSiderealAngle =
        toSingle(hourIndex * Extended{siderealRatePerHour} + horizon.zoneMidnightSiderealAngle);
    const Extended endSiderealAngle = toSingle(startSiderealAngle + siderealRatePerHour);
    if (end.rightAscension < start.rightAscension) end.rightAscension += moonTwoPi;
    const Extended startHourAngle = toSingle(startSiderealAngle - start.rightAscension);
    const Extended endHourAngle = toSingle(endSiderealAngle - end.rightAscension);

    if (hourIndex == 0) start.height = heightOverHorizon(horizon, start.declination, startHourAngle);
    end.height = heightOverHorizon(horizon, end.declination, endHourAngle);
    if ((start.height > 0) == (end.height > 0)) return std::nullopt;

    const float middleHourAngle = toSingle((endHourAngle + startHourAngle) / 2);
    const float middleDeclination = toSingle((Extended{end.declination} + start.declination) / 2);
    const float middleHeight = heightOverHorizon(horizon, middleDeclination, middleHourAngle);
    const Extended fraction = findCrossing(start.height, middleHeight, end.height);
    const float hourAngle = toSingle((endHourAngle - startHourAngle) * fraction + startHourAngle);
    constexpr float halfMinute = 0.0083333338F;
    return MoonEvent{.rises = end.height > 0,
                     .moonEventTime = toSingle(hourIndex + fraction + halfMinute),
                     .moonAzimuth = computeMoonAzimuth(horizon, middleDeclination, hourAngle)};
}

/// At 0h, 12h and 24h universal time, with right ascensions that increase.
std::array<MoonSample, 3> sampleMoon(double julianDay) {
    std::array<MoonSample, 3> samples{};
    float moonDaysSinceJ2000 = toSingle(julianDay - 2451545.0L);
    for (MoonSample& sample : samples) {
        sample = computeMoonPosition(moonDaysSinceJ2000);
        moonDaysSinceJ2000 += 0.5F;
    }
    for (const int index : {1, 2}) {
        float& rightAscension = samples[index].moonRightAscension;
        if (rightAscension <= samples[index - 1].moonRightAscension) rightAscension += moonTwoPi;
    }
    return samples;
}

MoonHorizon computeMoonHorizon(Extended latitude, Extended zoneMeridianOffsetHours, double greenwichSiderealTime,
                               Extended moonDistance) {
    const Extended siderealTime = wrapOnce(toSingle(zoneMeridianOffsetHours + greenwichSiderealTime), 24.0F);
    // Refraction lowers the horizon; the Moon's parallax, less its half-diameter, raises it.
    const Extended moonZenithDistance = toSingle((90.567F - 41.685F / moonDistance) * moonDegToRad);
    return {.zoneMidnightSiderealAngle = toSingle(siderealTime * 360 / 24 * solarAngles.degToRad),
            .sinLatitude = toSingle(std::sin(latitude * moonDegToRad)),
            .cosLatitude = toSingle(std::cos(latitude * moonDegToRad)),
            .sinRiseAltitude = toSingle(std::cos(moonZenithDistance))};
}

/// The parabola through `f0`, `f1` and `f2` at the fractions 0, 1/2 and 1, at the fraction `p`.
float interpolateThreePoint(Extended f0, Extended f1, Extended f2, Extended p) {
    const Extended a = toSingle(f1 - f0);
    const Extended b = toSingle(f2 - f1 - a);
    return toSingle((2 * a + (2 * p - 1) * b) * p + f0);
}

}  // namespace

float findCrossing(Extended v0, Extended v1, Extended v2) {
    const Extended a = toSingle(2 * v2 - 4 * v1 + 2 * v0);
    const Extended b = toSingle(4 * v1 - 3 * v0 - v2);
    const float discriminant = toSingle(square(b) - 4 * a * v0);
    const Extended d = toSingle(squareRoot(std::max(discriminant, 0.0F)));

    // This form of the roots subtracts no near-equal numbers, and the first holds for a straight line too.
    const Extended q = -(b + std::copysign(d, b)) / 2;
    if (q == 0) return 0;
    const auto distanceFromHour = [](Extended root) { return std::abs(root - 0.5L); };
    Extended root = v0 / q;
    if (a != 0 && distanceFromHour(q / a) < distanceFromHour(root)) root = q / a;
    return toSingle(std::clamp(root, 0.0L, 1.0L));
}

MoonRiseSet computeMoonRiseSet(float latitude, float zoneMeridianOffsetHours, const SiderealTimes& midnight) {
    const auto [first, middle, last] = sampleMoon(midnight.julianDay);
    const MoonHorizon horizon = computeMoonHorizon(latitude, zoneMeridianOffsetHours, midnight.greenwichSiderealTime,
                                                   middle.moonSeriesDistance);

    std::vector<MoonEvent> events;
    HourMark start{first.moonRightAscension, first.moonDeclination};
    for (int hourIndex = 0; hourIndex < 24; ++hourIndex) {
        const float p = toSingle((hourIndex + 1) / 24.0L);
        HourMark end{
            interpolateThreePoint(first.moonRightAscension, middle.moonRightAscension, last.moonRightAscension, p),
            interpolateThreePoint(first.moonDeclination, middle.moonDeclination, last.moonDeclination, p)};
        if (const auto event = testHourForMoonEvent(horizon, hourIndex, start, end)) events.push_back(*event);
        start = end;
    }
    return {.events = events, .upAtEndOfDay = start.height > 0};
}

}  // namespace sundial
