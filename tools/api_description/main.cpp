// api_description <output.yaml>: the OpenAPI 3 description of every backend
// operation of the client, written from the operation table. The request log
// reads it to name each answer by its operation.

#include "api/operations/core_api_table.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Escapes only the double quote and the backslash, the two characters that would otherwise end or
// alter a double-quoted YAML scalar: a"b comes out as "a\"b". Everything else passes through
// unchanged, line breaks included, so callers hand in single-line text.
std::string quoted(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// "listAllProductGroups" -> "List all product groups"; runs of capitals
// stay one word ("createRMAOrder" -> "Create RMA order").
std::string summaryOf(const std::string &name)
{
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // The ctype functions are undefined for negative values other than EOF, and plain char may
        // be signed, hence the casts here and below.
        const bool upper = std::isupper(static_cast<unsigned char>(c));
        const bool prevUpper = i > 0 && std::isupper(static_cast<unsigned char>(name[i - 1]));
        const bool nextLower
            = i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]));
        // A capital opens a new word after a non-capital, or when it ends a run of capitals and a
        // lowercase letter follows. In "createRMAOrder" that puts a space before R and before O,
        // but none before M or A.
        if (i > 0 && upper && (!prevUpper || nextLower))
            out += ' ';
        const bool nextUpper
            = i + 1 < name.size() && std::isupper(static_cast<unsigned char>(name[i + 1]));
        // A capital keeps its case only beside another capital and not before a lowercase letter.
        // R, M and A qualify, while the O of "Order" has a lowercase letter after it and is
        // lowered. A lone capital at the end is lowered too: "planB" gives "Plan b".
        const bool inAcronym = upper && !nextLower && (prevUpper || nextUpper);
        if (i == 0)
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (upper && !inAcronym)
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else
            out += c;
    }
    return out;
}

// The result is used directly as the YAML key under a path, where OpenAPI expects the method in
// lower case.
const char *verbKey(coreapi::Verb verb)
{
    switch (verb) {
    case coreapi::Verb::GET:
        return "get";
    case coreapi::Verb::POST:
        return "post";
    case coreapi::Verb::PUT:
        return "put";
    case coreapi::Verb::DELETE:
        return "delete";
    }
    // Reached only by a value outside the four enumerators; it keeps every way out of the function
    // returning a string.
    return "get";
}

// Collects the names between braces, in path order. For "/device/{deviceCode}/link" the brace
// opens at 8 and closes at 19, so ten characters from 9 are taken: "deviceCode". A path without
// braces gives an empty list.
std::vector<std::string> pathIds(const std::string &path)
{
    std::vector<std::string> ids;
    for (size_t open = path.find('{'); open != std::string::npos; open = path.find('{', open + 1))
        ids.push_back(path.substr(open + 1, path.find('}', open) - open - 1));
    return ids;
}

