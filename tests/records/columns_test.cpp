/*
 * Checks the record descriptions twice, against the text of the schema and against a running
 * database. One hand-kept list of tables feeds both tests, so a record that is not on it is not
 * covered. The first test needs no database: it turns a column description back into SQL words and
 * looks for them in the table's create statement. The second runs on both engines and reads each
 * listed table and view through its description.
 */
#include <gmock/gmock.h>

#include "platform/database/schema.h"
#include "platform/records/accounts.h"
#include "platform/records/allocations.h"
#include "platform/records/cost_centres.h"
#include "platform/records/currencies.h"
#include "platform/records/customers.h"
#include "platform/records/documents.h"
#include "platform/records/extra_fields.h"
#include "platform/records/items.h"
#include "platform/records/journals.h"
#include "platform/records/locations.h"
#include "platform/records/logins.h"
#include "platform/records/lots.h"
#include "platform/records/orders.h"
#include "platform/records/outstanding.h"
#include "platform/records/prices.h"
#include "platform/records/printing.h"
#include "platform/records/receivables.h"
#include "platform/records/remarks.h"
#include "platform/records/setup.h"
#include "platform/records/stock.h"
#include "platform/records/stock_views.h"
#include "platform/records/tax_series.h"
#include "platform/records/transaction_types.h"
#include "platform/runtime/text.h"
#include "tests/support/company.h"

namespace stock {
namespace {

// Expands to one pointer per record type. The vector keeps addresses only, so table() has to
// return a reference to an object that outlives the list.
template <class... Records>
std::vector<const Table*> tablesOf() {
    return {&Records::table()...};
}

std::vector<const Table*> allTables() {
    return tablesOf<
        GLCOA, INRP_CONTRAACCLIST, INRP_CONTRAACCLISTUSERS, FA_TRANS, INTRCCDTL, VSUMINTRCCDTL, GLCOSTCENTERNAMES,
        GLCOSTCENTER, GLCOACCDTL, VCCDTL, ZKCCTPL, ZKCCTPLDTL, ZKTEMPCCID, ZKCURRENCY, ZKXRPERIOD, ZKXRATE, ARCUSTOMER,
        ARCUSTTOPID, ARTABLENAMES, ARCUSTOMERGROUPA, ARCUSTOMERGROUPB, ARCUSTOMERGROUPC, ARCUSTOMERGROUPD, ARGLGROUP,
        ARSALESREP, ARAREAE, ZKCOUNTRY, INTRANSHDR, INTRANSDTL, INTRANSHDRAPPROVAL, VSUMINTRANSDTL, VINTRANSDTLQTYCALC,
        ZKSETUP, ZKHEADER1, ZKHEADER2, ZKHEADER3, ZKHEADER4, ZKDETAIL1, ZKDETAIL2, ZKDETAIL3, ZKDETAIL4, INUNITSET,
        INUNITSETDTL, INGLGROUP, INGLGROUPDTL, INITEM, VPROJECTITEMS, GLTRHDR, GLTRDTL, INWAREHOUSE, INLOCATION,
        ZKLOGIN, LOGINENTITIES, ZKPRESERVED, INTRANSLOT, INTRANSLOTDTL, VSUMINTRANSLOT, INLOTBALANCE, PSTRANSHDR,
        PSTRANSDTL, VSO_BATCH_OUTSTANDING, VRO_OUTSTANDING, VSO_OUTSTANDING20, VSO_HISTORY, VBATCHCS2LOCTRF, VCS2LOCTRF,
        VROT_OUTSTANDING, VRO_TRF2RCP, VRO_TRF2RCP2, ZKTOPID, INPRICEMASTER, VINPRICEMASTER, INPRICELIST,
        ZK_PRINTBUTTONPARAMETER, RPTRANSHDR, ZKADDITIONALREMARKS, ZKADDITIONALREMARKSDETAIL, ZKCOMPANY, ZKSITE,
        ZKENTITY, ZKPERIOD, ZKPROJECTS, ZKCONFIG, INITEMBALANCE, INHOLDING, INFIFOBALANCE, INTRANSFIFODTL, INVARIANCE,
        VINITEMBALANCE, VSTOCKINHAND, VSO_AVAILABLE, VPO_AVAILABLE, VSTOCKNET, ZKTAXINVOICENO, ZK_INTAXINVOICESET,
        ZKTRTYPE, ZKTRTYPEUSERS, ZKAPPROVALSET, ZKAPPROVALSETDTL, ZKAPPROVALSETUSERS>();
}

/// What stands between the brackets of the table's `create table`; nothing for a view.
std::string definitionOf(const Table& table) {
    // The space and bracket after the name end it, so INTransLot does not match the statement for
    // INTransLotDtl. Both sides are lowered because the search itself is case-sensitive.
    const std::string opening = lower("create table DBA." + std::string(table.name) + " (");
    for (const SchemaFile& file : schemaFiles()) {
        const std::string text = lower(file.text);
        // The cut ends before the first line that starts with the closing bracket and semicolon,
        // so the schema has to close its tables in that layout. Without such a line the rest of
        // the file would be taken, and later tables could satisfy the checks.
        if (const auto start = text.find(opening); start != std::string::npos)
            return text.substr(start, text.find("\n);", start) - start);
    }
    return {};
}

std::string typeOf(const TableColumn& column) {
    switch (column.type) {
        case Type::Integer:
            // The integer widths share one Type, so the upper bound of the range tells them apart.
            // A range that ends at neither bound is a plain integer.
            if (column.range.most == Short.most) return "smallint";
            return column.range.most == Byte.most ? "tinyint" : "integer";
        case Type::Decimal: return "decimal";
        case Type::Real: return "real";
        case Type::Date: return "date";
        case Type::Time: return "time";
        // Whatever is not a number, date or time is text with its length, so a length of 25
        // becomes varchar(25).
        default: return "varchar(" + std::to_string(column.length) + ")";
    }
}

TEST(Records, HaveTheTypesLengthsAndPrimaryKeysOfTheirTables) {
    for (const Table* table : allTables()) {
        const std::string definition = definitionOf(*table);
        const bool isView = table->name.starts_with('v');
        // Works in both directions: a table without a create statement fails, and so does a name
        // starting with v that has one.
        ASSERT_EQ(definition.empty(), isView) << table->name;
        if (isView) continue;
        // The space before the column name keeps it from matching the end of a longer name, as Qty
        // would in EndQty. For a decimal only the word is compared, not its precision.
        for (const TableColumn& column : table->columns)
            EXPECT_THAT(definition, testing::HasSubstr(" " + lower(column.name) + " " + typeOf(column)));
        // The column list is compared as one text, so the order of the key columns and the spacing
        // between them count too.
        EXPECT_THAT(definition, testing::HasSubstr("primary key (" + lower(table->primaryKey.columns) + ")"));
    }
}

class RecordColumns : public DatabaseTest {};
ON_BOTH_ENGINES(RecordColumns);

TEST_P(RecordColumns, CanAllBeReadInKeyOrder) {
    for (const Table* table : allTables()) {
        // The condition is true for each row and is there so that an order can follow it. Views
        // have key columns in their descriptions as well and are sorted by them.
        const Sql everything = Sql::trusted("1 = 1 order by " + std::string(table->primaryKey.columns));
        EXPECT_TRUE(succeeded(selectRows(*table, everything))) << table->name;
    }
}

}  // namespace
}  // namespace stock
