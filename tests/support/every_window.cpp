/*
 * Fills a test company so that the optional parts of the windows have something to show, and lists
 * ways of opening those windows. The EveryPart constructor has showEveryPart turn on settings and
 * insert master rows, then puts stock and documents that refer to them. openings pairs procedures
 * with a request and, where one is needed, a context that loads the record buffers and GLO. The
 * script, the constructor and the contexts share their keys, so a key changed in one place must be
 * changed in the others. lookupsOf finds the pick-list buttons of a window that is already open.
 */
#include "tests/support/every_window.h"

#include "platform/host/globals.h"
#include "platform/records/accounts.h"
#include "platform/records/allocations.h"
#include "platform/records/customers.h"
#include "platform/records/items.h"
#include "platform/records/locations.h"
#include "platform/records/lots.h"
#include "platform/records/tax_series.h"
#include "platform/routines/rows.h"
#include "src/accounting/account_lists.h"
#include "src/accounting/cost_centres.h"
#include "src/accounting/tax_series.h"
#include "src/adjustment/credit/browse.h"
#include "src/adjustment/credit/header_form.h"
#include "src/adjustment/credit/line_form.h"
#include "src/adjustment/credit/pick_lists.h"
#include "src/adjustment/debit/browse.h"
#include "src/adjustment/debit/header_form.h"
#include "src/adjustment/debit/line_form.h"
#include "src/adjustment/debit/pick_lists.h"
#include "src/adjustment/pick_lists.h"
#include "src/frame/outside_procedures.h"
#include "src/transfer/intersite/browse.h"
#include "src/transfer/intersite/header_form.h"
#include "src/transfer/intersite/line_form.h"
#include "src/transfer/intersite/pick_lists.h"
#include "src/transfer/location/browse.h"
#include "src/transfer/location/cost_simulation.h"
#include "src/transfer/location/header_form.h"
#include "src/transfer/location/line_form.h"
#include "src/transfer/location/pick_lists.h"
#include "src/transfer/receipt/browse.h"
#include "src/transfer/receipt/header_form.h"
#include "src/transfer/receipt/line_form.h"
#include "src/transfer/receipt/pick_lists.h"
#include "tests/support/books.h"
#include "tests/support/orders.h"