// Writes one verb entry beneath the path key that main has just written. YAML nests by
// indentation, so the leading spaces in these literals are part of the structure. Record names it
// refers to are added to schemas, from which main later writes the components.
void writeOperation(
    std::ostream &out, const coreapi::Operation &row, std::set<std::string> &schemas)
{
    const std::string path = row.path;
    out << "    " << verbKey(row.verb) << ":\n";
    out << "      operationId: " << quoted(row.name) << "\n";
    out << "      summary: " << quoted(summaryOf(row.name)) << "\n";
    const auto ids = pathIds(path);
    // The key is written only when at least one parameter follows; otherwise it would stand there
    // with a null value instead of a list.
    if (!ids.empty() || row.queryCount > 0) {
        out << "      parameters:\n";
        for (const auto &id : ids) {
            out << "        - name: " << quoted(id)
                << "\n          in: path\n          required: true\n"
                << "          schema:\n            type: string\n";
        }
        // queryCount, not the size of the query array, says how many entries are in use.
        for (int i = 0; i < row.queryCount; ++i) {
            const auto &key = row.query[size_t(i)];
            out << "        - name: " << quoted(key.key)
                << "\n          in: query\n          required: "
                << (key.mark == coreapi::Mark::optional || key.mark == coreapi::Mark::nonEmpty
                           ? "false"
                           : "true")
                << "\n          schema:\n"
                << "            type: string\n";
            // A constant key is marked required and limited to its one value: "sortBy" of
            // listDeviceUsers gets enum ["displayName"].
            if (key.mark == coreapi::Mark::constant)
                out << "            enum: [" << quoted(key.constant) << "]\n";
        }
    }
    // A record body needs a non-null name, since it is turned into a std::string. BodyKind::none
    // matches no branch and leaves requestBody out.
    if (row.bodyKind == coreapi::BodyKind::record) {
        // Each $ref must have its entry under components. The set also folds a name shared by
        // several operations into one definition.
        schemas.insert(row.body);
        out << "      requestBody:\n        content:\n          application/json:\n            "
               "schema:\n"
            << "              $ref: " << quoted(std::string("#/components/schemas/") + row.body)
            << "\n";
    } else if (row.bodyKind == coreapi::BodyKind::raw) {
        out << "      requestBody:\n        content:\n          application/octet-stream:\n        "
               "    schema:\n"
            << "              type: string\n              format: binary\n";
    } else if (row.bodyKind == coreapi::BodyKind::object) {
        out << "      requestBody:\n        content:\n          application/json:\n            "
               "schema:\n"
            << "              type: object\n";
    }
    out << "      responses:\n";
    // Status keys are quoted so that YAML reads them as strings, not numbers. As with bodies, a
    // record answer needs a non-null name.
    switch (row.answerKind) {
    case coreapi::AnswerKind::record:
        schemas.insert(row.answer);
        out << "        \"200\":\n          description: \"OK\"\n          content:\n            "
               "application/json:\n"
            << "              schema:\n                $ref: "
            << quoted(std::string("#/components/schemas/") + row.answer) << "\n";
        break;
    case coreapi::AnswerKind::raw:
        out << "        \"200\":\n          description: \"The file\"\n          content:\n"
            << "            application/octet-stream:\n              schema:\n                "
               "type: string\n"
            << "                format: binary\n";
        break;
    case coreapi::AnswerKind::value:
        out << "        \"200\":\n          description: \"OK\"\n          content:\n            "
               "application/json:\n"
            << "              schema:\n                type: object\n";
        break;
    // "2XX" is the OpenAPI range for any success status; no content is described here. Rows of
    // kind pages from the operation table are skipped in main before they get this far.
    case coreapi::AnswerKind::none:
    case coreapi::AnswerKind::pages:
        out << "        \"2XX\":\n          description: \"Done\"\n";
        break;
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Exit codes: 2 for wrong usage, 1 when the output could not be written, 0 on success.
    if (argc != 2) {
        std::cerr << "usage: api_description <output.yaml>\n";
        return 2;
    }
    // Paths in text order put a literal segment ("access") before an id
    // ("{warehouseUid}") in the same place, so the first match is the right one.
    std::map<std::string, std::vector<const coreapi::Operation *>> paths;
    // The map stores addresses of rows, so the loop variable has to be a reference; a copy would
    // leave dangling pointers.
    for (const auto &row : coreapi::kOperations) {
        // Skipping before the map is touched matters: paths[row.path] would create the key even
        // with no operation to list under it.
        if (row.answerKind == coreapi::AnswerKind::pages)
            continue;
        paths[row.path].push_back(&row);
    }
    // The device and public endpoints live outside the table; the log names
    // their answers too.
    // Their domain is a placeholder: it only splits CoreApi's generated front.
    using coreapi::AnswerKind, coreapi::BodyKind, coreapi::Domain, coreapi::HeaderSet,
        coreapi::Mark, coreapi::Value, coreapi::Verb;
    // These rows go through the same writer as the table. A row that leaves out query has
    // queryCount 0, and listDeviceUsers counts its three keys by hand; a lower count would
    // silently drop the last ones.
    static const coreapi::Operation deviceRows[] = {
        { .domain = Domain::setup,
            .name = "getDeviceInfo",
            .verb = Verb::GET,
            .path = "/device",
            .queryCount = 0,
            .bodyKind = BodyKind::none,
            .body = nullptr,
            .answerKind = AnswerKind::record,
            .answer = "DeviceInfoResponseSchema",
            .headers = HeaderSet::json },
        { .domain = Domain::setup,
            .name = "getHealth",
            .verb = Verb::GET,
            .path = "/health",
            .queryCount = 0,
            .bodyKind = BodyKind::none,
            .body = nullptr,
            .answerKind = AnswerKind::record,
            .answer = "HealthStatusResponse",
            .headers = HeaderSet::json },
        { .domain = Domain::setup,
            .name = "accountLogin",
            .verb = Verb::POST,
            .path = "/account",
            .queryCount = 0,
            .bodyKind = BodyKind::object,
            .body = nullptr,
            .answerKind = AnswerKind::record,
            .answer = "AccountLoginResponse",
            .headers = HeaderSet::byVerb },
        { .domain = Domain::setup,
            .name = "listDeviceUsers",
            .verb = Verb::GET,
            .path = "/device/users",
            .query = { { { "sortBy", Mark::constant, Value::text, "displayName" },
                { "sortDirection", Mark::optional, Value::wireText },
                { "accountType", Mark::plain, Value::wireText } } },
            .queryCount = 3,
            .bodyKind = BodyKind::none,
            .body = nullptr,
            .answerKind = AnswerKind::record,
            .answer = "DeviceUserListResponse",
            .headers = HeaderSet::byVerb },
        { .domain = Domain::setup,
            .name = "linkPhysicalDevice",
            .verb = Verb::POST,
            .path = "/device/{deviceCode}/link",
            .queryCount = 0,
            .bodyKind = BodyKind::record,
            .body = "DeviceLinkRequestSchema",
            .answerKind = AnswerKind::record,
            .answer = "DeviceLinkResponseSchema",
            .headers = HeaderSet::byVerb },
        { .domain = Domain::setup,
            .name = "requestDeviceToken",
            .verb = Verb::POST,
            .path = "/device/token",
            .queryCount = 0,
            .bodyKind = BodyKind::record,
            .body = "DeviceTokenRequestSchema",
            .answerKind = AnswerKind::record,
            .answer = "DeviceAuthorizationTokenResponse",
            .headers = HeaderSet::byVerb },
    };
    // Added after the table rows, so a table operation with the same path and verb would be the
    // one described.
    for (const auto &row : deviceRows)
        paths[row.path].push_back(&row);
    // Opening truncates an existing file. A failed open is not reported here: later writes do
    // nothing and the check after close catches it.
    std::ofstream out(argv[1]);
    out << "openapi: \"3.0.3\"\ninfo:\n  title: \"Zadu core API\"\n"
        << "  description: \"The backend operations used by the point-of-sale client.\"\n"
        << "  version: \"2\"\nservers:\n  - url: \"/v2\"\n    description: \"The environment's API "
           "root\"\n"
        << "paths:\n";
    std::set<std::string> schemas;
    // Fixes the order of verbs within a path. Only verbs listed here are written, so a new one has
    // to be added here as well as in verbKey.
    static const coreapi::Verb order[]
        = { coreapi::Verb::GET, coreapi::Verb::POST, coreapi::Verb::PUT, coreapi::Verb::DELETE };
    for (const auto &[path, rows] : paths) {
        out << "  " << quoted(path) << ":\n";
        for (const auto verb : order) {
            // One path and verb may serve two operations (with and without a
            // body); the description names the first.
            const auto it = std::find_if(
                rows.begin(), rows.end(), [verb](const auto *r) { return r->verb == verb; });
            // A verb the path does not serve is passed over. The iterator points at a pointer,
            // hence the double dereference.
            if (it != rows.end())
                writeOperation(out, **it, schemas);
        }
    }
    // Has to follow the loop over paths, because writeOperation fills the set as it goes. Each
    // schema is a bare object: the names resolve, but no fields are described.
    out << "components:\n  schemas:\n";
    for (const auto &name : schemas)
        out << "    " << name << ":\n      type: object\n";
    // Closing flushes the buffer, so a failure at this last write, such as a full disk, still
    // shows in the stream state tested next. Left to the destructor, it would go unnoticed.
    out.close();
    if (!out) {
        std::cerr << "api_description: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
