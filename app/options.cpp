#include "app/options.h"

#include <map>

namespace stock {

constinit const std::string_view usage = R"(Usage: stock-movements [OPTION]...
Enter, approve and post stock adjustments and transfers.

  --database FILE|postgresql://...
                     The company's database. Without it, the embedded one in
                     ~/.local/share/stock-movements, which is created on first
                     use with a sample company.
  --login NAME       Who works in a database file; SUPER by default. The sample
                     company also has CLERK, SBYCLERK, APPROVER1 and APPROVER2.
                     On PostgreSQL the login is the role that the server
                     authenticated; give its password in ~/.pgpass. --create
                     lets the roles named after the company's logins work in it.
  --language en|id   English (the default) or Indonesian.
  --reports FOLDER   The company's own report files, which go before those of the
                     same name that come with the program.
  --create DATA.sql  Make a new database from a company's reference data, and
                     exit. app/sample_company.sql is the pattern.
  --help             Show this text, and exit.
)";

Result<Options> parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    std::string language = "en";
    const std::map<std::string_view, std::string*> valued{{"--database", &options.database},
                                                          {"--login", &options.login},
                                                          {"--language", &language},
                                                          {"--reports", &options.reports},
                                                          {"--create", &options.create}};
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (argument == "--help" || argument == "-h") return Options{.help = true};
        // A stray argument is not repeated: it could be an address with a password in it.
        if (!argument.starts_with('-')) return refused("Every argument needs an option before it; see --help.");
        const std::string name(argument.substr(0, argument.find('=')));
        if (!valued.contains(name)) return refused("Unknown option " + name + "; see --help.");
        std::string_view value;
        if (name.size() < argument.size())
            value = argument.substr(name.size() + 1);
        else if (at + 1 < arguments.size() && !arguments[at + 1].starts_with("--"))
            value = arguments[++at];
        if (value.empty()) return refused("The option " + name + " needs a value.");
        *valued.at(name) = value;
    }
    if (language != "en" && language != "id") return refused("The language must be en or id.");
    options.language = language == "id" ? Language::Indonesian : Language::English;
    return options;
}

}  // namespace stock