namespace stock {
namespace {

// The rest of the code relies on these keys: PRJ, RETAIL, C1 and R1 go into document headers, 5200
// is the contra account of the allocated document, and E1 with 001 finds the tax-invoice series.
// PRJ is limited to its listed items and lists LOT alone, so its documents have LOT lines. Each of
// the two field inserts crosses 6 field codes with 5 transaction names, which makes 30 rows. The
// template BOTH gives 100 percent in each of its two dimensions, not 100 percent between them. The
// price runs from 2000 to 2999 so that it covers the day of the run.
constexpr const char* everyPart = R"(
    update DBA.ZKSetup set Hdr1Name='Reason', Hdr2Name='Carrier', Hdr3Name='Vessel', Hdr4Name='Voyage',
        Hdr5Name='Weight', HdrDate1='Due', lookup1=1, lookup2=1, lookup3=1, lookup4=1,
        Dtl1Name='Colour', DtlLookup1=1, Dtl2Name='Shelf', DtlLookup2=1, Dtl3Name='Bin', DtlLookup3=1, Dtl4Name='Tray',
        DtlLookup4=1, Dtl5Name='Weight';
    insert into DBA.ZKHeaderTransaction (ID, Transcode) select f.ID, k.Name from
        (select 'HT1' as ID union select 'HT2' union select 'HT3' union select 'HT4' union select 'NHT'
         union select 'DHT') f,
        (select 'Inventory Adjustment IN' as Name union select 'Inventory Adjustment Out'
         union select 'Location Transfer' union select 'Inter-Site Transfer' union select 'Inter-Site Receipt') k;
    insert into DBA.ZKDetailTransaction (ID, Transcode) select f.ID, k.Name from
        (select 'DT1' as ID union select 'DT2' union select 'DT3' union select 'DT4' union select 'DT5'
         union select 'NDT') f,
        (select 'Inventory Adjustment IN' as Name union select 'Inventory Adjustment Out'
         union select 'Location Transfer' union select 'Inter-Site Transfer' union select 'Inter-Site Receipt') k;
    insert into DBA.ZKHeader1 (ID, Description) values ('R1', 'Counted');
    insert into DBA.ZKDetail1 (ID, Description, Blocked) values ('BLUE', 'Blue', 0);
    insert into DBA.ZKProjects (ProjectID, ProjectName, ProjectItemsOnly) values ('PRJ', 'A project', 1);
    insert into DBA.ZKProjectItems (ProjectID, ItemID) values ('PRJ', 'LOT');
    insert into DBA.ZKTOPID (TOP_ID) values ('CASH');
    insert into DBA.INPriceMaster (PriceID, VersionNo, FromDate, ToDate)
        values ('RETAIL', 1, ymd(2000,1,1), ymd(2999,1,1));
    insert into DBA.ARCustomer (CustID, CustName, City, CurrencyID, PriceID, TaxTransactionCode)
        values ('C1', 'A customer', 'Jakarta', 'IDR', 'RETAIL', '01');
    insert into DBA.ZKCCTpl (TemplateID, COAID, Description) values ('BOTH', 5200, 'Both dimensions');
    insert into DBA.ZKCCTplDtl (TemplateID, COAID, LineNo, CC_No, CC_ID, Pct) values
        ('BOTH', 5200, 1, 1, 'PROD', 100.0), ('BOTH', 5200, 2, 2, 'NORTH', 100.0);
    insert into DBA.ZKTaxInvoiceNo (EntityID, SiteID, BranchCode, CompanyName) values ('E1', 'MAIN', '001', 'Ours');
    insert into DBA.ZK_INTaxInvoiceSet (EntityID, BranchCode, TrType) values ('E1', '001', 'LT');
    update DBA.ZKTrType set UseProject=1, PriceListType=1 where TransCode in (5, 6);
    update DBA.ZKTrType set SalesOrderLink=1 where TrType='LT';
    insert into DBA.ZK_PrintButtonReportFile (ReportID, Caption) values
        ('4000001', 'Print'), ('4000001R', 'Reprint'), ('4000002', 'Store copy'), ('4000003', 'Finance copy'),
        ('4000004', 'Audit copy'), ('4000005', 'File copy'), ('4000006', 'Print'), ('4000006R', 'Reprint'),
        ('4000007', 'Store copy'), ('4000008', 'Finance copy'), ('4000009', 'Audit copy'), ('4000010', 'File copy'),
        ('4000011', 'Print'), ('4000011R', 'Reprint'), ('4000012', 'Store copy'), ('4000013', 'Finance copy'),
        ('4000014', 'Audit copy'), ('4000015', 'File copy'), ('4000016', 'Print Tax Inv'), ('4000017', 'Print'),
        ('4000017R', 'Reprint'), ('4000018', 'Store copy'), ('4000019', 'Finance copy'), ('4000020', 'Audit copy'),
        ('4000021', 'File copy'), ('4000022', 'Print Tax Inv'), ('4000023', 'Print'), ('4000023R', 'Reprint'),
        ('4000024', 'Store copy'), ('4000025', 'Finance copy'), ('4000026', 'Audit copy'), ('4000027', 'File copy'),
        ('4000028', 'Print Tax Inv');)";

/// The document's header and first line in the buffers, and its key in GLO, as its forms leave them.
std::function<void()> on(const INTRANSHDR& document, int lineNo = 1) {
    // Nothing is loaded until the closure is called. It keeps its own copy of the header but uses
    // only the key from it, so it reads the rows as they are by then, with whatever an earlier
    // window has stored.
    return [document, lineNo] {
        INT4.find(document.SiteID, document.Sys);
        INT2.find(document.SiteID, document.Sys, lineNo);
        INTL.find(document.SiteID, document.Sys, lineNo);
        // Takes the item from the line just found, so the line has to be read before this and
        // before the location below.
        INI26.find(INT2.ItemID);
        // A line without a location of its own falls back on the header's.
        INL.find(INT2.LocationID.empty() ? INT4.LocationID : INT2.LocationID);
        ARC7.find("C1");
        GLO.SITEID = document.SiteID;
        GLO.SYS = document.Sys;
        GLO.LINENO = lineNo;
        GLO.APP = "IN";
    };
}

}  // namespace

