// The tax customer and the tax-invoice number of the transfers that issue one.
#include <set>
#include <thread>

#include "src/transfer/header/tax_series.h"
#include "tests/header/header_test.h"

namespace stock {
namespace {

class TaxInvoice : public HeaderTest {
protected:
    TaxInvoice() {
        // Entity E1 gets two series: 001, which stands at 123 and serves both kinds of transfer,
        // and 0 with a prefix, for location transfers. C1 and C2 have different tax codes and
        // NOCODE has none, which decides whether a number can be drawn and whether the customer
        // can be exchanged.
        company.run(
            "insert into DBA.ZKTaxInvoiceNo (EntityID, BranchCode, LastNo, PrefixStr) values ('E1', '001', 123, ''), ('E1', '0', 0, 'TX-');"
            "insert into DBA.ZK_INTaxInvoiceSet values ('E1', '001', 'LT'), ('E1', '001', 'IT'), ('E1', '0', 'LT');"
            "insert into DBA.ZKTOPID (TOP_ID) values ('CASH');"
            "insert into DBA.INPriceMaster (PriceID, VersionNo, FromDate, ToDate) values ('RETAIL', 1, ymd(2000,1,1), ymd(2999,1,1));"
            "update DBA.INPriceMaster set Description='Retail prices' where PriceID='RETAIL';"
            "insert into DBA.ARCustomer (CustID, PriceID, TaxTransactionCode) values ('C1', 'RETAIL', '01'), ('C2', '', '02'), ('NOCODE', '', '');");
    }

