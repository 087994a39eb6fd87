/*
 * Reads the arguments from left to right into Options, where each option but --help takes a value,
 * written after an equals sign or as the next argument. The first argument that does not fit ends
 * the reading with a refusal. Language and database address are judged after the loop, once the
 * value that counts is known. Nothing is opened or created here.
 */
#include "app/options.h"

#include <map>

namespace stock {

// A new option needs its text here as well as its entry in the map of parseOptions().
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

namespace {

/// Whether a server's address holds a password, which on the command line every user of the machine can read.
bool holdsPassword(std::string_view address) {
    // Catches the word both among an address's parameters and in a plain list of keys and values.
    if (address.find("password=") != std::string_view::npos) return true;
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos) return false;
    const std::string_view rest = address.substr(scheme + 3);
    // Cut at the first slash or question mark, so that an @ or a colon further on does not count.
    // From "name:word@host/db" this leaves "name:word@host", and the colon before the @ tells of a
    // password. In "name@host:5432/db" the colon comes after the @ and is only the port.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?"));
    const std::size_t at = authority.rfind('@');
    return at != std::string_view::npos && authority.substr(0, at).find(':') != std::string_view::npos;
}

}  // namespace

Result<Options> parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    std::string language = "en";
    // Each option points to where its value goes, so one given twice keeps the last value.
    const std::map<std::string_view, std::string*> valued{{"--database", &options.database},
                                                          {"--login", &options.login},
                                                          {"--language", &language},
                                                          {"--reports", &options.reports},
                                                          {"--create", &options.create}};
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        // Returns fresh options, dropping what was read before. A mistake further left is still
        // refused first, since the loop had not come this far.
        if (argument == "--help" || argument == "-h") return Options{.help = true};
        // A stray argument is not repeated: it could be an address with a password in it.
        if (!argument.starts_with('-')) return refused("Every argument needs an option before it; see --help.");
        // Only the first equals sign divides: "--reports=a=b" gives the name "--reports" and the
        // value "a=b".
        const std::string name(argument.substr(0, argument.find('=')));
        if (!valued.contains(name)) return refused("Unknown option " + name + "; see --help.");
        std::string_view value;
        // A following argument that begins with two dashes is taken for the next option, so
        // "--login --help" is refused for want of a value. After an equals sign such a value is
        // accepted.
        if (name.size() < argument.size())
            value = argument.substr(name.size() + 1);
        else if (at + 1 < arguments.size() && !arguments[at + 1].starts_with("--"))
            value = arguments[++at];
        // An empty value is refused, so an empty text in Options does mean that the option was not
        // given.
        if (value.empty()) return refused("The option " + name + " needs a value.");
        *valued.at(name) = value;
    }
    if (language != "en" && language != "id") return refused("The language must be en or id.");
    if (holdsPassword(options.database))
        return refused("Give the server's password in ~/.pgpass or PGPASSWORD, not in the address, which every user of "
                       "this machine can read on the command line.");
    options.language = language == "id" ? Language::Indonesian : Language::English;
    return options;
}

}  // namespace stock
