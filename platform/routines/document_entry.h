#pragma once

#include <string_view>

#include "platform/records/documents.h"

// Documents entered without a window, as a company's data file does it. The write rules apply as they do to a form.
//
//   NoResultCall DBA.IN_AddAdjustment(TrNo, TrType, TrDate, login, ContraListID, manual);
//   NoResultCall DBA.IN_AddTransfer(TrNo, TrType, TrDate, login, From, To);
//   NoResultCall DBA.IN_AddLine(TrNo, ItemID, LocationID, Qty, UnitPrice);
//   NoResultCall DBA.IN_AddServingLine(TrNo, line of the header's order or, on a receipt, of its shipment, Qty);
//   NoResultCall DBA.IN_AddOrderLine(TrNo, sales or work order or cost simulation, its LineNo, Qty);
//   NoResultCall DBA.IN_AddLot(TrNo, LotID, Qty, Expired);
//   NoResultCall DBA.IN_Advance(TrNo, state);
//
// A quantity is in the item's inventory unit. A transfer line's location is the side that its header leaves empty, or
// ''; a sales or work order's line names it for IN_AddOrderLine, which enters location transfers only. A lot goes to
// the document's last line. The states are 'saved', 'begun', 'approved', 'posted' and 'void'. A TrDate of null is
// today. Opening stock is a manual debit adjustment. Other fields of a header, such as OrderNo, are set by an update
// before its lines are added.
namespace stock {

void registerEntryRoutines();

/// A header as its form primes it: site, entity and kind from the type, period and rate period from the date.
Result<INTRANSHDR> headerFor(std::string_view trType, Date date, std::string_view login);
/// A line of the document in the item's inventory unit. `location` is as for IN_AddLine.
Result<INTRANSDTL> lineFor(const INTRANSHDR& document, std::string_view item, std::string_view location,
                           const Decimal& quantity, const Decimal& unitPrice);
/// Stores a lot on the side of the line that takes lots.
Status addLotTo(const INTRANSDTL& line, std::string_view lotId, const Decimal& quantity, Date expired);

enum class DocumentState {
    Saved,  ///< With its approver rows.
    Begun,  ///< The first approver has approved; in a set of one that is Approved.
    Approved,
    Posted,
    Void,
};

/// Builds the approver rows and takes the document on to the state.
Status advanceDocument(std::string_view site, int sys, DocumentState state);

}  // namespace stock