    INTRANSHDR putTaxed(const Kind& kind, const char* customer = "C1", DocumentState state = DocumentState::Approved) {
        const INTRANSHDR document = put(kind, state);
        company.run(sql("update DBA.INTransHdr set CustTaxTo=?, PriceID='RETAIL', TOP_ID='CASH' where TrNo=?", customer,
                        document.TrNo));
        // Read again because the customer, price list and terms were written after put() had
        // returned its record.
        return stored(document);
    }
    // Puts five zeros before the sequence, so it must have three digits to fill eight places. In
    // 2017 number("123") is 010.001-17.00000123, and with status "1" it begins with 011.
    static std::string number(const std::string& sequence, const std::string& status = "0") {
        return "01" + status + ".001-" + std::to_string(Date::today().year()).substr(2) + ".00000" + sequence;
    }
    // LastNo holds the number that the next draw gets, not the last one given. The query asks by
    // branch only, so it suits tests in which one entity has a 001 series.
    int nextInSeries() { return company.value<int>("select LastNo from DBA.ZKTaxInvoiceNo where BranchCode='001'"); }
};
ON_BOTH_ENGINES(TaxInvoice);

TEST_P(TaxInvoice, ACustomerNeedsAPriceListAndTerms) {
    for (const Kind& kind : {transfer, shipment}) {
        SCOPED_TRACE(kind.type);
        EXPECT_FALSE(open(kind, put(kind)).canUse("?PRICESTR") || clerk.visible("?VSU:TAXABLE"));
        // An unknown customer is emptied, but the entry still leaves today's date as the invoice
        // date.
        EXPECT_EQ(clerk.type("?INT4:CUSTTAXTO", "NONE").text("?INT4:CUSTTAXTO"), "");
        EXPECT_EQ(clerk.text("?INT4:TAXINVOICEDATE"), typed(Date::today()));
        EXPECT_EQ(clerk.type("?INT4:CUSTTAXTO", "c1").headers().back(), "Taxable");
        // A location transfer stops at the price list until one is chosen. An inter-site transfer
        // goes straight on to the terms and already has RETAIL.
        if (kind.type == "LT") {
            EXPECT_EQ(clerk.press("?OK").focus(), "?PRICESTR");
            EXPECT_EQ(clerk.choose("?PRICESTR", "RETAIL").message(),
                      "Changes will be refreshed after window is reopened");
        }
        EXPECT_EQ(clerk.press("?OK").focus(), "?INT4:TOP_ID");
        EXPECT_EQ(shown().PriceID, "RETAIL");

        // No puts C1 back. Yes removes the customer with its price list and date, and after that
        // the missing terms no longer hold up the save.
        EXPECT_EQ(clerk.type("?INT4:CUSTTAXTO", "").answer(Answer::No), "Do you want to change not to use tax?");
        EXPECT_EQ(clerk.text("?INT4:CUSTTAXTO"), "C1");
        EXPECT_EQ(clerk.type("?INT4:CUSTTAXTO", "").yes().message(),
                  "Changes will be refreshed after window is reopened");
        EXPECT_EQ(clerk.text("?PRICESTR") + clerk.text("?INT4:TAXINVOICEDATE"), "");
        save();
    }
}

TEST_P(TaxInvoice, AKeptCustomerShowsItsPriceListByDescription) {
    for (const Kind& kind : {transfer, shipment}) {
        const INTRANSHDR document = putTaxed(kind, "C1", DocumentState::Saved);
        // The customer can survive an entry in two ways, by a refused code or by a No to the
        // question. Both must restore it in the same manner.
        for (const bool refused : {true, false}) {
            SCOPED_TRACE(kind.type + (refused ? " refused" : " kept on No"));
            EXPECT_EQ(open(kind, document).text("?PRICESTR"), "RETAIL");
            if (refused)
                clerk.type("?INT4:CUSTTAXTO", "NONE");
            else
                clerk.type("?INT4:CUSTTAXTO", "").no();
            // The field showed the price list's ID when the form opened and shows its description
            // now, while the record holds RETAIL throughout.
            EXPECT_EQ(clerk.text("?INT4:CUSTTAXTO") + "/" + clerk.text("?PRICESTR"), "C1/Retail prices");
            EXPECT_EQ(shown().PriceID, "RETAIL");
            EXPECT_EQ(clerk.text("?INT4:TAXINVOICEDATE"), typed(document.TrDate));
            // The window shown afresh keeps the description, until the price list is chosen again.
            EXPECT_EQ(clerk.press("?CALLLOOKUP:8").press("?EXIT").text("?PRICESTR"), "Retail prices");
            EXPECT_EQ(clerk.choose("?PRICESTR", "RETAIL").text("?PRICESTR"), "RETAIL");
            cancel();
        }
    }
}

TEST_P(TaxInvoice, ANumberIsDrawnOnceAndGivenBackOnlyWhileItIsTheLatestAndUnstored) {
    for (const Kind& kind : {transfer, shipment}) {
        SCOPED_TRACE(kind.type);
        const int first = nextInSeries();
        const INTRANSHDR document = putTaxed(kind);
        EXPECT_FALSE(open(kind, document).press("?GENERATETAX").canUse("?GENERATETAX"));
        EXPECT_EQ(shown().TaxInvoiceNo, number(std::to_string(first)));
        // No keeps the form open with its number, so the series stays one ahead. Only the cancel
        // that follows gives the number back.
        clerk.press("?CANCEL").no();
        EXPECT_EQ(nextInSeries(), first + 1);
        cancel();
        EXPECT_EQ(nextInSeries(), first);

        open(kind, document).press("?GENERATETAX");
        // Acts as another user's draw in between. The form's number is then not the latest, and
        // handing it back would make the series give out the other user's number twice.
        company.run("update DBA.ZKTaxInvoiceNo set LastNo=LastNo+1 where BranchCode='001';");
        cancel();
        EXPECT_EQ(nextInSeries(), first + 2);

        open(kind, document).press("?GENERATETAX");
        // Stores the drawn number in another table while the form is open. It is in use now, so it
        // is not given back although it is the latest.
        company.run(sql(
            "insert into DBA.RPTransHdr (SiteID, Sys, EntityID, TrNo, TrDate, TransCode, CustID, TaxInvoiceNo) values ('MAIN', ?, 'E1', ?, current date, 13, 'C1', ?)",
            first, "I" + std::to_string(first), shown().TaxInvoiceNo));
        cancel();
        EXPECT_EQ(nextInSeries(), first + 3);

        // Looking at a line stores the header.
        open(kind, document).press("?GENERATETAX").type("?TAXNUMBER_", "1").press("?CHANGE").press("?CANCEL");
        cancel();
        // The number is stored with its status digit, so the cancel cannot take it back. Starting
        // from 123 the transfer uses 123 to 126, and the series stands at 127 when the shipment's
        // turn comes.
        EXPECT_EQ(stored(document).TaxInvoiceNo, number(std::to_string(first + 3), "1"));
        EXPECT_EQ(nextInSeries(), first + 4);
    }
}

TEST_P(TaxInvoice, NoNumberIsDrawnForADocumentThatCannotKeepIt) {
    for (const Kind& kind : {transfer, shipment}) {
        SCOPED_TRACE(kind.type);
        const int first = nextInSeries();
        // The last argument opens the form for viewing only. The void document below is opened for
        // change, and its state alone disables the button.
        EXPECT_FALSE(open(kind, putTaxed(kind), Request::Change, 1).canUse("?GENERATETAX"));
        cancel();
        EXPECT_FALSE(open(kind, putTaxed(kind, "C1", DocumentState::Void)).canUse("?GENERATETAX"));
        cancel();
        EXPECT_EQ(nextInSeries(), first);
    }
}

TEST_P(TaxInvoice, ARefusedDrawLeavesNumberAndSeriesAlone) {
    // Types a sequence before drawing, to show that a refusal clears the field too and leaves
    // neither a number in the record nor a step in the series.
    const auto refusalOf = [&](const INTRANSHDR& document) {
        const std::string message =
            open(transfer, document).type("?TAXSEQUENCE_", "00000007").press("?GENERATETAX").message();
        EXPECT_EQ(shown().TaxInvoiceNo + clerk.text("?TAXSEQUENCE_"), "");
        EXPECT_EQ(nextInSeries(), 123);
        cancel();
        return message;
    };
    EXPECT_EQ(refusalOf(putTaxed(transfer, "NOCODE")), " Cannot create tax invoice number: Missing customer tax code.");
    const INTRANSHDR document = putTaxed(transfer);
    {
        // The block ends the failure before the next draw. The document is used again, which works
        // because a refused draw changes nothing.
        const FailingStatements failing("set LastNo=?");
        EXPECT_EQ(refusalOf(document), "Update DBA.ZKTaxInvoiceNo error = Injected failure");
    }
    {
        const FailingStatements failing("from DBA.RPTransHdr");
        EXPECT_EQ(refusalOf(document), "Injected failure");
    }
    // Number 123 is already on an invoice. The draw is refused, not moved on to 124, and the
    // series still stands at 123.
    company.run(sql(
        "insert into DBA.RPTransHdr (SiteID, Sys, EntityID, TrNo, TrDate, TransCode, CustID, TaxInvoiceNo) values ('MAIN', 1, 'E1', 'I1', current date, 13, 'C1', ?)",
        number("123")));
    EXPECT_EQ(refusalOf(document), "TaxInvoiceNo already exists");
    company.configure("IN_MultiEntityTax", "1");
    // The shared series is now looked for under E2, which has none, although E1 would have one.
    company.configure("IN_DefaultEntityTax", "E2");
    EXPECT_EQ(
        refusalOf(document),
        "Cannot create tax invoice number: this transaction type must be linked to a specific tax numbering sequence.");
}

TEST_P(TaxInvoice, ASharedSeriesServesEveryEntityAndSeeksItsNumbersInAll) {
    company.configure("IN_MultiEntityTax", "1");
    company.configure("IN_DefaultEntityTax", "E1");
    const INTRANSHDR document = putTaxed(transfer);
    const INTRANSHDR other = putTaxed(shipment);
    // The two documents are in E2 and E3, and the series belongs to E1. The draw for E2 finds the
    // series all the same, and it also finds 123 on the document of E3 and refuses it.
    company.run(sql("update DBA.INTransHdr set EntityID='E2' where TrNo=?", document.TrNo));
    company.run(sql("update DBA.INTransHdr set EntityID='E3', TaxInvoiceNo=? where TrNo=?", number("123"), other.TrNo));
    EXPECT_EQ(open(transfer, document).press("?GENERATETAX").message(), "TaxInvoiceNo already exists");
    cancel();

    company.run(sql("update DBA.INTransHdr set TaxInvoiceNo='' where TrNo=?", other.TrNo));
    open(transfer, document).press("?GENERATETAX");
    EXPECT_EQ(shown().TaxInvoiceNo, number("123"));
    save();
    EXPECT_EQ(nextInSeries(), 124);
}

TEST_P(TaxInvoice, ADocumentBefore2007HasTheOldForm) {
    const INTRANSHDR document = putTaxed(transfer);
    // The last day of the old form, which uses the series of branch 0 and has no separate field
    // for the status digit.
    company.run(sql("update DBA.INTransHdr set TrDate=? where TrNo=?", Date::of(2006, 12, 31), document.TrNo));
    EXPECT_FALSE(open(transfer, document).press("?GENERATETAX").visible("?TAXNUMBER_"));
    EXPECT_EQ(clerk.text("?INT4:TAXINVOICENO"), "TX-0000001");
    save();
    // The series began at 0, but the first number is 1 and the next will be 2, so 0 is never given
    // out.
    EXPECT_EQ(company.value<int>("select LastNo from DBA.ZKTaxInvoiceNo where BranchCode='0'"), 2);
}

TEST_P(TaxInvoice, TheStatusDigitChangesAWholeNumberOrNothing) {
    // Occupies sequence 999 with status 1, so that the change further down meets a duplicate.
    company.run(
        sql("update DBA.INTransHdr set TaxInvoiceNo=? where TrNo=?", number("999", "1"), putTaxed(shipment).TrNo));
    // There is no number yet, and a digit alone must not make one.
    open(transfer, putTaxed(transfer)).type("?TAXNUMBER_", "0");
    EXPECT_EQ(shown().TaxInvoiceNo, "");

    clerk.press("?GENERATETAX");
    for (const char* status : {"2", "10"}) {
        EXPECT_EQ(clerk.type("?TAXNUMBER_", status).message(), "Must be 0 or 1") << status;
        EXPECT_EQ(clerk.text("?TAXNUMBER_"), "0");
        EXPECT_EQ(clerk.focus(), "?TAXNUMBER_");
    }
    // The typed sequence and the digit together give the occupied number. The refusal restores the
    // sequence 123, not only the digit.
    EXPECT_EQ(clerk.type("?TAXSEQUENCE_", "00000999").type("?TAXNUMBER_", "1").message(),
              "TaxInvoiceNo already exists");
    EXPECT_EQ(clerk.text("?TAXSEQUENCE_"), "00000123");
    EXPECT_EQ(shown().TaxInvoiceNo, number("123"));
    clerk.type("?TAXNUMBER_", "1");
    EXPECT_EQ(shown().TaxInvoiceNo, number("123", "1"));
    // Duplicates are sought by two separate statements with different error texts. If either
    // fails, the number counts as unchecked and the old one stays.
    for (const auto& [question, message] :
         {std::pair{"from DBA.INTransHdr where", "Check duplicate TaxNo = Injected failure"},
          std::pair{"from DBA.RPTransHdr", "Injected failure"}}) {
        const FailingStatements failing(question);
        EXPECT_EQ(clerk.type("?TAXNUMBER_", "0").message(), message);
        EXPECT_EQ(shown().TaxInvoiceNo, number("123", "1"));
    }

    // Splitting and composing must return the same text, also when the middle part is one digit
    // long and not three.
    for (const char* whole : {"010.001-17.00000123", "010.7-17.00000123"})
        EXPECT_EQ(composeTaxNumber(splitTaxNumber(whole)), whole);
}

TEST_P(TaxInvoice, ANumberBindsTheDocumentToItsCustomer) {
    loginAs("APPROVER1");
    const INTRANSHDR document = putTaxed(transfer);
    EXPECT_EQ(open(transfer, document).press("?GENERATETAX").press("?APPROVE").message(),
              "Cannot unapprove transaction!|Tax Invoice No have been created.");
    save();
    // Puts the same sequence with status 1 on another document without drawing it, so the series
    // still stands at 124 for the draw at the end.
    company.run(
        sql("update DBA.INTransHdr set TaxInvoiceNo=? where TrNo=?", number("123", "1"), putTaxed(shipment).TrNo));
    EXPECT_EQ(open(transfer, document).type("?TAXNUMBER_", "1").message(), "TaxInvoiceNo already exists");
    // The refused digit left the old number in place, so the document is still bound by it.
    EXPECT_EQ(clerk.press("?APPROVE").message(), "Cannot unapprove transaction!|Tax Invoice No have been created.");
    cancel();

    open(transfer, document).press("?APPROVE");
    // The number begins with C1's tax code 01, and C2 has 02. Emptying the customer is refused as
    // well, even after a Yes to the question.
    EXPECT_EQ(clerk.type("?INT4:CUSTTAXTO", "C2").message(),
              "Cannot change to customer with different invoice tax code!");
    EXPECT_EQ(clerk.type("?INT4:CUSTTAXTO", "").yes().message(),
              "Tax invoice No have been created! Cannot change for \"not to use tax\"!");
    save();

    // An inter-site transfer keeps its number here but locks the customer and the price list,
    // where the location transfer refuses with a message.
    open(shipment, putTaxed(shipment)).press("?GENERATETAX").press("?APPROVE");
    EXPECT_FALSE(clerk.canUse("?INT4:CUSTTAXTO") || clerk.canUse("?PRICESTR"));
    EXPECT_EQ(shown().TaxInvoiceNo, number("124"));
}

TEST_P(TaxInvoice, UsersWhoDrawAtOnceGetDistinctNumbers) {
    constexpr int users = 4, drawsEach = 10;
    const INTRANSHDR document = putTaxed(transfer);
    // Sized before the threads start, so the outer vector never moves and each thread appends to
    // its own inner one without a lock.
    std::vector<std::vector<std::string>> drawn(users);
    {
        // A jthread joins when it is destroyed, so all draws are done at the end of this block,
        // before the results are read.
        std::vector<std::jthread> threads;
        for (auto& own : drawn)
            threads.emplace_back([&] {
                // Each thread works on its own connection, as separate users do, and fills INT4
                // itself because drawTaxNumber takes no argument.
                const ThreadConnection connection(company.connect());
                INT4.record() = document;
                for (int draw = 0; draw < drawsEach; ++draw) own.push_back(drawTaxNumber().value().number);
            });
    }
    std::set<std::string> distinct;
    for (const auto& own : drawn) distinct.insert(own.begin(), own.end());
    EXPECT_EQ(distinct.size(), users * drawsEach);
    // 4 users with 10 draws each make 40 numbers, 123 to 162, so the series must end at 163. More
    // would mean numbers lost, fewer would mean numbers given twice.
    EXPECT_EQ(nextInSeries(), 123 + users * drawsEach);
}

TEST_P(TaxInvoice, AReceiptOnlyShowsTheNumberOfItsShipment) {
    // Gives the receipt's entity a series linked to receipts, so it is not for want of one that
    // the receipt draws no number. It must still stand at 5 in the end.
    company.run("insert into DBA.ZKTaxInvoiceNo (EntityID, BranchCode, LastNo) values ('E2', '001', 5);"
                "insert into DBA.ZK_INTaxInvoiceSet values ('E2', '001', 'IR');");
    const INTRANSHDR document = put(receipt);
    company.run(
        sql("update DBA.INTransHdr set CustTaxTo='C1', PriceID='RETAIL', TOP_ID='CASH', TaxInvoiceNo=? where TrNo=?",
            number("777"), document.TrNo));
    open(receipt, document);
    EXPECT_EQ(clerk.text("?TAXSEQUENCE_"), "00000777");
    EXPECT_EQ(clerk.text("?PRICESTR") + clerk.text("?INT4:TOP_ID"), "RETAILCASH");
    for (const char* shown : {"?INT4:CUSTTAXTO", "?PRICESTR", "?INT4:TOP_ID", "?INT4:TAXINVOICEDATE",
                              "?INT4:TAXSUBMITDATE", "?INT4:TRMANUALREF2"})
        EXPECT_FALSE(clerk.canUse(shown)) << shown;
    // The entry has no effect: after the save the stored number still has status 0.
    clerk.type("?TAXNUMBER_", "1");
    save();
    EXPECT_EQ(stored(document).TaxInvoiceNo, number("777"));
    EXPECT_EQ(company.value<int>("select LastNo from DBA.ZKTaxInvoiceNo where EntityID='E2'"), 5);

    // For a date in the old form's time the number is shown whole, in the one field, even though
    // it is written in the new form.
    company.run(sql("update DBA.INTransHdr set TrDate=? where TrNo=?", Date::of(2006, 12, 31), document.TrNo));
    EXPECT_FALSE(open(receipt, document).visible("?TAXNUMBER_"));
    EXPECT_EQ(clerk.text("?INT4:TAXINVOICENO"), number("777"));
    cancel();
}

}  // namespace
}  // namespace stock
