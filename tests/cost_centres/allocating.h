#pragma once

#include <gmock/gmock.h>

#include "platform/records/allocations.h"
#include "src/accounting/cost_centres.h"
#include "tests/support/books.h"
#include "tests/support/clerk.h"

namespace stock {

using testing::ElementsAre;
using testing::IsEmpty;

inline const std::string notBalanced = "Cost Center total must be same with header Net Amount";

/// A debit adjustment of 1,000 IDR (0.10 USD) on the account that is spread over departments (1) and regions (2).
class Allocating : public WindowTest {
protected:
    static INTRANSHDR adjustment(const Decimal& amount, int account = 5200) {
        return putDocument({.manual = true, .lines = {{"BOLT", "MAIN-A", 1, amount}}, .with = [=](INTRANSHDR& header) {
                                header.CounterCOAID = account;
                            }});
    }

    /// `typed` is what the header form has done to its buffer.
    Clerk& open(const std::function<void()>& typed = [] {}) {
        return clerk.open([typed, this] {
            INT4.find(document.SiteID, document.Sys);
            typed();
            TINTRCC();
        });
    }

    void allocate(int dimension, std::string_view costCentre, const Decimal& percent) {
        const Decimal amount = document.NetAmt * percent / 100;
        company.run(sql("insert into DBA.INTRCCDtl (SiteID, Sys, CC_No, CC_ID, Pct_, Pct, Amount, Amount1)"
                        " values (?, ?, ?, ?, 1, ?, ?, ?)",
                        document.SiteID, document.Sys, dimension, costCentre, percent, amount, amount));
    }

    /// "1 ADMIN 25% 250 250 0.025", without the "%" for a line that was entered as an amount.
    static Clerk::Texts stored() {
        const auto lines = selectRecords<INTRCCDTL>(sql("1=1 order by CC_No, CC_ID"));
        Clerk::Texts texts;
        for (const INTRCCDTL& line : *lines)
            texts.push_back(std::to_string(line.CC_No) + " " + line.CC_ID + " " + line.Pct.toString() +
                            (line.Pct_ ? "% " : " ") + line.Amount.toString() + " " + line.Amount1.toString() + " " +
                            line.Amount2.toString());
        return texts;
    }

    /// Those of the controls that the user can work.
    std::string usable(const Clerk::Texts& controls = {"?LOC:TPL_", "?INSERT", "?CHANGE", "?DELETE", "?SHOWALL"}) {
        std::string names;
        for (const std::string& control : controls)
            if (clerk.canUse(control)) names += control;
        return names;
    }

    INTRANSHDR document = adjustment(1000);
};

}  // namespace stock
