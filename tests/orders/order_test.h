/*
 * Gives the order tests their common base: queries turned into text rows that can be compared as a
 * whole, and a check of the books after each test.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/routines/stored_document.h"
#include "platform/runtime/text.h"
#include "tests/support/company.h"
#include "tests/support/orders.h"

namespace stock {

using Rows = std::vector<std::string>;

class OrderTest : public DatabaseTest {
protected:
    // A fixture that overrides this must call it, or its tests skip the check.
    void TearDown() override { expectBooksBalance(); }

    /// Each row as its columns with blanks between them.
    template <class... Columns>
    static Rows rowsOf(const Sql& query) {
        const auto found = db().rows<Columns...>(query);
        // Without this a failed query would look like an empty result and satisfy a test that
        // expects no rows.
        EXPECT_TRUE(succeeded(found));
        if (!found) return {};
        Rows rows;
        // Every column adds a blank after itself, and clipping removes the last one.
        for (const auto& row : *found)
            rows.push_back(
                std::apply([](const auto&... column) { return clipped(((Value(column).asText() + " ") + ...)); }, row));
        return rows;
    }

    /// Item, QT, unit, inventory quantity and order line.
    static Rows linesOf(const INTRANSHDR& document) {
        return rowsOf<std::string, Decimal, std::string, Decimal, int>(sql(
            "select ItemID, QT, UnitID, Qty, OrderLineNo from DBA.INTransDtl where ? and TransCode=21 order by LineNo",
            ofDocument(document)));
    }

    /// Line number, lot and inventory quantity.
    static Rows lotsOf(const INTRANSHDR& document) {
        return rowsOf<int, std::string, Decimal>(
            sql("select LineNo, LotID, Qty from DBA.INTransLot where ? order by 1, 2", ofDocument(document)));
    }
};

}  // namespace stock