// Returns the names of the "..." buttons that a user could press at this moment, in the order of
// the window's controls. Hidden buttons and those that take no input are left out, so the answer
// can change with the window's state. A button without a name is skipped too, since the result
// could not identify it.
std::vector<std::string> lookupsOf(const Window& window) {
    std::vector<std::string> lookups;
    for (const Control* control : window.controls())
        if (control->kind() == ControlKind::Button && control->caption() == "..." && !control->name().empty() &&
            control->visible() && control->takesInput())
            lookups.push_back(control->name());
    return lookups;
}

// Call this once per company, and not beside EveryPart, which calls it itself: configure replaces
// a key that exists, but the script's plain inserts expect that their rows are not there yet.
void showEveryPart(Company& company) {
    company.configure("IN_INTransLotDtl", "1");
    company.configure("CCShowAll", "1");
    company.run(everyPart);
}

EveryPart::EveryPart(Company& company) {
    // Comes first because the documents below carry keys of rows that it inserts.
    showEveryPart(company);
    // The stock of 10 is all in lot A, so quantity and lot agree. The credit adjustment, the
    // location transfer and the two shipments name 2 of that lot each, 8 in all, which the stock
    // covers.
    putStock("LOT", "MAIN-LOT", 10, 100, {{"A", 10}});
    putStock("BOLT", "MAIN-A", 10, 100);
    // The lot's quantity has to add up to the line's: 2 of lot A for a line of 2.
    const TestLine lot{"LOT", "MAIN-LOT", 2, 0, {{"A", 2}}};
    // Fills the header fields whose master rows the script made, so that the form has a project, a
    // price list, a customer and a first header value to show.
    const auto withParts = [](INTRANSHDR& header) {
        header.ProjectID = "PRJ";
        header.PriceID = "RETAIL";
        header.CustBillTo = "C1";
        header.String1 = "R1";
    };
    debit = putDocument({.type = "DB", .lines = {lot}, .with = withParts});
    credit = putDocument({.type = "CR", .lines = {lot}, .with = withParts});
    // A document of its own, because the debit adjustment above is opened for change while this
    // one is opened for viewing and for its extra fields.
    approved = putDocument({.type = "DB", .lines = {lot}, .state = DocumentState::Approved});
    transfer = putDocument(
        {.type = "LT", .from = "MAIN-LOT", .to = "MAIN-LOT2", .lines = {lot}, .with = [](INTRANSHDR& header) {
             header.CustTaxTo = "C1";
             header.String1 = "R1";
         }});
    const PSTRANSHDR order = putOrder({.lines = {{"LOT", 5}}, .destination = "EAST-LOT"});
    shipment = putShipment(order, "MAIN-LOT", {{1, 2, {{"A", 2}}}}, DocumentState::Saved);
    // The receipt needs a shipment other than the one kept as saved, so a second order carries it.
    // It has its own number, RO2, to stay apart from the first order, which uses the default.
    const PSTRANSHDR delivered = putOrder({.number = "RO2", .lines = {{"LOT", 5}}, .destination = "EAST-LOT"});
    const INTRANSHDR shipped = putShipment(delivered, "MAIN-LOT", {{1, 2, {{"A", 2}}}});
    receipt = putReceipt(delivered, shipped);
    // Receives the 2 that were shipped, not the 5 that were ordered. The line is what the
    // receipt's line and lot windows open on.
    EXPECT_TRUE(succeeded(stock::enter(receivedLine(receipt, "LOT", 2))));
    // One BOLT at 1000 gives the document a value of 1000, the amount that the rows below
    // allocate. Its contra account is 5200 because the script's allocation template belongs to
    // that account.
    allocated = putDocument({.manual = true, .lines = {{"BOLT", "MAIN-A", 1, 1000}}, .with = [](INTRANSHDR& header) {
                                 header.CounterCOAID = 5200;
                                 header.PriceID = "RETAIL";
                             }});
    // Grouping by CC_No makes one row for each dimension, with the lowest CC_ID standing for it.
    // Every row carries the full 100 percent and 1000, since a dimension is allocated in full by
    // itself: two dimensions give two rows of 1000, not two of 500. The cost centre line windows
    // below look up the row numbered 1.
    company.run(sql("insert into DBA.INTRCCDtl (SiteID, Sys, CC_No, CC_ID, Pct_, Pct, Amount, Amount1, Amount2)"
                    " select ?, ?, CC_No, min(CC_ID), 1, 100.0, 1000.0, 1000.0, 0.1 from DBA.GLCostCenter"
                    " group by CC_No",
                    allocated.SiteID, allocated.Sys));
}

