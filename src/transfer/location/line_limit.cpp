/*
 * Works out how much a line may move and refuses more. read() sets the stock and the maximum that
 * check() compares with INT2.Qty, so it has to run first; linkToSimulation() picks the simulation
 * line that can lower the maximum.
 */
#include "src/transfer/location/line_limit.h"

#include <algorithm>

#include "src/document/line/stock_out.h"
#include "src/transfer/line_rules.h"

namespace stock {
namespace {

Decimal4 cappedByOrder(const Decimal& limit, const Decimal& own) {
    if (!servesOrder()) return limit;
    const Decimal outstanding = orReport(db().scalar<Decimal>(sql(
        "select QtyOutstanding from DBA.vSO_Outstanding20 where TRNo=? and LineNo=?", INT2.OrderNo, INT2.OrderLineNo)));
    // With 4 outstanding, 3 of the line's own and a limit of 10, the result is 7.
    return std::min(limit, outstanding + own);
}

int firstSimulationLine(const Sql& condition) {
    return orReport(db().scalar<int>(sql("select first LineNo from DBA.vCS2LocTrf where ? order by 1",
                                         sql("TRNo=? and ItemID=?", INT4.InvoiceNo, INT2.ItemID) && condition)));
}

}  // namespace

void QuantityLimit::read(const Decimal& own) {
    clear();
    const std::optional<Decimal4> onHand = endQuantity();
    // Without a balance both figures stay zero, so any positive quantity exceeds the maximum.
    if (!onHand) return;
    inStock_ = *onHand + own;
    maximum_ = cappedByOrder(cappedBySimulation(inStock_, own), own);
}

Refusal QuantityLimit::check(LineForm& form) const {
    if (INT2.Qty <= maximum_) {
        INT2.Minus_ = 0;
        return none;
    }
    // On a tie the stock counts as the limit, and the excess goes to overdraw() instead of a
    // simulation or order message.
    const bool stockIsTheLimit = inStock_ <= maximum_ || form.item.isService();
    if (!stockIsTheLimit && servesSimulation())
        return refuseQuantity(form, "Maximum cost simulation quantity = ", maximum_);
    if (!stockIsTheLimit && servesOrder()) return refuseQuantity(form, beyondOrder, maximum_);
    return overdraw(form, maximum_);
}

void linkToSimulation() {
    if (INT4.InvoiceNo.empty() || INT4.ProjectID.empty()) return;
    // Order lines use this field too, so it is reset only for a simulation link.
    if (servesSimulation()) INT2.OrderLineNo = 0;
    INT2.InvoiceNo.clear();

    int lineNo = firstSimulationLine(sql("QtyOutstanding>0"));
    if (lineNo == 0) lineNo = firstSimulationLine({});
    if (lineNo == 0) return;
    INT2.InvoiceNo = INT4.InvoiceNo;
    INT2.OrderLineNo = lineNo;
}

}  // namespace stock
