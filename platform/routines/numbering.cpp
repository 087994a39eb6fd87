/*
 * Hands out numbers from counters stored by series name, and builds document numbers on them.
 * nextInSeries starts or raises a counter in a single statement, so two writers cannot get the
 * same count. drawDocumentNumber uses its prefix as the series, so each type and month counts
 * separately.
 */
#include "platform/routines/numbering.h"

#include <algorithm>

#include "platform/database/database.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

constexpr std::size_t longestNumber = 15;
constexpr std::size_t countDigits = 5;

// Pads but never cuts: 7 in two digits gives "07", while 123 stays "123".
std::string padded(int number, std::size_t digits) {
    const std::string text = std::to_string(number);
    return std::string(digits - std::min(digits, text.size()), '0') + text;
}

}  // namespace

Result<int> nextInSeries(std::string_view series) {
    return db().scalar<int>(sql("insert into DBA.ZKCounter (Series, LastNo) values (?, 1) "
                                "on conflict (Series) do update set LastNo=ZKCounter.LastNo+1 returning LastNo",
                                series));
}

Result<std::string> drawDocumentNumber(std::string_view trType, int period) {
    TRY_VALUE(start, db().scalar<Date>(sql("select StartDate from DBA.ZKPeriod where PeriodID=?", period)));
    if (start.empty()) return refused("There is no period " + std::to_string(period) + ".");
    const std::string prefix = upper(trimmed(trType)) + padded(start.year() % 100, 2) + padded(start.month(), 2) + "-";
    while (true) {
        TRY_VALUE(count, nextInSeries(prefix));
        const std::string number = prefix + padded(count, countDigits);
        if (lengthOf(number) > longestNumber) return refused("The numbers of the series " + prefix + " are used up.");
        TRY_VALUE(taken, db().exists(sql("select 1 from DBA.INTransHdr where TrNo=?", number)));
        // A number already on a document is skipped, and the loop draws the next count.
        if (!taken) return number;
    }
}

}  // namespace stock
