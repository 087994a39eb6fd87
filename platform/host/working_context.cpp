/*
 * Gathers the context of a login from its own record, the company's record and the accounting
 * periods. The reads follow one another, and the first that fails or finds nothing ends the work
 * with an error, so a context is returned only when complete.
 */
#include "platform/host/working_context.h"

#include "platform/records/logins.h"
#include "platform/records/setup.h"

namespace stock {
namespace {

/// The period of today or, failing that, the last one begun or else the first one.
Result<int> currentPeriod() {
    TRY_VALUE(periods, selectRecords<ZKPERIOD>(sql("1=1 order by PeriodID")));
    if (periods.empty()) return refused("The company has no accounting period.");
    // The day is taken from the database, not from the local clock.
    TRY_VALUE(today, db().scalar<Date>(sql("select current date")));
    int current = periods.front().PeriodID;
    for (const ZKPERIOD& period : periods) {
        if (period.contains(today)) return period.PeriodID;
        // Relies on PeriodID order following the dates. With period 1 for January, 2 for February
        // and 4 for April, 10 March lies in none and current ends as 2; a day before January
        // leaves the first.
        if (period.StartDate <= today) current = period.PeriodID;
    }
    return current;
}

}  // namespace

Result<WorkingContext> loadWorkingContext(std::string_view login) {
    File<ZKLOGIN> user;
    TRY_VALUE(known, user.read(user.KEY1, {login}));
    // A failed read has already returned above; this is a read that worked but found no such
    // login.
    if (!known) return refused("Unknown login: " + std::string(login));
    File<ZKCOMPANY> company;
    TRY_VALUE(founded, company.read(company.KEY1, {1}));
    if (!founded) return refused("The company has no home currencies.");
    TRY_VALUE(period, currentPeriod());

    return WorkingContext{
        .CURRENTLOGIN = user.LoginID,
        .CURRENTUSERGROUP = user.UserGroup,
        .CURRENTSITEID = user.SiteID,
        .CURRENTENTITYID = user.EntityID,
        .CURRENTPERIOD = period,
        .SITEID1 = user.SiteID1,
        .SITEID2 = user.SiteID2,
        .ENTITY1 = user.Entity1,
        .ENTITY2 = user.Entity2,
        .RANGE1 = user.Range1,
        .RANGE2 = user.Range2,
        .FROMCUSTGROUP = user.FromCustGroup,
        .TOCUSTGROUP = user.ToCustGroup,
        .CCY1 = company.CCY1,
        .CCY2 = company.CCY2,
        .INTRTYPE = user.INTrType,
        .DEFAULTPROJECTID = user.DefaultProjectID,
        .IMMEDIATEAPPROVE = user.ImmediateApprove,
        .MANUALCALCDEBIT = user.ManualCalcDebit,
        .MANUALCALCCREDIT = user.ManualCalcCredit,
        .DBADJBC = user.DBAdjBC,
        .CRADJBC = user.CRAdjBC,
        .TRANSFERLOCBC = user.TransferLocBC,
        .CALCULATENETSTOCK = user.CalculateNetStock,
        .CCFORMTYPE = user.CCFormType,
    };
}

}  // namespace stock
