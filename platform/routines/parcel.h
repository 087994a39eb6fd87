#pragma once

#include <vector>

#include "platform/runtime/decimal.h"

namespace stock {

/// A value in both home currencies.
struct Money {
    Decimal4 first;
    Decimal4 second;

    bool isZero() const { return first.isZero() && second.isZero(); }
    Money operator-() const { return {-first, -second}; }
    Money operator+(const Money& other) const { return {first + other.first, second + other.second}; }
    Money operator-(const Money& other) const { return *this + -other; }
    Money& operator+=(const Money& other) { return *this = *this + other; }
    Money& operator-=(const Money& other) { return *this = *this - other; }
};

/// A quantity with its value. Layer 0 is stock that belongs to no FIFO or LIFO layer.
struct Parcel {
    Decimal4 qty;
    Money value;
    int layer = 0;
    int layerPeriod = 0;

    /// What `quantity` is worth at this parcel's cost. It is rounded once, so the whole quantity is the whole value.
    Money worth(const Decimal& quantity) const {
        if (qty.isZero()) return {};
        return {value.first * quantity / qty, value.second * quantity / qty};
    }
    /// Takes `quantity` away with its share of the value.
    Parcel splitOff(const Decimal& quantity) {
        const Parcel part{quantity, worth(quantity), layer, layerPeriod};
        *this -= part;
        return part;
    }
    Parcel& operator+=(const Parcel& other) {
        qty += other.qty;
        value += other.value;
        return *this;
    }
    Parcel& operator-=(const Parcel& other) { return *this += {-other.qty, -other.value}; }
};

using Parcels = std::vector<Parcel>;

inline Parcel totalOf(const Parcels& parcels) {
    Parcel total;
    for (const Parcel& parcel : parcels) total += parcel;
    return total;
}

}  // namespace stock
