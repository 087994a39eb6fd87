#pragma once

#include <string>
#include <vector>

#include "platform/host/pick_list.h"
#include "platform/records/outstanding.h"

// What the pick lists of inter-site transfers and receipts have in common.
namespace stock {

/// Picks a location of the header's site and entity, in the user's warehouse range.
void pickHeaderLocation(std::string name, const Sql& filter);

/// The columns that end every list of orders; the last two are those of the joined PSTRANSHDR.
std::vector<ListColumn> orderColumns(FieldRef orderToSite, FieldRef inTransit, FieldRef destination);
/// Runs a list of orders under the rights that all of them share.
void pickOrder(PickList list);

/// A line number of an order or a shipment, headed at its left.
ListColumn lineNumberColumn(std::string header, FieldRef lineNo);

/// A list of the lines that wait in a view, up to their quantities. It is narrowed to the item of the line in
/// INTRANSDTL when that has one and the user enters items first. `outstanding` begins the headers of the two
/// quantities. Its columns stay in place when it scrolls sideways; those that a list adds scroll.
PickList outstandingLines(std::string name, FILEMANAGER& view, OutstandingGoods& goods, int& lineNo,
                          const std::string& outstanding, const Sql& filter);

}  // namespace stock
