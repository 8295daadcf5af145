/*
 * Prints the register of a site's two dials as lines of label and value, through whichever writer
 * the caller passes in. The layout decides how values look: the full one shows lengths as they are
 * and the coordinates as the site's own text, while the compact one rounds lengths with
 * wholeNumber and builds coordinates with wholeDegreesMinutes. The order of the writeLine calls is
 * the order on the page.
 */
#include "tables/register_report.h"

#include <cstdint>
#include <limits>

namespace sundial {
namespace {

/// The nearest whole number, halves to even. Beyond 16 bits, as for a wall that faces east, the value itself.
Item wholeNumber(float value) {
    using Limits = std::numeric_limits<std::int16_t>;
    // Both limits convert to float exactly, so the test has no slack: 32767.4 gives 32767, but
    // 32767.5 rounds to 32768 and comes back as 32767.5. A NaN fails the comparison and also comes
    // back as it was.
    const float whole = std::nearbyint(value);
    return whole >= Limits::min() && whole <= Limits::max() ? whole : value;
}

}  // namespace

// The sign comes as a number of its own because zero degrees cannot carry it: 0 degrees 30 minutes
// south has the same degrees and minutes as 0 degrees 30 minutes north.
Item wholeDegreesMinutes(float sign, float degrees, const char* separator, float minutes) {
    return joinItems({signedPart(wholeNumber(degrees), sign < 0), separator, wholeNumber(minutes)});
}

void printDialRegister(const LineWriter& writeLine, const SiteData& site, const DialRegister& dial,
                       RegisterLayout layout) {
    const bool full = layout == RegisterLayout::full;
    const auto length = [full](float millimetres) { return full ? Item(millimetres) : wholeNumber(millimetres); };
    const Item latitude = full
                              ? site.latitudeText
                              : wholeDegreesMinutes(site.latitudeSign, site.latitudeDegrees, ".", site.latitudeMinutes);
    const Item longitude =
        full ? site.longitudeText
             : wholeDegreesMinutes(site.longitudeSign, site.longitudeDegrees, ".", site.longitudeMinutes);

    // With these two lines and the blank one under the heading, the full layout takes 23 lines
    // against 20 for the compact one.
    if (full) {
        writeLine({"Meridiana per ", site.clientName, " - ", site.siteName, " - anno", site.year});
        writeLine({});
    }
    writeLine({"**************** ANAGRAFICA DELLE MERIDIANE ******************"});
    if (full) writeLine({});
    writeLine({"  LATITUDINE                                  ", latitude});
    writeLine({"  LONGITUDINE                                 ", longitude});
    writeLine(
        {full ? "  LONGITUDINE RISPETTO all# FUSO                " : "  LONGITUDINE RISPETTO AL FUSO                ",
         dial.zoneMeridianOffset});
    writeLine({"  DECLINAZIONE DEL MURO (-W) (+E)             ", site.wallDeclination});
    writeLine({});
    writeLine({"          **specifico per meridiana verticale**"});
    writeLine({});
    writeLine({"  LUNGHEZZA STILO VERTICALE    mm             ", length(site.gnomonLength)});
    writeLine({"  LUNGHEZZA STILO ORIZZONTALE  mm             ", length(dial.verticalStyleLength)});
    writeLine({"  CENTRO DELL'OROLOGIO   (X Y) mm             ", length(dial.verticalDialCentreX), ":",
               length(dial.verticalDialCentreY)});
    writeLine({"  ANGOLO STILO ORIZZONTALE                    ", dial.verticalStyleAngle});
    writeLine({});
    writeLine({"           **specifico per meridiana orizzontale**"});
    writeLine({});
    writeLine({"  LUNGHEZZA STILO VERTICALE    mm             ", length(site.gnomonLength)});
    writeLine({"  LUNGHEZZA STILO ORIZZONTALE  mm             ", length(dial.horizontalStyleLength)});
    // The centre lies due south of the gnomon's foot, so its X is zero by construction and
    // DialRegister holds only a Y.
    writeLine({"  CENTRO DELL'OROLOGIO   (X,Y) mm             ", 0.0F, ":", length(dial.horizontalDialCentreY)});
    // A style that points at the pole makes an angle with level ground equal to the latitude, so
    // no field is needed.
    writeLine({"  ANGOLO STILO ORIZZONTALE                    ", latitude});
    writeLine({});
}

}  // namespace sundial
