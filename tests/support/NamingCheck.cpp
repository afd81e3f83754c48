// naming-check SRC-FOLDER: every header under SRC-FOLDER declares into its library's namespace (named as
// its folder), and the names it declares at namespace scope keep the contributor guide's regime:
// functions camelCase, constants k and PascalCase, globals g_ and camelCase. Lists each that does not
// (exit 1). Types, macros and class members are not looked at.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The code alone: comments, strings, characters and preprocessor lines blanked, line breaks kept.
std::string codeOf(const std::string& text) {
    std::string code = text;
    for (std::size_t at = 0; at < code.size(); ++at) {
        const auto blank = [&](std::size_t end) {
            for (; at < end && at < code.size(); ++at)
                if (code[at] != '\n')
                    code[at] = ' ';
            --at;
        };
        if (code.compare(at, 2, "//") == 0) {
            blank(code.find('\n', at));
        } else if (code.compare(at, 2, "/*") == 0) {
            blank(code.find("*/", at) + 2);
        } else if (code[at] == '#' && (at == 0 || code[at - 1] == '\n')) {
            std::size_t end = at;
            do
                end = code.find('\n', end + 1);
            while (end != std::string::npos && end > 0 && code[end - 1] == '\\');
            blank(end);
        } else if (code[at] == '"' || code[at] == '\'') {
            const char quote = code[at];
            std::size_t end = at + 1;
            if (quote == '"' && at > 0 && code[at - 1] == 'R') {
                const std::size_t open = code.find('(', end);
                const std::string close = ")" + code.substr(end, open - end) + "\"";
                end = code.find(close, open) + close.size();
            } else {
                while (end < code.size() && code[end] != quote)
                    end += code[end] == '\\' ? 2 : 1;
                ++end;
            }
            ++at;
            blank(end - 1);
            ++at;
        }
    }
    return code;
}

bool camel(const std::string& name) {
    return std::islower(static_cast<unsigned char>(name[0])) != 0;
}
bool constant(const std::string& name) {
    return name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1]));
}
bool global(const std::string& name) {
    return name.rfind("g_", 0) == 0;
}

// One statement at namespace scope, its body or initialiser taken out: what it declares, if anything.
void judge(std::string statement, const std::string& file, std::vector<std::string>& broken) {
    statement = std::regex_replace(statement, std::regex(R"(\s+)"), " ");
    static const std::regex skipped(
        R"(^\s*(using|typedef|class|struct|enum|union|namespace|friend|static_assert|template\s*<.*>\s*(class|struct))\b)");
    if (statement.find_first_not_of(' ') == std::string::npos || std::regex_search(statement, skipped) ||
        statement.find("operator") != std::string::npos)
        return;
    static const std::regex variable(R"(([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?\s*(?:=.*)?$)");
    const std::string declarator = statement.substr(0, statement.find('='));
    std::smatch match;
    // A function: the name before the first parenthesis, unless qualified (a member defined outside its
    // class) or alone (a macro); a parenthesis after a '*' is a pointer to a function, a variable.
    const std::size_t open = declarator.find('(');
    if (open != std::string::npos &&
        declarator.find_first_not_of(' ', open + 1) != declarator.find('*', open)) {
        std::size_t end = declarator.find_last_not_of(' ', open - 1) + 1, begin = end;
        while (begin > 0 && (std::isalnum(static_cast<unsigned char>(declarator[begin - 1])) ||
                             declarator[begin - 1] == '_'))
            --begin;
        const std::string name = declarator.substr(begin, end - begin);
        const bool qualified = begin >= 2 && declarator.compare(begin - 2, 2, "::") == 0;
        const bool alone = declarator.find_first_not_of(' ') == begin;
        if (name.empty() || qualified || alone || name.rfind("QUELLIX_", 0) == 0 || name.rfind("Q_", 0) == 0)
            return;
        if (!camel(name))
            broken.push_back(file + ": function " + name);
    } else if (std::regex_search(declarator, match, variable) && declarator.find(' ') != std::string::npos) {
        const std::string name = match[1];
        const bool isConstant = std::regex_search(declarator, std::regex(R"(\b(constexpr|const)\b)"));
        if (isConstant ? !constant(name) : !global(name))
            broken.push_back(file + (isConstant ? ": constant " : ": global ") + name);
    }
}

void scan(const fs::path& header, const std::string& shown, std::vector<std::string>& broken) {
    std::ifstream in(header);
    const std::string code = codeOf(std::string(std::istreambuf_iterator<char>(in), {}));
    // Its library's namespace, named as its folder.
    const std::string library = shown.substr(0, shown.find('/'));
    if (!std::regex_search(code, std::regex("\\bnamespace " + library + "(::\\w+)?\\s*\\{")))
        broken.push_back(shown + ": declares nothing in namespace " + library);
    std::vector<bool> namespaces; // each open brace: a namespace's?
    std::string statement;
    const auto atNamespaceScope = [&namespaces] {
        for (const bool isNamespace : namespaces)
            if (!isNamespace)
                return false;
        return true;
    };
    for (std::size_t at = 0; at < code.size(); ++at) {
        const char c = code[at];
        if (c == '{') {
            const bool opensNamespace =
                std::regex_search(statement, std::regex(R"(\bnamespace\b[\w\s:]*$|extern\s*$)"));
            if (atNamespaceScope() && !opensNamespace) {
                // A body or a braced initialiser: what precedes it is the declaration.
                int depth = 0;
                for (; at < code.size(); ++at) {
                    depth += code[at] == '{' ? 1 : code[at] == '}' ? -1 : 0;
                    if (depth == 0)
                        break;
                }
                // Only a function's head has a closing parenthesis before its body.
                const bool initialiser = std::regex_search(statement, std::regex(R"(=\s*$)")) ||
                                         statement.find(')') == std::string::npos;
                if (!initialiser) {
                    judge(statement, shown, broken);
                    statement.clear();
                }
                continue;
            }
            namespaces.push_back(opensNamespace);
            statement.clear();
        } else if (c == '}') {
            if (!namespaces.empty())
                namespaces.pop_back();
            statement.clear();
        } else if (c == ';') {
            if (atNamespaceScope())
                judge(statement, shown, broken);
            statement.clear();
        } else if (atNamespaceScope()) {
            statement += c;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: naming-check SRC-FOLDER\n");
        return 2;
    }
    std::vector<std::string> broken;
    int headers = 0;
    for (const auto& entry : fs::recursive_directory_iterator(argv[1]))
        if (entry.path().extension() == ".h") {
            ++headers;
            scan(entry.path(), fs::relative(entry.path(), argv[1]).generic_string(), broken);
        }
    for (const std::string& line : broken)
        std::printf("naming-check: %s\n", line.c_str());
    if (!broken.empty()) {
        std::printf("naming-check: %zu findings in %d headers break the regime (CONTRIBUTING.md, Names)\n",
                    broken.size(), headers);
        return 1;
    }
    std::printf(
        "naming-check: each of %d headers is in its library's namespace, and its names keep the regime\n",
        headers);
    return 0;
}
