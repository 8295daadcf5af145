#include "solar/angles.h"

namespace sundial {

double computeQuadrantAngle(QuadrantState& state, double vectorX, double vectorY, const AngleFactors& angles) {
    if (vectorX == 0) vectorX = 1e-7;
    if (vectorY > 0) state.quadrantBound = vectorX > 0 ? 90 : 180;
    if (vectorY < 0) state.quadrantBound = vectorX < 0 ? 270 : 360;

    double quadrantAngle = toDouble(angles.atan(divide(vectorY, vectorX)));
    while (quadrantAngle < state.quadrantBound - 90) quadrantAngle += 180;
    return quadrantAngle;
}

}  // namespace sundial
