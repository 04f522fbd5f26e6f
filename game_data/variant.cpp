/*
 * Converts a Variant to text or number by testing which alternative is held, without changing it.
 */
#include "game_data/variant.h"

#include <cmath>

namespace basVariables {

QString Variant::toString() const {
    if (const auto* s = std::get_if<QString>(&m_value)) return *s;
    if (const auto* d = std::get_if<double>(&m_value)) {
        // The size limit keeps the cast inside qint64: 40.0 becomes "40".
        if (std::floor(*d) == *d && std::fabs(*d) < 1e15) return QString::number(qint64(*d));
        return QString::number(*d, 'g', 15);
    }
    return QString();
}

double Variant::toNumber(bool* ok) const {
    if (ok) *ok = true;
    if (const auto* d = std::get_if<double>(&m_value)) return *d;
    if (const auto* s = std::get_if<QString>(&m_value)) {
        bool good = false;
        double v = s->trimmed().toDouble(&good);
        if (ok) *ok = good;
        return good ? v : 0.0;
    }
    // An empty value leaves ok true; an empty text does not.
    return 0.0;
}

}  // namespace basVariables