// Some contexts capture this object and read its documents when they run, so the openings must not
// outlive it. Those made with on() hold copies of the headers instead.
std::vector<Opening> EveryPart::openings() const {
    // For pick lists, which differ only in name, procedure and context. Without a context the list
    // opens on whatever the buffers hold.
    const auto select = [](
                            std::string name, std::function<void()> list, std::function<void()> context = [] {}) {
        return Opening{std::move(name), std::move(list), Request::Select, std::move(context)};
    };
    // Sets the mode of all three browses, so that one helper serves adjustments and transfers
    // alike, and then loads the document. The entries by barcode use mode 2.
    const auto inDesk = [](const std::function<void()>& set, int mode) {
        return [set, mode] {
            GLO.DBADJBC = GLO.CRADJBC = GLO.TRANSFERLOCBC = mode;
            set();
        };
    };
    // The order of the values is name, procedure, request, context and inputs for the window, such
    // as Ctrl+F8 or a button. Document forms take 0 when they insert or change and 1 when they
    // only show. A new document needs no context, while a new line still needs its document, so it
    // gets the debit adjustment with line number 0.
    std::vector<Opening> all{
        // The host's menu.
        {"debit adjustments", TADJUSTDB, Request::None, [] {}, {{.key = Key::CtrlF8}}},
        {"credit adjustments", TADJUSTCR},
        {"location transfers", TLOCTRANSFER},
        {"inter-site transfers", TROTRANSFER},
        {"inter-site receipts", TRORECEIPT},
        {"tax-invoice series", TZK_INTAXINVOICENO},
        {"series", FZK_INTAXINVOICENO, Request::Change, [] { ZKT4.find("E1", "001"); }},
        {"series type", FTZK_INTAXINVOICESET, Request::Change,
         [] {
             // The type belongs to a series, so the series is put in its buffer first and then the
             // type, which adds the transaction type LT to the same key. The script inserts both
             // rows.
             ZKT4.find("E1", "001");
             ZKINTS.find("E1", "001", "LT");
         }},

        // The documents, as their browses open them.
        {"new debit adjustment", [] { FADJUSTDB2(0); }, Request::Insert},
        {"debit adjustment", [] { FADJUSTDB2(0); }, Request::Change, on(debit)},
        {"approved debit adjustment", [] { FADJUSTDB2(1); }, Request::View, on(approved)},
        {"new credit adjustment", [] { FADJUSTCR2(0); }, Request::Insert},
        {"credit adjustment", [] { FADJUSTCR2(0); }, Request::Change, on(credit)},
        {"credit adjustment shown", [] { FADJUSTCR2(1); }, Request::View, on(credit)},
        {"new location transfer", [] { FLOCTRANSFER(0); }, Request::Insert},
        {"location transfer", [] { FLOCTRANSFER(0); }, Request::Change, on(transfer)},
        {"location transfer shown", [] { FLOCTRANSFER(1); }, Request::View, on(transfer)},
        {"new inter-site transfer", [] { FROTRANSFER(0); }, Request::Insert},
        {"inter-site transfer", [] { FROTRANSFER(0); }, Request::Change, on(shipment)},
        {"inter-site transfer shown", [] { FROTRANSFER(1); }, Request::View, on(shipment)},
        {"new inter-site receipt", [] { FRORECEIPT(0); }, Request::Insert},
        {"inter-site receipt", [] { FRORECEIPT(0); }, Request::Change, on(receipt)},
        {"inter-site receipt shown", [] { FRORECEIPT(1); }, Request::View, on(receipt)},

        // Their lines.
        {"new debit line", [] { FINDBADJUSTDTL(0, 0, 0); }, Request::Insert, on(debit, 0)},
        {"debit line", [] { FINDBADJUSTDTL(0, 0, 0); }, Request::Change, on(debit)},
        {"debit line by barcode", [] { FINDBADJUSTDTL(0, 0, 0); }, Request::Change, inDesk(on(debit), 2)},
        {"credit line", [] { FINCRADJUSTDTL(0, 0, 0); }, Request::Change, on(credit)},
        {"location transfer line", FLOCTRANSFERDTL, Request::Change, on(transfer)},
        {"inter-site transfer line", FROTRANSFERDTL, Request::Change, on(shipment)},
        {"inter-site receipt line", FRORECEIPTDTL, Request::Change, on(receipt)},

        // The allocation of an adjustment's cost centres and its windows.
        {"cost centres", TINTRCC, Request::None, on(allocated), {{.button = "?SHOWALL"}}},
        {"allocated debit adjustment", [] { FADJUSTDB2(0); }, Request::Change, on(allocated)},
        {"cost centre line by description", CHOOSE_CC_INFORM, Request::Change,
         [this] {
             // The second pair of parentheses runs the context at once: on() only builds it.
             // CCFORMTYPE then tells the chooser which form to open, "0" for the one by
             // description and "1" for the one by id.
             on(allocated)();
             GLO.CCFORMTYPE = "0";
             // Finds the first dimension's row, which the constructor inserted for this document.
             INT7.find(allocated.SiteID, allocated.Sys, 1);
         }},
        {"cost centre line by id", CHOOSE_CC_INFORM, Request::Change,
         [this] {
             on(allocated)();
             GLO.CCFORMTYPE = "1";
             INT7.find(allocated.SiteID, allocated.Sys, 1);
         }},
        select("cost centres of a dimension", INTRCC_CCID_LKU, [] { INT7.CC_No = 1; }),
        select("allocation templates", SELECTIN_ZKCCTPL, [] { GLC7.find(5200); }),

        // Pick lists that the host opens.
        select("accounts", SELECTCOAID),
        select("contra accounts", SELECT_CONTRAACCLIST),
        select(
            "contra accounts of the adjustment", [] { SELECT_CONTRAACCLIST_FILTER(ContraSort::Code, 0); }, on(debit)),

        // The line forms' pick lists, by the choosers and directly.
        select("debit locations", CHOOSESELECTLOCATION_DBADJ,
               [this] {
                   on(debit)();
                   // The same chooser is listed twice, with this switch at 1 and at 0, so that
                   // both of its branches are opened. The entries after it open the lists
                   // directly, without the chooser.
                   GLO.CALCULATENETSTOCK = 1;
               }),
        select("debit locations in brief", CHOOSESELECTLOCATION_DBADJ,
               [this] {
                   on(debit)();
                   GLO.CALCULATENETSTOCK = 0;
               }),
        select("debit locations with stock", SELECTLOCATION_DBADJ, on(debit)),
        select("debit locations without stock", SELECTLOCATION_DBADJ_NC, on(debit)),
        select("adjustment items", IN_CHOOSE_ITEM3, on(debit)),
        select("adjustment items by barcode", IN_CHOOSE_ITEM3, inDesk(on(debit), 2)),
        select("credit locations", IN_CHOOSE_LOCATIONCRADJ, on(credit)),
        select("credit locations with net stock", SELECTLOCATION_ITEMBALCRADJ, on(credit)),
        select("credit locations without net stock", SELECTLOCATION_ITEMBALCRADJ_NC, on(credit)),
        select("credit locations for services", SELECTLOCATION_SERVICESCRADJ, on(credit)),
        select(
            "approved debit adjustments", [] { SELECT_ADJIN("MAIN", "E1", Date::today()); }, on(credit)),
        select(
            "transfer locations", [] { SELECTLOCATION_TRF(0); }, on(transfer)),
        select(
            "transfer line destinations", [] { SELECTLOCATION_TRF2(0); }, on(transfer)),
        select(
            "transfer line destinations but consignments", [] { SELECTLOCATION_TRF2(1); }, on(transfer)),
        select("transfer sources", IN_CHOOSE_LOCATIONTRF, on(transfer)),
        select("transfer sources with net stock", SELECTLOCATION_ITEMBALTRF, on(transfer)),
        select("transfer sources without net stock", SELECTLOCATION_ITEMBALTRF_NC, on(transfer)),
        select(
            "transfer items", [] { IN_CHOOSE_ITEMTRF(1); }, on(transfer)),
        select(
            "transfer items with balances", [] { SELECTITEM_ITEMBAL(0); }, on(transfer)),
        select(
            "transfer items by barcode", [] { SELECTITEM_ITEMBALBC(1); }, on(transfer)),
        select(
            "transfer items by barcode, also without stock", [] { SELECTITEM_ITEMBALBC(0); }, on(transfer)),
        select("sales and work orders", SELECTNO_OUTSTANDSO20, on(transfer)),
        select("transfer customers", SELECTCUSTOMER_TRF, on(transfer)),
        select("cost simulations", SELECT_COSTSIMULATION, on(transfer)),
        select("replenishment orders", SELECT_RO, on(shipment)),
        select("shipping locations", SELECTLOCATION_TRO, on(shipment)),
        select("order lines", SELECTLINE_OUTSTANDRO, on(shipment)),
        select("shipments", SELECT_ROT, on(receipt)),
        select("orders shipped", SELECT_ROT2, on(receipt)),
        select("receiving locations", SELECTLOCATION_TROR, on(receipt)),
        select("shipment lines", SELECTLINE_OUTSTANDROT, on(receipt)),

        // The siblings' windows.
        {"number", CHANGETRNO, Request::None, on(debit)},
        {"document remark", FINADDREMARKS, Request::Insert, on(debit)},
        {"line remark", FINADDREMARKSDTL, Request::Insert, on(debit)},
        {"extra fields", [] { FIN_EDITEXTRAFIELDS("Inventory Adjustment IN"); }, Request::Change, on(approved)},
        {"leaving lot", [] { FINTRANSLOT_OUT(0, 0, 0, 10, 0); }, Request::Change, on(credit)},
        {"shipped lot", [] { FINTRANSLOT(0, 0, 1, 5); }, Request::Change, on(shipment)},
        {"arriving lot", [] { FINTRANSLOT2(0, 0, 0, 0); }, Request::Change, on(debit)},
        {"known arriving lot", [] { FINTRANSLOTALL(0, 0, 0, 0); }, Request::Change, on(debit)},
        {"lot detail", [] { FINTRANSLOTDTL(2, "PCS", "BOX"); }, Request::Insert, on(debit)},
        select("items", TINITEM),
        select("items by barcode", SELECTITEM_BARCODE),
        select("services", [] { SELECTSERVICEITEM2(0); }),
        select("project items", [] { SELECTZKPROJECTITEM_SHIP("PRJ", 0); }),
        select("projects", SELECTZKPROJECTS_SHIP),
        select("customers", SELECTBILLTOCUSTOMER),
        select("rates", [] { SELECTVIEWXRRATE(1); }),
        select("lots", TINLOT2, on(credit)),
        select("first header values", TZKHEADER1),
        select("second header values", TZKHEADER2),
        select("third header values", TZKHEADER3),
        select("fourth header values", TZKHEADER4),
        select("first line values", TZKDETAIL1),
        select("second line values", TZKDETAIL2P),
        select("third line values", TZKDETAIL3P),
        select("fourth line values", TZKDETAIL4P),
        {"customer statement", TCUSTSTATEMENT, Request::None, on(debit)},
        {"advances", TARADVANCE, Request::None, on(debit)},
        {"outstanding invoices", TAR_OUTSTANDING, Request::None, on(debit)},
        {"sales orders", TM_SOHISTORY, Request::None, on(debit)},
        {"outstanding sales orders", TM_SOOUTSTANDING, Request::None, on(debit)},
    };
    return all;
}

}  // namespace stock
