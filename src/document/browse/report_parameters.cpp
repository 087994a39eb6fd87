/*
 * Turns the parameter rows stored for a report id into typed values and sets them on the report.
 * ParamKind picks the source of a value: the system, a fixed value or an expression over the given
 * names. The setter is then chosen by the type of the resulting value, not by ParamType.
 */
#include "src/document/browse/report_parameters.h"

#include "platform/host/globals.h"
#include "platform/records/printing.h"
#include "platform/records/setup.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

using Parameter = ZK_PRINTBUTTONPARAMETER;

/// Null where the report's own default is to apply.
Value systemValue(const std::string& name) {
    if (name == "CurrentSite") return GLO.CURRENTSITEID;
    if (name == "CurrentLogin") return GLO.CURRENTLOGIN;
    if (name == "CurrentPeriod") return std::to_string(GLO.CURRENTPERIOD);
    if (name == "CurrentEntity") return GLO.CURRENTENTITYID;
    if (name == "Today") return Date::today();
    // When the period is not found, StartDate and EndDate fall through to the empty value at the
    // end.
    if (name == "StartDate" && ZKP.find(GLO.CURRENTPERIOD)) return ZKP.StartDate;
    if (name == "EndDate" && ZKP.find(GLO.CURRENTPERIOD)) return ZKP.EndDate;
    return {};
}

Date dayOf(const Value& dayNumber) { return Date::fromDayNumber(dayNumber.as<int>()); }

Value valueOf(const Parameter& parameter, const Bindings& names) {
    const bool isDate = parameter.ParamType == "Date";
    if (parameter.ParamKind == "S") return systemValue(parameter.ParamValue);
    // A fixed date is stored as a day number and converted here. Other fixed values pass
    // unchanged.
    if (parameter.ParamKind == "U") return isDate ? Value(dayOf(parameter.ParamValue)) : parameter.ParamValue;
    if (parameter.ParamKind != "E") return {};

    const Value result = evaluateOrEmpty(parameter.ParamValue, names);
    // An expression for a date must also give a day number. Types other than Date and String are
    // passed as real numbers.
    if (isDate) return dayOf(result);
    return parameter.ParamType == "String" ? Value(result.asText()) : result.asReal();
}

}  // namespace

void setReportParameters(CRYSTALRPT& report, std::string_view reportId, const Bindings& names) {
    for (const Parameter& parameter :
         orRefuse(selectRecords<Parameter>(sql("ReportID=? order by ParamName", reportId)))) {
        const Value value = valueOf(parameter, names);
        // A value of none of these three types, such as the empty one, sets nothing.
        if (value.type() == Type::Text) report.setText(parameter.ParamName, value.asText());
        if (value.type() == Type::Date) report.setDate(parameter.ParamName, value.asDate());
        if (value.type() == Type::Real) report.setNumber(parameter.ParamName, value.asReal());
    }
}

}  // namespace stock
