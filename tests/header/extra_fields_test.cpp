// The extra fields of a header and of a line, which a company ties to lists of values of its own.
#include "tests/header/header_test.h"

namespace stock {
namespace {

class ExtraFieldValues : public HeaderTest {
protected:
    ExtraFieldValues() {
        company.run("update DBA.ZKSetup set Hdr1Name='Reason', lookup1=1, Dtl1Name='Colour', DtlLookup1=1;"
                    "insert into DBA.ZKHeaderTransaction (ID, Transcode) values ('HT1', 'Inventory Adjustment IN');"
                    "insert into DBA.ZKDetailTransaction (ID, Transcode) values ('DT1', 'Inventory Adjustment IN');"
                    "insert into DBA.ZKHeader1 (ID, Description, Blocked) values"
                    " ('O''NEIL; --\xc3\xa9', 'Said /* twice */', 0), ('OLD', 'Old', 1);"
                    "insert into DBA.ZKDetail1 (ID, Description, Blocked) values ('OLD', 'Old', 1);"
                    "update DBA.INTransHdr set String1='OLD'; update DBA.INTransDtl set String1='OLD';");
    }

    INTRANSHDR document = put(debit);
};
ON_BOTH_ENGINES(ExtraFieldValues);

TEST_P(ExtraFieldValues, QuotesAndCommentMarksInAValueAreOnlyData) {
    open(debit, document).type("?INT4:STRING1", "o'neil; --\xc3\xa9");
    EXPECT_EQ(clerk.text("?INT4:STRING1") + " " + clerk.text("?ZKH:DESCRIPTION"),
              "O'NEIL; --\xc3\xa9 Said /* twice */");
    save();
    EXPECT_EQ(stored(document).String1, "O'NEIL; --\xc3\xa9");
}

// The header tests only that a value from its pick list exists, the line also that it is not blocked.
TEST_P(ExtraFieldValues, ABlockedValueOutlastsAPickInTheHeaderButNotInTheLine) {
    open(debit, document).press("?CALLLOOKUP:2").key(Key::Esc);
    EXPECT_EQ(clerk.text("?INT4:STRING1"), "OLD");
    clerk.click("?LIST").key(Key::Enter).press("?CALLLOOKUP:3").key(Key::Esc);
    EXPECT_EQ(clerk.text("?INT2:STRING1"), "");
}

}  // namespace
}  // namespace stock
