/*
 * Shows and takes the project for types that need one. Typing and lookup share one handler, which
 * refuses any change once there are lines, and then an unknown or closed project.
 */
#include "src/adjustment/header/project.h"

#include "platform/records/setup.h"
#include "src/document/header/field_rule.h"
#include "src/document/state.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

constexpr const char* projectControl = "?INT4:PROJECTID";
constexpr const char* projectLookup = "?CALLLOOKUP:6";

void layOut(HeaderForm& form) {
    form.window.setVisible({"?INT4:PROJECTID:PROMPT", projectControl, projectLookup}, form.type.needsProject());
    form.window[projectControl].setReadOnly(!form.isNew());
    form.window[projectLookup].setEnabled(form.isNew());
}

}  // namespace

void addProject(HeaderForm& form) {
    form.onDocument([&form] { layOut(form); });
    form.on(Moment::TypeChosen, [&form] {
        // A project left from the former type would otherwise stay in the document behind hidden
        // controls.
        if (!form.type.needsProject()) INT4.ProjectID.clear();
        layOut(form);
    });

    const auto take = [&form](const std::string& wanted) -> Refusal {
        if (hasLines()) return stop("It cannot be changed.");
        if (!ZKP2.find(wanted) || ZKP2.ProjectClosed != 0) return silently();
        INT4.ProjectID = ZKP2.ProjectID;
        form.announce(Moment::HeaderChanged);
        return none;
    };
    onChange(form.window, projectControl, INT4.ProjectID, take);
    onLookUp(form.window, projectLookup, INT4.ProjectID, ZKP2.ProjectID, SELECTZKPROJECTS_SHIP, take);
}

bool hasProject(const HeaderForm& form) {
    // UseProject 0 passes without a project. For any other value needsProject() must agree and an
    // ID be present, so a value that it does not accept fails whatever ProjectID holds.
    return form.type.UseProject == 0 || (form.type.needsProject() && !INT4.ProjectID.empty());
}

}  // namespace stock
