#pragma once

#include <string>

#include "platform/database/database.h"
#include "platform/database/sql.h"
#include "platform/records/documents.h"
#include "platform/routines/parcel.h"
#include "platform/runtime/result.h"

namespace stock {

/// The FIFO or LIFO layers of an item at a location. Every operation writes at once, under the holding's lock.
class Layers {
public:
    Layers(std::string item, std::string location, bool newestFirst);

    /// Adds the parcel to its layer; a layer that is new gets the date.
    Status add(const Parcel& parcel, Date date) const;
    /// Takes up to `quantity` in the item's order, and answers the parcels from the oldest to the newest.
    Result<Parcels> draw(Decimal quantity) const;
    /// The first read of draw(), to be read ahead (ReadAhead).
    Database::Query firstDrawRead() const;
    /// Takes as much of the parcel's quantity as its own layer still holds.
    Result<Parcel> withdraw(const Parcel& parcel) const;
    /// Shares a new total value among the layers, which now add up to `held`.
    Status revalue(Parcel held, Money total) const;

private:
    Sql ofPlace() const;
    /// The layers that draw() reads next.
    Sql drawing() const;
    Result<Parcels> select(const Sql& conditionAndOrder) const;
    Status store(const Parcel& layer) const;

    std::string item_;
    std::string location_;
    bool newestFirst_;
};

/// What a line drew from layers or brought in as layers, from the oldest to the newest, and last its shortfall.
Result<Parcels> readParcels(const INTRANSDTL& line);
Status writeParcels(const INTRANSDTL& line, const Parcels& parcels);
Status deleteParcels(const INTRANSDTL& line);
/// Gives the layers that a document brought in its date.
Status redateLayers(const INTRANSHDR& document);

}  // namespace stock
