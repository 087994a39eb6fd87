#pragma once

#include <string>
#include <vector>

// What a careless or hostile user, a barcode scanner or a pasted text may put into an entry.
namespace stock {

/// A mark that no statement of the program contains: a statement text in which it appears was made from what was
/// typed. Most values that hold letters hold it; those that must read exactly as what they imitate do not (the bound
/// names, "@SiteID", "%s%n", "1e400", "q_zx" and the run of W's), so only the tables and the boxes tell whether they
/// reached a statement.
inline const std::string hostileMark = "qzx";

struct HostileClass {
    std::string name;
    std::vector<std::string> values;
};

/// One class for each way in which typed text could go wrong: quotes and comments of SQL, wildcards, escapes,
/// characters that text should not hold, length, encoding, numbers and dates beyond a picture, what looks like a
/// statement's argument, and the names of bound fields.
inline const std::vector<HostileClass>& hostileClasses() {
    static const std::vector<HostileClass> classes{
        {"quotes and comments",
         {"'", "''", "--", ";", "/* */", "qzx' or '1'='1", "qzx'; delete from DBA.INTransHdr; --", "qzx'/*",
          "qzx\")--"}},
        {"wildcards", {"%", "_", "qzx%", "q_zx", "*"}},
        {"backslashes", {"\\", "qzx\\'", "\\0", "qzx\\"}},
        {"control characters",
         {std::string("\0", 1), std::string("qzx\0tail", 8), "\t\r\n", "qzx\x1b[2J", "\x7f\x01", "qzx\r\nline"}},
        {"long text", {std::string(10000, 'W'), "qzx" + std::string(9997, '9')}},
        {"not ASCII",
         {"Ünïcødé qzx", "数字 qzx", "qzx 🚚", "\xff\xfe qzx", "qzx \xe2\x82", "\xc0\xaf qzx", "\xed\xa0\x80 qzx"}},
        {"numbers beyond a picture",
         {"99999999999999999999999999", "1e400", "-0", "-", "+", ".", "1,5", "-922337203685477.5808", "0.000001",
          "1.2.3"}},
        {"dates", {"31/02/2026", "00/00/0000", "29/02/2025", "99/99/9999", "31-12-99999", "0", "2026-13-01"}},
        {"arguments", {"?", "?1", ":1", ":qzx", "$1", "@SiteID", "%s%n"}},
        {"bound names", {"INT4:TrNo", "GLO:CURRENTLOGIN", "Glo:Entity1", "INT2.ItemID", "qzx:TrNo"}},
    };
    return classes;
}

/// One value of each class, the n-th of each in turn, so that every entry meets every class and the entries of a window
/// between them meet every value.
inline std::vector<std::string> hostileSample(std::size_t n) {
    std::vector<std::string> sample;
    for (const HostileClass& each : hostileClasses()) sample.push_back(each.values[n % each.values.size()]);
    return sample;
}

}  // namespace stock
