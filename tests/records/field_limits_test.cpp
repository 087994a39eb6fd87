/*
 * Stores values at and just beyond the limits of the fields, first through the record buffers and
 * then with plain SQL, and expects a refusal instead of a cut or wrapped value. The fixture puts
 * one document with one line into the database and loads both into the global buffers, which the
 * tests then change and store. The last test does the same for text, where length and special
 * characters matter.
 */
#include <functional>

#include <gmock/gmock.h>

#include "tests/support/books.h"
#include "tests/support/company.h"

namespace stock {
namespace {

class FieldLimits : public DatabaseTest {
protected:
    // The buffers must hold stored rows, since the tests update them and fetch them again. EXPECT
    // is used because the ASSERT macros return from the function, which a constructor does not
    // allow.
    FieldLimits() {
        const INTRANSHDR document = putDocument({.lines = {{"BOLT", "MAIN-A", 2}}});
        EXPECT_TRUE(INT4.find(document.SiteID, document.Sys));
        EXPECT_TRUE(INT2.find(document.SiteID, document.Sys, 1));
    }
};
ON_BOTH_ENGINES(FieldLimits);

TEST_P(FieldLimits, ANumberTooLargeForItsFieldIsRefusedAndNothingOfItIsStored) {
    struct Case {
        const char* field;
        std::function<void()> set;
        FILEMANAGER& file;
    };
    // The integers lie one step outside their range: 256 and -1 for a byte, 32768 and -32769 for a
    // short. The decimals of 1,000,000,000,000,000 exceed the largest amount,
    // 922,337,203,685,477.5807.
    const Case cases[] = {
        {"Printed", [] { INT4.Printed = 256; }, INT4},
        {"Void_", [] { INT4.Void_ = -1; }, INT4},
        {"TransCode", [] { INT4.TransCode = 32768; }, INT4},
        {"NetAmt", [] { INT4.NetAmt = 1'000'000'000'000'000_d; }, INT4},
        {"TrailerType", [] { INT2.TrailerType = -32769; }, INT2},
        {"NEWLOT_", [] { INT2.NEWLOT_ = 256; }, INT2},
        {"Length_", [] { INT2.Length_ = -1'000'000'000'000'000_d; }, INT2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.field);
        const ResultRow before = each.file.values();
        // Assigning is not where the refusal is expected; the error comes from store().
        each.set();
        EXPECT_EQ(errorOf(each.file.store()),
                  "The number in " + std::string(each.field) + " is too large or not valid.");
        // Fetching again replaces the refused value in the buffer, so the comparison shows what
        // the database holds and the next case starts from a good row.
        ASSERT_TRUE(each.file.fetch());
        EXPECT_EQ(each.file.values(), before);
    }
}

TEST_P(FieldLimits, TheTablesThemselvesRefuseWhatWouldNotFitTheField) {
    // These statements go past the record buffers, so the refusal has to come from the database.
    for (const char* update :
         {"update DBA.INTransHdr set Printed = 256", "update DBA.INTransHdr set RO_ = -32769",
          "update DBA.INTransDtl set TrailerType = 32768", "update DBA.INTransHdrApproval set GroupNo = -1",
          "update DBA.INLocation set AllowMinus = 40000"}) {
        SCOPED_TRACE(update);
        EXPECT_THAT(errorOf(db().execute(Sql::trusted(update))), testing::HasSubstr("is too large"));
    }
    // The outermost values that fit, 255 and -32768, are still accepted.
    EXPECT_TRUE(succeeded(db().execute(sql("update DBA.INTransHdrApproval set GroupNo = 255, ApproverNo = -32768"))));

    // Beyond what a decimal field holds on either engine, so that nothing is written that cannot be read back.
    ASSERT_TRUE(succeeded(db().execute(sql("update DBA.INTransDtl set Length_ = -922337203685477.0"))));
    // The step before has to succeed, as this one starts from its value: one less is
    // -922337203685478.0, just below the range.
    EXPECT_FALSE(db().execute(sql("update DBA.INTransDtl set Length_ = Length_ - 1.0")));
    // The parameter is the largest amount and fits by itself; only the sum is too large.
    EXPECT_FALSE(db().execute(sql("update DBA.INTransHdr set NetAmt = ? + 1.0", 922337203685477.5807_d)));
}

TEST_P(FieldLimits, QuotesCommentMarksAndOtherScriptsAreOnlyText) {
    const std::string note = "O'Brien\"; delete from DBA.INTransDtl; -- /* é 中文 */ ' or '1'='1";
    INT4.HeaderNote = note;
    INT4.TrManualRef = std::string(25, 'e') + "\xCC\x81";  // 25 letters and a combining accent: 26 characters.
    EXPECT_EQ(errorOf(INT4.store()), "TrManualRef holds at most 25 characters.");
    // The accented letters take two bytes each in UTF-8, so this text is far longer than 25 bytes
    // and still fits: the limit counts characters.
    INT4.TrManualRef = "ééééééééééééééééééééééééé";
    ASSERT_TRUE(succeeded(INT4.store()));
    ASSERT_TRUE(INT4.fetch());
    EXPECT_EQ(INT4.HeaderNote, note);
    EXPECT_EQ(INT4.TrManualRef, "ééééééééééééééééééééééééé");
    // The document's only line is still there, so the delete inside the note was stored and not
    // run.
    EXPECT_EQ(
        company.value<int>(sql("select count(*) from DBA.INTransDtl where SiteID=? and Sys=?", INT4.SiteID, INT4.Sys)),
        1);
}

}  // namespace
}  // namespace stock
